#include "HReadings.h"

#include "DescriptionBrowser.h"
#include "DescriptionPages.h"
#include "DesktopOpen.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "Uconstants.h"
#include "Uregistry.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>

namespace vantrel {

namespace {

// The unrolling: fast at first, slowing toward the full height.
std::vector<std::pair<int, int>> openingSteps() {
    std::vector<std::pair<int, int>> steps;
    for (int h = 0; h <= 90; h += 6)
        steps.push_back({h, 4});
    for (int h = 90; h <= 108; h += 3)
        steps.push_back({h, 2});
    for (int h = 110; h <= 120; h += 2)
        steps.push_back({h, 2});
    for (int h = 120; h <= 130; ++h)
        steps.push_back({h, 0});
    return steps;
}

// The rolling up: fast at first, slowing toward the end.
std::vector<std::pair<int, int>> closingSteps() {
    std::vector<std::pair<int, int>> steps;
    for (int h = 130; h >= 40; h -= 6)
        steps.push_back({h, 4});
    for (int h = 40; h >= 22; h -= 3)
        steps.push_back({h, 2});
    for (int h = 20; h >= 10; h -= 2)
        steps.push_back({h, 2});
    for (int h = 10; h >= 0; --h)
        steps.push_back({h, 10});
    return steps;
}

} // namespace

THReadings1::THReadings1(QWidget* anchor, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_anchor(anchor) {
    setObjectName(QStringLiteral("HReadings1"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedWidth(kWidth);

    CppWebBrowser1 = new DescriptionBrowser(this);
    CppWebBrowser1->setObjectName(QStringLiteral("CppWebBrowser1"));
    CppWebBrowser1->setFrameShape(QFrame::NoFrame);
    // Every link goes through linkClicked, which decides what may be opened.
    CppWebBrowser1->setOpenLinks(false);
    connect(CppWebBrowser1, &QTextBrowser::anchorClicked, this, &THReadings1::linkClicked);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(kWidth, kGripHeight - 2);
    QPixmap grip = QPixmap::fromImage(Pictures::viewerGrip(kWidth, devicePixelRatioF()));
    Image1->setPixmap(grip);
    Image1->setCursor(Qt::SizeVerCursor);
    Image1->installEventFilter(this);
    placeControls();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &THReadings1::Timer1Timer);
    m_stepTimer = new QTimer(this);
    m_stepTimer->setSingleShot(true);
    m_stepTimer->setTimerType(Qt::PreciseTimer);
    connect(m_stepTimer, &QTimer::timeout, this, &THReadings1::nextStep);

    if (parent)
        parent->installEventFilter(this);
    setViewerHeight(0);
}

void THReadings1::placeControls() {
    // The page over the grip. The page gives up its height first: below the grip's height the
    // viewer shows the top of the grip alone, and no minimum keeps the window from rolling up.
    CppWebBrowser1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    Panel1->setFixedHeight(kGripHeight);
    auto* grip = new QVBoxLayout(Panel1);
    grip->setContentsMargins(0, 1, 0, 1);
    grip->addWidget(Image1);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CppWebBrowser1, 1);
    layout->addWidget(Panel1);
}

bool THReadings1::isOpen() const {
    return isVisible() && (m_height != 0 || (isAnimating() && !m_closing));
}

QUrl THReadings1::source() const {
    return CppWebBrowser1->source();
}

void THReadings1::ShowDescriptionPage(const QString& name) {
    // The language is read afresh: the viewer may outlive a change of language.
    const QString language = ReadStringSetting(setting::sLanguage);
    const QString path = DescriptionPagePath(ProgramFolder::textFolder(), language, name);
    if (path.isEmpty()) {
        CppWebBrowser1->setSource(QUrl());
        CppWebBrowser1->setPlainText(Txt(tx::PageNotFound) + QLatin1Char(' ') + name);
    } else {
        CppWebBrowser1->setSource(QUrl::fromLocalFile(path));
    }
    followAnchor();
    setViewerHeight(0);
    show();
    m_shownOnce = true;
    // The page is loaded whole by now: unroll over it.
    std::vector<Step> steps;
    for (const auto& [h, pause] : openingSteps())
        steps.push_back({h, pause});
    runSteps(std::move(steps), false);
}

void THReadings1::CloseDescriptionViewer() {
    if (m_closing && isAnimating())
        return;
    std::vector<Step> steps;
    // A viewer the user made taller first comes down to the unrolled height quickly.
    for (int h = m_height; h > kUnrolledHeight; h -= 12)
        steps.push_back({h, 4});
    for (const auto& [h, pause] : closingSteps())
        if (h <= std::max(m_height, 0))
            steps.push_back({h, pause});
    runSteps(std::move(steps), true);
}

void THReadings1::HideDescriptionViewer() {
    m_stepTimer->stop();
    m_steps.clear();
    m_nextStep = 0;
    m_closing = false;
    setViewerHeight(0);
    hide();
}

void THReadings1::runSteps(std::vector<Step> steps, bool closing) {
    m_stepTimer->stop();
    m_steps = std::move(steps);
    m_nextStep = 0;
    m_closing = closing;
    nextStep();
}

// One step of an animation; the pause before the next one is a timer, so the window is
// painted and other events run in between.
void THReadings1::nextStep() {
    if (m_nextStep >= m_steps.size()) {
        m_steps.clear();
        m_nextStep = 0;
        if (m_closing)
            HideDescriptionViewer();
        else // growing from nothing leaves the page scrolled down by the title's height
            CppWebBrowser1->verticalScrollBar()->setValue(0);
        return;
    }
    const Step step = m_steps[m_nextStep++];
    setViewerHeight(step.height);
    m_stepTimer->start(step.pauseMs);
}

void THReadings1::finishAnimation() {
    while (isAnimating()) {
        m_stepTimer->stop();
        nextStep();
    }
    m_stepTimer->stop();
    nextStep();
}

void THReadings1::setViewerHeight(int height) {
    m_height = std::max(0, height);
    // A window cannot be 0 pixels high: at 0 the viewer is a line that shows nothing.
    const int h = std::max(1, m_height);
    resize(kWidth, h);
}

void THReadings1::followAnchor() {
    if (m_anchor)
        move(m_anchor->mapToGlobal(QPoint(0, 0)));
}

void THReadings1::Timer1Timer() {
    if (!m_anchorMoved)
        return;
    m_anchorMoved = false;
    followAnchor();
}

void THReadings1::showEvent(QShowEvent* event) {
    Timer1->start();
    qApp->installEventFilter(this); // Escape, wherever in the window the focus is
    QWidget::showEvent(event);
}

void THReadings1::hideEvent(QHideEvent* event) {
    Timer1->stop();
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

bool THReadings1::eventFilter(QObject* watched, QEvent* event) {
    // Escape rolls the open viewer up, from the viewer or from the window it lies over; a field
    // that takes Escape itself (a date being typed) and open pop-ups keep it.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isOpen() &&
        !QApplication::activePopupWidget()) {
        auto* receiver = qobject_cast<QWidget*>(watched);
        const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
        if (receiver && (receiver->window() == this || receiver->window() == over) &&
            !receiver->inherits("vantrel::DateField")) {
            CloseDescriptionViewer();
            return true;
        }
    }
    if (watched == parent() && event->type() == QEvent::Move && m_shownOnce)
        m_anchorMoved = true;
    if (watched == Image1) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress) {
            m_gripY0 = int(mouse->position().y());
            return true;
        }
        if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
            // The grip moves with the edge, so each move adds the pointer's offset from where
            // it took hold.
            const int dy = int(mouse->position().y()) - m_gripY0;
            setViewerHeight(std::max(kGripHeight, m_height + dy));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void THReadings1::linkClicked(const QUrl& link) {
    const PageLink target =
        ClassifyPageLink(link, CppWebBrowser1->source(), ProgramFolder::textFolder());
    switch (target.action) {
    case PageLinkAction::Navigate:
        CppWebBrowser1->setSource(target.target);
        break;
    case PageLinkAction::OpenInBrowser:
        openWebLinkFor(this, target.target);
        break;
    case PageLinkAction::Refuse:
        break;
    }
}

} // namespace vantrel
