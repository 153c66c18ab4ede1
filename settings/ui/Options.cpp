/*
 * Lets the user edit the preferences on a draft and puts them in force only on OK.
 * LoadFromCurrentSettings() fills m_draft from the settings in force and the store, and
 * showDraft() copies it into the controls. From there each control's handler writes its own value
 * back into the draft, held off by m_showing while the controls are being filled. OK checks the
 * typed numbers, replaces the settings in force, writes the store and emits applied(); cancelling
 * loads the draft afresh. The form is meant to outlive one showing, so both ways of closing leave
 * the draft equal to what was last loaded.
 */
#include "Options.h"

#include "Autostart.h"
#include "BgrColour.h"
#include "ColourPanel.h"
#include "DateFormats.h"
#include "Gradfill.h"
#include "ImageControl.h"
#include "Languages.h"
#include "SettingValues.h"
#include "Uconstants.h"
#include "Uregistry.h"
#include "UserMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace vantrel {

namespace {

// The order of the tree's entries and of the pages.
// The ICQ page has no text key: its entry reads "VT-ICQ" in every language.
constexpr const TextKey* kPageTexts[7] = {&tx::Colors, &tx::Moon,  &tx::Diagram,  &tx::Calendar,
                                          nullptr,     &tx::Sound, &tx::Reminders};

} // namespace

