#pragma once
// The colour of the day beside the diagram: ColorPanel1 filled with the day's colour under
// the shadowed captions "Color" / "of The Day" (ColorLabel1/2, TheDayLabel1/2), which stay
// readable on every colour. In compare mode it shows "Today" and today's date instead. A click
// on it is told by clicked() (the main window stops automatic day stepping).

#include <QObject>

#include <array>
#include <cstdint>
#include <optional>

class QFrame;
class QLabel;
class QWidget;

namespace vantrel {

class DayColourPanel : public QObject {
    Q_OBJECT
public:
    // The panel goes onto parent at its design place.
    DayColourPanel(QWidget* parent, QObject* owner);

    QFrame* panel() const { return ColorPanel1; }
    // The colour of day count t, with the captions' colours and the panel's hint.
    void paint(int32_t t);
    // "Color" / "of The Day", in the language in force, at their design size.
    void showDayTexts();
    // Compare mode: "Today" over the short date, without a hint.
    void showToday(const QString& date);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* ColorPanel1 = nullptr;
    // ColorLabel2, ColorLabel1, TheDayLabel2, TheDayLabel1: each shadow before its caption.
    std::array<QLabel*, 4> m_captions{};
    std::optional<bool> m_light; // the captions' colours were set for a light colour
};

} // namespace vantrel
