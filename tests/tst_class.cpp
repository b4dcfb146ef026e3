// The class server against a real PostgreSQL 15 of its own (see
// tests/pg/pgserver.sh): schema and roles, row-level security, sending
// through outages, the teacher's figures, the CSV.
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "class/classcsv.h"
#include "class/classreport.h"
#include "class/classschema.h"
#include "class/classsender.h"
#include "class/classuplink.h"
#include "classtestutil.h"
#include "historyparts.h"
#include "practice/classmembership.h"
#include "practice/practice.h"

using namespace ClassTest;

namespace {

const QString Kaf = QStringLiteral("\u0643");
const QString Teh = QStringLiteral("\u062A");
const QString Lam = QStringLiteral("\u0644\u0627");
const ClassPauses QuickPauses{50, 400};

// A drill written by hand as a learner's account may write one, through
// `learner`: the columns of a possible drill, with those in `changed` (SQL).
ClassSql::Result InsertByHand(const Session& learner, const QString& code, const QString& name,
                              const QMap<QString, QString>& changed = {})
{
    QMap<QString, QString> row{{"finished", "now() - interval '1 hour'"}, {"kind", "0"}, {"keyboard", "0"},
                               {"symbols", "false"}, {"items_asked", "20"}, {"items_done", "20"},
                               {"keys_typed", "60"}, {"correct", "55"}, {"hints", "0"}, {"elapsed", "50"},
                               {"speed", "1.2"}, {"accuracy", "91.7"}, {"score", "40"}, {"chars", "'{\u0643}'"},
                               {"presses", "'{3}'"}, {"errors", "'{1}'"}, {"timed", "'{2}'"}, {"time_ms", "'{700}'"}};
    row.insert(changed);
    const QStringList values = row.values();
    return learner.Exec(("INSERT INTO qirtas.drill (id, class_code, learner, " + row.keys().join(", ")
                         + ") VALUES (gen_random_uuid(), $1, $2, " + values.join(", ") + ")").toUtf8().constData(),
                        {code, name});
}

} // namespace

class TestClass : public QObject
{
    Q_OBJECT

    PgServer server{QStringLiteral(QIRTAS_BINARY_DIR "/tests/pg-tst_class")};
    ClassConnection As(const QString& user, const QString& db = QStringLiteral("postgres")) const
    {
        return ClassConnection::FromText(server.Settings(user, db));
    }
    // Rows of the class's drill table, as the server's administrator sees them.
    int Stored(const QString& where = QStringLiteral("true"))
    {
        Session admin(server.Settings(), QStringLiteral("count"));
        return int(admin.Exec(("SELECT count(*), count(DISTINCT id) FROM qirtas.drill WHERE " + where).toUtf8().constData()).Int(0, 0));
    }

private slots:
    void initTestCase();
    void connectionSettings_data();
    void connectionSettings();
    void csvForSpreadsheets();
    void initFromTheCommandLine();
    void eachAccountToItsOwnRows();
    void hostileNamesStayText_data();
    void hostileNamesStayText();
    void nothingLostNothingTwice();
    void refusedOrUnreachableSaySoAndKeepDrills();
    void teacherSeesWhatTheLearnerSees();
    void impossibleDrillsRefused_data();
    void impossibleDrillsRefused();
    void upgradeLeavesImpossibleDrillsOut();
    void practiceFeedsTheClass();
};

void TestClass::initTestCase()
{
    // Where the package is missing this fails and says which.
    QVERIFY2(server.Start({QStringLiteral("log_statement=all")}), qPrintable(server.error));
    Session admin(server.Settings(), QStringLiteral("admin"));
    QVERIFY2(admin.opened.Ok(), qPrintable(admin.opened.message));
    const ClassSchema::Outcome init = ClassSchema::Init(QSqlDatabase::database(QStringLiteral("admin")));
    QVERIFY2(init.ok, qPrintable(init.error));
    // A shared account per class, a learner's own account, a teacher.
    for (const char* sql : {"CREATE ROLE ar101 LOGIN PASSWORD 'pw-ar101'",
                            "CREATE ROLE fr202 LOGIN PASSWORD 'pw-fr202'",
                            "CREATE ROLE alice LOGIN PASSWORD 'pw-alice'",
                            "CREATE ROLE teacher LOGIN PASSWORD 'pw-teacher'",
                            "CREATE ROLE teacher_b LOGIN PASSWORD 'pw-teacher_b'",
                            "SELECT qirtas.allow_class('rules', 'ar101')",
                            "SELECT qirtas.allow_class('ar101', 'ar101')",
                            "SELECT qirtas.allow_class('fr202', 'fr202')",
                            "SELECT qirtas.allow_learner('ar101', 'alice', 'Alice')",
                            "SELECT qirtas.allow_teacher('ar101', 'teacher')"}) {
        const ClassSql::Result r = admin.Exec(sql);
        QVERIFY2(r.Ok(), qPrintable(r.message));
    }
    for (const char* user : {"ar101", "fr202", "alice", "teacher", "teacher_b"})
        server.AddPassword(QLatin1String(user), QStringLiteral("pw-") + QLatin1String(user));
}

