#include "History.h"

#include "BaseSession.h"
#include "BirthdayList.h"
#include "ControlColours.h"
#include "Languages.h"
#include "Pictures.h"
#include "Uconstants.h"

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
    setFixedSize(250, 300);

    CurrentCndDate1 = new QLabel(this);
    CurrentCndDate1->setObjectName(QStringLiteral("CurrentCndDate1"));
    CurrentCndDate1->setGeometry(36, 8, 178, 24);
    CurrentCndDate1->setAlignment(Qt::AlignCenter);
    QFont title = CurrentCndDate1->font();
    title.setBold(true);
    title.setPixelSize(16);
    CurrentCndDate1->setFont(title);
    btnRR1 = new QToolButton(this);
    btnRR1->setObjectName(QStringLiteral("btnRR1"));
    btnRR1->setGeometry(8, 9, 22, 22);
    connect(btnRR1, &QToolButton::clicked, this, &THistory1::btnRR1Click);
    btnFF1 = new QToolButton(this);
    btnFF1->setObjectName(QStringLiteral("btnFF1"));
    btnFF1->setGeometry(220, 9, 22, 22);
    connect(btnFF1, &QToolButton::clicked, this, &THistory1::btnFF1Click);

    BornLabel1 = new QLabel(this);
    BornLabel1->setObjectName(QStringLiteral("BornLabel1"));
    BornLabel1->setGeometry(8, 38, 234, 16);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 56, 234, 200);
    ListBox1->setIconSize(QSize(16, 16));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(85, 266, 80, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    // The date picture of the title, kept where a translator can see it.
    HistoryComboBox1 = new QComboBox(this);
    HistoryComboBox1->setObjectName(QStringLiteral("HistoryComboBox1"));
    HistoryComboBox1->addItem(QStringLiteral("d MMMM"));
    HistoryComboBox1->hide();

    connect(&languageEvents(), &LanguageEvents::languageChanged, this, &THistory1::retranslate);
    retranslate();
}

void THistory1::retranslate() {
    setWindowTitle(Txt(tx::ThisDayInHistory));
    BornLabel1->setText(Txt(tx::ThisDayWereBorn));
    // As the main window's day buttons: the first letter of the word for a day.
    const QString day = Txt(tx::Day).left(1);
    btnRR1->setText(day);
    btnFF1->setText(day);
    btnRR1->setToolTip(Txt(tx::PreviousDay));
    btnFF1->setToolTip(Txt(tx::NextDay));
}

void THistory1::rebuildList() {
    paintWithControlColours(ListBox1);
    const Date date = m_session.currentDate();
    CurrentCndDate1->setText(date.isValid() ? BirthdayTitle(date) : QString());
    ListBox1->clear();
    if (!date.isValid())
        return;
    const QIcon sexIcons[2] = {
        QIcon(QPixmap::fromImage(Pictures::sexImage(0, devicePixelRatioF()))),
        QIcon(QPixmap::fromImage(Pictures::sexImage(1, devicePixelRatioF())))};
    for (const BirthdayEntry& entry : BornOnThisDay(m_session.table(), date)) {
        auto* item = new QListWidgetItem(sexIcons[entry.male ? 0 : 1], entry.text(), ListBox1);
        item->setSizeHint(QSize(0, 16));
    }
}

void THistory1::btnFF1Click() {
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
