/*
 * Fills a list with the bases found in the data folder and lets the user open, delete or create
 * one, or change the code page remembered for it. ProfileActions opens and closes bases, while the
 * session behind it holds the open table and its name. The list is rebuilt when the window is
 * shown, and its rows then serve as the known names for deletion and the new-name check. Switching
 * bases settles names and questions first, then calls clearBase(), and only then loads or creates
 * the next base.
 */
#include "frmBaseManager.h"

#include "BaseCodePages.h"
#include "BaseFolder.h"
#include "BaseNameText.h"
#include "BaseNames.h"
#include "BaseSession.h"
#include "CodePage.h"
#include "ControlColours.h"
#include "Favourites.h"
#include "Pictures.h"
#include "ProfileActions.h"
#include "ProfileTable.h"
#include "Uconstants.h"
#include "Uregistry.h"
#include "UserMessages.h"
#include "WindowPlacement.h"
#include "frmNewBase.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

// Both references are kept for the window's whole life, so the objects behind them must outlive
// it.
TfrmBaseManager1::TfrmBaseManager1(ProfileActions& actions, TfrmNewBase1& newBase, QWidget* parent)
    : BackgroundDialog(parent), m_actions(actions), m_newBase(newBase) {
    setObjectName(QStringLiteral("frmBaseManager1"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BasesListBox1 = new QListWidget(this);
    BasesListBox1->setObjectName(QStringLiteral("BasesListBox1"));
    BasesListBox1->setIconSize(QSize(16, 16));
    BasesListBox1->setSpacing(1);
    BasesListBox1->installEventFilter(this);
    btnNew = new QPushButton(this);
    btnNew->setObjectName(QStringLiteral("btnNew"));
    btnLoad = new QPushButton(this);
    btnLoad->setObjectName(QStringLiteral("btnLoad"));
    btnDelete = new QPushButton(this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnExit = new QPushButton(this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    connect(btnNew, &QPushButton::clicked, this, &TfrmBaseManager1::btnNewClick);
    connect(btnLoad, &QPushButton::clicked, this, &TfrmBaseManager1::btnLoadClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmBaseManager1::btnDeleteClick);
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(BasesListBox1, &QListWidget::itemDoubleClicked, this, &TfrmBaseManager1::btnLoadClick);
    // The code page of the base chosen in the list, which the user can change.
    lablCodePage = new QLabel(this);
    lablCodePage->setObjectName(QStringLiteral("lablCodePage"));
    cbCodePage = new QComboBox(this);
    cbCodePage->setObjectName(QStringLiteral("cbCodePage"));
    cbCodePage->addItems(CodePage::windowsCodePages());
    lablCodePage->setBuddy(cbCodePage);
    connect(BasesListBox1, &QListWidget::currentRowChanged, this,
            &TfrmBaseManager1::showSelectedCodePage);
    // Qt sends activated only for a choice by the user, not for setCurrentIndex(), so showing
    // another base's code page in showSelectedCodePage() does not count as a change to remember.
    connect(cbCodePage, &QComboBox::activated, this, &TfrmBaseManager1::cbCodePageChange);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnNew, btnLoad, btnDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnExit);
    auto* codePage = new QHBoxLayout;
    codePage->addWidget(lablCodePage);
    codePage->addWidget(cbCodePage, 1);
    auto* list = new QVBoxLayout;
    list->addWidget(BasesListBox1, 1);
    list->addLayout(codePage);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(list, 1);
    layout->addLayout(buttons);
    // Read by lines: the code page shares the last line with Exit, left of it.
    setTabOrder(btnDelete, cbCodePage);
    setTabOrder(cbCodePage, btnExit);
    ApplyTexts();
    resize(380, 260);
    KeepPlacement(*this);
}

void TfrmBaseManager1::ApplyTexts() {
    setWindowTitle(Txt(tx::DatabaseManager));
    btnNew->setText(Txt(tx::New));
    btnLoad->setText(Txt(tx::Load));
    btnDelete->setText(Txt(tx::Delete));
    btnExit->setText(Txt(tx::Exit));
    lablCodePage->setText(Txt(tx::CodePageOfBase));
}

// A current row is not enough: Qt can make a row current without selecting it, for instance when
// the list gets the focus. An empty result means no base is chosen, and the code page handlers
// rely on that.
QString TfrmBaseManager1::selectedName() const {
    const QListWidgetItem* item = BasesListBox1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void TfrmBaseManager1::showSelectedCodePage() {
    const QString name = selectedName();
    cbCodePage->setEnabled(!name.isEmpty());
    // With no base chosen the box keeps its last text but is disabled. A code page that is not
    // among the entries makes findText() return -1, which leaves the box blank.
    if (!name.isEmpty())
        cbCodePage->setCurrentIndex(cbCodePage->findText(BaseCodePageName(name)));
}

void TfrmBaseManager1::cbCodePageChange() {
    const QString name = selectedName();
    const QString codePage = cbCodePage->currentText();
    if (name.isEmpty() || codePage == BaseCodePageName(name))
        return;
    if (const Status s = RememberBaseCodePage(name, codePage); !s)
        askUser(this, QMessageBox::Warning, SettingsNotSavedText(s), Txt(tx::Error));
    // The open base is read again in its new code page.
    if (name.compare(CurrentBaseName(), Qt::CaseInsensitive) == 0) {
        m_actions.clearBase();
        m_actions.loadBase(name);
    }
}

QStringList TfrmBaseManager1::listedNames() const {
    QStringList names;
    for (int i = 0; i < BasesListBox1->count(); ++i)
        names << BasesListBox1->item(i)->text();
    return names;
}

// A settings failure is only reported: the session takes the new name anyway, so the current run
// goes on with it.
void TfrmBaseManager1::setBaseName(const QString& name) {
    if (Status s = WriteStringSetting(setting::sBaseName, name); !s)
        askUser(this, QMessageBox::Warning, SettingsNotSavedText(s), Txt(tx::Error));
    m_actions.link().session->setBaseName(name);
}

void TfrmBaseManager1::FormShow() {
    BasesListBox1->clear();
    const QIcon icon(QPixmap::fromImage(
        Pictures::toolIcon(Pictures::BaseListIcon, BasesListBox1->devicePixelRatioF())));
    const QStringList names = listBases(m_actions.link().dataFolder);
    for (const QString& name : names)
        new QListWidgetItem(icon, name, BasesListBox1);
    // The index is negative when the current base is not listed. Row -1 then means no current row,
    // and Load does nothing until a base is picked.
    const int current = indexOfBase(names, CurrentBaseName());
    BasesListBox1->setCurrentRow(current);
    if (current < 0)
        BasesListBox1->clearSelection();
    // Called directly because currentRowChanged comes only when the row changes: with no row
    // current, setting row -1 sends nothing, and the code page box could keep its state from the
    // last use.
    showSelectedCodePage();
}

void TfrmBaseManager1::showEvent(QShowEvent* event) {
    BackgroundDialog::showEvent(event);
    ApplyTexts(); // the language may have changed since the last use
    FormShow();
    paintWithControlColours(BasesListBox1);
    BasesListBox1->setFocus();
}

bool TfrmBaseManager1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == BasesListBox1 && event->type() == QEvent::FocusIn)
        paintWithControlColours(BasesListBox1);
    return BackgroundDialog::eventFilter(watched, event);
}

void TfrmBaseManager1::btnLoadClick() {
    QListWidgetItem* item = BasesListBox1->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString name = item->text();
    // The folder may hold files whose names the rules refuse. The check precedes clearBase(), so a
    // refusal leaves the open base untouched.
    if (const BaseNameCheck check = checkBaseFileName(name); !check.fits()) {
        askUser(this, QMessageBox::Warning, baseNameRuleText(check), Txt(tx::Warning));
        return;
    }
    // The name is stored only once its base opened: a base that cannot be opened leaves the
    // one open before (when there was one) and the manager stays for another choice.
    const QString oldName = CurrentBaseName();
    m_actions.clearBase();
    if (!m_actions.loadBase(name)) {
        // With "A" open and "B" failing to load, "A" is loaded again and the window stays. When
        // the failed base is the one that was open, a second try would only repeat the failure.
        if (oldName != name)
            m_actions.loadBase(oldName);
        return;
    }
    accept();
}

void TfrmBaseManager1::btnDeleteClick() {
    // The end of this method opens row 0, so one base must remain: of two rows one is left, of one
    // row none. An empty list passes this test and stops at the missing item below.
    if (BasesListBox1->count() == 1) {
        askUser(this, QMessageBox::Warning, userText(Phrase(msg::CannotDeleteLastBase)),
                Txt(tx::Warning));
        return;
    }
    QListWidgetItem* item = BasesListBox1->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString name = item->text();
    const QString question = Txt(tx::Delete) + u' ' + name + QStringLiteral(" ?");
    // A whole base goes: Enter must not be enough.
    if (askUser(this, QMessageBox::Question, question, Txt(tx::Deleting),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // The files go first: when the system refuses, the open base stays as it is.
    const Status deleted = deleteBaseFiles(m_actions.link().dataFolder, listedNames(), name,
                                           FavouritesFileNameOf(name, m_actions.link().dataFolder));
    if (!deleted.ok()) {
        const bool badName = deleted.kind<BaseError>() == BaseError::BadName;
        askUser(this, QMessageBox::Critical,
                badName ? baseNameRuleText(checkBaseFileName(name)) : userText(deleted),
                Txt(tx::Error));
        // Go on only when the base file itself is gone (its favourites file stayed).
        if (deleted.kind<BaseError>() != BaseError::FileError ||
            QFile::exists(m_actions.link().dataFolder + name))
            return;
    }
    if (const Status s = ForgetBaseCodePage(name); !s)
        askUser(this, QMessageBox::Warning, SettingsNotSavedText(s), Txt(tx::Error));
    m_actions.clearBase();
    // takeItem() removes the row and hands the item to the caller, so it has to be deleted here.
    // Whichever base was deleted, the first remaining row is opened next.
    delete BasesListBox1->takeItem(BasesListBox1->row(item));
    BasesListBox1->setCurrentRow(0);
    m_actions.loadBase(BasesListBox1->item(0)->text());
}

void TfrmBaseManager1::btnNewClick() {
    if (m_newBase.exec() != QDialog::Accepted)
        return;
    const QString oldName = CurrentBaseName();
    const QString typed = m_newBase.typedName();
    // The name is compared with the rows of the list. Each refusal below returns before
    // clearBase(), so a rejected name leaves the open base as it is.
    const Status check = checkNewBaseName(listedNames(), typed);
    if (check.kind<BaseError>() == BaseError::NameExists) {
        askUser(this, QMessageBox::Warning, Txt(tx::SuchNameExists), Txt(tx::Warning));
        return;
    }
    if (check.kind<BaseError>() == BaseError::BadName) {
        askUser(this, QMessageBox::Warning, baseNameRuleText(checkBaseName(typed)),
                Txt(tx::Warning));
        return;
    }
    if (!check.ok()) {
        askUser(this, QMessageBox::Warning, userText(check), Txt(tx::Warning));
        return;
    }
    const QString fileName = baseFileNameOf(typed);
    m_actions.clearBase();
    // Has to come before addProfile(), because the first profile is saved under the name set here.
    setBaseName(fileName);
    // The new base exists once its first profile is saved; the favourites file follows it.
    m_actions.addProfile();
    const QString favourites = m_actions.link().dataFolder + FavouritesFileNameOf(fileName);
    // An empty table means that no first profile was added. It is tested first, so && skips
    // createEmpty() and no favourites file is left behind for a base that does not exist.
    if (!m_actions.link().session->table().isEmpty() && Favourites::createEmpty(favourites).ok()) {
        const QIcon icon(QPixmap::fromImage(
            Pictures::toolIcon(Pictures::BaseListIcon, BasesListBox1->devicePixelRatioF())));
        new QListWidgetItem(icon, fileName, BasesListBox1);
        // A new base is written in sCodePage (clearBase set it) and read in it from now on.
        if (const Status s =
                RememberBaseCodePage(fileName, m_actions.link().session->table().codePage().name());
            !s)
            askUser(this, QMessageBox::Warning, SettingsNotSavedText(s), Txt(tx::Error));
    } else {
        if (!m_actions.link().session->table().isEmpty()) {
            // The base was saved but its favourites file could not be made: take it back.
            QFile::remove(m_actions.basePath());
            askUser(this, QMessageBox::Critical,
                    userText(Phrase(msg::CannotCreatePath, {favourites})), Txt(tx::Error));
        }
        // basePath() takes no name and follows the current base, so the removal above has to be
        // done before the old base is loaded. If no profile was added, the old base returns
        // without a message.
        m_actions.clearBase();
        m_actions.loadBase(oldName);
    }
    // Both outcomes meet here: the session gets the name now current, whether the new base was
    // made or the old one reloaded, and the window closes.
    m_actions.link().session->setBaseName(CurrentBaseName());
    accept();
}

} // namespace vantrel
