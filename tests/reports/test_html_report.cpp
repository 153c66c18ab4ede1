// The HTML report: month groups, cell classes, heading repetition, the cycles chosen, the
// character set and the escaping of user text, the dialog and `vantrel-cli report` writing the
// same page, and the refusals.
#include "CliProcess.h"
#include "DateField.h"

#include "BaseSession.h"
#include "Favourites.h"
#include "HReport.h"
#include "HtmlReport.h"
#include "ProgramFolder.h"
#include "Uregistry.h"
#include "UserMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace vantrel;

// Both types are used as data columns. The macros have to stand outside the namespaces.
Q_DECLARE_METATYPE(vantrel::Date)
Q_DECLARE_METATYPE(QList<vantrel::MonthGroup>)

namespace {

// Names the profiles P1, P2 and so on, all with the same birth date, for cases in which only their
// number or order matters.
QList<ReportProfile> favourites(int count, const Date& birth = {1, 1, 1980}) {
    QList<ReportProfile> list;
    for (int k = 0; k < count; ++k)
        list.append({QStringLiteral("P%1").arg(k + 1), birth});
    return list;
}

// Gives an empty page when the report is refused and logs the reason, so that the comparison
// failing in the caller can be understood. Cases about refusals call HtmlReportBytes directly.
QByteArray page(const QList<ReportProfile>& profiles, const HtmlReportOptions& options) {
    const Result<QByteArray> bytes = HtmlReportBytes(profiles, options);
    if (!bytes)
        qWarning() << bytes.status().message();
    return bytes ? *bytes : QByteArray();
}

// Splits at the line feeds, drops the empty piece after the last one and takes the carriage return
// off each line. A line without one is reported in the log. Empty input gives no lines.
QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the last CR LF
    for (QByteArray& line : lines) {
        if (!line.endsWith('\r'))
            qWarning() << "line without CR:" << line;
        line.chop(1);
    }
    return lines;
}

// Everyone is entered as male, since the report tests look at names and birth dates. A refused
// record ends the program.
ProfileTable tableOf(const QList<std::pair<QString, Date>>& people) {
    ProfileTable table;
    for (const auto& [name, birth] : people) {
        ProfileRecord r;
        r.firstLast = name;
        r.day = int16_t(birth.day);
        r.month = int16_t(birth.month);
        r.year = birth.year;
        r.male = true;
        if (!table.append(r))
            qFatal("cannot add %s", qPrintable(name));
    }
    return table;
}

