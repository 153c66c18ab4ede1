#include "StatusLine.h"

#include "BaseSession.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include <algorithm>

namespace vantrel {

StatusLine::StatusLine(BaseSession& session, QMainWindow* window)
    : QObject(window), m_window(window) {
    auto* bar = new QStatusBar(window);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(19);
    StatusPanel0 = new QLabel(bar);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setMinimumWidth(1); // the hints take what the base name leaves
    StatusPanel1 = new QLabel(bar);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setFixedWidth(70);
    StatusPanel1->setAlignment(Qt::AlignCenter);
    bar->addWidget(StatusPanel0, 1);
    bar->addWidget(StatusPanel1);
    window->setStatusBar(bar);
    connect(&session, &BaseSession::baseNameChanged, this, &StatusLine::showBaseName);
}

void StatusLine::showHint(const QString& text) {
    StatusPanel0->setText(
        StatusPanel0->fontMetrics().elidedText(text, Qt::ElideRight, StatusPanel0->width() - 4));
}

void StatusLine::showBaseName(const QString& name) {
    // The name takes the room it needs of the bar, leaving the hints a third of it.
    const int padding = 2 * StatusPanel1->margin() + 8;
    const int most = m_window->centralWidget()->width() * 2 / 3;
    const int needed = StatusPanel1->fontMetrics().horizontalAdvance(name) + padding;
    StatusPanel1->setFixedWidth(std::clamp(needed, 70, most));
    StatusPanel1->setText(needed <= most ? name
                                         : StatusPanel1->fontMetrics().elidedText(
                                               name, Qt::ElideMiddle, most - padding));
    StatusPanel1->setToolTip(name);
}

} // namespace vantrel
