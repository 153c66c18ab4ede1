// Every window in every language: no text is cut, runs into another or out of its window, and
// no font is too small to read. Run at scale 1 and, by a second run of the same test under
// QT_SCALE_FACTOR=2, at scale 2. A fault names window, widget, language and text. The dialogs
// are also shown in a language of much longer texts than the shipped ones.
#include "MainFormFixture.h"
#include "ShippedLanguages.h"
#include "TextFit.h"

#include "LanguageLocale.h"
#include "StartUp.h"
#include "Uconstants.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Rows known not to fit yet, at both scales: each is a fault to fix, and an expectation to drop
// once the window fits (the row then passes unexpectedly and fails the test).
const QStringList& knownUnfit() {
    static const QStringList rows = {};
    return rows;
}

// The main window's places known to be too small for the longer language yet, by window and
// widget: the window keeps its fixed size of 560 pixels, and these captions sit beside pictures
// and values that leave them no more room. A place that fits fails the test: drop it then.
const QHash<QString, QStringList>& knownTooSmallForLonger() {
    static const QStringList places = {"GroupBox1/MP1",
                                       "GroupBox1/ProfAgeLabel0",
                                       "GroupBox1/InYearsLabel0",
                                       "GroupBox1/InDaysLabel0",
                                       "GroupBox2/MP2",
                                       "GroupBox2/ProfAgeLabel1",
                                       "GroupBox2/InYearsLabel1",
                                       "GroupBox2/InDaysLabel1",
                                       "Panel1/CompareBox1",
                                       "CompareBox1/InYearsLabel3",
                                       "CompareBox1/InDaysLabel3",
                                       "CompareBox1/btnSignum1",
                                       "CompatPanel1/LabelCompat1"};
    static const QHash<QString, QStringList> known = {
        {QStringLiteral("TMainForm1"), places.mid(0, 4)}, {QStringLiteral("compare"), places}};
    return known;
}

// The faults of a window less those of its places known too small (and of the values they run
// into); a known place that shows no fault is a fault of its own.
QStringList unknownFaults(const QString& window, const QStringList& faults) {
    const QStringList known = knownTooSmallForLonger().value(window);
    QStringList left;
    QSet<QString> seen;
    for (const QString& fault : faults) {
        QString widget = fault.section(QLatin1Char(':'), 0, 0);
        static const QRegularExpression runsInto(QStringLiteral(": runs into (\\S+) "));
        if (const auto into = runsInto.match(fault); into.hasMatch() && !known.contains(widget))
            widget = into.captured(1);
        if (known.contains(widget))
            seen.insert(widget);
        else
            left << fault;
    }
    for (const QString& widget : known)
        if (!seen.contains(widget))
            left << widget + QStringLiteral(": fits now, drop it from the known places");
    return left;
}

// A language whose every text is three quarters longer than the English one: the dialogs, laid
// out by their texts, give each the room it needs, where a window of fixed rectangles cuts them.
void installLongerLanguage(const QString& language) {
    const QString folder = ProgramFolder::textFolder();
    QDir(ProgramFolder::current()).mkpath(QStringLiteral("Text/") + language);
    QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/English.BMP"),
                folder + language + QStringLiteral(".BMP"));
    QFile ini(folder + language + QStringLiteral("/lang.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    QByteArray lines = "\xEF\xBB\xBF[" + language.toUtf8() + "]\n";
    for (qsizetype i = 0; i < TextTable::kSize; ++i) {
        const QString text = TextTable::defaultText(TextTable::keyAt(i));
        if (text.contains(QLatin1Char('\n')))
            continue;
        const QString longer = text + text.left(text.size() * 3 / 4);
        lines += TextTable::keyAt(i).toUtf8() + '=' + longer.toUtf8() + '\n';
    }
    QVERIFY(ini.write(lines) == lines.size());
}

// The texts that do not fit on the page shown and on every other page of the window's tab
// widgets and lists of pages, each in turn.
QStringList unfitTextsOnEveryPage(QWidget* shown) {
    QStringList faults = unfitTexts(shown);
    for (QTabWidget* tabs : shown->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(shown))
            continue;
        const int current = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == current || !tabs->isTabEnabled(page))
                continue;
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            for (const QString& fault : unfitTexts(shown))
                if (!faults.contains(fault))
                    faults << fault;
        }
        tabs->setCurrentIndex(current);
    }
    // Pages chosen by a list (the Preferences' pages) likewise.
    for (QStackedWidget* pages : shown->findChildren<QStackedWidget*>()) {
        if (!pages->isVisibleTo(shown) || qobject_cast<QTabWidget*>(pages->parentWidget()))
            continue;
        const int current = pages->currentIndex();
        for (int page = 0; page < pages->count(); ++page) {
            if (page == current)
                continue;
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            for (const QString& fault : unfitTexts(shown))
                if (!faults.contains(fault))
                    faults << fault;
        }
        pages->setCurrentIndex(current);
    }
    return faults;
}

} // namespace