// The order matters: the controls must exist before they are connected and captioned, and the tree
// must be connected before its first entry is selected, since that selection is what turns to the
// first page. Texts are applied again at each language change, without touching the draft.
TOptionsForm1::TOptionsForm1(QWidget* parent) : BackgroundDialog(parent) {
    setObjectName(QStringLiteral("OptionsForm1"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildPages();
    resize(520, 380);
    connectControls();
    ApplyTexts();
    LoadFromCurrentSettings();
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    connect(&languageEvents(), &LanguageEvents::languageChanged, this, &TOptionsForm1::ApplyTexts);
}

QLineEdit* TOptionsForm1::lineEdit(const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Everything the user has edited but not confirmed is overwritten here. Options come from the
// settings in force, while the code page, the reminder rules and the autostart state are read from
// where they are kept.
void TOptionsForm1::LoadFromCurrentSettings() {
    const CurrentSettings& s = currentSettings();
    m_draft.values = s;
    // The field shows UinOf() of the stored value, so OK passes the typed number through
    // StoredUin() on the way back.
    m_draft.uinText = QString::number(UinOf(s.nCQ_UIN));
    m_draft.portText = QString::number(s.nCQ_Port);
    m_draft.proxyPortText = QString::number(s.nCQ_P_Port);
    m_draft.codePage = ReadStringSetting(setting::sCodePage);
    m_draft.reminders = ReadReminderRules();
    // With reminders off the rules hold no choice of people, so remindPeople keeps its earlier one
    // for the radio buttons to show.
    if (m_draft.reminders.on())
        m_draft.remindPeople = m_draft.reminders.people;
    m_draft.autostart = autostartEnabled();
    showDraft();
}

// Filling a control fires its change signal, and a handler running then could write a half-shown
// state into the draft; m_showing stops that. A control that already has the value fires nothing,
// so the delay, samples, previews and enabled states are brought up to date explicitly at the end,
// once all the controls are filled.
void TOptionsForm1::showDraft() {
    m_showing = true;
    const CurrentSettings& v = m_draft.values;
    DIAGBK1->setColour(v.cDIAGR);
    DIAGGRID1->setColour(v.cGRID);
    CALNDBK1->setColour(v.cCND);
    CALNDTXT1->setColour(v.cCNDTXT);
    BIOBK1->setColour(v.cBIOBK1);
    BIOBK2->setColour(v.cBIOBK2);
    TrackBar1->setValue(v.nPOS);
    NorthernRadio1->setChecked(v.bHEMI);
    SouthernRadio1->setChecked(!v.bHEMI);
    cbLunarHorosc1->setChecked(v.bLunHrsc);
    AwerChk1->setChecked(v.bAver);
    ckbCriticalDays1->setChecked(v.bCritDays);
    ckbIChing1->setChecked(v.bIChing);
    // An index the lists do not have shows the first entry.
    auto select = [](QComboBox* list, int index) {
        // Index 7 in a list of 5 shows entry 0, and so does -1. The draft keeps the 7 until the
        // user picks another entry, because the handlers are held off.
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
    };
    select(DateFormatCombo1, v.nDFomat);
    select(ShortDateFormatCombo1, v.nSDFomat);
    select(StartWeekCombo1, v.nSWeek);
    select(cb_ProxyType, v.nCQ_P_Type);
    // findText() gives -1 for a name the list lacks. The first entry is then shown, while
    // m_draft.codePage keeps the stored name.
    const int codePage = CodePageCombo1->findText(m_draft.codePage);
    CodePageCombo1->setCurrentIndex(codePage >= 0 ? codePage : 0);
    ckbSoundEffects->setChecked(v.bSoundEffects);
    ed_UIN->setText(m_draft.uinText);
    ed_Nick->setText(v.sCQ_Nick);
    ed_Port->setText(m_draft.portText);
    ed_Server->setText(v.sCQ_Server);
    ed_Password->setText(v.sCQ_Pass.text());
    cb_ProxyAuth->setChecked(v.bCQ_P_Auth);
    cb_ProxyResolve->setChecked(v.bCQ_P_Resolve);
    ed_ProxyHost->setText(v.sCQ_P_Host);
    ed_ProxyPort->setText(m_draft.proxyPortText);
    ed_ProxyUser->setText(v.sCQ_P_User);
    ed_ProxyPass->setText(v.sCQ_P_Pass.text());
    showReminders();
    m_showing = false;
    // From here on the helpers read the finished controls and the draft, and change neither.
    showDelay();
    showDateSamples();
    showPreviewColours();
    drawGradientPreview();
    applyProxyRule();
}

// Each control writes its value into the draft (never while the draft is being shown).
void TOptionsForm1::connectControls() {
    connectColours();
    connectChecks();
    connectLists();
    connectIcqFields();
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            TreeView1Change(TreeView1->indexOfTopLevelItem(item));
    });
    connectReminders();
    connect(OkBtn1, &QPushButton::clicked, this, &TOptionsForm1::OkBtn1Click);
    connect(btnCancel1, &QPushButton::clicked, this, &TOptionsForm1::btnCancel1Click);
    connect(btnReset1, &QPushButton::clicked, this, &TOptionsForm1::btnReset1Click);
}

// The colour panels of the colours page; a panel's colour shows in the preview at once.
void TOptionsForm1::connectColours() {
    // The handlers in this and the next connect methods keep references to members of m_draft.
    // They stay good because loading assigns new values into the same m_draft; putting the draft
    // behind a pointer that is replaced would leave them dangling.
    CurrentSettings& v = m_draft.values;
    // No m_showing check is needed, as a panel emits chosen() only after the dialog and not from
    // setColour(). A null preview means that the colour has no sample on the page.
    auto colour = [this](ColourPanel* panel, int& field, void (TOptionsForm1::*preview)()) {
        connect(panel, &ColourPanel::chosen, this, [this, &field, preview](int bgr) {
            field = bgr;
            if (preview)
                (this->*preview)();
        });
    };
    colour(DIAGBK1, v.cDIAGR, nullptr);
    colour(DIAGGRID1, v.cGRID, nullptr);
    colour(CALNDBK1, v.cCND, &TOptionsForm1::showPreviewColours);
    colour(CALNDTXT1, v.cCNDTXT, &TOptionsForm1::showPreviewColours);
    colour(BIOBK1, v.cBIOBK1, &TOptionsForm1::drawGradientPreview);
    colour(BIOBK2, v.cBIOBK2, &TOptionsForm1::drawGradientPreview);
    connect(SpeedButton1, &QToolButton::clicked, this, &TOptionsForm1::SpeedButton1Click);
}

// The check boxes and radio buttons of every page, and the diagram's speed.
void TOptionsForm1::connectChecks() {
    CurrentSettings& v = m_draft.values;
    auto check = [this](QAbstractButton* box, bool& field) {
        connect(box, &QAbstractButton::toggled, this, [this, &field](bool on) {
            if (!m_showing)
                field = on;
        });
    };
    // Only the northern button is watched: true is north and false is south. This relies on the
    // two buttons excluding each other, so that choosing the southern one switches this one off.
    check(NorthernRadio1, v.bHEMI);
    check(cbLunarHorosc1, v.bLunHrsc);
    check(AwerChk1, v.bAver);
    check(ckbCriticalDays1, v.bCritDays);
    check(ckbIChing1, v.bIChing);
    check(ckbSoundEffects, v.bSoundEffects);
    check(cb_ProxyResolve, v.bCQ_P_Resolve);
    check(cb_ProxyAuth, v.bCQ_P_Auth);
    // A second handler on the same box, and it runs during showDraft() too. That does no harm, as
    // it only sets enabled states from the controls and showDraft() calls it again at the end.
    connect(cb_ProxyAuth, &QCheckBox::toggled, this, &TOptionsForm1::applyProxyRule);

    // The label follows the slider even while the draft is being shown; only the write to the
    // draft is held off.
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int position) {
        if (!m_showing)
            m_draft.values.nPOS = position;
        showDelay();
    });
}

