// The main menu, the tool bar, the Language submenu and the interface texts of the window.
#include "MainForm.h"

#include "CurrentSettings.h"
#include "Languages.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "ShellOpen.h"
#include "Uconstants.h"
#include "UserGuide.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace vantrel {

namespace {

QIcon iconOf(int index) {
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) {
        const QImage image = Pictures::toolIcon(index, ratio);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QAction* item(QMenu* menu, const char* name, const QString& caption, const QString& shortcut,
              int icon, bool enabled) {
    auto* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        a->setShortcut(QKeySequence(shortcut));
    if (icon >= 0)
        a->setIcon(iconOf(icon));
    a->setEnabled(enabled);
    return a;
}

QString groupCaption(const QString& text) {
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}
QString firstChar(const QString& text) {
    return text.left(1);
}

void openHelp(QWidget* parent) {
    OpenUserGuide(parent);
}

} // namespace

void TMainForm1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar->addMenu(QStringLiteral("&Profile"));
    file->setObjectName(QStringLiteral("File1"));
    file->menuAction()->setObjectName(QStringLiteral("File1"));
    // Windows of later work: present and disabled until they exist.
    item(file, "New1", QStringLiteral("Add Profile"), QStringLiteral("Ctrl+Alt+N"),
         Pictures::AddProfileIcon, false);
    item(file, "EditProfile1", QStringLiteral("Edit Profile"), QStringLiteral("Ctrl+Alt+E"),
         Pictures::EditProfileIcon, false);
    item(file, "Delete1", QStringLiteral("Delete Profile"), QStringLiteral("Ctrl+Alt+D"),
         Pictures::DeleteProfileIcon, false);
    file->addSeparator();
    item(file, "SearchforProfile1", QStringLiteral("Search for Profile"),
         QStringLiteral("Ctrl+Alt+S"), Pictures::SearchProfileIcon, false);
    item(file, "Compare1", QStringLiteral("Compare"), QStringLiteral("Ctrl+Alt+C"),
         Pictures::CompareIcon, false);
    file->addSeparator();
    item(file, "GenerateReport1", QStringLiteral("Generate HTML Report"), {},
         Pictures::HtmlReportIcon, false);
    file->addSeparator();
    item(file, "Print1", QStringLiteral("Print..."), QStringLiteral("Ctrl+Alt+P"),
         Pictures::PrintIcon, false);
    item(file, "PrinterSetup1", QStringLiteral("Printer Setup..."), {}, Pictures::PrinterSetupIcon,
         false);
    file->addSeparator();
    auto* exit = item(file, "Exit1", QStringLiteral("Exit"), QStringLiteral("Ctrl+Alt+X"),
                      Pictures::ExitIcon, true);
    connect(exit, &QAction::triggered, this, &TMainForm1::Exit1Click);

    QMenu* search = bar->addMenu(QStringLiteral("&Search"));
    search->setObjectName(QStringLiteral("Search1"));
    auto* green = item(search, "NextGreenZone1", QStringLiteral("Next Green Band"),
                       QStringLiteral("Ctrl+Alt+G"), Pictures::NextGreenBandIcon, true);
    auto* red = item(search, "NextRedZone1", QStringLiteral("Next Red Band"),
                     QStringLiteral("Ctrl+Alt+R"), Pictures::NextRedBandIcon, true);
    connect(green, &QAction::triggered, this, &TMainForm1::NextGreenZone1Click);
    connect(red, &QAction::triggered, this, &TMainForm1::NextRedZone1Click);

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("Options1"));
    item(options, "Preferences1", QStringLiteral("Preferences"), QStringLiteral("Ctrl+F9"),
         Pictures::OptionsIcon, false);
    item(options, "Database1", QStringLiteral("Database Manager"), QStringLiteral("Ctrl+F10"),
         Pictures::DatabaseManagerIcon, false);
    item(options, "HoroscopeCorrelations1", QStringLiteral("Horoscope Correlations"),
         QStringLiteral("Ctrl+F3"), Pictures::CorrelationsIcon, false);
    Language1 = options->addMenu(iconOf(Pictures::LanguageIcon), QStringLiteral("Language"));
    Language1->setObjectName(QStringLiteral("Language1"));

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    auto* helpItem = item(help, "VantrelHelp1", QStringLiteral("Vantrel Help"),
                          QStringLiteral("F1"), Pictures::HelpIcon, true);
    connect(helpItem, &QAction::triggered, this, [this] { openHelp(this); });
    help->addSeparator();
    item(help, "ThisdayinaHistory1", QStringLiteral("This day in a History..."),
         QStringLiteral("Ctrl+Alt+H"), Pictures::HistoryIcon, false);
    help->addSeparator();
    item(help, "About1", QStringLiteral("About..."), QStringLiteral("Ctrl+F1"), Pictures::AboutIcon,
         false);

    // The diagram's pop-up menu.
    PopupCol1 = new QMenu(this);
    PopupCol1->setObjectName(QStringLiteral("PopupCol1"));
    auto* green2 = PopupCol1->addAction(iconOf(Pictures::NextGreenBandIcon),
                                        QStringLiteral("Next Green Band"));
    green2->setObjectName(QStringLiteral("NextGreenZone2"));
    auto* red2 =
        PopupCol1->addAction(iconOf(Pictures::NextRedBandIcon), QStringLiteral("Next Red Band"));
    red2->setObjectName(QStringLiteral("NextRedZone2"));
    connect(green2, &QAction::triggered, this, &TMainForm1::NextGreenZone1Click);
    connect(red2, &QAction::triggered, this, &TMainForm1::NextRedZone1Click);
}