class TestTextsFit : public QObject {
    Q_OBJECT
private slots:
    void windowTextsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QStringList windows{QStringLiteral("TMainForm1")};
        for (const ShowableWindow& w : ShowableWindows())
            if (qstrcmp(w.name, "HReadings1") != 0) // a picture of the page, no widgets
                windows << QString::fromLatin1(w.name);
        windows << QStringLiteral("TCalculator1 Details"); // with its lower half shown
        addLanguageWindowRows(windows);
    }
    void windowTextsFit() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        MainFormFixture f;
        QVERIFY(startSamplePeopleIn(f, language, 2));
        QWidget* shown = f.window.get();
        std::unique_ptr<QWidget> owned;
        if (window != QLatin1String("TMainForm1")) {
            StartOptions options;
            shown = FindShowableWindow(window.section(QLatin1Char(' '), 0, 0))
                        ->open(*f.window, options);
        }
        if (window.endsWith(QLatin1String(" Details")))
            shown->findChild<QPushButton*>(QStringLiteral("DetailsBtn1"))->click();
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QApplication::processEvents();
        const QStringList faults = unfitTextsOnEveryPage(shown) + repeatedMenuKeys(shown);
        const QString row = language + QLatin1Char('/') + window;
        if (knownUnfit().contains(row))
            QEXPECT_FAIL("", "known not to fit yet", Continue);
        QVERIFY2(
            faults.isEmpty(),
            qPrintable(QStringLiteral("%1 at scale %2, %3:\n  ")
                           .arg(window, QString::number(shown->devicePixelRatioF()), language) +
                       faults.join(QStringLiteral("\n  "))));
        if (shown != f.window.get())
            shown->close();
        UseLanguageLocale(QString());
        TextTable::instance().resetToDefaults();
    }

    // The dates over the diagram's week lines and the current date over the bars, on days whose
    // texts run longest: two-digit days in the months of the longest names, and a date so far
    // from today that its year is written whole; in the default short picture and the longest.
    void weekDatesFit_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QDate>("date");
        const QDate dates[] = {QDate(2027, 2, 10), QDate(2027, 9, 8), QDate(2026, 11, 8),
                               QDate(1975, 9, 8), QDate(2077, 2, 10)};
        for (const char* language : kShippedLanguages)
            for (int picture : {0, 2})
                for (const QDate& date : dates)
                    QTest::newRow(qPrintable(QStringLiteral("%1/picture %2/%3")
                                                 .arg(QString::fromUtf8(language))
                                                 .arg(picture)
                                                 .arg(date.toString(Qt::ISODate))))
                        << QString::fromUtf8(language) << picture << date;
    }
    void weekDatesFit() {
        QFETCH(QString, language);
        QFETCH(int, picture);
        QFETCH(QDate, date);
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        installLanguage(language);
        QVERIFY(WriteStringSetting(QStringLiteral("sLanguage"), language).ok());
        QVERIFY(WriteIntSetting(QStringLiteral("nSDFomat"), picture).ok());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->session().setCurrentDate(Date::fromQDate(date));
        QApplication::processEvents();
        QStringList faults;
        for (const QString& fault : unfitTexts(f.window.get()))
            if (fault.contains(QLatin1String("DateLabel")))
                faults << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
        UseLanguageLocale(QString());
        TextTable::instance().resetToDefaults();
    }

    // Each kind of control that shows a text, alone in a window and set in 7.5 points: the
    // search finds its font too small, whatever else it checks of it.
    void smallFontsAreFound_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"label", "button", "check box", "radio button", "group box",
                                 "tabs", "list", "combo box", "line edit", "spin box"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void smallFontsAreFound() {
        QFETCH(QString, kind);
        QWidget window;
        window.resize(400, 300);
        QWidget* control = nullptr;
        if (kind == QLatin1String("label"))
            control = new QLabel(QStringLiteral("Name:"), &window);
        else if (kind == QLatin1String("button"))
            control = new QPushButton(QStringLiteral("OK"), &window);
        else if (kind == QLatin1String("check box"))
            control = new QCheckBox(QStringLiteral("Online"), &window);
        else if (kind == QLatin1String("radio button"))
            control = new QRadioButton(QStringLiteral("Male"), &window);
        else if (kind == QLatin1String("group box"))
            control = new QGroupBox(QStringLiteral("Sex"), &window);
        else if (kind == QLatin1String("tabs")) {
            auto* tabs = new QTabBar(&window);
            tabs->addTab(QStringLiteral("Base"));
            control = tabs;
        } else if (kind == QLatin1String("list")) {
            auto* list = new QListWidget(&window);
            list->addItem(QStringLiteral("Carmen"));
            control = list;
        } else if (kind == QLatin1String("combo box")) {
            auto* combo = new QComboBox(&window);
            combo->addItem(QStringLiteral("Spain"));
            control = combo;
        } else if (kind == QLatin1String("line edit"))
            control = new QLineEdit(QStringLiteral("Carmen"), &window);
        else
            control = new QSpinBox(&window);
        control->setObjectName(QStringLiteral("control"));
        QFont font = window.font();
        font.setPointSizeF(7.5);
        control->setFont(font);
        control->setGeometry(10, 10, 380, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = unfitTexts(&window);
        QVERIFY2(
            faults.filter(QRegularExpression(QStringLiteral("^control: .*7\\.50 pt"))).size() == 1,
            qPrintable(QStringLiteral("found: ") + faults.join(QStringLiteral("; "))));
    }

    void longerTextsGetRoom_data() {
        QTest::addColumn<QString>("window");
        // Every dialog, and the main window alone and in compare mode.
        QTest::newRow("TMainForm1") << QStringLiteral("TMainForm1");
        for (const ShowableWindow& w : ShowableWindows())
            if (qstrcmp(w.name, "HReadings1") != 0)
                QTest::newRow(w.name) << QString::fromLatin1(w.name);
        QTest::newRow("TCalculator1 Details") << QStringLiteral("TCalculator1 Details");
    }
    void longerTextsGetRoom() {
        QFETCH(QString, window);
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        const QString language = QStringLiteral("Longer");
        installLongerLanguage(language);
        QVERIFY(WriteStringSetting(QStringLiteral("sLanguage"), language).ok());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 2));
        QWidget* shown = f.window.get();
        if (window != QLatin1String("TMainForm1")) {
            StartOptions options;
            shown = FindShowableWindow(window.section(QLatin1Char(' '), 0, 0))
                        ->open(*f.window, options);
        }
        QVERIFY(shown);
        if (window.endsWith(QLatin1String(" Details")))
            shown->findChild<QPushButton*>(QStringLiteral("DetailsBtn1"))->click();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QApplication::processEvents();
        const QStringList faults = unknownFaults(window, unfitTextsOnEveryPage(shown));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 at scale %2:\n  ")
                                .arg(window, QString::number(shown->devicePixelRatioF())) +
                            faults.join(QStringLiteral("\n  "))));
        if (shown != f.window.get())
            shown->close();
        TextTable::instance().resetToDefaults();
    }
};

QTEST_MAIN(TestTextsFit)
#include "test_texts_fit.moc"