// The lists of the calendar page and the proxy type; a date format shows its samples.
void TOptionsForm1::connectLists() {
    CurrentSettings& v = m_draft.values;
    auto list = [this](QComboBox* box, int& field, bool samples) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, &field, samples](int index) {
            if (!m_showing)
                field = index;
            // The samples read the lists' current entries rather than the draft, so they are right
            // whether or not the draft was written.
            if (samples)
                showDateSamples();
        });
    };
    list(DateFormatCombo1, v.nDFomat, true);
    list(ShortDateFormatCombo1, v.nSDFomat, true);
    list(StartWeekCombo1, v.nSWeek, false);
    list(cb_ProxyType, v.nCQ_P_Type, false);
    connect(cb_ProxyType, &QComboBox::currentIndexChanged, this, &TOptionsForm1::applyProxyRule);
    // The code page is kept by its name, not by its place in the list, so the list can be
    // reordered without changing what is stored.
    connect(CodePageCombo1, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (!m_showing)
            m_draft.codePage = name;
    });
}

// The text fields of the ICQ page; the numbers stay text until OK checks them.
void TOptionsForm1::connectIcqFields() {
    CurrentSettings& v = m_draft.values;
    auto text = [this](QLineEdit* edit, QString& field) {
        connect(edit, &QLineEdit::textChanged, this, [this, &field](const QString& t) {
            if (!m_showing)
                field = t;
        });
    };
    text(ed_UIN, m_draft.uinText);
    text(ed_Nick, v.sCQ_Nick);
    text(ed_Port, m_draft.portText);
    text(ed_Server, v.sCQ_Server);
    text(ed_ProxyHost, v.sCQ_P_Host);
    text(ed_ProxyPort, m_draft.proxyPortText);
    text(ed_ProxyUser, v.sCQ_P_User);
    // The passwords go straight into guarded memory.
    auto secret = [this](QLineEdit* edit, SecretText& field) {
        connect(edit, &QLineEdit::textChanged, this, [this, &field](const QString& t) {
            if (!m_showing)
                field = SecretText(t);
        });
    };
    secret(ed_Password, v.sCQ_Pass);
    secret(ed_ProxyPass, v.sCQ_P_Pass);
}

// The tree's entries and the pages share one order, so the entry's number is the page's number. An
// entry without a page leaves the current page showing.
void TOptionsForm1::TreeView1Change(int entry) {
    if (entry >= 0 && entry < PageControl1->count())
        PageControl1->setCurrentIndex(entry);
}

// The slider's positions are the delay negated, so moving towards higher values makes the diagram
// faster: position -50 reads as 50 milliseconds.
void TOptionsForm1::showDelay() {
    LabelDelay1->setText(Txt(tx::MillisecondsDelay).arg(-TrackBar1->value()));
}

// An invalid date brings the samples back to today's date.
void TOptionsForm1::setSampleDate(const Date& date) {
    m_sampleDate = date;
    showDateSamples();
}

