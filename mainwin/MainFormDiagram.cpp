// The refreshes of the main window's pictures: the diagram area, the day panel, the moon, the
// signs, the hexagram, the colour of the day and the window backgrounds.
#include "MainForm.h"

#include "CurrentSettings.h"
#include "DateTexts.h"
#include "DayColourPanel.h"
#include "Gradfill.h"
#include "HexagramView.h"
#include "ProfilePanel.h"
#include "SkyPictures.h"
#include "Uconstants.h"
#include "Umoon.h"
#include "Uzodiac.h"
#include "VantrelLib.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <utility>

namespace vantrel {

// Gathers the drawing input from three places: the day count given by the caller, the window's
// current date and the settings in force. DrawDiagram and RefreshDayPanel both use it, so the
// diagram and the bars follow the same choices.
DiagramInput TMainForm1::diagramInput(int32_t t0) const {
    const CurrentSettings& s = currentSettings();
    DiagramInput in;
    in.t0 = t0;
    in.date = currentDate();
    // A stored 0 means the week starts on Monday; any other value gives false.
    in.weekStartsMonday = s.nSWeek == 0;
    in.background = uint32_t(s.cDIAGR);
    in.grid = uint32_t(s.cGRID);
    in.average = s.bAver;
    in.criticalDays = s.bCritDays;
    // Copied by position, so the session must supply at least six flags, in the order the renderer
    // expects.
    for (int k = 0; k < 6; ++k)
        in.shown[k] = m_session.visibleCycles()[size_t(k)];
    return in;
}

void TMainForm1::DrawDiagram() {
    const Date date = currentDate();
    const QString longText = LongDateText(date);
    Profile profile = m_session.profile(); // on the current date
    const int32_t t0 = DayCount(profile);
    m_hexagram->draw(t0, m_renderer.devicePixelRatio());

    // Draw comes before the labels because its result says where the week lines fell.
    const DiagramOutput out = m_renderer.Draw(diagramInput(t0), m_pictures);
    // Date labels under the week lines, replaced only when they change.
    for (int k = 0; k < 4; ++k) {
        // The offset counts days from the current date: on 10 May an offset of 7 gives the label
        // for 17 May, moved to WeekLabelX(7). The label keeps its own height.
        const int offset = out.weekOffsets[k];
        const QDate day = date.toQDate().addDays(offset);
        const QString text = ShortDateText(Date::fromQDate(day));
        if (DateLabels[k]->text() != text)
            DateLabels[k]->setText(text);
        DateLabels[k]->move(WeekLabelX(offset), DateLabels[k]->y());
    }
    ImageBars->update();
    m_dayColour->paint(t0);
    SetHint(Image1, QStringLiteral("|") + Txt(tx::SinusoidsOfTheBiorhythmsFor30DaysBeginningFrom) +
                        QLatin1Char(' ') + longText + QStringLiteral("        ") +
                        Txt(tx::_1VerticalLine1Day));
    // update() only queues a repaint, so the new pictures appear once control returns to the event
    // loop.
    Image2->update();
    Image1->update();
    describeDay();
}

// The part of DrawDiagram that belongs to the day alone: colour, bars, hexagram and description.
// The diagram and its week labels stay as they were last drawn.
void TMainForm1::RefreshDayPanel() {
    Profile profile = m_session.profile(); // on the current date
    const int32_t t = DayCount(profile);
    m_dayColour->paint(t);
    m_renderer.DrawBars(t, diagramInput(t), m_pictures);
    ImageBars->update();
    m_hexagram->draw(t, m_renderer.devicePixelRatio());
    describeDay();
}

void TMainForm1::paintBackgrounds() {
    const CurrentSettings& s = currentSettings();
    const qreal ratio = devicePixelRatioF();
    auto gradient = [&](ImageControl* control, bool single) {
        // The image is sized in device pixels and then told its ratio: a 200 by 100 control at
        // ratio 1.5 gets 300 by 150 pixels that still cover 200 by 100.
        QImage image(control->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        GradientFill(image, uint32_t(s.cBIOBK1), uint32_t(s.cBIOBK2), single, false, true);
        control->setImage(image);
    };
    gradient(LeftImage1, false);
    gradient(RightImage1, false);
    gradient(DiagrImage1, true);
    paintCompareBackgrounds();
    // The sign panels take the second base colour.
    for (QWidget* w : m_profile->signPanels()) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, bgrColour(uint32_t(s.cBIOBK2)));
        w->setPalette(palette);
        // Without this Qt would not fill a plain child widget with its own Window colour, and the
        // palette change would not show.
        w->setAutoFillBackground(true);
    }
}

} // namespace vantrel
