// The windows the main window opens: their construction, the gradient behind them, and the
// profile windows (add, edit and delete profiles, the Search window and the Database Manager).
#include "SecondaryWindows.h"

#include "AddProfile.h"
#include "BaseSession.h"
#include "CurrentSettings.h"
#include "Gradfill.h"
#include "ProfileActions.h"
#include "RunBase.h"
#include "SearchForm.h"
#include "frmBaseManager.h"
#include "frmNewBase.h"

#include <QWidget>

namespace vantrel {

// The constructor makes the search window and the New Base dialog first, because ProfileActions
// takes a pointer to one and the Database Manager a reference to the other. The commands that add,
// edit or delete a profile ask for the description page to close and then hand over to
// ProfileActions. The prepared windows are kept between openings and get a new gradient at each
// one.
SecondaryWindows::SecondaryWindows(BaseSession& session, QWidget& mainWindow)
    : QObject(&mainWindow), m_session(session), m_window(mainWindow) {
    SearchForm1 = new TSearchForm1(&m_window);
    frmNewBase1 = new TfrmNewBase1(&m_window);

    // The folder of the bases is the run's (a base named at start, or the data folder).
    const QString folder = BasesFolder();
    MainWindowLink link;
    link.window = &m_window;
    link.session = &m_session;
    link.searchForm = SearchForm1;
    link.dataFolder = folder;
    // ProfileActions reaches chooseAnotherBase() and profileDialogBackground() through this
    // pointer; the base is private, so only code of this class can make the conversion.
    link.host = this;
    m_profileActions = std::make_unique<ProfileActions>(std::move(link));
    // Must follow m_profileActions, which is dereferenced here.
    frmBaseManager1 = new TfrmBaseManager1(*m_profileActions, *frmNewBase1, &m_window);

    TSearchForm1::Host host;
    host.session = &m_session;
    host.dataFolder = folder;
    SearchForm1->setHost(std::move(host));
}

SecondaryWindows::~SecondaryWindows() = default;

QImage SecondaryWindows::dialogGradient(QSize size) const {
    // Read at each call, so changed colours show at the next opening.
    const CurrentSettings& s = currentSettings();
    const qreal ratio = m_window.devicePixelRatioF();
    // Real pixels, not logical ones: at a ratio of 1.5, a 360 by 160 dialog gets 540 by 240
    // pixels, and the ratio set below makes them cover 360 by 160 again.
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    GradientFill(image, uint32_t(s.cBIOBK1), uint32_t(s.cBIOBK2), false, false, true);
    return image;
}

void SecondaryWindows::Add1Click() {
    emit readingsToClose();
    m_profileActions->addProfile();
}

void SecondaryWindows::btnEditProfile1Click() {
    emit readingsToClose();
    m_profileActions->editProfile();
}

void SecondaryWindows::Del1Click() {
    emit readingsToClose();
    m_profileActions->deleteProfile();
}

void SecondaryWindows::SearchforProfile1Click() {
    // Blocks until the window closes; the report dialog relies on this when it reads the
    // favourites right afterwards.
    preparedSearchForm().exec();
}

TSearchForm1& SecondaryWindows::preparedSearchForm() {
    SearchForm1->setBackground(dialogGradient(SearchForm1->size()));
    return *SearchForm1;
}

void SecondaryWindows::Database1Click() {
    // Painted before the manager blocks in exec(), since the manager holds this dialog.
    preparedNewBase();
    preparedDatabaseManager().exec();
}

// Everything that shows the selected profile follows its selection by the session.
void SecondaryWindows::chooseAnotherBase() {
    Database1Click();
}

QImage SecondaryWindows::profileDialogBackground() const {
    return dialogGradient(QSize(360, 160));
}

TAddProfile1* SecondaryWindows::newProfileDialog() {
    auto* dialog = new TAddProfile1(m_session.table(), &m_window);
    // The dialog deletes itself on closing, so a caller must neither delete it afterwards nor keep
    // the pointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setBackground(dialogGradient(QSize(360, 160)));
    const Profile& p = m_session.profile();
    dialog->prepareForEditing(p.birth(), p.name, p.male);
    return dialog;
}

TfrmBaseManager1& SecondaryWindows::preparedDatabaseManager() {
    frmBaseManager1->setBackground(dialogGradient(frmBaseManager1->size()));
    return *frmBaseManager1;
}

TfrmNewBase1& SecondaryWindows::preparedNewBase() {
    frmNewBase1->setBackground(dialogGradient(frmNewBase1->size()));
    return *frmNewBase1;
}

} // namespace vantrel