void TOptionsForm1::showDateSamples() {
    const Date date = m_sampleDate.isValid() ? m_sampleDate : Date::fromQDate(QDate::currentDate());
    CurrentDate1->setText(FormatDate(date, LongDatePictures(), DateFormatCombo1->currentIndex()));
    ShortDateLabel1->setText(
        FormatDate(date, ShortDatePictures(), ShortDateFormatCombo1->currentIndex()));
}

void TOptionsForm1::showPreviewColours() {
    QPalette p = edPreviewText->palette();
    p.setColor(QPalette::Base, bgrColour(uint32_t(m_draft.values.cCND)));
    p.setColor(QPalette::Text, bgrColour(uint32_t(m_draft.values.cCNDTXT)));
    edPreviewText->setPalette(p);
}

// The image is made in device pixels and then told its ratio, so that it is drawn at the control's
// size without blur: a 100 by 40 control at ratio 1.5 gets 150 by 60 pixels.
void TOptionsForm1::drawGradientPreview() {
    const qreal ratio = devicePixelRatioF();
    QImage image(Image1->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    GradientFill(image, uint32_t(m_draft.values.cBIOBK1), uint32_t(m_draft.values.cBIOBK2), false,
                 false, true);
    Image1->setImage(image);
}

// setColour() does not emit chosen(), so swapping the draft's colours must be followed here by
// setting both panels and drawing the preview.
void TOptionsForm1::SpeedButton1Click() {
    std::swap(m_draft.values.cBIOBK1, m_draft.values.cBIOBK2);
    BIOBK1->setColour(m_draft.values.cBIOBK1);
    BIOBK2->setColour(m_draft.values.cBIOBK2);
    drawGradientPreview();
}

// Enables the fields that the proxy type uses. With none, all are off. SOCKS4 has a user name only
// if authorization is ticked, and no password. SOCKS5 opens both, whatever the tick says. Disabled
// fields keep their text, and it stays in the draft. The label numbers 6 to 9 are host, port, user
// and password, in the order ApplyTexts() gives them.
void TOptionsForm1::applyProxyRule() {
    const int type = cb_ProxyType->currentIndex(); // 0 none, 1 SOCKS4, 2 SOCKS5
    const bool common = type > 0;
    const bool user = type == 2 || (type == 1 && cb_ProxyAuth->isChecked());
    const bool password = type == 2;
    for (QWidget* w : {static_cast<QWidget*>(cb_ProxyAuth), static_cast<QWidget*>(cb_ProxyResolve),
                       static_cast<QWidget*>(ed_ProxyHost), static_cast<QWidget*>(ed_ProxyPort),
                       static_cast<QWidget*>(icqLabels[6]), static_cast<QWidget*>(icqLabels[7])})
        w->setEnabled(common);
    ed_ProxyUser->setEnabled(user);
    icqLabels[8]->setEnabled(user);
    ed_ProxyPass->setEnabled(password);
    icqLabels[9]->setEnabled(password);
}

// Only m_draft.values is reset. The number texts, the code page, the reminders and autostart stay
// as they are in the draft, and the settings in force do not change before OK.
void TOptionsForm1::btnReset1Click() {
    ResetOptions(m_draft.values);
    showDraft();
}

// The draft is loaded again before closing, so the next showing starts from the settings in force
// and not from the abandoned edits.
void TOptionsForm1::reject() {
    LoadFromCurrentSettings();
    BackgroundDialog::reject();
}

// Returns false, with the dialog open and nothing changed, when a number is refused. Once the
// numbers pass, the dialog closes and true is returned even if part of the storing failed; the
// user has then been told by a message.
bool TOptionsForm1::OkBtn1Click() {
    // 2. The three numbers first: a text that is not a number in range stops everything.
    struct NumberField {
        const QString& text;
        QLatin1StringView setting;
        QString caption;
    };
    const QString proxy = Txt(tx::Proxy);
    const NumberField fields[3] = {
        {m_draft.uinText, setting::nCQ_UIN, QStringLiteral("UIN")},
        {m_draft.portText, setting::nCQ_Port, Txt(tx::Port)},
        {m_draft.proxyPortText, setting::nCQ_P_Port,
         proxy + QLatin1Char(' ') + Txt(tx::Port).toLower()},
    };
    // All three are parsed before any is used, so a bad proxy port cannot leave a new UIN already
    // in force. The indexes match those of fields.
    qint64 numbers[3] = {};
    for (int k = 0; k < 3; ++k) {
        const NumberRange range = SettingRange(*findSetting(fields[k].setting));
        const Result<qint64> n = ParseWholeNumber(fields[k].text, range);
        if (!n) {
            askUser(this, QMessageBox::Warning,
                    QStringLiteral("%1: \"%2\" ").arg(fields[k].caption, fields[k].text) +
                        Txt(tx::NotAWholeNumber).arg(range.low).arg(range.high),
                    Txt(tx::Error));
            return false;
        }
        numbers[k] = *n;
    }
    CurrentSettings& s = currentSettings();
    // 1. Whether the background gradient needs drawing again.
    const bool baseColoursChanged =
        s.cBIOBK1 != m_draft.values.cBIOBK1 || s.cBIOBK2 != m_draft.values.cBIOBK2;
    // The draft is the base, since it holds nearly every field. The three numbers come from their
    // checked texts, as the handlers write only the texts and not the number fields in
    // m_draft.values.
    CurrentSettings next = m_draft.values;
    next.nCQ_UIN = StoredUin(quint32(numbers[0]));
    next.nCQ_Port = int(numbers[1]);
    next.nCQ_P_Port = int(numbers[2]);
    // What the dialog does not edit stays.
    next.HighlightColour = s.HighlightColour;
    next.ProgramFolder = s.ProgramFolder;
    next.LanguageName = s.LanguageName;
    s = next;
    // 3. The store, in the table's order; the passwords only sealed.
    Status stored = WriteOptionsToStore(s);
    // Unsealed passwords are told apart from other failures because the code page is still written
    // after them. After any other failure that write is skipped, so the same trouble is not
    // reported twice.
    if (stored.kind<OptionsWriteError>() == OptionsWriteError::PasswordNotSealed)
        askUser(this, QMessageBox::Warning, Txt(tx::PasswordsNotStored), Txt(tx::Error));
    else if (!stored)
        askUser(this, QMessageBox::Warning, SettingsNotSavedText(stored), Txt(tx::Error));
    // The settings in force are the dialog's for this run, stored or not.
    if (stored || stored.kind<OptionsWriteError>() == OptionsWriteError::PasswordNotSealed)
        if (Status s = WriteStringSetting(setting::sCodePage, m_draft.codePage); !s)
            askUser(this, QMessageBox::Warning, SettingsNotSavedText(s), Txt(tx::Error));
    // Must come before the draft is loaded again: loading reads the reminder rules and the
    // autostart state anew and would drop the edits before they were written.
    storeReminders();
    LoadFromCurrentSettings(); // the numbers as stored
    // 4 to 11: the windows take the settings.
    emit applied(baseColoursChanged);
    // By now the receivers of applied() have run, if connected directly, and found the new
    // settings in force.
    accept();
    return true;
}

// Sets every caption from the current language. The key arrays below follow the order of the label
// arrays and list entries they fill, so a label added in one place needs its key at the same
// position here.
void TOptionsForm1::ApplyTexts() {
    setWindowTitle(Txt(tx::Preferences));
    TreeView1->setAccessibleName(Txt(tx::PreferencePages));
    for (int k = 0; k < 7; ++k)
        TreeView1->topLevelItem(k)->setText(0, kPageTexts[k] ? Txt(*kPageTexts[k])
                                                             : QStringLiteral("VT-ICQ"));
    btnCancel1->setText(Txt(tx::Cancel));
    btnReset1->setText(Txt(tx::Reset));
    const TextKey colourKeys[5] = {tx::DiagramBackgroundColor, tx::DiagramGridColor,
                                   tx::ControlsBackgroundColor, tx::ControlsTextColor,
                                   tx::ProgramBackgroundBaseColor};
    for (int k = 0; k < 5; ++k)
        colourLabels[k]->setText(Txt(colourKeys[k]));
    // The two colours of the background's gradient share their caption.
    const QString background = colourLabels[4]->text();
    BIOBK1->setAccessibleName(background + QStringLiteral(" 1"));
    BIOBK2->setAccessibleName(background + QStringLiteral(" 2"));
    HemisphereBox1->setTitle(Txt(tx::Hemisphere));
    NorthernRadio1->setText(Txt(tx::Northern));
    SouthernRadio1->setText(Txt(tx::Southern));
    cbLunarHorosc1->setText(Txt(tx::LunarHoroscope));
    SpeedLabel1->setText(Txt(tx::DiagramSpeed));
    SlowLabel1->setText(Txt(tx::Slow));
    FastLabel1->setText(Txt(tx::Fast));
    AwerChk1->setText(Txt(tx::ShowAnAverageCurve));
    ckbCriticalDays1->setText(Txt(tx::ShowCriticalDays));
    ckbIChing1->setText(Txt(tx::IChingHexagram));
    const TextKey calendarKeys[4] = {tx::CurrentDateFormat, tx::ShortDateFormat, tx::StartOfWeek,
                                     tx::CodePageOfFiles};
    for (int k = 0; k < 4; ++k)
        calendarLabels[k]->setText(Txt(calendarKeys[k]));
    gbGeneral->setTitle(Txt(tx::General));
    gbProxy->setTitle(Txt(tx::Proxy));
    // The first caption reads "UIN" in every language.
    const TextKey* icqKeys[10] = {nullptr,   &tx::Nick, &tx::Port, &tx::Server, &tx::Password,
                                  &tx::Type, &tx::Host, &tx::Port, &tx::User,   &tx::Password};
    for (int k = 0; k < 10; ++k)
        icqLabels[k]->setText(icqKeys[k] ? Txt(*icqKeys[k]) : QStringLiteral("UIN"));
    cb_ProxyAuth->setText(Txt(tx::Authorize));
    cb_ProxyResolve->setText(Txt(tx::Resolve));
    ckbSoundEffects->setText(Txt(tx::SoundEffects));
    ckbReminders->setText(Txt(tx::RemindMe));
    rbRemindOpenBase->setText(Txt(tx::FavouritesOfTheOpenBase));
    rbRemindEveryBase->setText(Txt(tx::FavouritesOfEveryBase));
    ckbRemindCritical->setText(Txt(tx::CriticalDays));
    ckbRemindGreen->setText(Txt(tx::GreenBands));
    ckbRemindRed->setText(Txt(tx::RedBands));
    DaysAheadLabel1->setText(Txt(tx::DaysAhead));
    RemindTimeLabel1->setText(Txt(tx::AnnounceAt));
    OnCloseLabel1->setText(Txt(tx::WhenTheWindowCloses));
    // The order must be that of the CloseChoice values, because the entry's index is converted to
    // and from that type. Changing the text of an existing entry leaves the selection alone.
    const TextKey closeKeys[3] = {tx::Ask, tx::KeepRunningInTheTray, tx::Exit};
    for (int k = 0; k < 3; ++k)
        OnCloseCombo1->setItemText(k, Txt(closeKeys[k]));
    ckbAutostart->setText(Txt(tx::StartWithTheSession));
}

// Called by showDraft() while m_showing is set, so none of these changes reaches the draft. The
// radio buttons follow remindPeople and not the rules, which say Off when reminders are off and
// would lose which group was chosen.
void TOptionsForm1::showReminders() {
    const ReminderRules& r = m_draft.reminders;
    ckbReminders->setChecked(r.on());
    rbRemindOpenBase->setChecked(m_draft.remindPeople != ReminderPeople::EveryBase);
    rbRemindEveryBase->setChecked(m_draft.remindPeople == ReminderPeople::EveryBase);
    ckbRemindCritical->setChecked(r.kinds.critical);
    ckbRemindGreen->setChecked(r.kinds.green);
    ckbRemindRed->setChecked(r.kinds.red);
    DaysAheadSpin1->setValue(r.daysAhead);
    // Minutes since midnight are split for the time field: 510 gives 510 / 60 = 8 and 510 % 60 =
    // 30, so 8:30.
    RemindTimeEdit1->setTime(QTime(r.minuteOfDay / 60, r.minuteOfDay % 60));
    OnCloseCombo1->setCurrentIndex(int(r.onClose));
    ckbAutostart->setChecked(m_draft.autostart);
    applyReminderRule();
}

// Autostart is left out on purpose of the rule: it can be set whether or not reminders are on.
void TOptionsForm1::applyReminderRule() {
    const bool on = ckbReminders->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{
             rbRemindOpenBase, rbRemindEveryBase, gbRemindKinds, DaysAheadLabel1, DaysAheadSpin1,
             RemindTimeLabel1, RemindTimeEdit1, OnCloseLabel1, OnCloseCombo1})
        w->setEnabled(on);
}

