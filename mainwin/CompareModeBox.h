#pragma once
// The compatibility box of compare mode (CompareBox1, in the calendar's place): the three cycle
// values as the box has always shown them, the distance between the two profiles in years and
// days, the Signum button that swaps them and the compatibility bars (ImageBarsCompat in
// Panel8).

#include "Comparison.h"

class QFrame;
class QGroupBox;
class QLabel;
class QToolButton;

namespace vantrel {

class ImageControl;

class CompareBoxView {
public:
    // Builds the controls inside `box` (228 x 126).
    explicit CompareBoxView(QGroupBox* box);

    void retranslate();
    // The values of a comparison; the bars picture is the caller's to draw.
    void show(const Comparison& comparison);
    // Empty values (no comparison: an empty base or a birth date outside the table).
    void clear();

    QToolButton* signum() const { return m_signum; }
    ImageControl* bars() const { return m_bars; }
    QFrame* barsPanel() const { return m_barsPanel; }

private:
    QGroupBox* m_box;
    QFrame* m_barsPanel = nullptr;
    ImageControl* m_bars = nullptr;
    QLabel* m_names[3] = {};
    QLabel* m_values[3] = {};
    QLabel* m_distance = nullptr;
    QLabel* m_inYears = nullptr;
    QLabel* m_inDays = nullptr;
    QLabel* m_years = nullptr;
    QLabel* m_days = nullptr;
    QToolButton* m_signum = nullptr;
};

} // namespace vantrel