// A file that cannot be opened reads as empty, so callers compare the content or the size with
// something known not to be empty.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHtmlReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // The command line names the months in its locale too.
        qputenv("LC_ALL", "en_GB.UTF-8");
    }

    void monthGroups_data() {
        QTest::addColumn<Date>("start");
        QTest::addColumn<int>("days");
        QTest::addColumn<QList<MonthGroup>>("groups");
        QTest::newRow("two days over a month end")
            << Date{31, 1, 2003} << 2 << QList<MonthGroup>{{1, 1, 2003}, {2, 1, 2003}};
        // 15 to 31 December are 17 days, which leaves 13 of the 30 for January. Each group holds
        // the month, its number of days and the year, in that order.
        QTest::newRow("over a year end")
            << Date{15, 12, 2003} << 30 << QList<MonthGroup>{{12, 17, 2003}, {1, 13, 2004}};
        QTest::newRow("a whole leap February")
            << Date{1, 2, 2024} << 29 << QList<MonthGroup>{{2, 29, 2024}};
        // 397 days are the 365 of 2001, the 31 of January 2002 and one more, 1 February 2002.
        // Grouping by month number alone would add the second January to the first.
        QTest::newRow("same month a year later is a group of its own")
            << Date{1, 1, 2001} << 397
            << QList<MonthGroup>{{1, 31, 2001}, {2, 28, 2001},  {3, 31, 2001},  {4, 30, 2001},
                                 {5, 31, 2001}, {6, 30, 2001},  {7, 31, 2001},  {8, 31, 2001},
                                 {9, 30, 2001}, {10, 31, 2001}, {11, 30, 2001}, {12, 31, 2001},
                                 {1, 31, 2002}, {2, 1, 2002}};
    }
    void monthGroups() {
        QFETCH(Date, start);
        QFETCH(int, days);
        QFETCH(QList<MonthGroup>, groups);
        QCOMPARE(ReportMonthGroups(start, days), groups);
    }

    void cellClasses_data() {
        // v is the value of the day and w that of the day after. The second one is needed to
        // notice a cycle that passes through zero between two days.
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("cellClass");
        const int high = int(ReportCellClass::High), low = int(ReportCellClass::Low),
                  critical = int(ReportCellClass::Critical);
        QTest::newRow("zero") << 0 << 27 << critical;
        // A value of 3 on either side of zero is critical whatever comes next, while 4 is high
        // unless a crossing follows.
        QTest::newRow("3") << 3 << 30 << critical;
        QTest::newRow("-3") << -3 << -30 << critical;
        // The signs differ and the two values add up to 1, near enough to zero for a crossing. In
        // the row after next, 5 and -7 add up to -2, and the day stays high.
        QTest::newRow("4, next -3: crossing") << 4 << -3 << critical;
        QTest::newRow("5, next -4: crossing") << 5 << -4 << critical;
        QTest::newRow("5, next -7: sum 2") << 5 << -7 << high;
        QTest::newRow("4, next 10") << 4 << 10 << high;
        QTest::newRow("-4, next -10") << -4 << -10 << low;
        QTest::newRow("-20") << -20 << -25 << low;
        QTest::newRow("100") << 100 << 99 << high;
    }
    void cellClasses() {
        QFETCH(int, v);
        QFETCH(int, w);
        QFETCH(int, cellClass);
        QCOMPARE(int(ReportCellClassOf(v, w)), cellClass);
    }

    // One favourite on its birthday, two days, the physical cycle: every line of the page.
    void wholePage() {
        HtmlReportOptions o;
        o.start = {1, 1, 2000};
        // Two days is the shortest report allowed, which keeps the expected page small.
        o.days = 2;
        o.cycles = {true, false, false};
        // On the day of birth the cycle stands at 0, written as a small o in a critical cell. A
        // day later the physical value is 100 times the sine of 1/23 of a turn, 26.98, and is cut
        // to 26, not rounded. The spacer row spans 4 columns: two for the names and two for the
        // days.
        const QByteArray expected =
            "<!DOCTYPE html>\r\n"
            "<HTML>\r\n"
            "<HEAD><LINK HREF=report.css REL=styleSheet TYPE=text/css>\r\n"
            "<META http-equiv='Content-Type' content='text/html; charset=Windows-1251'></HEAD>\r\n"
            "<BODY><CENTER>\r\n"
            "<H1>Biorhythms state report</H1>\r\n"
            "<TABLE class=table border=1>\r\n"
            "<TR><TD class=empty>&nbsp;</TD><TD class=empty>&nbsp;</TD><TD class=month "
            "colspan=2>January<BR><FONT SIZE=2>2000</FONT></TD></TR>"
            "<TR><TD class=empty>&nbsp;</TD><TD class=empty>&nbsp;</TD><TD class=day>1</TD>"
            "<TD class=day>2</TD></TR><TR><TD class=empty colspan=4>&nbsp;</TD></TR>\r\n"
            "<TR><TD class=name rowspan=1>Ann</TD><TD class=name>Physical</TD>"
            "<TD class=critical>o</TD><TD class=high>26</TD></TR>"
            "<TR><TD class=empty colspan=4>&nbsp;</TD></TR>\r\n"
            "</TABLE>\r\n"
            "<H4>Generated by Vantrel</H4>\r\n"
            "</CENTER></BODY></HTML>\r\n";
        QCOMPARE(page({{QStringLiteral("Ann"), {1, 1, 2000}}}, o), expected);
    }

    void headingRepetition_data() {
        QTest::addColumn<int>("every");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("headingsBefore"); // favourite numbers, 1 first
        // A heading stands before the first favourite and then after each third one, so before 1,
        // 4 and 7.
        QTest::newRow("every 3 of 7") << 3 << 7 << QList<int>{1, 4, 7};
        QTest::newRow("every 1 of 3") << 1 << 3 << QList<int>{1, 2, 3};
        // With five favourites and a heading every five there is no second heading, because no
        // favourite follows to stand under it.
        QTest::newRow("every 5 of 5") << 5 << 5 << QList<int>{1};
        QTest::newRow("every 1000 of 2") << 1000 << 2 << QList<int>{1};
    }
    void headingRepetition() {
        QFETCH(int, every);
        QFETCH(int, count);
        QFETCH(QList<int>, headingsBefore);
        HtmlReportOptions o;
        o.start = {15, 12, 2003};
        o.every = every;
        QList<int> found;
        int favourite = 0;
        // Walks through the page line by line. A heading fills one line even if it spans several
        // months, so it is counted once and noted under the favourite that comes next. The first
        // line of a favourite's rows is known by its rowspan.
        for (const QByteArray& line : linesOf(page(favourites(count), o))) {
            if (line.contains("class=month"))
                found.append(favourite + 1);
            else if (line.contains("rowspan="))
                ++favourite;
        }
        // Checked first: if a favourite had not been recognised in the page, the numbers noted for
        // the headings would be wrong too.
        QCOMPARE(favourite, count);
        QCOMPARE(found, headingsBefore);
    }

    void cyclesChosen_data() {
        QTest::addColumn<QList<bool>>("cycles");
        QTest::addColumn<QByteArray>("rows"); // the profile line without its cells
        QTest::newRow("physical and intellectual")
            << QList<bool>{true, false, true}
            << QByteArray("<TR><TD class=name rowspan=2>P1</TD><TD class=name>Physical</TD></TR>"
                          "<TR><TD class=name>Intellectual</TD></TR>");
        QTest::newRow("emotional alone")
            << QList<bool>{false, true, false}
            << QByteArray("<TR><TD class=name rowspan=1>P1</TD><TD class=name>Emotional</TD></TR>");
        // With no cycle chosen the favourite's name is left out as well, and the spacer row alone
        // remains.
        QTest::newRow("none") << QList<bool>{false, false, false} << QByteArray("");
    }
    void cyclesChosen() {
        QFETCH(QList<bool>, cycles);
        QFETCH(QByteArray, rows);
        HtmlReportOptions o;
        o.start = {1, 3, 2010};
        o.days = 5;
        // The order is physical, emotional, intellectual.
        o.cycles = {cycles[0], cycles[1], cycles[2]};
        const QList<QByteArray> lines = linesOf(page(favourites(1), o));
        // The ninth line: seven lines lead up to and include the table tag, the eighth is the
        // heading, and the ninth holds all rows of the one favourite.
        QByteArray profileLine = lines.at(8);
        static const QRegularExpression cells(
            QStringLiteral("<TD class=(high|low|critical)>[^<]*</TD>"));
        QString stripped = QString::fromLatin1(profileLine).remove(cells);
        // The spacer spans 7 columns, two for the names and one for each of the five days.
        QCOMPARE(stripped.toLatin1(), rows + "<TR><TD class=empty colspan=7>&nbsp;</TD></TR>");
        // Each cycle must have one cell a day: 10 cells for two cycles, 5 for one and none without
        // a cycle.
        QCOMPARE(profileLine.count("<TD class=high>") + profileLine.count("<TD class=low>") +
                     profileLine.count("<TD class=critical>"),
                 qsizetype(5 * cycles.count(true)));
    }

    void birthdayStartsCritical() {
        HtmlReportOptions o;
        o.start = {7, 7, 1977};
        const QByteArray bytes = page({{QStringLiteral("Born"), {7, 7, 1977}}}, o);
        // The first day cell follows directly after the cell with the cycle's name, so this looks
        // at the day of birth and not at any later zero.
        for (const char* cycle : {"Physical", "Emotional", "Intellectual"})
            QVERIFY(bytes.contains(QByteArray("<TD class=name>") + cycle +
                                   "</TD><TD class=critical>o</TD>"));
    }

    void valuesFollowTheSine() {
        // Day 6 of 23 is near the top, day 17 near the bottom; day 23 is zero again.
        QCOMPARE(ReportValue(6, 23), 99);
        // The sine gives -99.77 here. The fraction is cut off towards zero, which yields -99;
        // rounding, or cutting downwards, would give -100.
        QCOMPARE(ReportValue(17, 23), -99);
        QCOMPARE(ReportValue(23, 23), 0);
        QCOMPARE(ReportValue(7, 28), 100);
        // Days before the birth count as negative and follow the same curve.
        QCOMPARE(ReportValue(-7, 28), -100);
    }

    void charsetAndEscaping_data() {
        QTest::addColumn<QString>("charset");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("markup in a name")
            << "windows-1252"
            << "Tom & <b>\"Jerry\"</b>"
            << QByteArray("Tom &amp; &lt;b&gt;&quot;Jerry&quot;&lt;/b&gt;");
        QTest::newRow("held by the charset") << "Windows-1251"
                                             << "Жанна" << QByteArray("\xC6\xE0\xED\xED\xE0");
        // A character that the set cannot hold becomes a decimal reference, while one it can hold
        // is written as its own byte, as the last letter of Zoë shows.
        QTest::newRow("not held: a reference")
            << "windows-1252"
            << "Жанна Zoë" << QByteArray("&#1046;&#1072;&#1085;&#1085;&#1072; Zo\xEB");
        // The character takes two UTF-16 units in a QString but must give one reference with its
        // whole code, 0x1F600, which is 128512. A reference for each unit would not be valid HTML.
        QTest::newRow("outside the BMP") << "ISO-8859-1"
                                         << "A\U0001F600" << QByteArray("A&#128512;");
        QTest::newRow("UTF-8") << "utf-8"
                               << "Zoë" << QByteArray("Zo\xC3\xAB");
        // Carriage return and line feed each become a space, so there are two, and the name stays
        // on one line of the page.
        QTest::newRow("a line break") << "utf-8"
                                      << "Ann\r\nLee" << QByteArray("Ann  Lee");
    }
    void charsetAndEscaping() {
        QFETCH(QString, charset);
        QFETCH(QString, name);
        QFETCH(QByteArray, written);
        HtmlReportOptions o;
        o.start = {1, 1, 2020};
        o.charset = charset;
        // The same text goes into the heading, the footer and the name cell, so one row covers the
        // three places where user text enters the page.
        o.header = name;
        o.footer = name;
        const QByteArray bytes = page({{name, {1, 1, 1990}}}, o);
        QVERIFY(bytes.contains("<H1>" + written + "</H1>\r\n"));
        QVERIFY(bytes.contains("<H4>" + written + "</H4>\r\n"));
        QVERIFY(bytes.contains("<TD class=name rowspan=3>" + written + "</TD>"));
        // The page declares the character set as it was spelt in the options, with its capitals or
        // without them. The quote at the end closes the attribute.
        QVERIFY(bytes.contains("charset=" + charset.toLatin1() + "'"));
    }

    void refusals_data() {
        QTest::addColumn<QString>("charset");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown charset") << "Windows-9999" << 30 << "not known";
        QTest::newRow("empty charset") << "" << 30 << "not known";
        // The name is written into an attribute in single quotes, which such a name would close
        // too early.
        QTest::newRow("charset with a quote") << "utf-8'x" << 30 << "not known";
        // Known character sets that browsers cannot read, and the reason.
        QTest::newRow("UTF-16") << "UTF-16" << 30 << "does not keep the page's ASCII";
        QTest::newRow("UTF-16LE") << "UTF-16LE" << 30 << "does not keep the page's ASCII";
        QTest::newRow("EBCDIC") << "ibm-037" << 30 << "Browsers cannot read";
        QTest::newRow("SCSU") << "SCSU" << 30 << "Browsers cannot read";
        QTest::newRow("LMBCS") << "LMBCS-1" << 30 << "Browsers cannot read";
        // This row and the next lie just outside the limits, which are allowed values themselves.
        QTest::newRow("1 day") << "utf-8" << 1 << "2 to 3660";
        QTest::newRow("3661 days") << "utf-8" << 3661 << "2 to 3660";
    }
    void refusals() {
        QFETCH(QString, charset);
        QFETCH(int, days);
        QFETCH(QString, message);
        HtmlReportOptions o;
        o.start = {1, 1, 2020};
        o.charset = charset;
        o.days = days;
        // Called without the page helper, which would keep nothing of the message but a line in
        // the log.
        const Result<QByteArray> bytes = HtmlReportBytes(favourites(1), o);
        QVERIFY(!bytes);
        QVERIFY2(bytes.status().message().contains(message), qPrintable(bytes.status().message()));
    }

    // The result keeps the order of the favourites, not that of the table: Bob Oak comes first
    // although the table has him second. A name that the base does not hold is passed over without
    // an error.
    void favouritesMissingFromTheBaseAreLeftOut() {
        const ProfileTable table = tableOf(
            {{QStringLiteral("Ann Lee"), {1, 2, 1960}}, {QStringLiteral("Bob Oak"), {3, 4, 1970}}});
        const QList<ReportProfile> profiles =
            ReportProfiles(table, {QStringLiteral("Bob Oak"), QStringLiteral("Gone Away"),
                                   QStringLiteral("Ann Lee")});
        QCOMPARE(profiles.size(), 2);
        QCOMPARE(profiles[0].name, QStringLiteral("Bob Oak"));
        QCOMPARE(profiles[0].birth, (Date{3, 4, 1970}));
        QCOMPARE(profiles[1].name, QStringLiteral("Ann Lee"));
    }

    // The dialog starts on the main window's date, whatever its year (1650 was once brought to
    // 1752 by the date control), and writes what the command line writes for that start.
    void dialogAndCommandLineWriteTheSamePage_data() {
        QTest::addColumn<QDate>("start");
        QTest::newRow("2026") << QDate(2026, 12, 28);
        QTest::newRow("1650") << QDate(1650, 6, 15);
    }
    void dialogAndCommandLineWriteTheSamePage() {
        QFETCH(QDate, start);
        QTemporaryDir folder;
        // Decides where the window writes report.html, so it is set before the window is made.
        ProgramFolder::setCurrent(folder.path() + QLatin1Char('/'));
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        const QString base = folder.path() + QStringLiteral("/Data/Family.VTX");
        QVERIFY(tableOf({{QStringLiteral("Zoë Müller"), {29, 2, 2000}},
                         {QStringLiteral("Ann Lee"), {1, 2, 1960}},
                         {QStringLiteral("Bob Oak"), {3, 4, 1970}}})
                    .save(base));
        const QStringList names{QStringLiteral("Zoë Müller"), QStringLiteral("Bob Oak")};
        Favourites list;
        for (const QString& n : names)
            list.add(n);
        // Saved beside the base and under its name. The command line below is given no list and
        // takes this one, while the window gets the names directly.
        QVERIFY(list.save(folder.path() + QStringLiteral("/Data/Family.fav")));

        BaseSession session;
        QVERIFY(session.openBase(folder.path() + QStringLiteral("/Data/"),
                                 QStringLiteral("Family.VTX")));
        // The window takes its start date from the session when it is made.
        session.setCurrentDate(Date::fromQDate(start));
        QString opened;
        auto* dialog = new THReport1(session, list.names());
        // The path is recorded in place of opening the page. The handler writes to a local
        // variable, so the window is deleted before the case ends.
        QObject::connect(dialog, &THReport1::pageWritten,
                         [&](const QString& path) { opened = path; });
        dialog->show();
        QCOMPARE(dialog->findChild<DateField*>("StartDatePicker1")->date(), start);
        // The default header shows from its first word, however narrow its field.
        QCOMPARE(dialog->findChild<QLineEdit*>("HeaderEdit1")->cursorPosition(), 0);
        QCOMPARE(dialog->findChild<QLabel*>("SizeLabel1")->text(), QStringLiteral("4 K"));
        // These settings have to match the arguments of the command line below: 40 days, a heading
        // before every favourite, no emotional cycle, the same character set and the same header.
        // From 28 December the 40 days reach into the next year.
        dialog->findChild<QSpinBox*>("DaysAmountEdit1")->setValue(40);
        dialog->findChild<QSpinBox*>("PerSpinEdit1")->setValue(1);
        dialog->findChild<QCheckBox*>("EmotCheckBox1")->setChecked(false);
        QCOMPARE(dialog->findChild<QLabel*>("SizeLabel1")->text(), QStringLiteral("4 K"));
        dialog->findChild<QLineEdit*>("CharsetEdit1")->setText(QStringLiteral("ISO-8859-1"));
        dialog->findChild<QLineEdit*>("HeaderEdit1")->setText(QStringLiteral("Family & friends"));
        QTest::mouseClick(dialog->findChild<QPushButton*>("GenerateBtn1"), Qt::LeftButton);
        QCOMPARE(opened, folder.path() + QStringLiteral("/report.html"));
        QVERIFY(!dialog->findChild<QLabel*>("ProfLabel1")->isVisible());
        delete dialog;

        const QString out = folder.path() + QStringLiteral("/cli.html");
        const vantrel::test::CliRun run = vantrel::test::runCli(
            {"report", "--base", base, "--start", start.toString(Qt::ISODate), "--days", "40",
             "--every", "1", "--cycles", "physical,intellectual", "--charset", "ISO-8859-1",
             "--header", "Family & friends", "--out", out});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(json.value("file").toString(), out);
        QCOMPARE(json.value("profiles").toInt(), 2);
        QCOMPARE(json.value("days").toInt(), 40);
        const QByteArray written = fileBytes(out);
        QCOMPARE(json.value("bytes").toInteger(), written.size());
        // The comparison is byte for byte. The size was checked against the command's own answer
        // before, and the two checks below make sure that the pages are not merely both empty.
        QCOMPARE(written, fileBytes(opened));
        QVERIFY(written.contains("<FONT SIZE=2>" + QByteArray::number(start.year()) + "</FONT>"));
        // In ISO-8859-1 the two accented letters are single bytes, so the character set reached
        // the file as well as its declaration.
        QVERIFY(written.contains("Zo\xEB M\xFCller"));
    }

    // The command line writes the cycle names of the language in force and each favourite once,
    // spelt as the base spells it, as the window's report does.
    void commandLineTakesTheLanguageAndTheBasesNames() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Text/Русский")));
        // The temporary folder is the program folder of the command, so the language file must be
        // there for the cycle names to be found.
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/Русский/lang.ini"),
                            folder.filePath(QStringLiteral("Text/Русский/lang.ini"))));
        const QString base = folder.filePath(QStringLiteral("Family.VTX"));
        QVERIFY(tableOf({{QStringLiteral("Olivia Brown"), {1, 2, 1960}},
                         {QStringLiteral("Ann Lee"), {3, 4, 1970}}})
                    .save(base));
        QFile list(folder.filePath(QStringLiteral("Family.fav")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // Written by hand and not through Favourites, so that the file itself names one person
        // twice with different capitals. Its three lines have to end up as two profiles.
        list.write("olivia brown\r\nOlivia Brown\r\nAnn Lee\r\n");
        list.close();
        // The command reads this setting in its own process. It is cleared right after the run and
        // before the first check, because a failing check would leave Russian in force for later
        // cases.
        QVERIFY(WriteStringSetting(QStringLiteral("sLanguage"), QStringLiteral("Русский")).ok());
        const QString out = folder.filePath(QStringLiteral("r.html"));
        const vantrel::test::CliRun run = vantrel::test::runCli(
            {"--program-folder", folder.path(), "report", "--base", base, "--start", "2026-01-01",
             "--days", "2", "--charset", "UTF-8", "--out", out});
        QVERIFY(WriteStringSetting(QStringLiteral("sLanguage"), QString()).ok());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(run.out.toUtf8()).object().value("profiles").toInt(), 2);
        const QString written = QString::fromUtf8(fileBytes(out));
        // Two profiles with three cycles each: every cycle name appears once for each profile.
        for (const char* name : {"Физический", "Эмоциональный", "Интеллектуальный"})
            QCOMPARE(written.count(
                         QStringLiteral("<TD class=name>%1</TD>").arg(QString::fromUtf8(name))),
                     2);
        QVERIFY(!written.contains(QStringLiteral("Physical")));
        // The month is named in the language too, whatever the system's locale (C here).
        QVERIFY(written.contains(QStringLiteral("<TD class=month colspan=2>январь<BR>")));
        QCOMPARE(written.count(QStringLiteral(">Olivia Brown</TD>")), 1);
        QVERIFY(!written.contains(QStringLiteral("olivia brown")));
    }

    // A report that cannot be written says why.
    void writeFailureGivesTheSystemsReason() {
        const Status written =
            WriteHtmlReport(QStringLiteral("/nonexistent-folder/report.html"), "x");
        QCOMPARE(written.message(),
                 QStringLiteral("Cannot create file /nonexistent-folder/report.html "
                                "(No such file or directory)"));
    }

    // A report the window cannot make or write is an error, captioned as the other windows'
    // errors are, and names what failed.
    void failedReportIsAnError_data() {
        QTest::addColumn<QString>("charset");
        QTest::addColumn<bool>("pathIsFolder");
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown charset") << "koi9" << false << "\"koi9\"";
        // A folder already has the name of the report, so the page can be made but the file cannot
        // be opened for writing.
        QTest::newRow("report path is a folder") << "Windows-1251" << true << "report.html";
    }
    void failedReportIsAnError() {
        QFETCH(QString, charset);
        QFETCH(bool, pathIsFolder);
        QFETCH(QString, named);
        QTemporaryDir folder;
        ProgramFolder::setCurrent(folder.path() + QLatin1Char('/'));
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        if (pathIsFolder)
            QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("report.html")));
        QVERIFY(tableOf({{QStringLiteral("Ann Lee"), {1, 2, 1960}}})
                    .save(folder.path() + QStringLiteral("/Data/Family.VTX")));
        BaseSession session;
        QVERIFY(session.openBase(folder.path() + QStringLiteral("/Data/"),
                                 QStringLiteral("Family.VTX")));
        QList<std::pair<QString, QString>> messages; // caption, text
        // Takes the place of the message box, which would otherwise wait for a user, and answers
        // OK.
        setMessageAsker([&](QWidget*, QMessageBox::Icon, const QString& text,
                            const QString& caption, QMessageBox::StandardButtons) {
            messages.append({caption, text});
            return QMessageBox::Ok;
        });
        bool opened = false;
        auto* dialog = new THReport1(session, {QStringLiteral("Ann Lee")});
        QObject::connect(dialog, &THReport1::pageWritten, [&](const QString&) { opened = true; });
        dialog->show();
        dialog->findChild<QLineEdit*>("CharsetEdit1")->setText(charset);
        QTest::mouseClick(dialog->findChild<QPushButton*>("GenerateBtn1"), Qt::LeftButton);
        // Taken out again before the case ends, since it refers to the local list of messages.
        setMessageAsker({});
        delete dialog;
        // One failure gives one message, and the signal that the page was written must not follow
        // it.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].first, QStringLiteral("Error"));
        QVERIFY2(messages[0].second.contains(named), qPrintable(messages[0].second));
        QVERIFY(!opened);
    }

    void emptyFavouritesWarnAndOpenTheSearch() {
        QTemporaryDir folder;
        ProgramFolder::setCurrent(folder.path() + QLatin1Char('/'));
        // No base is opened: the empty list has to be noticed without one.
        BaseSession session;
        QStringList messages;
        setMessageAsker([&](QWidget*, QMessageBox::Icon icon, const QString& text,
                            const QString& caption, QMessageBox::StandardButtons) {
            // Anything unwanted is added to the same list: a wrong icon here and a written page
            // below. The single comparison at the end thus also proves that neither happened.
            if (icon != QMessageBox::Warning)
                messages << QStringLiteral("not a warning");
            messages << caption + QStringLiteral(": ") + text;
            return QMessageBox::Ok;
        });
        int searches = 0;
        auto* dialog = new THReport1(session, QStringList());
        QObject::connect(dialog, &THReport1::searchRequested, [&] { ++searches; });
        QObject::connect(dialog, &THReport1::pageWritten,
                         [&](const QString&) { messages << QStringLiteral("opened"); });
        dialog->show();
        QTest::mouseClick(dialog->findChild<QPushButton*>("GenerateBtn1"), Qt::LeftButton);
        setMessageAsker({});
        delete dialog;
        // The warning comes once, and the search is asked for once after the button is pressed. No
        // file may be left behind.
        QCOMPARE(messages, QStringList{"Warning: Favorite list is empty"});
        QCOMPARE(searches, 1);
        QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/report.html")));
    }

    void commandLineRefusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // Values that the report itself refuses give exit code 1. A cycle name that the command
        // does not know, in the last row, gives 2.
        QTest::newRow("one day") << QStringList{"--days", "1"} << 1 << "--days";
        QTest::newRow("3661 days") << QStringList{"--days", "3661"} << 1 << "--days";
        QTest::newRow("unknown charset") << QStringList{"--charset", "koi9"} << 1 << "koi9";
        // EMPTY is replaced in the case by the path of an empty list, as the folder is new for
        // each row and its path is not known here.
        QTest::newRow("empty favourites")
            << QStringList{"--favourites", "EMPTY"} << 1 << "Favorite list is empty";
        QTest::newRow("unwritable") << QStringList{"--out", "/nonexistent-folder/r.html"} << 1
                                    << "Cannot create file /nonexistent-folder/r.html";
        QTest::newRow("unknown cycle")
            << QStringList{"--cycles", "physical,astral"} << 2 << "astral";
    }
    void commandLineRefusals() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString base = folder.path() + QStringLiteral("/Family.VTX");
        QVERIFY(tableOf({{QStringLiteral("Ann Lee"), {1, 2, 1960}}}).save(base));
        Favourites list;
        list.add(QStringLiteral("Ann Lee"));
        // A proper list lies beside the base, so the rows about other mistakes do not fail for
        // lack of favourites.
        QVERIFY(list.save(folder.path() + QStringLiteral("/Family.fav")));
        QVERIFY(Favourites().save(folder.path() + QStringLiteral("/Empty.fav")));
        const QString out = folder.path() + QStringLiteral("/r.html");
        QStringList words{"report", "--base", base, "--start", "2026-01-01"};
        for (int i = 0; i < arguments.size(); ++i)
            words << (arguments[i] == QLatin1String("EMPTY") ? folder.path() + "/Empty.fav"
                                                             : arguments[i]);
        // A row may bring its own output path. The others write to a path that can be written, so
        // that their refusal has another cause.
        if (!arguments.contains(QStringLiteral("--out")))
            words << QStringLiteral("--out") << out;
        const vantrel::test::CliRun run = vantrel::test::runCli(words);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A refused report must leave no file, not even an empty one. In the row with its own
        // output path this file was not asked for and cannot be there.
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_MAIN(TestHtmlReport)
#include "test_html_report.moc"