void TOptionsForm1::connectReminders() {
    ReminderRules& r = m_draft.reminders;
    // The check box and the radio buttons together make one value. remindPeople remembers the
    // group even while the box is off, and the rule takes it or Off: unticking and ticking again
    // returns to the same group. Watching one radio button is enough as long as the two exclude
    // each other.
    auto people = [this] {
        // showReminders() calls applyReminderRule() itself when it has filled the controls, so
        // nothing is lost by leaving early.
        if (m_showing)
            return;
        m_draft.remindPeople =
            rbRemindEveryBase->isChecked() ? ReminderPeople::EveryBase : ReminderPeople::OpenBase;
        m_draft.reminders.people =
            ckbReminders->isChecked() ? m_draft.remindPeople : ReminderPeople::Off;
        applyReminderRule();
    };
    connect(ckbReminders, &QCheckBox::toggled, this, people);
    connect(rbRemindEveryBase, &QRadioButton::toggled, this, people);
    auto kind = [this](QCheckBox* box, bool& field) {
        connect(box, &QCheckBox::toggled, this, [this, &field](bool on) {
            if (!m_showing)
                field = on;
        });
    };
    kind(ckbRemindCritical, r.kinds.critical);
    kind(ckbRemindGreen, r.kinds.green);
    kind(ckbRemindRed, r.kinds.red);
    connect(DaysAheadSpin1, &QSpinBox::valueChanged, this, [this](int days) {
        if (!m_showing)
            m_draft.reminders.daysAhead = days;
    });
    // The reverse of the split in showReminders(): 8:30 becomes 8 * 60 + 30 = 510. Seconds are
    // dropped.
    connect(RemindTimeEdit1, &QTimeEdit::timeChanged, this, [this](QTime time) {
        if (!m_showing)
            m_draft.reminders.minuteOfDay = time.hour() * 60 + time.minute();
    });
    // A list without a selection reports -1, which is no CloseChoice and is ignored.
    connect(OnCloseCombo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing && index >= 0)
            m_draft.reminders.onClose = CloseChoice(index);
    });
    connect(ckbAutostart, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            m_draft.autostart = on;
    });
}

