#include "DayPanel.h"

#include "AccessibleNames.h"
#include "BaseSession.h"
#include "BgrColour.h"
#include "CalendarTyping.h"
#include "CurrentSettings.h"
#include "DateTexts.h"
#include "DesignControls.h"
#include "ImageControl.h"
#include "LanguageRefresh.h"
#include "Languages.h"
#include "Ucycles.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>

#include <algorithm>

namespace vantrel {

DayPanel::DayPanel(BaseSession& session, QWidget* upper, QWidget* profileGroup, QWidget* dateGroup,
                   QWidget* diagramArea, QObject* owner)
    : QObject(owner), m_session(session) {
    buildCycleRows(profileGroup, dateGroup);
    buildCalendar(upper);
    CurrentCndDate1 =
        designLabel(QStringLiteral("CurrentCndDate1"), {}, dateGroup, {6, 16, 147, 16});
    CurrentCndDate1->setAlignment(Qt::AlignCenter);
    QFont bold = CurrentCndDate1->font();
    bold.setBold(true);
    CurrentCndDate1->setFont(bold);
    GoToday = new QPushButton(QStringLiteral("Set Today"), dateGroup);
    GoToday->setObjectName(QStringLiteral("GoToday"));
    GoToday->setGeometry(6, 34, 80, 21);
    SetHint(GoToday, QStringLiteral("|Press button to select Todays date"));
    connect(GoToday, &QPushButton::clicked, this, [this] {
        emit todayPressed();
        m_session.setCurrentDate(m_session.today());
    });
    // The current date sits above the state bars, clear of the week-line dates.
    DateLabelCur = designLabel(QStringLiteral("DateLabelCur"), {}, diagramArea, {0, 1, 61, 14});
    DateLabelCur->setAlignment(Qt::AlignCenter);

    connect(&m_session, &BaseSession::currentDateChanged, this, [this](const Date& date) {
        if (CCalendar1->selectedDate() != date.toQDate())
            CCalendar1->setSelectedDate(date.toQDate());
        showDay();
    });
    connect(CCalendar1, &QCalendarWidget::selectionChanged, this,
            [this] { m_session.setCurrentDate(Date::fromQDate(CCalendar1->selectedDate())); });
    connect(&m_session, &BaseSession::todayChanged, this, &DayPanel::showDay);
    connect(&m_session, &BaseSession::profileChanged, this, &DayPanel::showDay);
    connect(&m_session, &BaseSession::compareModeChanged, this, &DayPanel::showDay);
    connect(&m_session, &BaseSession::visibleCyclesChanged, this,
            [this](const BaseSession::CycleSet& shown) {
                for (size_t k = 0; k < shown.size(); ++k)
                    m_boxes[k]->setChecked(shown[k]);
            });
    connect(&m_session, &BaseSession::settingsApplied, this, [this] {
        applySettings();
        showDay();
    });
}

// Rows of the cycles: primary in the profile's group, derived in the current-date group.
void DayPanel::buildCycleRows(QWidget* profileGroup, QWidget* dateGroup) {
    static const char* boxNames[6] = {"ckbPhys",    "ckbEmot",    "ckbIntel",
                                      "ckbMastery", "ckbPassion", "ckbWisdom"};
    static const char* nameLabels[6] = {"PhysLabel0",   "EmotLabel0",   "IntelLabel0",
                                        "MasteryLabel", "PassionLabel", "WisdomLabel"};
    static const char* valueLabels[6] = {"Prof1SP",   "Prof1SE",   "Prof1SN",
                                         "MasterySP", "PassionSP", "WisdomSP"};
    static const char* percentLabels[6] = {"LP1", "LP2", "LP3", "RP1", "RP2", "RP3"};
    static const char* captions[6] = {"Physical", "Emotional", "Intellectual",
                                      "Mastery",  "Passion",   "Wisdom"};
    // Name colours: red, aqua, lime for the primaries, fuchsia, yellow and pale green.
    static const uint32_t nameColours[6] = {0x0000FF, 0xFFFF00, 0x00FF00,
                                            0xFF00FF, 0x00FFFF, 0xCEFD77};
    // The names take the room up to the widest value ("-100"), as the longest translations
    // ("Интеллектуальный") need it at the smallest readable size.
    for (int k = 0; k < 6; ++k) {
        QWidget* box = k < 3 ? profileGroup : dateGroup;
        const int y = 117 + 15 * (k % 3);
        auto* check = new QCheckBox(box);
        check->setObjectName(QString::fromLatin1(boxNames[k]));
        check->setGeometry(6, y, 16, 15);
        check->setChecked(m_session.visibleCycles()[size_t(k)]);
        m_boxes[k] = check;
        auto* name = designLabel(QString::fromLatin1(nameLabels[k]),
                                 QString::fromLatin1(captions[k]), box, {24, y, 88, 15});
        QFont f = name->font();
        f.setUnderline(true);
        name->setFont(f);
        name->setCursor(Qt::PointingHandCursor);
        name->setStyleSheet(QStringLiteral("color: %1").arg(bgrColour(nameColours[k]).name()));
        // Tab reaches the name too: Enter or Space opens the page as a click does.
        name->setFocusPolicy(Qt::TabFocus);
        name->installEventFilter(this);
        m_names[k] = name;
        auto* value = designLabel(QString::fromLatin1(valueLabels[k]), {}, box, {112, y, 30, 15});
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_values[k] = value;
        m_percents[k] = designLabel(QString::fromLatin1(percentLabels[k]), QStringLiteral("%"), box,
                                    {144, y, 12, 15});
        connect(check, &QCheckBox::clicked, this,
                [this, k](bool shown) { m_session.setCycleVisible(k, shown); });
    }
}

void DayPanel::buildCalendar(QWidget* upper) {
    CCalendar1 = new QCalendarWidget(upper);
    CCalendar1->setObjectName(QStringLiteral("CCalendar1"));
    CCalendar1->setGeometry(166, 4, 228, 122);
    CCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    CCalendar1->setGridVisible(false);
    CCalendar1->setNavigationBarVisible(true);
    // Six weeks, the weekday names and the month bar must fit in 122 pixels, in the window's
    // face (8 points, as small as a text may be). QCalendarWidget gives no access to its month
    // bar and grid, so they are found by Qt's own object names.
    if (QWidget* navigation =
            CCalendar1->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar")))
        navigation->setFixedHeight(18);
    // The rows share the height left by the month bar: the style's least row height would push
    // the sixth week out of sight.
    if (auto* days = CCalendar1->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")))
        days->verticalHeader()->setMinimumSectionSize(1);
    CCalendar1->setMinimumDate(QDate(1, 1, 1));
    CCalendar1->setMaximumDate(QDate(9999, 12, 31));
    SetHint(CCalendar1, QStringLiteral("|Double click to select Date"));
    // Typed dates go through the program's date field, with four-digit years.
    new CalendarTyping(CCalendar1);
}

QList<QWidget*> DayPanel::hiddenInCompareMode() const {
    QList<QWidget*> hidden = {GoToday, CCalendar1, DateLabelCur};
    for (int k = 0; k < 6; ++k)
        hidden << m_boxes[k] << m_names[k] << m_values[k] << m_percents[k];
    return hidden;
}

void DayPanel::showDay() {
    if (m_session.compareMode())
        return;
    const Date date = m_session.currentDate();
    CurrentCndDate1->setText(LongDateText(date));
    GoToday->setEnabled(date != m_session.today());
    const QString shortDate = ShortDateText(date);
    DateLabelCur->setText(shortDate);
    DateLabelCur->setGeometry(CurrentDateLabelPlace(DateLabelCur->fontMetrics(), shortDate,
                                                    DateLabelCur->y(), DateLabelCur->height()));
    showValues();
}

// The selected profile's values on the current date; what a screen reader hears of each box
// changes with them.
void DayPanel::showValues() {
    if (!m_session.profileId().isValid() || m_session.profileRow() < 0) {
        for (QLabel* value : m_values)
            value->clear();
        return;
    }
    Profile profile = m_session.profile(); // on the current date
    const int32_t t = DayCount(profile);
    for (int k = 0; k < 6; ++k) {
        const int value = CycleDisplayValue(kAllCycles[size_t(k)], t);
        m_values[k]->setText(QString::number(value));
        m_boxes[k]->setAccessibleDescription(
            CycleValueDescription(m_boxes[k]->accessibleName(), value));
    }
}

void DayPanel::retranslate() {
    for (int k = 0; k < 6; ++k) {
        m_names[k]->setText(Txt(kCycleNameKeys[k]));
        fitFontToWidth(m_names[k], m_names[k]->text());
        m_boxes[k]->setAccessibleName(Txt(kCycleNameKeys[k]));
    }
    GoToday->setText(Txt(tx::GoToToday));
    SetHint(GoToday, QStringLiteral("|") + Txt(tx::PressButtonToSelectTodaysDate));
    SetHint(CCalendar1, QStringLiteral("|") + Txt(tx::DoubleClickToSelectDate));
    // The button grows along the free row above the moon as far as its text needs.
    QWidget* group = GoToday->parentWidget();
    GoToday->setFont(group->font());
    const int todayWidth = GoToday->fontMetrics().horizontalAdvance(GoToday->text()) + 12;
    GoToday->resize(std::clamp(todayWidth, 80, group->width() - 12), GoToday->height());
    fitFontToWidth(GoToday, GoToday->text(), 10);
    showDay();
}

// The calendar takes the first day of the week and the controls' colours in force.
void DayPanel::applySettings() {
    const CurrentSettings& s = currentSettings();
    CCalendar1->setFirstDayOfWeek(s.nSWeek == 0 ? Qt::Monday : Qt::Sunday);
    const QColor background = bgrColour(uint32_t(s.cCND));
    const QColor text = bgrColour(uint32_t(s.cCNDTXT));
    QPalette palette = CCalendar1->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    CCalendar1->setPalette(palette);
    QTextCharFormat weekday;
    weekday.setForeground(text);
    weekday.setBackground(background);
    CCalendar1->setWeekdayTextFormat(Qt::Saturday, weekday);
    CCalendar1->setWeekdayTextFormat(Qt::Sunday, weekday);
}

bool DayPanel::eventFilter(QObject* watched, QEvent* event) {
    auto* name = qobject_cast<QLabel*>(watched);
    if (!name || std::find(m_names.begin(), m_names.end(), name) == m_names.end())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit cycleNameClicked(name);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
             key->key() == Qt::Key_Space)) {
            emit cycleNameClicked(name);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The focused name is shown in the selection's colours; its own colour comes back after.
        const char* const colourProperty = "nameColour";
        if (!name->property(colourProperty).isValid())
            name->setProperty(colourProperty, name->styleSheet());
        name->setStyleSheet(event->type() == QEvent::FocusIn
                                ? QStringLiteral("color: palette(highlighted-text); "
                                                 "background-color: palette(highlight)")
                                : name->property(colourProperty).toString());
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vantrel
