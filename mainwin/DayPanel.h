#pragma once
// The day the main window shows: the month calendar (CCalendar1), the current date of the
// right-hand group (CurrentCndDate1) with the button back to today (GoToday), the short date
// above the state bars (DateLabelCur) and the six cycle rows, each a check box (ckbPhys ..
// ckbWisdom), a name (PhysLabel0 ..), the day's value (Prof1SP ..) and its "%" (LP1 .. RP3);
// the primary rows sit in the profile's group, the derived ones in the current-date group.
//
// It follows the session by itself: the current date, today, the selected profile, the
// visible cycles and the settings in force. The calendar and the check boxes only tell the
// session what the user picked; the visible cycles are never read back from the boxes. In
// compare mode the texts are left to the comparison.

#include <QObject>

#include <array>

class QCalendarWidget;
class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vantrel {

class BaseSession;

class DayPanel : public QObject {
    Q_OBJECT
public:
    // The calendar goes onto upper, the rows onto the two groups, the short date onto the
    // diagram area, each at its design place.
    DayPanel(BaseSession& session, QWidget* upper, QWidget* profileGroup, QWidget* dateGroup,
             QWidget* diagramArea, QObject* owner);

    QCalendarWidget* calendar() const { return CCalendar1; }
    QLabel* currentDateLabel() const { return CurrentCndDate1; }
    QPushButton* todayButton() const { return GoToday; }
    QLabel* shortDateLabel() const { return DateLabelCur; }
    const std::array<QCheckBox*, 6>& cycleBoxes() const { return m_boxes; }
    const std::array<QLabel*, 6>& cycleNames() const { return m_names; }
    // What compare mode hides: the calendar, GoToday, the short date and every cycle row.
    QList<QWidget*> hiddenInCompareMode() const;

    // The texts of the current date and the selected profile's values on it.
    void showDay();
    // The interface texts in force: names, captions, hints, and what a screen reader hears.
    void retranslate();

signals:
    // GoToday was pressed (the date is today's by then).
    void todayPressed();
    // A cycle name was clicked: it opens the page of the cycles.
    void cycleNameClicked(QLabel* name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCycleRows(QWidget* profileGroup, QWidget* dateGroup);
    void buildCalendar(QWidget* upper);
    void applySettings();
    void showValues();

    BaseSession& m_session;
    QCalendarWidget* CCalendar1 = nullptr;
    QLabel* CurrentCndDate1 = nullptr;
    QPushButton* GoToday = nullptr;
    QLabel* DateLabelCur = nullptr;
    std::array<QCheckBox*, 6> m_boxes{};
    std::array<QLabel*, 6> m_names{};
    std::array<QLabel*, 6> m_values{};
    std::array<QLabel*, 6> m_percents{};
};

} // namespace vantrel