void TestClass::connectionSettings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored"); // empty: not readable
    QTest::addColumn<bool>("password");
    QTest::newRow("service") << "qirtas-class" << "service=qirtas-class" << false;
    QTest::newRow("keywords") << "host=db.school port = 5433 dbname=qirtas user=ar101"
                              << "host=db.school port=5433 dbname=qirtas user=ar101" << false;
    QTest::newRow("quoted password") << "host=h password='s3cr\\'et pass' sslmode=require"
                                     << "host=h sslmode=require" << true;
    QTest::newRow("quoted value kept") << "service=a application_name='my app'"
                                       << "service=a application_name='my app'" << false;
    QTest::newRow("uri") << "postgresql://ar101:s3cr%40t@db.school:5433,db2/qirtas?sslmode=verify-full"
                         << "user=ar101 host=db.school,db2 port=5433, dbname=qirtas sslmode=verify-full" << true;
    QTest::newRow("uri password parameter") << "postgres://db/q?password=s3cret" << "host=db dbname=q" << true;
    QTest::newRow("ssl key password") << "host=h sslpassword=s3cret" << "host=h" << true;
    QTest::newRow("misspelt password kept out") << "host=h pasword=s3cret" << "" << false;
    QTest::newRow("open quote") << "host=h password='s3cret" << "" << false;
    QTest::newRow("settings inside dbname") << "dbname='host=h password=s3cret'" << "" << false;
    QTest::newRow("two words") << "my server" << "" << false;
}

// A password is used but never kept, shown or repeated.
void TestClass::connectionSettings()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(bool, password);
    const ClassConnection c = ClassConnection::FromText(text);
    QCOMPARE(c.IsValid(), !stored.isEmpty());
    QCOMPARE(c.HasPassword(), password);
    if (c.IsValid())
        QCOMPARE(c.Stored(), stored);
    for (const QString& shown : {c.Shown(), c.Error()})
        QVERIFY2(!shown.contains(QLatin1String("s3cr")), qPrintable(shown));
    const QString secret = c.Value(QStringLiteral("password")) + c.Value(QStringLiteral("sslpassword"));
    QCOMPARE(c.Scrub(QStringLiteral("failed for ") + secret).contains(QLatin1String("s3cr")), false);
    if (c.IsValid())
        QCOMPARE(ClassConnection::FromText(c.Stored()).Stored(), stored);
}

void TestClass::csvForSpreadsheets()
{
    LearnerFigures f;
    f.name = QStringLiteral("=HYPERLINK(\"http://x\",\"a, b\")");
    f.drills = 3;
    f.minutes = 2.5;
    f.lastActive = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    f.speed = 1.234;
    f.speedTrend = -0.5;
    LearnerFigures g;
    g.name = QStringLiteral("\u0639\u0644\u064A \u738B\u5C0F\u660E\nline");
    const QByteArray csv = ClassCsv::Table(ClassCsv::OverviewHeader(), ClassCsv::OverviewRows({f, g}));

    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(csv.mid(3));
    QVERIFY(text.endsWith(QLatin1String("\r\n")));
    QCOMPARE(text.section(QLatin1String("\r\n"), 0, 0),
             "Learner,Drills,Minutes,Minutes this week,Last active,Lesson,Speed (characters a minute),Accuracy (%),"
             "Speed trend (characters a minute per week),Accuracy trend (points per week)");
    const QString local = f.lastActive.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // The formula is text, quoted as a whole; a negative number stays a
    // number. Speeds in characters a minute.
    QCOMPARE(text.section(QLatin1String("\r\n"), 1, 1),
             "\"'=HYPERLINK(\"\"http://x\"\",\"\"a, b\"\")\",3,2.50,0.00," + local + ",,74.04,,-30.00,");
    // Or in words a minute, as the learner's settings choose.
    const SpeedUnit words(SpeedUnit::Kind::Words);
    const QString inWords = QString::fromUtf8(ClassCsv::Table(ClassCsv::OverviewHeader(words),
                                                              ClassCsv::OverviewRows({f}, words)).mid(3));
    QCOMPARE(inWords.section(QLatin1String("\r\n"), 0, 0).section(u',', 6),
             "Speed (words a minute),Accuracy (%),Speed trend (words a minute per week),Accuracy trend (points per week)");
    QCOMPARE(inWords.section(QLatin1String("\r\n"), 1, 1).section(u',', -4), "14.81,,-6.00,");
    QCOMPARE(text.section(QLatin1String("\r\n"), 2, 2), "\"" + g.name + "\",0,0.00,0.00,,,,,,");

    // Whatever a spreadsheet passes over before a formula: spaces of any
    // kind, invisible marks, a line break; and the full-width forms.
    for (const QString& formula : {QStringLiteral("  =1+2"), QStringLiteral("\t=1"), QStringLiteral("\r@SUM(A1)"),
                                   QStringLiteral("\u00A0\u3000+1"), QStringLiteral("\u200F\u2067-2+3"),
                                   QStringLiteral("\n=1"), QStringLiteral("\uFF1D1+1"), QStringLiteral("\ttext")}) {
        const QString cell = QString::fromUtf8(ClassCsv::Table({QStringLiteral("h")}, {{formula}}).mid(3))
                                 .section(QLatin1String("\r\n"), 1, -1).chopped(2);
        QVERIFY2(cell == u'\'' + formula || cell == "\"'" + formula + u'"', qPrintable(cell));
    }
    QCOMPARE(ClassCsv::Table({QStringLiteral("h")}, {{QStringLiteral(" a = b")}}).mid(3), QByteArray("h\r\n a = b\r\n"));
}