void TOptionsForm1::storeReminders() {
    // Compared with the stored rules before they are written; after a successful write the two
    // would be the same and no one would be told of the change.
    const bool changed = ReadReminderRules() != m_draft.reminders;
    if (const Status s = WriteReminderRules(m_draft.reminders); !s)
        askUser(this, QMessageBox::Warning, SettingsNotSavedText(s), Txt(tx::Error));
    // Autostart is kept apart from the rules and is touched only if the wish differs from the
    // present state. The program's current path goes with it.
    if (m_draft.autostart != autostartEnabled())
        if (const Status s =
                setAutostart(m_draft.autostart, QCoreApplication::applicationFilePath());
            !s)
            askUser(this, QMessageBox::Warning, Txt(tx::AutostartNotWritten) + u'\n' + userText(s),
                    Txt(tx::Error));
    // Two signals go out: this form's own, and the shared one for listeners that do not know the
    // form. A change of autostart alone sends neither.
    if (changed) {
        emit remindersChanged();
        emit reminderRulesEvents().changed();
    }
}

// Time may have passed since the form was built or last shown: today's date may be another, and
// the form may be on a screen with a different pixel ratio, so the samples and the gradient are
// made anew.
void TOptionsForm1::showEvent(QShowEvent* event) {
    BackgroundDialog::showEvent(event);
    showDateSamples();
    drawGradientPreview();
}

} // namespace vantrel
