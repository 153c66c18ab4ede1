// Profiles and bases from the main window: add, edit and delete profiles, the Search window and
// the Database Manager.
#include "MainForm.h"

#include "AddProfile.h"
#include "CurrentSettings.h"
#include "Gradfill.h"
#include "RunBase.h"
#include "SearchForm.h"
#include "Splash.h"
#include "Uregistry.h"
#include "frmBaseManager.h"
#include "frmNewBase.h"

namespace vantrel {

namespace {} // namespace

// Takes a size in logical pixels and returns a background in the two base colours now in force. At
// ratio 2 a size of 360 by 160 gives 720 by 320 pixels. Callers ask again at each opening, so
// changed colours or sizes are picked up.
QImage TMainForm1::dialogGradient(QSize size) const {
    const CurrentSettings& s = currentSettings();
    const qreal ratio = devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    GradientFill(image, uint32_t(s.cBIOBK1), uint32_t(s.cBIOBK2), false, false, true);
    return image;
}

// The order matters: the search and new-base windows must exist before the link and the manager
// receive them, and the profile actions before the manager, which is built on a reference to them.
void TMainForm1::buildProfileWindows() {
    SearchForm1 = new TSearchForm1(this);
    frmNewBase1 = new TfrmNewBase1(this);

    MainWindowLink link;
    link.window = this;
    link.session = &m_session;
    link.searchForm = SearchForm1;
    // A function rather than a stored path, so the folder is looked up at each call.
    link.dataFolder = [] { return BasesFolder(); };
    // Everything that shows the selected profile follows its selection by the session.
    link.chooseBase = [this] {
        // The manager runs modally, so the next line is reached only after it closes and reports
        // whether a base is open by then.
        Database1Click();
        return m_profileActions->isOpen();
    };
    link.dialogBackground = [this] { return dialogGradient(QSize(360, 160)); };
    // The link is moved from here and must not be used below.
    m_profileActions = std::make_unique<ProfileActions>(std::move(link));
    connect(m_profileActions.get(), &ProfileActions::closeRequested, this, [this] {
        m_fadeOnClose = false; // nothing has been drawn yet
        close();
    });
    // The splash is hidden first so that it does not cover the question; it may no longer exist,
    // hence the test.
    connect(m_profileActions.get(), &ProfileActions::aboutToAsk, this, [this] {
        if (m_splash)
            m_splash->hide();
    });
    frmBaseManager1 = new TfrmBaseManager1(*m_profileActions, *frmNewBase1, this);

    TSearchForm1::Host host;
    host.session = &m_session;
    host.favouritesPath = [] { return BasesFolder() + FavouritesFileName(BasesFolder()); };
    SearchForm1->setHost(std::move(host));
}

void TMainForm1::Add1Click() {
    HideDescriptionViewer();
    m_profileActions->addProfile();
}

void TMainForm1::btnEditProfile1Click() {
    HideDescriptionViewer();
    m_profileActions->editProfile();
}

void TMainForm1::Del1Click() {
    HideDescriptionViewer();
    m_profileActions->deleteProfile();
}

void TMainForm1::SearchforProfile1Click() {
    preparedSearchForm().exec();
}

TSearchForm1& TMainForm1::preparedSearchForm() {
    SearchForm1->setBackground(dialogGradient(SearchForm1->size()));
    return *SearchForm1;
}

// The new-base window is painted too, because the manager holds a reference to it.
void TMainForm1::Database1Click() {
    preparedNewBase();
    preparedDatabaseManager().exec();
}

TAddProfile1* TMainForm1::newProfileDialog() {
    auto* dialog = new TAddProfile1(m_session.table(), this);
    // Closing the dialog deletes it, so it has to be on the heap and the caller must not use the
    // pointer after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setBackground(dialogGradient(QSize(360, 160)));
    const Profile& p = m_session.profile();
    dialog->prepareForEditing(p.birth(), p.name, p.male);
    return dialog;
}

TfrmBaseManager1& TMainForm1::preparedDatabaseManager() {
    frmBaseManager1->setBackground(dialogGradient(frmBaseManager1->size()));
    return *frmBaseManager1;
}

TfrmNewBase1& TMainForm1::preparedNewBase() {
    frmNewBase1->setBackground(dialogGradient(frmNewBase1->size()));
    return *frmNewBase1;
}

} // namespace vantrel