// The command line creates the tables in a new database, finds them up to
// date the next time, never prints the password, and says why it failed.
void TestClass::initFromTheCommandLine()
{
    {
        Session admin(server.Settings(), QStringLiteral("admin"));
        QVERIFY(admin.Exec("DROP DATABASE IF EXISTS fresh").Ok());
        QVERIFY(admin.Exec("CREATE DATABASE fresh").Ok());
    }
    QFile passwordFile(server.state + QLatin1String("/password"));
    QVERIFY(passwordFile.open(QIODevice::ReadOnly));
    const QString password = QString::fromUtf8(passwordFile.readAll());
    auto run = [&](const QString& settings, int exitCode, const QString& says) {
        QProcess p;
        p.start(QStringLiteral(QIRTAS_BINARY_DIR "/qirtas"), {QStringLiteral("class"), QStringLiteral("--init"), settings});
        QVERIFY(p.waitForFinished(30000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(p.exitCode() == exitCode && out.contains(says), qPrintable(out));
        QVERIFY2(!out.contains(password) && !out.contains(QLatin1String("wrong-pw")), qPrintable(out));
    };
    const QString withPassword = server.Settings(QStringLiteral("qirtas_admin"), QStringLiteral("fresh")) + " password=" + password;
    run(withPassword, 0, QStringLiteral("created the class tables in schema qirtas (version %1)").arg(ClassSchema::Version));
    run(withPassword, 0, QStringLiteral("up to date (version %1)").arg(ClassSchema::Version));
    run(server.Settings() + " password=wrong-pw", 1, QStringLiteral("password authentication failed"));
    run(QStringLiteral("host=127.0.0.1 port=1 user=x connect_timeout=5"), 1, QStringLiteral("no class server answers there"));
    run(QStringLiteral("host=h pasword=wrong-pw"), 2, QStringLiteral("cannot be read"));
    {
        Session fresh(withPassword, QStringLiteral("fresh"));
        QVERIFY(fresh.Exec("INSERT INTO qirtas.schema_version (version) VALUES (99)").Ok());
    }
    run(withPassword, 1, QStringLiteral("newer than this program's"));
}

// A shared account reads only the learner it names, a learner's own account
// only that learner; neither changes or deletes anything or writes to
// another class; a teacher reads their class and nothing else.
void TestClass::eachAccountToItsOwnRows()
{
    QVERIFY(ClassSender(As("ar101"), {"ar101", "Amal"}, "amal").Send({MakeDrill(1700000000, 0, 1, 90)}).Ok());
    QVERIFY(ClassSender(As("ar101"), {"ar101", "Bilal"}, "bilal").Send({MakeDrill(1700000100, 0, 1, 90)}).Ok());
    QVERIFY(ClassSender(As("alice"), {"ar101", "Alice"}, "alice").Send({MakeDrill(1700000200, 0, 1, 90)}).Ok());
    QVERIFY(ClassSender(As("fr202"), {"fr202", "Amal"}, "fr").Send({MakeDrill(1700000300, 0, 1, 90)}).Ok());

    struct Case { const char* account; const char* classCode; const char* declared; QStringList reads; };
    for (const Case& c : {Case{"ar101", "ar101", "Amal", {"Amal"}}, Case{"ar101", "ar101", "", {}},
                          Case{"alice", "ar101", "Bilal", {"Alice"}}, Case{"teacher", "ar101", "", {"Alice", "Amal", "Bilal"}}}) {
        Session s(server.Settings(QLatin1String(c.account)), QStringLiteral("reader"));
        QVERIFY(s.Exec("SELECT set_config('qirtas.learner', $1, false)", {QLatin1String(c.declared)}).Ok());
        const ClassSql::Result rows = s.Exec("SELECT string_agg(learner, ' ' ORDER BY learner) FROM qirtas.drill");
        QCOMPARE(rows.Text(0, 0), c.reads.isEmpty() ? QString() : c.reads.join(u' '));
        for (const char* change : {"UPDATE qirtas.drill SET speed = 99", "DELETE FROM qirtas.drill",
                                   "UPDATE qirtas.drill SET learner = 'x' WHERE false",
                                   "SELECT * FROM qirtas.class_login", "TRUNCATE qirtas.drill"}) {
            const ClassSql::Result r = s.Exec(change);
            QVERIFY2(r.failure == ClassSql::Failure::Refused, change);
        }
    }
    // Writing as someone else: another class, another learner's name, a
    // teacher's account.
    struct Write { const char* account; const char* classCode; const char* learner; };
    for (const Write& w : {Write{"ar101", "fr202", "Amal"}, Write{"alice", "ar101", "Bilal"},
                           Write{"teacher", "ar101", "Amal"}}) {
        const ClassSql::Result r = ClassSender(As(w.account), {w.classCode, w.learner}, "w").Send({MakeDrill(1700000400, 0, 1, 90)});
        QVERIFY2(r.failure == ClassSql::Failure::Refused, qPrintable(r.message));
    }
    QCOMPARE(Stored(), 4);
    QStringList taught;
    QVERIFY(ClassReport(As("teacher"), "t").Classes(&taught).Ok());
    QCOMPARE(taught, QStringList{"ar101"});
    QList<LearnerFigures> others;
    QVERIFY(ClassReport(As("teacher"), "t").Overview("fr202", {}, {}, &others).Ok());
    QVERIFY(others.isEmpty());
}

void TestClass::hostileNamesStayText_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("quotes and SQL") << "Robert'); DROP TABLE qirtas.drill;--\"\\ $1 $$";
    QTest::newRow("formula") << "=cmd|' /C calc'!A0";
    QTest::newRow("direction controls") << QStringLiteral("\u202Eevil\u202C \u2066\u0639\u0644\u064A\u2069 \u200F");
    QString longName;
    for (int i = 0; i < ClassMember::MaxName; ++i)
        longName += QChar(i % 3 ? 0x0628 + i % 20 : u'\'');
    QTest::newRow("10,000 characters") << longName;
}

// Whatever the name, it is stored and read back as the same text, reaches
// the server only as a bound value, and is a text cell in the CSV.
void TestClass::hostileNamesStayText()
{
    QFETCH(QString, name);
    const QString marker = QStringLiteral("mark%1").arg(QDateTime::currentMSecsSinceEpoch());
    const QString code = QStringLiteral("x") + marker;
    {
        Session admin(server.Settings(), QStringLiteral("admin"));
        QVERIFY(admin.Exec("SELECT qirtas.allow_class($1, 'ar101')", {code}).Ok());
        QVERIFY(admin.Exec("SELECT qirtas.allow_teacher($1, 'teacher')", {code}).Ok());
    }
    ClassSender sender(As("ar101"), {code, name}, "hostile");
    const ClassDrill drill = MakeDrill(1700000000, 1, 2, 95, {{Kaf, {2, 1}}});
    QVERIFY2(sender.Send({drill}).Ok(), qPrintable(sender.Send({drill}).message));
    QList<ClassDrill> own;
    QVERIFY(sender.OwnDrills(&own).Ok());
    QCOMPARE(own.size(), 1);
    QCOMPARE(own[0].Id(), drill.Id());

    QList<LearnerFigures> learners;
    QVERIFY(ClassReport(As("teacher"), "t").Overview(code, {}, {}, &learners).Ok());
    QCOMPARE(learners.size(), 1);
    QCOMPARE(learners[0].name, name);
    const QByteArray csv = ClassCsv::Table({QStringLiteral("Learner")}, {{learners[0].name}});
    QString cell = QString::fromUtf8(csv.mid(3)).section(QLatin1String("\r\n"), 1, 1);
    if (cell.startsWith(u'"'))
        cell = cell.mid(1, cell.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    QCOMPARE(cell, name.startsWith(u'=') ? u'\'' + name : name);

    // The server's log of every statement: the class code, which is sent
    // like the name, is only ever among the bound values.
    int seen = 0;
    for (const QString& line : server.Log().split(u'\n')) {
        if (line.contains(marker)) {
            QVERIFY2(line.contains(QLatin1String("parameters:")), qPrintable(line.left(300)));
            ++seen;
        }
    }
    QVERIFY(seen >= 3);
}

// Drills recorded while the server is down wait, and arrive once when it is
// back; a send whose success the seat could not note, and a drill the
// server will not take, change nothing for the others.
void TestClass::nothingLostNothingTwice()
{
    MemoryOutbox outbox;
    for (int i = 0; i < 3; ++i)
        outbox.Add(MakeDrill(1710000000 + i, 0, 1, 90, {{Kaf, {1, 0}}}));
    outbox.marksToFail = 1;  // the first batch goes twice
    ClassUplink uplink(As("ar101"), {"ar101", "Offline"}, &outbox, QuickPauses);
    QTRY_COMPARE_WITH_TIMEOUT(uplink.Status().state, ClassStatus::Sent, 20000);
    QCOMPARE(outbox.PendingCount(), 0);

    QVERIFY2(server.Halt(), qPrintable(server.error));
    const QDateTime down = QDateTime::currentDateTimeUtc().addSecs(-1);
    for (int i = 3; i < 250; ++i)
        outbox.Add(MakeDrill(1710000000 + i, 0, 1, 90, {{Kaf, {1, 0}}}));
    ClassDrill poison = MakeDrill(1710000100, 0, 1, 90, {{QStringLiteral("far too long a key"), {1, 0}}});
    outbox.Add(poison);
    uplink.DrillRecorded();
    QTRY_COMPARE_WITH_TIMEOUT(uplink.Status().state, ClassStatus::Unreachable, 20000);
    QVERIFY(uplink.Status().since >= down);
    QCOMPARE(uplink.Status().waiting, 248);
    QVERIFY(!uplink.Status().detail.isEmpty());

    QVERIFY2(server.Resume(), qPrintable(server.error));
    // All but the poison drill.
    QTRY_COMPARE_WITH_TIMEOUT(uplink.Status().state, ClassStatus::Failing, 20000);
    QCOMPARE(uplink.Status().heldBack, 1);
    QCOMPARE(uplink.Status().waiting, 1);
    QCOMPARE(outbox.Pending(10)[0].Id(), poison.Id());
    Session admin(server.Settings(), QStringLiteral("admin"));
    const ClassSql::Result arrived = admin.Exec("SELECT count(*), count(DISTINCT id) FROM qirtas.drill WHERE learner = 'Offline'");
    QCOMPARE(arrived.Int(0, 0), 250);
    QCOMPARE(arrived.Int(0, 1), 250);
}

// A wrong password and a server that is not there each say so; the drills
// stay in the outbox.
void TestClass::refusedOrUnreachableSaySoAndKeepDrills()
{
    struct Case { QString settings; ClassStatus::State state; QString says; };
    for (const Case& c : {Case{server.Settings("ar101") + " password=wrong", ClassStatus::Refused, "password authentication failed"},
                          Case{server.Settings("nobody"), ClassStatus::Refused, "no password supplied"},
                          Case{"host=127.0.0.1 port=1 user=ar101", ClassStatus::Unreachable, "Connection refused"}}) {
        MemoryOutbox outbox;
        outbox.Add(MakeDrill(1720000000, 0, 1, 90));
        ClassUplink uplink(ClassConnection::FromText(c.settings), {"ar101", "Nadia"}, &outbox, QuickPauses);
        QTRY_COMPARE_WITH_TIMEOUT(uplink.Status().state, c.state, 20000);
        QVERIFY2(uplink.Status().detail.contains(c.says), qPrintable(uplink.Status().detail));
        QVERIFY(!uplink.Status().detail.contains(QLatin1String("wrong")));
        QCOMPARE(uplink.Status().waiting, 1);
        QCOMPARE(outbox.PendingCount(), 1);
    }
}

// The teacher's figures for a learner are the learner's own: the chart's
// drills, the heat map's counts, the overview's totals over any range; and
// on a new seat the learner gets every drill back as it was.
void TestClass::teacherSeesWhatTheLearnerSees()
{
    const QString code = QStringLiteral("seat-%1").arg(QDateTime::currentMSecsSinceEpoch());
    {
        Session admin(server.Settings(), QStringLiteral("admin"));
        QVERIFY(admin.Exec("SELECT qirtas.allow_class($1, 'ar101')", {code}).Ok());
        QVERIFY(admin.Exec("SELECT qirtas.allow_teacher($1, 'teacher')", {code}).Ok());
    }
    QTemporaryDir dir;
    History history(dir.path());
    MemoryOutbox outbox;
    const qint64 start = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC).toSecsSinceEpoch();
    QList<ClassDrill> drills;
    for (int i = 0; i < 40; ++i) {
        // Drills over ten days, three a day at different hours, slowly faster.
        ClassDrill d = MakeDrill(start + (i / 3) * 86400 + (i % 3) * 5 * 3600 + i, i % 3, 1 + i * 0.05 + (i % 3),
                                 80 + i * 0.3, {{Kaf, {quint32(i % 4 + 1), quint32(i % 2), 1, quint64(300 + i)}},
                                                {Lam, {1, quint32(i % 3 == 0)}}});
        if (i % 5 == 0) {
            d.drill.chars[Teh] = {2, 2};
            d.drill.confusions[Teh][Kaf] = 2;
        }
        if (i == 30) {
            d.drill.lesson = QStringLiteral("home-row");
            d.lessonNumber = 3;
        }
        QVERIFY(history.log.Record(d.drill));
        outbox.Add(d);
        drills << d;
    }
    {
        ClassUplink uplink(As("ar101"), {code, "Samir"}, &outbox, QuickPauses);
        QTRY_COMPARE_WITH_TIMEOUT(uplink.Status().state, ClassStatus::Sent, 20000);
    }

    ClassReport teacher(As("teacher"), "teacher");
    LearnerDetail detail;
    QVERIFY(teacher.Learner(code, "Samir", {}, &detail).Ok());
    CharCounts sent;
    for (const ClassDrill& d : drills) {
        for (auto c = d.drill.chars.cbegin(); c != d.drill.chars.cend(); ++c) {
            CharCount& k = sent[c.key()];
            k = {k.presses + c->presses, k.errors + c->errors, k.timedPresses + c->timedPresses, k.timeMs + c->timeMs};
        }
    }
    QCOMPARE(detail.keys, sent);
    auto pressesAndErrors = [](CharCounts counts) {
        for (CharCount& c : counts)
            c = {c.presses, c.errors};
        return counts;
    };
    QCOMPARE(pressesAndErrors(detail.keys), pressesAndErrors(history.log.CharTotals()));
    for (int type = 0; type <= int(LastDrillKind); ++type) {
        QList<DrillPoint> local = history.log.Drills(DrillKind(type)), remote;
        for (const ClassDrill& d : detail.drills) {
            if (d.drill.type == DrillKind(type))
                remote << DrillPoint{d.drill.finished, d.drill.speed, d.drill.accuracy};
        }
        QCOMPARE(remote.size(), local.size());
        for (int i = 0; i < local.size(); ++i) {
            QCOMPARE(remote[i].finished, local[i].finished);
            QCOMPARE(remote[i].speed, local[i].speed);
            QCOMPARE(remote[i].accuracy, local[i].accuracy);
        }
    }
    CharCounts classKeys;
    QVERIFY(teacher.ClassKeys(code, {}, &classKeys).Ok());
    QCOMPARE(classKeys, sent);

    // Ranges of whole months, whole days and parts of days give the same
    // totals as counting the drills themselves.
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(start, Qt::UTC);
    for (const ClassRange& range : {ClassRange{}, ClassRange{t0.addDays(2).addSecs(-9 * 3600), t0.addDays(7).addSecs(-9 * 3600)},
                                    ClassRange{t0.addDays(1).addSecs(4 * 3600), t0.addDays(6).addSecs(3600)},
                                    ClassRange{t0.addSecs(3 * 3600), t0.addSecs(12 * 3600)},
                                    ClassRange{t0.addDays(-40).addSecs(5 * 3600), t0.addDays(5).addSecs(7 * 3600)}}) {
        QList<LearnerFigures> learners;
        QVERIFY(teacher.Overview(code, range, t0.addDays(8), &learners).Ok());
        QCOMPARE(learners.size(), 1);
        int n = 0, week = 0;
        double seconds = 0, speed = 0;
        for (const ClassDrill& d : drills) {
            const bool in = (!range.from.isValid() || d.drill.finished >= range.from)
                            && (!range.to.isValid() || d.drill.finished < range.to);
            n += in;
            seconds += in ? d.drill.elapsedSeconds : 0;
            speed += in ? d.drill.speed : 0;
            week += d.drill.finished >= t0.addDays(8) ? d.drill.elapsedSeconds : 0;
        }
        const LearnerFigures& f = learners[0];
        QCOMPARE(f.drills, n);
        QCOMPARE(f.minutes, seconds / 60);
        QCOMPARE(f.minutesThisWeek, week / 60.0);
        QVERIFY(qAbs(f.speed - speed / n) < 1e-9);
        QCOMPARE(f.lastActive, drills.last().drill.finished);
        QCOMPARE(f.lesson, QStringLiteral("home-row"));
        if (range.from.isValid() && range.from.secsTo(range.to) < 86400) {
            QVERIFY(qIsNaN(f.speedTrend));  // too short a time to tell
        } else {
            // 0.05 keys/s faster per drill, three drills a day.
            QVERIFY2(qAbs(f.speedTrend - 0.05 * 3 * 7) < 0.05, qPrintable(QString::number(f.speedTrend)));
            QVERIFY2(qAbs(f.accuracyTrend - 0.3 * 3 * 7) < 0.3, qPrintable(QString::number(f.accuracyTrend)));
        }
    }

    QList<ClassDrill> own;
    QVERIFY(ClassSender(As("ar101"), {code, "Samir"}, "seat").OwnDrills(&own).Ok());
    QCOMPARE(own.size(), drills.size());
    for (int i = 0; i < own.size(); ++i) {
        QCOMPARE(own[i].Id(), drills[i].Id());
        QCOMPARE(QJsonDocument(own[i].ToJson()).toJson(), QJsonDocument(drills[i].ToJson()).toJson());
    }
}

void TestClass::impossibleDrillsRefused_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");  // empty: the possible drill itself
    QTest::newRow("possible") << "" << "";
    QTest::newRow("speed 1e308") << "speed" << "1e308";
    QTest::newRow("speed NaN") << "speed" << "'NaN'";
    QTest::newRow("speed infinite") << "speed" << "'Infinity'";
    QTest::newRow("speed negative") << "speed" << "-0.5";
    QTest::newRow("accuracy 500") << "accuracy" << "500";
    QTest::newRow("accuracy NaN") << "accuracy" << "'NaN'";
    QTest::newRow("finished at infinity") << "finished" << "'infinity'";
    QTest::newRow("finished before 2000") << "finished" << "'1999-12-31 23:00+00'";
    QTest::newRow("finished next week") << "finished" << "now() + interval '7 days'";
    QTest::newRow("elapsed over a day") << "elapsed" << "86401";
    QTest::newRow("keys over a million") << "keys_typed" << "1000001";
    QTest::newRow("hints negative") << "hints" << "-1";
    QTest::newRow("score negative") << "score" << "-1";
    QTest::newRow("presses at the integer limit") << "presses" << "'{2147483647}'";
    QTest::newRow("presses negative") << "presses" << "'{-3}'";
    QTest::newRow("more errors than presses") << "errors" << "'{4}'";
    QTest::newRow("more timed than presses") << "timed" << "'{4}'";
    QTest::newRow("time negative") << "time_ms" << "'{-1}'";
    QTest::newRow("time over a day") << "time_ms" << "'{86400001}'";
    QTest::newRow("a count missing") << "errors" << "'{NULL}'";
}

