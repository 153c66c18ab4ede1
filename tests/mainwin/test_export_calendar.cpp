// Profile > Export Calendar: the dialog's range and kinds for the selected profile, written to
// the chosen file as the command line writes it.
#include "CalendarDays.h"
#include "DateField.h"
#include "ICalendarReader.h"
#include "LanguageRefresh.h"
#include "MainFormFixture.h"
#include "ModalDialog.h"
#include "TypeDate.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The file without its DTSTAMP lines, which hold the moment of the export.
QByteArray withoutStamps(const QByteArray& ics) {
    // The text is split at '\n', so a '\r' before it stays with its line. When the text ends in a
    // newline the last piece is empty and gains one more '\n'; that evens out because both sides
    // of the comparison pass through here.
    QByteArray out;
    for (const QByteArray& line : ics.split('\n'))
        if (!line.startsWith("DTSTAMP:"))
            out += line + '\n';
    return out;
}

} // namespace

// Each test has its own window and people file. The file chooser and the dialog's handler are set
// before the action is triggered, and the checks after trigger() rely on both having run by then.
class TestExportCalendar : public QObject {
    Q_OBJECT
private slots:
    void commandStandsInTheProfileMenu() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX")));
        auto* action = f.find<QAction>("ExportCalendar1");
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        QCOMPARE(withoutMenuKey(action->text()), QStringLiteral("Export Calendar..."));
        // actions() holds a menu's direct items only, so moving the command into a submenu would
        // fail here.
        QVERIFY(f.find<QMenu>("File1")->actions().contains(action));
    }

    void writesTheSelectedProfilesDays() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 2)); // Carla Stone
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("carla.ics"));
        QString suggested;
        // This takes the place of the file dialog: it keeps the name the window proposes and
        // answers with a path in the temporary folder.
        f.window->windows().setCalendarFileChooser([&](const QString& s) {
            suggested = s;
            return path;
        });
        onModal(QStringLiteral("frmExportCalendar1"), [](QDialog* d) {
            QCOMPARE(d->findChild<DateField*>("dtpFrom")->date(), QDate(2026, 12, 14));
            d->findChild<QSpinBox*>("seDays")->setValue(90);
            // Red is the only kind set, both here and in the request below, so the files match
            // only while the kinds the dialog opens with equal the request's defaults.
            d->findChild<QCheckBox*>("ckbRed")->setChecked(true);
            d->findChild<QPushButton*>("btnOk")->click();
        });
        f.find<QAction>("ExportCalendar1")->trigger();
        // The slash makes this the whole file name; the folder before it is left open.
        QVERIFY(suggested.endsWith(QStringLiteral("/Carla Stone.ics")));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        const CalendarFile read = readCalendar(written);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        CalendarRequest request;
        // Dates are day, month, year: 3 September 1975 here, 14 December 2026 below, the day the
        // dialog opened with.
        request.birth = {3, 9, 1975};
        request.from = {14, 12, 2026};
        request.days = 90;
        request.name = QStringLiteral("Carla Stone");
        request.red = true;
        // This export runs later than the window's, so its DTSTAMP may differ; hence both sides
        // are compared without stamps.
        const QByteArray expected = *exportCalendar(request, QDateTime::currentDateTimeUtc());
        QCOMPARE(withoutStamps(written), withoutStamps(expected));
        QVERIFY(f.errors.isEmpty());
    }

    // A typed first day keeps its year: 1700 is written as 1700, not brought to a year the
    // control happens to know; a day that does not exist is refused by name and nothing is asked.
    // The file name typed without an extension gets ".ics".
    void typedFirstDayIsTheFirstDayWritten() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 2));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.ics"));
        // The answer is "old" while the test opens "old.ics", so the file is found only if the
        // extension was added.
        f.window->windows().setCalendarFileChooser(
            [&](const QString&) { return dir.filePath(QStringLiteral("old")); });
        bool refused = false;
        onModal(QStringLiteral("frmExportCalendar1"), [&](QDialog* d) {
            auto* from = d->findChild<DateField*>("dtpFrom");
            typeDate(from, 31, 2, 1700);
            d->findChild<QPushButton*>("btnOk")->click();
            // Noted while the dialog is still open, as its visibility means nothing after
            // trigger(). The size is tested before first(), which needs a non-empty list.
            refused = d->isVisible() && f.errors.size() == 1 &&
                      f.errors.first().contains(from->sections().text());
            typeDate(from, 3, 2, 1700);
            d->findChild<QSpinBox*>("seDays")->setValue(30);
            d->findChild<QPushButton*>("btnOk")->click();
        });
        f.find<QAction>("ExportCalendar1")->trigger();
        QVERIFY(refused);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // The prefix fits January to September 1700; thirty days from 3 February end in early
        // March.
        QVERIFY(written.contains("DTSTART;VALUE=DATE:17000"));
        QVERIFY(!written.contains("DTSTART;VALUE=DATE:1699"));
        // 1752 is the year of QDateTimeEdit's default minimum date.
        QVERIFY(!written.contains("DTSTART;VALUE=DATE:1752"));
    }

    // No kind checked: OK cannot be pressed. Cancel writes nothing.
    void okNeedsAKindAndCancelWritesNothing() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX")));
        bool asked = false;
        f.window->windows().setCalendarFileChooser([&](const QString&) {
            asked = true;
            return QString();
        });
        onModal(QStringLiteral("frmExportCalendar1"), [](QDialog* d) {
            d->findChild<QCheckBox*>("ckbCritical")->setChecked(false);
            // OK goes off with this one box, so no other kind was checked when the dialog opened.
            QVERIFY(!d->findChild<QPushButton*>("btnOk")->isEnabled());
            d->findChild<QCheckBox*>("ckbGreen")->setChecked(true);
            QVERIFY(d->findChild<QPushButton*>("btnOk")->isEnabled());
            // Cancel is pressed while OK is enabled, so it is Cancel alone that keeps the chooser
            // from being called.
            d->findChild<QPushButton*>("btnCancel")->click();
        });
        f.find<QAction>("ExportCalendar1")->trigger();
        QVERIFY(!asked);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestExportCalendar)
#include "test_export_calendar.moc"