void TMainForm1::buildToolBar() {
    struct Button {
        const char* name;
        int icon;
        const char* hint;
        bool enabled;
        bool check;
    };
    // Left to right; 0 names a separator.
    static const Button buttons[] = {
        {"Add1", Pictures::AddProfileIcon, "Add Profile|Add Profile", false, false},
        {"btnEditProfile1", Pictures::EditProfileIcon, "Edit Profile", false, false},
        {"Del1", Pictures::DeleteProfileIcon, "Delete Profile|Delete Profile", false, false},
        {nullptr, 0, nullptr, false, false},
        {"btnCompare1", Pictures::CompareIcon, "Compatibility Mode|Profiles Compatibility Mode",
         false, true},
        {"btnCompGraph1", Pictures::BiorhythmGraphIcon, "Biorhythms Graph", false, true},
        {"SearchProfile1", Pictures::SearchProfileIcon, "Search|Search for Profile by Name", false,
         false},
        {nullptr, 0, nullptr, false, false},
        {"btnOpenICQ1", Pictures::IcqIcon, "ICQ", false, false},
        {nullptr, 0, nullptr, false, false},
        {"btnSave1", Pictures::SaveIcon, "Save|Save Current Graphics", false, false},
        {"btnPrint1", Pictures::PrintIcon, "Print|Print", false, false},
        {"btnPref1", Pictures::OptionsIcon, "Options|Options", false, false},
        {"btnCalc1", Pictures::CalculatorIcon, "Calculator", false, false},
        {nullptr, 0, nullptr, false, false},
        {"btnAbout1", Pictures::AboutIcon, "About|About", false, false},
        {"HelpToolButton1", Pictures::HelpIcon, "Help|Help", true, false},
        {nullptr, 0, nullptr, false, false},
        {"btnExit1", Pictures::ExitIcon, "Exit|Exit", true, false},
    };
    for (const Button& b : buttons) {
        if (!b.name) {
            ToolBar1->addSeparator();
            continue;
        }
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setIcon(iconOf(b.icon));
        button->setAutoRaise(true);
        button->setFixedSize(25, 22);
        button->setCheckable(b.check);
        button->setEnabled(b.enabled);
        button->setFocusPolicy(Qt::NoFocus);
        SetHint(button, QString::fromLatin1(b.hint));
        QAction* holder = ToolBar1->addWidget(button);
        holder->setObjectName(QString::fromLatin1(b.name) + QStringLiteral("Action"));
        if (QLatin1String(b.name) == QLatin1String("btnCompGraph1"))
            holder->setVisible(false); // shown in compare mode only
    }
    btnCompare1 = ToolBar1->findChild<QToolButton*>(QStringLiteral("btnCompare1"));
    btnCompGraph1 = ToolBar1->findChild<QToolButton*>(QStringLiteral("btnCompGraph1"));
    connect(ToolBar1->findChild<QToolButton*>(QStringLiteral("btnExit1")), &QToolButton::clicked,
            this, &TMainForm1::Exit1Click);
    connect(ToolBar1->findChild<QToolButton*>(QStringLiteral("HelpToolButton1")),
            &QToolButton::clicked, this, [this] { openHelp(this); });
}