// Rows written by hand as a learner's account: the server takes a drill a
// seat could have typed and refuses any other, as a value it will not take.
void TestClass::impossibleDrillsRefused()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    Session learner(server.Settings("ar101"), QStringLiteral("learner"));
    const int before = Stored("class_code = 'rules'");
    const ClassSql::Result r = InsertByHand(learner, "rules", "Eve", column.isEmpty() ? QMap<QString, QString>()
                                                                                      : QMap<QString, QString>{{column, value}});
    if (column.isEmpty()) {
        QVERIFY2(r.Ok(), qPrintable(r.message));
        QCOMPARE(Stored("class_code = 'rules'"), before + 1);
    } else {
        // A check the row breaks: the seat holds that drill back, sends the rest.
        QVERIFY2(r.failure == ClassSql::Failure::Data && r.sqlState == "23514", qPrintable(r.sqlState + " " + r.message));
        QCOMPARE(Stored("class_code = 'rules'"), before);
    }
}

// A server of the first version took anything: there, one class's learner
// stops the summaries of every class. The upgrade keeps every row, but the
// figures leave out the impossible ones and count them, for both classes;
// and a class whose summaries cannot take more leaves the others summed.
void TestClass::upgradeLeavesImpossibleDrillsOut()
{
    {
        Session admin(server.Settings(), QStringLiteral("admin"));
        QVERIFY(admin.Exec("DROP DATABASE IF EXISTS older").Ok());
        QVERIFY(admin.Exec("CREATE DATABASE older").Ok());
    }
    Session admin(server.Settings("qirtas_admin", "older"), QStringLiteral("older"));
    QVERIFY(ClassSchema::Init(QSqlDatabase::database(QStringLiteral("older")), 1).ok);
    for (const char* sql : {"SELECT qirtas.allow_class('a1', 'ar101')", "SELECT qirtas.allow_class('b1', 'fr202')",
                            "SELECT qirtas.allow_teacher('a1', 'teacher')", "SELECT qirtas.allow_teacher('b1', 'teacher_b')"})
        QVERIFY(admin.Exec(sql).Ok());
    const qint64 t0 = QDateTime::currentSecsSinceEpoch() / 86400 * 86400 - 3 * 86400 + 3600;
    const QList<ClassDrill> hana = {MakeDrill(t0, 0, 2, 90, {{Kaf, {4, 1}}}), MakeDrill(t0 + 600, 0, 3, 95, {{Kaf, {2, 0}}})};
    QVERIFY(ClassSender(As("ar101", "older"), {"a1", "Hana"}, "hana").Send(hana).Ok());
    QVERIFY(ClassSender(As("fr202", "older"), {"b1", "Luc"}, "luc").Send({MakeDrill(t0, 1, 1.5, 88)}).Ok());
    {
        Session learner(server.Settings("ar101", "older"), QStringLiteral("by hand"));
        const QList<QMap<QString, QString>> impossible = {
            {{"speed", "1e308"}}, {{"speed", "1e308"}}, {{"finished", "'infinity'"}}, {{"accuracy", "500"}},
            {{"elapsed", "2000000000"}}, {{"presses", "'{2147483647}'"}, {"errors", "'{2147483647}'"}},
            {{"errors", "'{8}'"}}};
        for (const auto& row : impossible)
            QVERIFY(InsertByHand(learner, "a1", "Hana", row).Ok());
        QVERIFY(InsertByHand(learner, "a1", "Eve", {{"speed", "'NaN'"}}).Ok());
    }
    const int rows = 3 + 8;
    {
        Session teacherB(server.Settings("teacher_b", "older"), QStringLiteral("teacher b"));
        const ClassSql::Result r = teacherB.Exec("SELECT qirtas.refresh()");
        QVERIFY2(!r.Ok() && r.message.contains("out of range"), qPrintable(r.message));
    }
    QStringList codes;
    QCOMPARE(ClassReport(As("teacher", "older"), "a").Classes(&codes).failure, ClassSql::Failure::NotReady);

    QProcess init;
    init.start(QStringLiteral(QIRTAS_BINARY_DIR "/qirtas"), {"class", "--init", server.Settings("qirtas_admin", "older")});
    QVERIFY(init.waitForFinished(30000));
    QVERIFY2(init.exitCode() == 0 && init.readAllStandardOutput().contains("upgraded the class tables from version 1 to 2"),
             init.readAllStandardError().constData());
    QCOMPARE(int(admin.Exec("SELECT count(*) FROM qirtas.drill").Int(0, 0)), rows);

    ClassReport teacherB(As("teacher_b", "older"), "b");
    QList<LearnerFigures> learners;
    int leftOut = -1;
    QVERIFY(teacherB.Classes(&codes).Ok());
    QCOMPARE(codes, QStringList{"b1"});
    QVERIFY(teacherB.Overview("b1", {}, {}, &learners, &leftOut).Ok());
    QCOMPARE(learners.size(), 1);
    QCOMPARE(learners[0].drills, 1);
    QCOMPARE(leftOut, 0);

    ClassReport teacher(As("teacher", "older"), "a");
    QVERIFY(teacher.Overview("a1", {}, {}, &learners, &leftOut).Ok());
    QCOMPARE(learners.size(), 1);  // Eve's only drill is left out
    const LearnerFigures& f = learners[0];
    QCOMPARE(f.name, QStringLiteral("Hana"));
    QCOMPARE(f.drills, 2);
    QCOMPARE(f.minutes, (hana[0].drill.elapsedSeconds + hana[1].drill.elapsedSeconds) / 60.0);
    QCOMPARE(f.speed, 2.5);
    QCOMPARE(f.accuracy, 92.5);
    QCOMPARE(f.lastActive, hana[1].drill.finished);
    QCOMPARE(leftOut, 8);
    LearnerDetail detail;
    QVERIFY(teacher.Learner("a1", "Hana", {}, &detail).Ok());
    QCOMPARE(detail.drills.size(), 2);
    QCOMPARE(detail.keys, (CharCounts{{Kaf, {6, 1}}}));
    CharCounts keys;
    QVERIFY(teacher.ClassKeys("a1", {}, &keys).Ok());
    QCOMPARE(keys, (CharCounts{{Kaf, {6, 1}}}));
    QList<ClassDrill> own;
    QVERIFY(ClassSender(As("ar101", "older"), {"a1", "Hana"}, "hana").OwnDrills(&own).Ok());
    QCOMPARE(own.size(), 2);

    // Class a1's day summary can take no more seconds: its new drill waits
    // for a later summary, class b1's is summed.
    QVERIFY(admin.Exec("UPDATE qirtas.learner_day SET seconds = 9223372036854775807 WHERE class_code = 'a1'").Ok());
    QVERIFY(ClassSender(As("ar101", "older"), {"a1", "Hana"}, "hana").Send({MakeDrill(t0 + 1200, 0, 2, 90)}).Ok());
    QVERIFY(ClassSender(As("fr202", "older"), {"b1", "Luc"}, "luc").Send({MakeDrill(t0 + 1200, 1, 1.5, 88)}).Ok());
    QVERIFY(teacherB.Overview("b1", {}, {}, &learners).Ok());
    QCOMPARE(learners.value(0).drills, 2);
    QVERIFY(teacher.Overview("a1", {}, {}, &learners).Ok());
    QCOMPARE(admin.Exec("SELECT count(*) FROM qirtas.drill_unsummed").Int(0, 0), 1);
    QVERIFY(server.Log().contains("the drills of one class are left for a later summary"));
}

