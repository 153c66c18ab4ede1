// Compare mode of the main window, through its controls: entering and leaving, the partner, the
// compatibility box against the extended panel, Signum, the graph toggle, and the ways a partner
// is chosen.
#include "MainFormFixture.h"
#include "ModalDialog.h"
#include "ShippedLanguages.h"

#include "BestFitForm.h"
#include "Comparison.h"
#include "CorrTables.h"
#include "ImageControl.h"
#include "LanguageRefresh.h"
#include "MainCommands.h"
#include "Uconstants.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

QString text(const MainFormFixture& f, const char* label) {
    return f.find<QLabel>(label)->text();
}

// What the user can see and use of every named control and command, and the texts of the
// labels and group boxes: the view as a whole, to compare before and after.
QStringList viewOf(const MainFormFixture& f) {
    QStringList view;
    for (QWidget* w : f.window->findChildren<QWidget*>()) {
        // The main window's own controls; the windows it makes when first needed are apart.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            w->window() != f.window.get())
            continue;
        const bool shown = w->isVisibleTo(f.window.get());
        QString line = w->objectName() + QLatin1Char(' ') + (shown ? "shown" : "hidden") +
                       (w->isEnabled() ? " enabled" : " disabled");
        // Hidden controls may keep what compare mode last showed in them.
        if (shown)
            line += QStringLiteral(" hint=") + w->toolTip() + QLatin1Char('|') + w->statusTip();
        if (auto* l = qobject_cast<QLabel*>(w); l && shown)
            line += QStringLiteral(" text=") + l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            line += QStringLiteral(" title=") + g->title();
        if (shown)
            line += QStringLiteral(" at=%1,%2").arg(w->x()).arg(w->y());
        view << line;
    }
    for (QAction* a : f.window->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        if (!a->objectName().isEmpty())
            view << a->objectName() + (a->isVisible() ? " shown" : " hidden") +
                        (a->isEnabled() ? " enabled" : " disabled") +
                        (a->isChecked() ? " down" : "");
    view << f.window->windowTitle();
    view.sort();
    return view;
}

void enterCompareMode(MainFormFixture& f) {
    f.find<QToolButton>("btnCompare1")->click();
    QVERIFY(f.window->session().compareMode());
}

void choosePartner(MainFormFixture& f, int row) {
    auto* partners = f.find<QComboBox>("Combo2");
    partners->setCurrentIndex(row);
    emit partners->activated(row);
}

// The comparison as the window's correlation tables give it.
Comparison expected(const MainFormFixture& f, const ComparisonPerson& first,
                    const ComparisonPerson& partner) {
    return *CompareProfiles(first, partner, {14, 12, 2026},
                            f.window->windows().preparedCorrelationTables().tables());
}

} // namespace

