#pragma once
// The two-date calculator: the distance between two dates, the biorhythm compatibility of two
// people born on them, and the moon and signs of each date. Created for each use and freed when
// closed; the Details button shows or hides the lower half.

#include "BackgroundDialog.h"
#include "Date.h"

class QLabel;
class QPushButton;

namespace vantrel {

class DateField;

class TCalculator1 : public BackgroundDialog {
    Q_OBJECT
public:
    // `latest` is the main window's current date: both pickers start on it and go no later, and
    // no earlier than 1646, the first year the signs are known for.
    explicit TCalculator1(const Date& latest, QWidget* parent = nullptr);

    void retranslate();

    void DateTimePicker1Change();
    void DetailsBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A label of at least w x h, and a picture of just that size.
    QLabel* label(const char* name, QWidget* parent, int w = 60, int h = 16);
    QLabel* picture(const char* name, QWidget* parent, int w, int h);
    void placeUpperHalf();
    void placeLowerHalf();
    // Shows or hides the lower half, the window's height with it.
    void fold(bool unfolded);
    void showDate(int side, const Date& date);

    DateField* DateTimePicker1 = nullptr;
    DateField* DateTimePicker2 = nullptr;
    QLabel* ProfDistance1 = nullptr;
    QLabel* InYearsLabel3 = nullptr;
    QLabel* InDaysLabel3 = nullptr;
    QLabel* Years1 = nullptr;
    QLabel* Days1 = nullptr;
    QPushButton* DetailsBtn1 = nullptr;
    QLabel* PhysLabel3 = nullptr;
    QLabel* EmotLabel3 = nullptr;
    QLabel* IntelLabel3 = nullptr;
    QLabel* Prof3SP = nullptr;
    QLabel* Prof3SE = nullptr;
    QLabel* Prof3SN = nullptr;
    QLabel* ImageBarsCompat = nullptr;
    QLabel* MoonIm[2] = {};
    QLabel* LabelMoon[2] = {};
    QLabel* ZodIm[2] = {};
    QLabel* ChZodIm[2] = {};
    QLabel* ChEIm[2] = {};
    // Whether the next click on Details expands the window.
    bool m_expandNext = true;
    bool m_updating = false;
    QWidget* m_lower = nullptr;
};

} // namespace vantrel