// A seat's practice hands the class every drill and lesson it records, and
// a new seat of the same learner takes in their drills from the server.
void TestClass::practiceFeedsTheClass()
{
    QTemporaryDir seat, newSeat;
    auto open = [](const QTemporaryDir& dir) {
        auto practice = std::make_unique<Practice>(
            dir.filePath(QStringLiteral("data")),
            std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
        practice->Class().SetPauses(QuickPauses);
        return practice;
    };
    const ClassMember rania{QStringLiteral("ar101"), QStringLiteral("Rania")};
    auto practice = open(seat);
    practice->Class().Join(As("ar101"), rania);
    ClassDrill drill = MakeDrill(QDateTime::currentSecsSinceEpoch() - 600, 1, 1.5, 92, {{Kaf, {1, 0}}});
    QVERIFY(practice->Record(drill.drill));
    ClassDrill lesson = MakeDrill(QDateTime::currentSecsSinceEpoch() - 60, int(DrillKind::Course), 1.2, 96, {{Kaf, {1, 0}}});
    QVERIFY(practice->Record(lesson.drill, QStringLiteral("home-row"), {72, 96, true}));
    QTRY_COMPARE_WITH_TIMEOUT(Stored(QStringLiteral("learner = 'Rania'")), 2, 20000);
    QCOMPARE(Stored(QStringLiteral("learner = 'Rania' AND lesson = 'home-row'")), 1);
    QTRY_COMPARE_WITH_TIMEOUT(practice->Class().Status().state, ClassStatus::Sent, 20000);
    QCOMPARE(HistoryOutbox(seat.filePath(QStringLiteral("data"))).PendingCount(), 0);

    auto other = open(newSeat);
    QSignalSpy merged(other.get(), &Practice::HistoryMerged);
    other->Class().Join(As("ar101"), rania);
    QTRY_COMPARE_WITH_TIMEOUT(merged.size(), 1, 20000);
    QCOMPARE(other->Log().Drills(DrillKind::Words).size(), 1);
    QCOMPARE(other->Log().Drills(DrillKind::Course).size(), 1);
    // Taken in as sent: nothing goes back.
    QCOMPARE(HistoryOutbox(newSeat.filePath(QStringLiteral("data"))).PendingCount(), 0);
}

QTEST_GUILESS_MAIN(TestClass)
#include "tst_class.moc"
