/*
 * Draws a splash picture with a bar that fills as a coloured bead is painted along it. The
 * constructor hands m_progress a pointer to m_bar, so SplashStep only has to paint into that image
 * and repaint the control. SplashProgress calls SplashStep for a run of positions and waits after
 * each.
 */
#include "Splash.h"

#include "Gradfill.h"
#include "Pictures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <numbers>

namespace vantrel {

TSplash1::TSplash1(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Splash1"));
    setFixedSize(272, 143);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    m_picture = new ImageControl(QStringLiteral("Image1"), this, {0, 0, 272, 143});
    m_picture->setImage(Pictures::splash(devicePixelRatioF()));
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(16, 117, 237, 10);
    m_progress = new ImageControl(QStringLiteral("ProgressBarIm1"), panel, {0, 0, 237, 10});
    auto* hidden = new ImageControl(QStringLiteral("ImageProgress1"), this, {0, 0, 5, 10});
    m_original = Pictures::progressBead().convertToFormat(QImage::Format_RGB32);
    m_bead = m_original;
    hidden->setImage(m_bead);
    hidden->hide();
    m_bar = QImage(237, 10, QImage::Format_RGB32);
    m_bar.fill(Qt::black);
    m_progress->showBuffer(&m_bar);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TSplash1::SplashStep(int position) {
    // The angle runs from 0 to 3π/2 over the 232 positions. For a pixel with lo 0 and hi 200,
    // position 0 gives red 50, green 50 and blue 200; position 232 gives about 13, 186 and 100.
    const double a = double(position) / kPositions * 3.0 * std::numbers::pi / 2.0;
    const double pi = std::numbers::pi;
    for (int y = 0; y < m_original.height(); ++y)
        for (int x = 0; x < m_original.width(); ++x) {
            const QRgb p = m_original.pixel(x, y);
            const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
            const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
            const int range = hi - lo;
            const int r = int((0.5 * std::sin(a + 11 * pi / 6) + 0.5) * range + lo);
            const int g = int((0.5 * std::sin(a + 7 * pi / 6) + 0.5) * range + lo);
            const int b = int((0.5 * std::sin(a + pi / 2) + 0.5) * range + lo);
            m_bead.setPixel(x, y, qRgb(r, g, b));
        }
    // Earlier beads are not erased, so their trail is what fills the bar.
    QPainter p(&m_bar);
    p.drawImage(position, 0, m_bead);
    p.end();
    m_progress->repaint();
}

void TSplash1::SplashProgress(int delay, int from, int to) {
    // A run of 20 ms from 0 to 10 waits 2 ms at each of 11 positions, both ends included. Equal
    // ends draw one position and wait the full delay, which also avoids dividing by zero.
    const int wait = to > from ? delay / (to - from) : delay;
    for (int p = from; p <= to; ++p) {
        SplashStep(p);
        QCoreApplication::processEvents();
        BusyWait(wait);
    }
    repaint();
}

} // namespace vantrel