class TestCompareMode : public QObject {
    Q_OBJECT
private slots:
    // Leaving compare mode gives back every control of the single-profile view as it was:
    // visibility, enabled state, hints, texts, places, commands and caption.
    void enteringAndLeavingRestoresTheSingleView() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        const QStringList before = viewOf(f);
        enterCompareMode(f);
        QVERIFY(viewOf(f) != before);
        choosePartner(f, 2);
        f.find<QToolButton>("btnCompGraph1")->click();
        f.find<QToolButton>("btnCompGraph1")->click();
        f.find<QToolButton>("btnCompare1")->click();
        QVERIFY(!f.window->session().compareMode());
        const QStringList after = viewOf(f);
        for (qsizetype k = 0; k < std::min(before.size(), after.size()); ++k)
            QCOMPARE(after[k], before[k]);
        QCOMPARE(after.size(), before.size());
        QVERIFY(f.errors.isEmpty());
    }

    // What compare mode shows, hides and disables: one window, checked control by control.
    void controlsOfCompareMode() {
        struct Expected {
            const char* control;
            bool shown;
            int enabled; // -1: follows the date, not the mode
        };
        QList<Expected> table;
        for (const char* name :
             {"Combo2",        "ProfAgeLabel1",  "InYearsLabel1", "InDaysLabel1",
              "Years2",        "Days2",          "CompareBox1",   "btnBestFit",
              "MP2",           "btnFoto1",       "btnProfDescr1", "btnFoto2",
              "btnProfDescr2", "CompatPanel1",   "ExtBioLabel1",  "Image3",
              "SmileTopIm1",   "SmileBottomIm1", "btnSignum1",    "ImageBarsCompat"})
            table.append({name, true, 1});
        for (const char* name :
             {"CCalendar1", "HexPanel1", "DateLabelCur", "DateLabel0", "DateLabel3", "ckbPhys",
              "Prof1SN", "LP3", "WisdomLabel", "MasterySP", "RP1", "ckbMastery"})
            table.append({name, false, 1});
        table.append({"GoToday", false, -1});
        for (const char* name :
             {"RRRsbtn", "FFFsbtn", "RRR", "FFF", "YRR1", "YFF1", "YearRR1", "YearFF1", "MonthRR1",
              "MonthFF1", "Add1", "btnEditProfile1", "Del1"})
            table.append({name, true, 0});
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        enterCompareMode(f);
        for (const Expected& e : table) {
            auto* w = f.window->findChild<QWidget*>(QLatin1String(e.control));
            QVERIFY2(w, e.control);
            QVERIFY2(w->isVisibleTo(f.window.get()) == e.shown, e.control);
            if (e.enabled >= 0)
                QVERIFY2(w->isEnabled() == (e.enabled == 1), e.control);
        }
    }

    void profileCommandsAreOffInCompareMode() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        enterCompareMode(f);
        for (const char* name :
             {"New1", "EditProfile1", "Delete1", "Database1", "Search1", "ThisdayinaHistory1"}) {
            auto* a = f.window->findChild<QAction*>(QLatin1String(name));
            QVERIFY2(a && !a->isEnabled(), name);
        }
        QVERIFY(f.window->command(Command::CompareGraph)->isVisible());
        // The right group is the partner's, the colour panel shows today, the calendar is
        // gone.
        QCOMPARE(f.find<QGroupBox>("GroupBox2")->title(), QStringLiteral(" Profile "));
        QCOMPARE(text(f, "ColorLabel1"), Txt(QStringLiteral("Text.Today")));
        QVERIFY(f.find<QWidget>("ColorPanel1")->statusTip().isEmpty());
        QCOMPARE(f.find<ImageControl>("Image1")->statusTip(),
                 Txt(QStringLiteral("Text.SinusoidsForBothProfiles")));
    }

    // Entering compares the profile with itself.
    void selfAsPartner() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        enterCompareMode(f);
        QCOMPARE(f.find<QComboBox>("Combo2")->currentIndex(), 1);
        for (const char* box : {"Prof3SP", "Prof3SE", "Prof3SN"})
            QCOMPARE(text(f, box), QStringLiteral("100"));
        QCOMPARE(text(f, "Days3"), QStringLiteral("0"));
        QCOMPARE(text(f, "Years3"), QStringLiteral("0.00"));
        QCOMPARE(text(f, "Days2"), text(f, "Days1"));
        QCOMPARE(f.window->windowTitle(),
                 QStringLiteral("Vantrel 5.07 - Profile: Bruno Marsh & Bruno Marsh"));
        QVERIFY(f.errors.isEmpty());
    }

    // Another partner: every value follows, and the caption names both.
    void partnerChosenInTheList() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        enterCompareMode(f);
        choosePartner(f, 0); // Anna Leap
        const Comparison c =
            expected(f, {"Bruno Marsh", {17, 5, 1990}, true}, {"Anna Leap", {29, 2, 2000}, false});
        QCOMPARE(text(f, "Days3"), QString::number(c.days));
        QCOMPARE(text(f, "Years3"), c.yearsText);
        QCOMPARE(text(f, "Prof3SE"), QString::number(c.boxEmotional));
        QCOMPARE(text(f, "Zodiac1ProcLabel1"), ScoreText(c.scores.zodiac));
        QCOMPARE(text(f, "Zodiac3ProcLabel1"), ScoreText(c.scores.element));
        QCOMPARE(text(f, "SumLabel1"), ScoreText(c.summary));
        QCOMPARE(text(f, "MatchingLabel1"), Txt(RatingTextKey(*c.rating)));
        QCOMPARE(text(f, "Zodiac1NameL"), Txt(ZodiacTextKey(c.firstSigns.zodiac)));
        QCOMPARE(text(f, "Zodiac1NameR"), Txt(ZodiacTextKey(c.partnerSigns.zodiac)));
        QCOMPARE(text(f, "Days2"), QString::number(c.partnerDayCount));
        QVERIFY(!f.find<ImageControl>("Image3")->image().isNull());
        QCOMPARE(f.window->windowTitle(),
                 QStringLiteral("Vantrel 5.07 - Profile: Bruno Marsh & Anna Leap"));
        // The first profile is picked in its own list as before; the partner stays.
        auto* first = f.find<QComboBox>("Combo1");
        first->setCurrentIndex(2);
        emit first->activated(2);
        QCOMPARE(f.window->windowTitle(),
                 QStringLiteral("Vantrel 5.07 - Profile: Carla Stone & Anna Leap"));
        QCOMPARE(f.find<QComboBox>("Combo2")->currentText(), QStringLiteral("Anna Leap"));
    }

    // Signum swaps the two: the cycle and element scores stay, the distance changes sign and
    // the zodiac and Chinese scores come from the transposed cells.
    void signumSwapsTheProfiles() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        enterCompareMode(f);
        choosePartner(f, 2); // Carla Stone
        // A table that is not symmetric shows the transposition.
        CorrelationTables& tables = f.window->windows().preparedCorrelationTables().tables();
        const Signs bruno = *SignsOf(Date{17, 5, 1990});
        const Signs carla = *SignsOf(Date{3, 9, 1975});
        tables.zodiac.setValue(bruno.zodiac, carla.zodiac, 40);
        tables.zodiac.setValue(carla.zodiac, bruno.zodiac, -30);
        f.window->Combo2Change();
        const QStringList same = {text(f, "Prof3SP"), text(f, "Prof3SE"), text(f, "Prof3SN"),
                                  text(f, "Zodiac3ProcLabel1")};
        QCOMPARE(text(f, "Zodiac1ProcLabel1"), QStringLiteral("+40"));
        const QString days = text(f, "Days3");
        const QString years = text(f, "Years3");
        f.find<QToolButton>("btnSignum1")->click();
        QCOMPARE(f.find<QComboBox>("Combo1")->currentText(), QStringLiteral("Carla Stone"));
        QCOMPARE(f.find<QComboBox>("Combo2")->currentText(), QStringLiteral("Bruno Marsh"));
        QCOMPARE(QStringList({text(f, "Prof3SP"), text(f, "Prof3SE"), text(f, "Prof3SN"),
                              text(f, "Zodiac3ProcLabel1")}),
                 same);
        QCOMPARE(text(f, "Days3"), QString::number(-days.toInt()));
        QCOMPARE(text(f, "Years3"), FormatAge(-years.toDouble()));
        QCOMPARE(text(f, "Zodiac1ProcLabel1"), QStringLiteral("-30"));
        QCOMPARE(f.window->windowTitle(),
                 QStringLiteral("Vantrel 5.07 - Profile: Carla Stone & Bruno Marsh"));
    }

    // The box keeps its single-precision values: 11 days apart it shows -50 for the
    // intellectual cycle where the panel shows -49; other distances agree.
    void boxAgainstPanel_data() {
        QTest::addColumn<int>("distance");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("panel");
        QTest::newRow("11 days") << 11 << "-50"
                                 << "-49";
        QTest::newRow("44 days") << 44 << "-50"
                                 << "-49";
        QTest::newRow("-11 days") << -11 << "-50"
                                  << "-49";
        QTest::newRow("22 days") << 22 << "-50"
                                 << "-50";
        QTest::newRow("14 days") << 14 << "-88"
                                 << "-88";
    }
    void boxAgainstPanel() {
        QFETCH(int, distance);
        QFETCH(QString, box);
        QFETCH(QString, panel);
        MainFormFixture f;
        const QDate birth(1990, 5, 17);
        f.writeBase(
            QStringLiteral("Two.VTX"),
            {{QStringLiteral("A First"), Date::fromQDate(birth), true},
             {QStringLiteral("B Second"), Date::fromQDate(birth.addDays(distance)), false}});
        QVERIFY(f.start(QStringLiteral("Two.VTX"), 0));
        enterCompareMode(f);
        choosePartner(f, 1);
        QCOMPARE(text(f, "Days3"), QString::number(distance));
        QCOMPARE(text(f, "Prof3SN"), box);
        QCOMPARE(text(f, "BioInPerc1"), panel);
        // A screen reader reads the bar as its row and score (every row of the table is negative).
        QCOMPARE(f.find<QWidget>("BioInImage1")->accessibleDescription(),
                 QStringLiteral("Intellectual, minus ") + panel.mid(1) +
                     QStringLiteral(" percent"));
    }

    // A base of one profile: the partner list holds that profile alone.
    void oneProfileBase() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("One.VTX"),
                    {{QStringLiteral("Solo Person"), {1, 1, 1980}, true}});
        QVERIFY(f.start(QStringLiteral("One.VTX"), 0));
        enterCompareMode(f);
        auto* partners = f.find<QComboBox>("Combo2");
        QCOMPARE(partners->count(), 1);
        QCOMPARE(partners->currentText(), QStringLiteral("Solo Person"));
        const Comparison c =
            expected(f, {"Solo Person", {1, 1, 1980}, true}, {"Solo Person", {1, 1, 1980}, true});
        QCOMPARE(text(f, "SumLabel1"), ScoreText(c.summary));
    }

    // An empty base: the mode goes on and off without a comparison to show.
    void emptyBase() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("Empty.VTX"), {});
        QVERIFY(f.start(QStringLiteral("Empty.VTX")));
        enterCompareMode(f);
        QVERIFY(text(f, "Prof3SP").isEmpty());
        QVERIFY(text(f, "SumLabel1").isEmpty());
        f.find<QToolButton>("btnSignum1")->click();
        f.find<QToolButton>("btnCompare1")->click();
        QVERIFY(!f.window->session().compareMode());
        QVERIFY(f.find<QCalendarWidget>("CCalendar1")->isVisibleTo(f.window.get()));
    }

    // The graph toggle hides the panel over the two-profile diagram and brings it back,
    // without drawing anything again.
    void graphToggle() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        const QImage single = f.find<ImageControl>("Image1")->image();
        enterCompareMode(f);
        choosePartner(f, 0);
        const QImage both = f.find<ImageControl>("Image1")->image();
        QVERIFY(both != single);
        auto* graph = f.find<QToolButton>("btnCompGraph1");
        graph->click();
        QVERIFY(graph->isChecked());
        QVERIFY(!f.find<QWidget>("CompatPanel1")->isVisibleTo(f.window.get()));
        QVERIFY(!f.find<QLabel>("ExtBioLabel1")->isVisibleTo(f.window.get()));
        QVERIFY(f.find<ImageControl>("Image1")->isVisibleTo(f.window.get()));
        QCOMPARE(f.find<ImageControl>("Image1")->image(), both);
        graph->click();
        QVERIFY(f.find<QWidget>("CompatPanel1")->isVisibleTo(f.window.get()));
        QCOMPARE(f.find<ImageControl>("Image1")->image(), both);
        // A partner change keeps the panel hidden while the toggle is down.
        graph->click();
        choosePartner(f, 2);
        QVERIFY(!f.find<QWidget>("CompatPanel1")->isVisibleTo(f.window.get()));
    }

    // The menu item (Ctrl+Alt+C) and the tool button are one toggle.
    void compareCommandTogglesTheButton() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        auto* action = f.window->findChild<QAction*>(QStringLiteral("Compare1"));
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+C")));
        auto* button = f.find<QToolButton>("btnCompare1");
        f.window->Compare1Click();
        QVERIFY(button->isChecked());
        QVERIFY(f.window->session().compareMode());
        action->trigger();
        QVERIFY(!button->isChecked());
        QVERIFY(!f.window->session().compareMode());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Vantrel 5.07 - Profile: Bruno Marsh"));
    }

    // An edited correlation table shows at the next refresh.
    void changedTableShowsAtTheNextRefresh() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        enterCompareMode(f);
        const Signs bruno = *SignsOf(Date{17, 5, 1990});
        f.window->windows().preparedCorrelationTables().tables().chinese.setValue(bruno.animal,
                                                                                  bruno.animal, 77);
        choosePartner(f, 1);
        QCOMPARE(text(f, "Zodiac2ProcLabel1"), QStringLiteral("+77"));
    }

    // A table file missing at start is named; the other tables are kept, the missing one
    // scores nothing (no 0), and OK in Horoscope Correlations writes no file from it.
    void missingTableIsNamedAndScoresNothing() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        const QString folder = f.folder() + QStringLiteral("/");
        const QByteArray chineseFile = [&] {
            QFile file(folder + "corChZodiac.dat");
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(QFile::remove(folder + "corZodiac.dat"));
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        QCOMPARE(f.errors.size(), 1);
        QVERIFY2(f.errors[0].contains(QDir::toNativeSeparators(folder + "corZodiac.dat")) &&
                     f.errors[0].endsWith(QStringLiteral("The file does not exist.")),
                 qPrintable(f.errors[0]));

        enterCompareMode(f);
        choosePartner(f, 0); // Bruno Marsh (man) and Anna Leap (woman)
        const Signs bruno = *SignsOf(Date{17, 5, 1990});
        const Signs anna = *SignsOf(Date{29, 2, 2000});
        QCOMPARE(text(f, "Zodiac1ProcLabel1"), QString());
        QCOMPARE(text(f, "Zodiac2ProcLabel1"),
                 ScoreText(CorrelationTable::defaults(CorrelationKind::Chinese)
                               .value(bruno.animal, anna.animal)));
        QCOMPARE(text(f, "Zodiac3ProcLabel1"),
                 ScoreText(CorrelationTable::defaults(CorrelationKind::Element)
                               .value(bruno.element, anna.element)));
        QCOMPARE(text(f, "SumLabel1"), QString());
        QCOMPARE(text(f, "MatchingLabel1"), QString());
        QVERIFY(f.find<ImageControl>("Image3")->image().isNull());

        // Best fit with the zodiac score checked names the table instead of ranking by it.
        f.errors.clear();
        f.find<QPushButton>("btnBestFit")->click();
        auto* bestFit = f.window->findChild<TBestFitForm1*>();
        bestFit->btnGoClick();
        QCOMPARE(f.errors.size(), 1);
        QVERIFY2(f.errors[0].contains(QStringLiteral("corZodiac.dat")), qPrintable(f.errors[0]));
        bestFit->close();

        TfrmCorrTables1& tables = f.window->windows().preparedCorrelationTables();
        auto* zodiacGrid = tables.findChild<QTableView*>(QStringLiteral("dgZodiac"));
        QCOMPARE(zodiacGrid->model()->index(1, 1).data().toString(), QString());
        tables.btnOkClick();
        QVERIFY(!QFile::exists(folder + "corZodiac.dat"));
        QFile chinese(folder + "corChZodiac.dat");
        QVERIFY(chinese.open(QIODevice::ReadOnly));
        QCOMPARE(chinese.readAll(), chineseFile);
        // Reset gives the table its defaults, which OK then writes.
        tables.resetTable(CorrelationKind::Zodiac);
        tables.btnOkClick();
        QFile zodiac(folder + "corZodiac.dat");
        QVERIFY(zodiac.open(QIODevice::ReadOnly));
        QCOMPARE(zodiac.readAll(),
                 SerializeCorrelationTable(CorrelationTable::defaults(CorrelationKind::Zodiac)));
    }

    // One old record does not stop best fit: the others are ranked and he is named below.
    void bestFitNamesTheBirthsItCannotRank() {
        MainFormFixture f;
        QList<Person> people = samplePeople();
        people << Person{QStringLiteral("Zeno Old"), {15, 6, 1600}, true};
        f.writeBase(QStringLiteral("People.VTX"), people);
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        enterCompareMode(f);
        f.find<QPushButton>("btnBestFit")->click();
        auto* bestFit = f.window->findChild<TBestFitForm1*>();
        bestFit->btnGoClick();
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(bestFit->findChild<QLabel*>(QStringLiteral("labIncomplete"))->text(),
                 QStringLiteral("Not ranked, born outside 1646 to 2644: Zeno Old"));
        QCOMPARE(bestFit->findChild<QTableView*>(QStringLiteral("dgFound"))->model()->rowCount(),
                 4); // the four others
        bestFit->close();
    }

    // A result clicked in the best-fit window becomes the partner.
    void bestFitResultBecomesThePartner() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        enterCompareMode(f);
        f.find<QPushButton>("btnBestFit")->click();
        auto* bestFit = f.window->findChild<TBestFitForm1*>();
        QVERIFY(bestFit && bestFit->isVisible());
        bestFit->btnGoClick();
        bestFit->dgFoundSelectCell(0);
        const QString partner = f.window->session().partner().name;
        QCOMPARE(f.find<QComboBox>("Combo2")->currentText(), partner);
        QVERIFY(f.window->windowTitle().endsWith(QStringLiteral(" & ") + partner));
        bestFit->close();
    }

    // After a rename the list's rows and the base's positions differ: the row clicked in the
    // best-fit grid is still the person who becomes the partner.
    void bestFitRowAfterARenameIsThePartner() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 0));
        // Anna Leap becomes Zoe Leap: last in the base, still first in the list.
        onModal(QStringLiteral("AddProfile1"), [](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Zoe Leap"));
            d->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        f.find<QAction>("EditProfile1")->trigger();
        QCOMPARE(f.find<QComboBox>("Combo1")->itemText(0), QStringLiteral("Zoe Leap"));
        enterCompareMode(f);
        f.find<QPushButton>("btnBestFit")->click();
        auto* bestFit = f.window->findChild<TBestFitForm1*>();
        QVERIFY(bestFit);
        QTRY_VERIFY(!bestFit->result().ranked.empty());
        auto* grid = bestFit->findChild<QTableView*>(QStringLiteral("dgFound"));
        for (const QString& name : {QStringLiteral("Carla Stone"), QStringLiteral("Bruno Marsh")}) {
            const QModelIndexList row = grid->model()->match(
                grid->model()->index(0, 2), Qt::DisplayRole, name, 1, Qt::MatchExactly);
            QCOMPARE(row.size(), 1);
            emit grid->clicked(row[0]);
            QCOMPARE(f.window->session().partner().name, name);
            QCOMPARE(f.find<QComboBox>("Combo2")->currentText(), name);
        }
        bestFit->close();
    }

    // The comparison's pictures are drawn at the screen's pixel ratio: sharp at scale 2 (the
    // test_compare_mode_scale2 run), not drawn at 1 and enlarged.
    void comparePicturesTakeTheScreensPixelRatio() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        enterCompareMode(f);
        const qreal ratio = f.window->devicePixelRatioF();
        for (const char* name : {"Image1", "Image2", "ImageBarsCompat"})
            QCOMPARE(f.find<ImageControl>(name)->image().devicePixelRatio(), ratio);
    }

    // A change of language keeps the compare view's captions.
    void languageChangeKeepsTheCompareCaptions() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        enterCompareMode(f);
        f.window->ApplyTexts();
        QCOMPARE(f.find<QGroupBox>("GroupBox2")->title(), QStringLiteral(" Profile "));
        QCOMPARE(text(f, "ColorLabel1"), Txt(QStringLiteral("Text.Today")));
        QCOMPARE(text(f, "Prof3SP"), QStringLiteral("100"));
    }

    // Both sides caption the moon alike, and the swap button says what it does: its caption in
    // a word of the language, its hint and description in a sentence.
    void compareCaptionsInEachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("moonCaption");
        QTest::addColumn<QString>("swapCaption");
        QTest::addColumn<QString>("swapHint");
        QTest::newRow("English") << "English"
                                 << "Moon Phase:"
                                 << "Signum"
                                 << "Swap the two profiles";
        QTest::newRow("Deutsch") << "Deutsch"
                                 << "Mondphase:"
                                 << "Tauschen"
                                 << "Die beiden Profile tauschen";
        QTest::newRow("Russian") << QStringLiteral("Русский") << QStringLiteral("Фаза Луны:")
                                 << QStringLiteral("Поменять")
                                 << QStringLiteral("Поменять профили местами");
    }
    void compareCaptionsInEachLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, moonCaption);
        QFETCH(QString, swapCaption);
        QFETCH(QString, swapHint);
        MainFormFixture f;
        QVERIFY(startSamplePeopleIn(f, language, 1));
        enterCompareMode(f);
        QCOMPARE(text(f, "MP1"), moonCaption);
        QCOMPARE(text(f, "MP2"), moonCaption);
        auto* swap = f.find<QToolButton>("btnSignum1");
        QCOMPARE(swap->text(), swapCaption);
        QCOMPARE(swap->toolTip(), swapHint);
        QCOMPARE(swap->accessibleDescription(), swapHint);
        TextTable::instance().resetToDefaults();
    }
};

QTEST_MAIN(TestCompareMode)
#include "test_compare_mode.moc"
