#include "UserDetailsWindows.h"

#include "CurrentSettings.h"
#include "Gradfill.h"
#include "IcqFiles.h"
#include "TICQClient.h"
#include "frmICQ_UserDetails1.h"
#include "frmICQ_YouWereAdded1.h"

#include <QWidget>

#include <utility>

namespace vantrel::icq {

UserDetailsWindows::UserDetailsWindows(UserDetailsHost host, QWidget* owner)
    : QObject(owner), m_host(std::move(host)), m_owner(owner) {
    if (!m_host.client)
        return;
    m_cache = new UserInfoCache(*m_host.client, this);
    connect(m_cache, &UserInfoCache::replyStored, this, [this](quint32 uin, quint8 part) {
        if (TfrmICQ_UserDetails1* w = windowOf(uin))
            w->replyArrived(part);
    });
    connect(m_cache, &UserInfoCache::infoComplete, this, [this](quint32 uin) {
        if (TfrmICQ_UserDetails1* w = windowOf(uin))
            w->repliesComplete();
    });
    connect(m_cache, &UserInfoCache::infoNotFound, this, [this](quint32 uin) {
        if (TfrmICQ_UserDetails1* w = windowOf(uin))
            w->userNotFound();
    });
    connect(m_host.client, &TICQClient::OnAddedYou, this, &UserDetailsWindows::ICQClient1AddedYou);
}

// The list is emptied first, so the destroyed handlers that run during the deletes do not change
// the list being walked.
UserDetailsWindows::~UserDetailsWindows() {
    // The windows ask through the cache, which goes with this object.
    const QList<QPointer<TfrmICQ_UserDetails1>> windows = std::exchange(m_windows, {});
    for (const QPointer<TfrmICQ_UserDetails1>& w : windows)
        delete w.data();
}

// The number becomes decimal text, 12345 giving "12345", because windows are compared by their UIN
// text.
TfrmICQ_UserDetails1* UserDetailsWindows::windowOf(quint32 uin) const {
    return find(QString::number(uin));
}

TfrmICQ_UserDetails1* UserDetailsWindows::find(const QString& uinText) const {
    for (const QPointer<TfrmICQ_UserDetails1>& w : m_windows)
        if (w && w->uin() == uinText)
            return w;
    return nullptr;
}

QList<TfrmICQ_UserDetails1*> UserDetailsWindows::OpenDetailsList() const {
    QList<TfrmICQ_UserDetails1*> out;
    for (const QPointer<TfrmICQ_UserDetails1>& w : m_windows)
        if (w)
            out << w;
    return out;
}

TfrmICQ_UserDetails1* UserDetailsWindows::OpenUserDetails(const QString& uinText,
                                                          bool authorization) {
    if (TfrmICQ_UserDetails1* open = find(uinText)) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    // Only UINs of digits name windows and files.
    if (!m_cache || !uinFromText(uinText))
        return nullptr;
    auto* window = new TfrmICQ_UserDetails1(uinText, authorization, m_host, *m_cache, m_owner);
    m_windows << window;
    connect(window, &TfrmICQ_UserDetails1::scoreStored, this, &UserDetailsWindows::scoreStored);
    connect(window, &TfrmICQ_UserDetails1::contactAdditionRequested, this,
            &UserDetailsWindows::contactAdditionRequested);
    connect(window, &QObject::destroyed, this, [this, window] {
        m_windows.removeIf(
            [window](const QPointer<TfrmICQ_UserDetails1>& w) { return !w || w.data() == window; });
    });
    window->show();
    window->btnUpdateClick();
    return window;
}

TfrmICQ_UserDetails1* UserDetailsWindows::emptyWindow() {
    if (!m_cache)
        return nullptr;
    // The empty text gives UIN number 0, so this window asks the cache for nothing and has nothing
    // to forget when it closes.
    auto* window = new TfrmICQ_UserDetails1(QString(), false, m_host, *m_cache, m_owner);
    window->show();
    return window;
}

void UserDetailsWindows::ICQClient1AddedYou(quint32 uin) {
    auto* notice = new TfrmICQ_YouWereAdded1(QString::number(uin), m_owner);
    connect(notice, &TfrmICQ_YouWereAdded1::detailsRequested, this,
            [this](const QString& u) { OpenUserDetails(u, false); });
    // The gradient of the window backgrounds, in columns with the colours swapped.
    const CurrentSettings& s = currentSettings();
    const qreal ratio = notice->devicePixelRatioF();
    QImage background(notice->size() * ratio, QImage::Format_RGB32);
    background.setDevicePixelRatio(ratio);
    GradientFill(background, uint32_t(s.cBIOBK1), uint32_t(s.cBIOBK2), false, true, false);
    notice->setBackground(background);
    // Modal over the program without a nested event loop, so replies keep arriving.
    notice->show();
}

} // namespace vantrel::icq
