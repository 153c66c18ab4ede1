#pragma once
// The Preferences window: seven pages chosen in a tree on the left (colours, moon, diagram,
// calendar, ICQ, sound, reminders) over the Options set of the settings and the reminder rules. It
// is made once and kept; what the user changes goes into its draft, and only OK converts, stores
// and applies the draft:
//
//   CurrentSettings --(load / Cancel)--> draft <--> controls
//   OK: numbers checked --> CurrentSettings --> store --> apply (the main window's hook)
//
// Reset puts the Reset values into the draft (the ICQ page untouched) and stores nothing.

#include "BackgroundDialog.h"
#include "CurrentSettings.h"
#include "Date.h"
#include "ReminderRules.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTimeEdit;
class QStackedWidget;
class QToolButton;
class QTreeWidget;

namespace vantrel {

class ColourPanel;
class ImageControl;

// What the dialog edits: the Options set, the three ICQ numbers as typed, and the code page of
// the older files (sCodePage).
struct OptionsDraft {
    CurrentSettings values;
    QString uinText;
    QString portText;
    QString proxyPortText;
    QString codePage;
    // The reminders page: the rules, the people chosen while reminders are off, and whether the
    // program starts with the session (the autostart entry is there).
    ReminderRules reminders;
    ReminderPeople remindPeople = ReminderPeople::OpenBase;
    bool autostart = false;
};

class TOptionsForm1 : public BackgroundDialog {
    Q_OBJECT
public:
    explicit TOptionsForm1(QWidget* parent = nullptr);

    // The date the date samples show (the main calendar's); today until set.
    void setSampleDate(const Date& date);

    // The controls from CurrentSettings and the stored code page (creation and Cancel).
    void LoadFromCurrentSettings();
    const OptionsDraft& draft() const { return m_draft; }

    // OK: false, with a message and nothing stored or applied, when an ICQ number field does
    // not hold a whole number in its range.
    bool OkBtn1Click();
    void btnCancel1Click() { reject(); }
    void btnReset1Click();
    void SpeedButton1Click();
    void TreeView1Change(int entry);
    void ApplyTexts();

    void reject() override; // Cancel and the window's close button

signals:
    // OK stored reminder rules other than before.
    void remindersChanged();

signals:
    // OK stored the settings in force (CurrentSettings): the windows take them now. The flag
    // tells whether a base colour of the background gradient changed.
    void applied(bool baseColoursChanged);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPages();
    QWidget* buildColoursPage();
    QWidget* buildMoonPage();
    QWidget* buildDiagramPage();
    QWidget* buildCalendarPage();
    QWidget* buildIcqPage();
    QWidget* buildSoundPage();
    QWidget* buildRemindersPage();
    void connectReminders();
    void showReminders();
    void applyReminderRule();
    // OK's part for the reminders: the rules stored, the autostart entry written or removed.
    void storeReminders();
    void connectControls();
    void connectColours();
    void connectChecks();
    void connectLists();
    void connectIcqFields();
    // Pushes the draft into every control.
    void showDraft();
    void applyProxyRule();
    void showDelay();
    void showDateSamples();
    void showPreviewColours();
    void drawGradientPreview();
    QLineEdit* lineEdit(const char* name);

    Date m_sampleDate;
    OptionsDraft m_draft;
    bool m_showing = false; // controls being set from the draft

    QTreeWidget* TreeView1 = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    QPushButton* OkBtn1 = nullptr;
    QPushButton* btnCancel1 = nullptr;
    QPushButton* btnReset1 = nullptr;
    // Colours.
    ColourPanel* DIAGBK1 = nullptr;
    ColourPanel* DIAGGRID1 = nullptr;
    ColourPanel* CALNDBK1 = nullptr;
    ColourPanel* CALNDTXT1 = nullptr;
    ColourPanel* BIOBK1 = nullptr;
    ColourPanel* BIOBK2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    ImageControl* Image1 = nullptr;
    QLineEdit* edPreviewText = nullptr;
    QLabel* colourLabels[5] = {};
    // Moon.
    QGroupBox* HemisphereBox1 = nullptr;
    QRadioButton* NorthernRadio1 = nullptr;
    QRadioButton* SouthernRadio1 = nullptr;
    QCheckBox* cbLunarHorosc1 = nullptr;
    // Diagram.
    QLabel* SpeedLabel1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* LabelDelay1 = nullptr;
    QLabel* SlowLabel1 = nullptr;
    QLabel* FastLabel1 = nullptr;
    QCheckBox* AwerChk1 = nullptr;
    QCheckBox* ckbCriticalDays1 = nullptr;
    QCheckBox* ckbIChing1 = nullptr;
    // Calendar.
    QLabel* calendarLabels[4] = {};
    QComboBox* DateFormatCombo1 = nullptr;
    QLabel* CurrentDate1 = nullptr;
    QComboBox* ShortDateFormatCombo1 = nullptr;
    QLabel* ShortDateLabel1 = nullptr;
    QComboBox* StartWeekCombo1 = nullptr;
    QComboBox* CodePageCombo1 = nullptr;
    // ICQ.
    QGroupBox* gbGeneral = nullptr;
    QGroupBox* gbProxy = nullptr;
    QLineEdit* ed_UIN = nullptr;
    QLineEdit* ed_Nick = nullptr;
    QLineEdit* ed_Port = nullptr;
    QLineEdit* ed_Server = nullptr;
    QLineEdit* ed_Password = nullptr;
    QComboBox* cb_ProxyType = nullptr;
    QCheckBox* cb_ProxyAuth = nullptr;
    QCheckBox* cb_ProxyResolve = nullptr;
    QLineEdit* ed_ProxyHost = nullptr;
    QLineEdit* ed_ProxyPort = nullptr;
    QLineEdit* ed_ProxyUser = nullptr;
    QLineEdit* ed_ProxyPass = nullptr;
    QLabel* icqLabels[10] =
        {}; // UIN, nick, port, server, password; type, host, port, user, password
    // Sound.
    QCheckBox* ckbSoundEffects = nullptr;
    // Reminders.
    QCheckBox* ckbReminders = nullptr;
    QRadioButton* rbRemindOpenBase = nullptr;
    QRadioButton* rbRemindEveryBase = nullptr;
    QGroupBox* gbRemindKinds = nullptr;
    QCheckBox* ckbRemindCritical = nullptr;
    QCheckBox* ckbRemindGreen = nullptr;
    QCheckBox* ckbRemindRed = nullptr;
    QLabel* DaysAheadLabel1 = nullptr;
    QSpinBox* DaysAheadSpin1 = nullptr;
    QLabel* RemindTimeLabel1 = nullptr;
    QTimeEdit* RemindTimeEdit1 = nullptr;
    QLabel* OnCloseLabel1 = nullptr;
    QComboBox* OnCloseCombo1 = nullptr;
    QCheckBox* ckbAutostart = nullptr;
};

} // namespace vantrel