void TMainForm1::buildLanguageMenu() {
    Language1->clear();
    auto* group = new QActionGroup(Language1);
    group->setExclusive(true);
    const CurrentSettings& s = currentSettings();
    for (const QString& language : AvailableLanguages()) {
        QImage flag(LanguageFlagFile(language));
        if (flag.isNull())
            flag = Pictures::languageFlag(language, devicePixelRatioF());
        auto* a = Language1->addAction(QIcon(QPixmap::fromImage(flag)), language);
        a->setObjectName(QStringLiteral("Language_") + language);
        a->setCheckable(true);
        a->setChecked(language == s.LanguageName);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [language] { ChooseLanguage(language); });
    }
    m_languageMenuBuilt = true;
}

void TMainForm1::ApplyTexts() {
    auto action = [this](const char* name) {
        return findChild<QAction*>(QString::fromLatin1(name));
    };
    auto button = [this](const char* name) {
        return ToolBar1->findChild<QToolButton*>(QString::fromLatin1(name));
    };
    auto setMenu = [&](const char* menuName, const QString& text) {
        if (auto* m = menuBar()->findChild<QMenu*>(QString::fromLatin1(menuName)))
            m->setTitle(text);
    };
    auto setAction = [&](const char* name, const QString& text) {
        if (auto* a = action(name))
            a->setText(text);
    };
    auto setButton = [&](const char* name, const QString& text) {
        if (auto* b = button(name))
            SetHint(b, text);
    };

    setMenu("File1", Txt(QStringLiteral("Text.Profile")));
    setAction("New1", Txt(QStringLiteral("Text.AddProfile")));
    setButton("Add1", Txt(QStringLiteral("Text.AddProfile")));
    setAction("SearchforProfile1", Txt(QStringLiteral("Text.SearchForProfile")));
    setButton("SearchProfile1", Txt(QStringLiteral("Text.SearchForProfile")));
    setAction("Delete1", Txt(QStringLiteral("Text.DeleteProfile")));
    setButton("Del1", Txt(QStringLiteral("Text.DeleteProfile")));
    setAction("Compare1", Txt(QStringLiteral("Text.Compare")));
    setButton("btnCompare1", Txt(QStringLiteral("Text.Compare")));
    setButton("btnCompGraph1", Txt(QStringLiteral("Text.BiorhythmsGraph")));
    setAction("Print1", Txt(QStringLiteral("Text.Print")));
    setButton("btnPrint1", Txt(QStringLiteral("Text.Print")));
    setAction("GenerateReport1", Txt(QStringLiteral("Text.GenerateHTMLReport")));
    setAction("PrinterSetup1", Txt(QStringLiteral("Text.PrinterSetup")));
    setAction("Exit1", Txt(QStringLiteral("Text.Exit")));
    setButton("btnExit1", Txt(QStringLiteral("Text.Exit")));
    setMenu("Search1", Txt(QStringLiteral("Text.Search")));
    setAction("NextGreenZone1", Txt(QStringLiteral("Text.NextGreenBand")));
    setAction("NextGreenZone2", Txt(QStringLiteral("Text.NextGreenBand")));
    setAction("NextRedZone1", Txt(QStringLiteral("Text.NextRedBand")));
    setAction("NextRedZone2", Txt(QStringLiteral("Text.NextRedBand")));
    setMenu("Options1", Txt(QStringLiteral("Text.Options")));
    setAction("Database1", Txt(QStringLiteral("Text.DatabaseManager")));
    setAction("Preferences1", Txt(QStringLiteral("Text.Preferences")));
    setButton("btnPref1", Txt(QStringLiteral("Text.Preferences")));
    setAction("HoroscopeCorrelations1", Txt(QStringLiteral("Text.HoroscopeCorrelations")));
    Language1->setTitle(Txt(QStringLiteral("Text.Language")));
    setMenu("Help1", Txt(QStringLiteral("Text.Help")));
    setButton("HelpToolButton1", Txt(QStringLiteral("Text.Help")));
    setAction("VantrelHelp1", Txt(QStringLiteral("Text.VantrelHelp")));
    setAction("About1", Txt(QStringLiteral("Text.About")));
    setButton("btnAbout1", Txt(QStringLiteral("Text.About")));
    setAction("ThisdayinaHistory1", Txt(QStringLiteral("Text.ThisDayInHistory")));
    setAction("EditProfile1", Txt(QStringLiteral("Text.EditProfile")));
    setButton("btnEditProfile1", Txt(QStringLiteral("Text.EditProfile")));
    setButton("btnCalc1", Txt(QStringLiteral("Text.Calculator")));
    setButton("btnSave1", Txt(QStringLiteral("Text.SaveGraphics")));
    btnBestFit->setText(Txt(QStringLiteral("Text.BestCompatibilityDailog")));
    SetHint(HexImage1, Txt(QStringLiteral("Text.IChingHexagramForCurrBioState")));

    GroupBox1->setTitle(groupCaption(Txt(QStringLiteral("Text.Profile"))));
    ProfAgeLabel0->setText(Txt(QStringLiteral("Text.ProfileAge")));
    InYearsLabel0->setText(Txt(QStringLiteral("Text.Inyears")));
    InDaysLabel0->setText(Txt(QStringLiteral("Text.Indays")));
    static const char* cycleKeys[6] = {"Text.Physical", "Text.Emotional", "Text.Intellectual",
                                       "Text.Mastery",  "Text.Passion",   "Text.Wisdom"};
    for (int k = 0; k < 6; ++k)
        cycleNames[k]->setText(Txt(QString::fromLatin1(cycleKeys[k])));
    static const char* letterNames[3] = {"PLabel1", "ELabel1", "ILabel1"};
    for (int k = 0; k < 3; ++k)
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(letterNames[k])))
            l->setText(firstChar(Txt(QString::fromLatin1(cycleKeys[k]))));
    CompareBox1->setTitle(groupCaption(Txt(QStringLiteral("Text.BiorhythmsCompatibility"))));
    GoToday->setText(Txt(QStringLiteral("Text.GoToToday")));
    SetHint(GoToday,
            QStringLiteral("|") + Txt(QStringLiteral("Text.PressButtonToSelectTodaysDate")));
    SetHint(CCalendar1, QStringLiteral("|") + Txt(QStringLiteral("Text.DoubleClickToSelectDate")));
    YearRR1->setText(firstChar(Txt(QStringLiteral("Text.Year"))));
    YearFF1->setText(firstChar(Txt(QStringLiteral("Text.Year"))));
    MonthRR1->setText(firstChar(Txt(QStringLiteral("Text.Month"))));
    MonthFF1->setText(firstChar(Txt(QStringLiteral("Text.Month"))));
    RRRsbtn->setText(firstChar(Txt(QStringLiteral("Text.Day"))));
    FFFsbtn->setText(firstChar(Txt(QStringLiteral("Text.Day"))));
    SetHint(YearRR1, Txt(QStringLiteral("Text.PreviousYear")));
    SetHint(MonthRR1, Txt(QStringLiteral("Text.PreviousMonth")));
    SetHint(RRRsbtn, Txt(QStringLiteral("Text.PreviousDay")));
    SetHint(YearFF1, Txt(QStringLiteral("Text.NextYear")));
    SetHint(MonthFF1, Txt(QStringLiteral("Text.NextMonth")));
    SetHint(FFFsbtn, Txt(QStringLiteral("Text.NextDay")));
    const QString automatic = QStringLiteral(" ") + Txt(QStringLiteral("Text.Automatic"));
    SetHint(YRR1, Txt(QStringLiteral("Text.PreviousYear")) + automatic);
    SetHint(RRR, Txt(QStringLiteral("Text.PreviousDay")) + automatic);
    SetHint(YFF1, Txt(QStringLiteral("Text.NextYear")) + automatic);
    SetHint(FFF, Txt(QStringLiteral("Text.NextDay")) + automatic);
    ExtBioLabel1->setText(Txt(QStringLiteral("Text.ExtendedCompatibilityPanel")));
    MP1->setText(Txt(QStringLiteral("Text.MoonPhase")) + QLatin1Char(':'));
    MP2->setText(Txt(QStringLiteral("Text.MoonPhase")));
    SetHint(MoonIm1, QStringLiteral("|") + Txt(QStringLiteral("Text.MoonPhaseForProfileBirthday")));

    // Single-profile mode texts.
    GroupBox2->setTitle(groupCaption(Txt(QStringLiteral("Text.CurrentDate"))));
    colourCaptions[0]->setText(Txt(QStringLiteral("Text.Color")));
    colourCaptions[1]->setText(Txt(QStringLiteral("Text.Color")));
    colourCaptions[2]->setText(Txt(QStringLiteral("Text.ofTheDay")));
    colourCaptions[3]->setText(Txt(QStringLiteral("Text.ofTheDay")));
    SetHint(Image2, QStringLiteral("|") + Txt(QStringLiteral("Text.BiorhythmsStatusBarDescr")));
    SetHint(StatePanel1,
            QStringLiteral("|") + Txt(QStringLiteral("Text.ProfileBiorhyhtmsDiagram")));
    if (!m_session.profile().name.isEmpty())
        DrawDiagram();
}

} // namespace vantrel
