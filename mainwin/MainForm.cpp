// The main window's construction, its status line, its texts in force and its closing.
#include "MainForm.h"

#include "CurrentSettings.h"
#include "DateFormats.h"
#include "Gradfill.h"
#include "Languages.h"
#include "Uregistry.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace vantrel {

TMainForm1::TMainForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint) {
    buildWindow();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_today = Date::fromQDate(QDate::currentDate());
    CCalendar1->setSelectedDate(m_today.toQDate());
    setWindowTitle(QStringLiteral("Vantrel 5.07"));
    m_renderer.setDevicePixelRatio(devicePixelRatioF());
    Image1->showBuffer(&m_renderer.diagram());
    Image2->showBuffer(&m_renderer.band());
    ImageBars->showBuffer(&m_renderer.bars());
    // The interface texts of the stored language.
    LoadLanguage(ReadStringSetting(QStringLiteral("sLanguage")));
    connect(&languageEvents(), &LanguageEvents::languageChanged, this, [this] {
        ApplyTexts();
        buildLanguageMenu();
    });
    ApplyTexts();
}

TMainForm1::~TMainForm1() = default;

Date TMainForm1::currentDate() const {
    return Date::fromQDate(CCalendar1->selectedDate());
}

void TMainForm1::setCalendarDate(const Date& date) {
    if (date.isValid())
        CCalendar1->setSelectedDate(date.toQDate());
}

QString TMainForm1::longDate(const Date& date) const {
    return FormatDate(date, LongDatePictures(), currentSettings().nDFomat);
}

QString TMainForm1::shortDate(const Date& date) const {
    return FormatDate(date, ShortDatePictures(), currentSettings().nSDFomat);
}

void TMainForm1::setStatusText(const QString& text) {
    StatusPanel0->setText(
        StatusPanel0->fontMetrics().elidedText(text, Qt::ElideRight, StatusPanel0->width() - 4));
}

bool TMainForm1::event(QEvent* event) {
    // Every hint goes to the first panel of the status line, never to a temporary message.
    if (event->type() == QEvent::StatusTip) {
        setStatusText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TMainForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ColorPanel1 && event->type() == QEvent::MouseButtonRelease)
        ColorPanel1Click();
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm1::showEvent(QShowEvent* event) {
    // Moved to a screen of another pixel density: redraw the buffers for it.
    if (QWindow* handle = windowHandle(); handle && !m_screenWatched) {
        m_screenWatched = true;
        connect(handle, &QWindow::screenChanged, this, [this] { refreshRatio(); });
    }
    QMainWindow::showEvent(event);
}

void TMainForm1::refreshRatio() {
    const int before = m_renderer.devicePixelRatio();
    m_renderer.setDevicePixelRatio(devicePixelRatioF());
    if (m_renderer.devicePixelRatio() == before)
        return;
    Image1->showBuffer(&m_renderer.diagram());
    Image2->showBuffer(&m_renderer.band());
    ImageBars->showBuffer(&m_renderer.bars());
    m_pictures = LoadDiagramPictures(m_renderer.devicePixelRatio());
    paintBackgrounds();
    if (!m_profile.name.isEmpty())
        SelectClick();
}

void TMainForm1::Exit1Click() {
    HideDescriptionViewer();
    WriteIntSetting(QStringLiteral("nCombo"), Combo1->currentIndex());
    close();
}

void TMainForm1::closeEvent(QCloseEvent* event) {
    if (!m_closing) {
        m_closing = true;
        DelayTimer1->stop();
        m_idleTimer->stop();
        SavePlacement(*this);
        if (m_fadeOnClose && isVisible())
            fadeOut();
    }
    event->accept();
}

void TMainForm1::fadeOut() {
    LabelMoon1->hide();
    LabelMoon2->hide();
    ImageControl* controls[] = {MoonIm1, MoonIm2, Image1, Image2, ImageBars};
    QImage pictures[5];
    for (int k = 0; k < 5; ++k)
        pictures[k] = controls[k]->image().convertToFormat(QImage::Format_RGB888);
    // 64 steps: every colour byte above 4 loses 4, so the pictures sink toward black.
    for (int step = 0; step < 64; ++step) {
        for (int k = 0; k < 5; ++k) {
            QImage& picture = pictures[k];
            for (int y = 0; y < picture.height(); ++y) {
                uchar* row = picture.scanLine(y);
                for (int x = 0; x < picture.width() * 3; ++x)
                    if (row[x] > 4)
                        row[x] -= 4;
            }
            controls[k]->setImage(picture);
            controls[k]->repaint();
        }
        QCoreApplication::processEvents();
        BusyWait(5);
    }
}

} // namespace vantrel
