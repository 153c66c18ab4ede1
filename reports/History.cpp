/*
 * Shows the birthdays that fall on the session's date. The window holds no date of its own: a step
 * button emits its signal, the receiver moves the session's date, and rebuildList then reads that
 * date and fills title and list from it. Texts that depend only on the language are set by
 * retranslate, at construction and at each language change.
 */
#include "History.h"

#include "BaseSession.h"
#include "BirthdayList.h"
#include "ControlColours.h"
#include "Languages.h"
#include "Pictures.h"
#include "SizeHinted.h"
#include "Uconstants.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace vantrel {

THistory1::THistory1(BaseSession& session, QWidget* parent)
    : BackgroundDialog(parent), m_session(session) {
    setObjectName(QStringLiteral("History1"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    CurrentCndDate1 = new QLabel(this);
    CurrentCndDate1->setObjectName(QStringLiteral("CurrentCndDate1"));
    CurrentCndDate1->setAlignment(Qt::AlignCenter);
    CurrentCndDate1->setMinimumSize(178, 24);
    QFont title = CurrentCndDate1->font();
    title.setBold(true);
    title.setPixelSize(16);
    CurrentCndDate1->setFont(title);
    btnRR1 = new QToolButton(this);
    btnRR1->setObjectName(QStringLiteral("btnRR1"));
    btnRR1->setFixedSize(22, 22);
    connect(btnRR1, &QToolButton::clicked, this, &THistory1::btnRR1Click);
    btnFF1 = new QToolButton(this);
    btnFF1->setObjectName(QStringLiteral("btnFF1"));
    btnFF1->setFixedSize(22, 22);
    connect(btnFF1, &QToolButton::clicked, this, &THistory1::btnFF1Click);

    BornLabel1 = new QLabel(this);
    BornLabel1->setObjectName(QStringLiteral("BornLabel1"));
    BornLabel1->setMinimumHeight(16);
    ListBox1 = new SizeHinted<QListWidget>(QSize(234, 200), this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setIconSize(QSize(16, 16));
    // Allowed because rebuildList gives each row the same size hint; the view then measures one
    // row instead of all.
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setMinimumSize(80, 25);
    BitBtn1->setDefault(true);
    // Accepting only hides the window, which is not set to delete itself, so the same object can
    // be shown again.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    // The window takes the size its texts need: the list at least as the day's few names want.
    auto* steps = new QHBoxLayout;
    steps->setSpacing(6);
    steps->addWidget(btnRR1);
    steps->addWidget(CurrentCndDate1, 1);
    steps->addWidget(btnFF1);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(8, 8, 8, 9);
    layout->setSpacing(0);
    layout->addLayout(steps);
    layout->addSpacing(6);
    layout->addWidget(BornLabel1);
    layout->addSpacing(2);
    layout->addWidget(ListBox1, 1);
    layout->addSpacing(10);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);

    // The date picture of the title, kept where a translator can see it.
    HistoryComboBox1 = new QComboBox(this);
    HistoryComboBox1->setObjectName(QStringLiteral("HistoryComboBox1"));
    HistoryComboBox1->addItem(QStringLiteral("d MMMM"));
    HistoryComboBox1->hide();

    // The labels and buttons have no text until the call below; later changes of language arrive
    // through the signal. Qt drops the connection when the window is destroyed.
    connect(&languageEvents(), &LanguageEvents::languageChanged, this, &THistory1::retranslate);
    retranslate();
    // At its size before it first shows: the owner paints the background for that size.
    adjustSize();
}

void THistory1::retranslate() {
    // The date title and the names are not touched here; they are made again by rebuildList at the
    // next showing or step.
    setWindowTitle(Txt(tx::ThisDayInHistory));
    BornLabel1->setText(Txt(tx::ThisDayWereBorn));
    // As the main window's day buttons: the first letter of the word for a day.
    const QString day = Txt(tx::Day).left(1);
    // Both buttons carry the same letter, so their tooltips are what names the direction.
    btnRR1->setText(day);
    btnFF1->setText(day);
    btnRR1->setToolTip(Txt(tx::PreviousDay));
    btnFF1->setToolTip(Txt(tx::NextDay));
}

void THistory1::rebuildList() {
    paintWithControlColours(ListBox1);
    const Date date = m_session.currentDate();
    CurrentCndDate1->setText(date.isValid() ? BirthdayTitle(date) : QString());
    // Clearing deletes the old items. It comes before the validity check, so an invalid date
    // leaves an empty title and an empty list, not the previous day's names.
    ListBox1->clear();
    if (!date.isValid())
        return;
    // Index 0 is the picture for male entries, 1 for the others. They are made at each rebuild for
    // the window's current pixel ratio and shared by all rows.
    const QIcon sexIcons[2] = {
        QIcon(QPixmap::fromImage(Pictures::sexImage(0, devicePixelRatioF()))),
        QIcon(QPixmap::fromImage(Pictures::sexImage(1, devicePixelRatioF())))};
    for (const BirthdayEntry& entry : BornOnThisDay(m_session.table(), date)) {
        // Giving the list as parent appends the item and passes its ownership on, so the rows keep
        // the order of BornOnThisDay.
        auto* item = new QListWidgetItem(sexIcons[entry.male ? 0 : 1], entry.text(), ListBox1);
        // The height equals the icon's; the width of 0 keeps a long name from widening the rows.
        item->setSizeHint(QSize(0, 16));
    }
}

void THistory1::btnFF1Click() {
    // The receiver must move the date before emit returns, which a direct connection does. With a
    // queued one the rebuild below would still read the old day.
    emit stepForwardRequested();
    rebuildList();
}

void THistory1::btnRR1Click() {
    emit stepBackRequested();
    rebuildList();
}

void THistory1::showEvent(QShowEvent* event) {
    rebuildList();
    BackgroundDialog::showEvent(event);
}

} // namespace vantrel
