// The operations of TICQClient: status, contacts, messages and directory requests.
#include "TICQClient.h"

#include "IcqMessages.h"
#include "IcqMeta.h"
#include "SnacNumbers.h"

#include <QRandomGenerator>

namespace vantrel::icq {

// The word passed in completes the warning, so "search" gives "Not connected: cannot search."
// Callers return as soon as this is false, before anything is sent or recorded.
bool TICQClient::requireOnline(const char* what) {
    if (m_phase == Phase::Online)
        return true;
    emit OnError(ERR_WARNING, QStringLiteral("Not connected: cannot %1.").arg(QLatin1String(what)));
    return false;
}

// The status is kept in any phase, but it is sent from here only when online; offline the call
// just changes m_status.
void TICQClient::SetStatus(quint32 status) {
    m_status = status;
    if (m_phase == Phase::Online)
        sendStatus();
}

// Numbers the request and returns that number, so the caller can file what it expects under it in
// m_pendingMeta. The counter is raised before use and is 16 bits wide: after 7 the next request
// carries 8, and after 65535 it carries 0.
quint16 TICQClient::sendMeta(quint16 subtype, const QByteArray& data) {
    const quint16 sequence = ++m_metaSequence;
    sendSnac(FAM_DIRECTORY, DIR_REQUEST, buildMetaSubRequest(m_uin, sequence, subtype, data));
    return sequence;
}

void TICQClient::SearchWhitePages(const QString& firstName, const QString& lastName,
                                  const QString& nickName, const QString& email, quint16 minAge,
                                  quint16 maxAge, quint8 gender, const QString& language,
                                  const QString& city, const QString& country,
                                  const QString& company, const QString& department,
                                  const QString& position, const QString& occupation,
                                  const QString& organization, const QString& organizationKeywords,
                                  const QString& past, const QString& pastKeywords,
                                  const QString& keyword, bool onlineOnly) {
    if (!requireOnline("search"))
        return;
    WhitePagesQuery q;
    q.firstName = firstName;
    q.lastName = lastName;
    q.nickName = nickName;
    q.email = email;
    q.minAge = minAge;
    q.maxAge = maxAge;
    q.gender = gender;
    q.language = language;
    q.city = city;
    q.country = country;
    q.company = company;
    q.department = department;
    q.position = position;
    q.occupation = occupation;
    q.organisation = organization;
    q.organisationKeywords = organizationKeywords;
    q.past = past;
    q.pastKeywords = pastKeywords;
    q.keywords = keyword;
    q.onlineOnly = onlineOnly;
    const quint16 sequence = sendMeta(META_REQ_WHITE_PAGES, whitePagesData(q));
    // No single UIN is asked for here, so the entry holds 0 where SearchByUIN stores the number it
    // looks up.
    m_pendingMeta.insert(sequence, PendingMeta{MetaKind::Search, 0, std::nullopt, false});
}

void TICQClient::SearchByUIN(quint32 uin) {
    if (!requireOnline("search"))
        return;
    const quint16 sequence = sendMeta(META_REQ_SEARCH_UIN, searchUinData(uin));
    m_pendingMeta.insert(sequence, PendingMeta{MetaKind::Search, uin, std::nullopt, false});
}

void TICQClient::RequestInfo(quint32 uin) {
    // The phase is tested first: offline, even a UIN of 0 raises the warning, while online a 0 is
    // dropped silently.
    if (!requireOnline("request user information") || uin == 0)
        return;
    ByteWriter w;
    w.u32le(uin);
    const quint16 sequence = sendMeta(META_REQ_FULL_INFO, w.data());
    m_pendingMeta.insert(sequence, PendingMeta{MetaKind::FullInfo, uin, std::nullopt, false});
}

void TICQClient::RequestInfoShort(quint32 uin) {
    if (!requireOnline("request user information") || uin == 0)
        return;
    ByteWriter w;
    w.u32le(uin);
    const quint16 sequence = sendMeta(META_REQ_SHORT_INFO, w.data());
    m_pendingMeta.insert(sequence, PendingMeta{MetaKind::ShortInfo, uin, std::nullopt, false});
}

// True means the list has changed, not that the server knows: offline the contact is only stored.
// UINs are kept as decimal text, and 0 or a number already in the list gives false with nothing
// sent.
bool TICQClient::AddContact(quint32 uin) {
    if (uin == 0)
        return false;
    const QString text = QString::number(uin);
    if (m_contacts.contains(text))
        return false;
    m_contacts.append(text);
    if (m_phase == Phase::Online)
        sendSnac(FAM_BUDDY, BUDDY_ADD, buildUinList({text}));
    return true;
}

void TICQClient::RemoveContact(quint32 uin) {
    const QString text = QString::number(uin);
    // removeAll returns how many entries went, so a UIN that was not in the list sends nothing. It
    // runs before the phase test and therefore also takes effect offline.
    if (m_contacts.removeAll(text) > 0 && m_phase == Phase::Online)
        sendSnac(FAM_BUDDY, BUDDY_REMOVE, buildUinList({text}));
}

void TICQClient::RequestContactList() {
    if (!requireOnline("load the contact list"))
        return;
    sendSnac(FAM_SERVER_LIST, LIST_REQUEST, {});
}

void TICQClient::refuseMessage(quint32 uin, quint32 id, const QString& reason) {
    // A handler of OnError can run inside the emit and change m_generation; the saved value
    // reveals that, and OnMessageFailed is then held back.
    const quint32 generation = m_generation;
    emit OnError(ERR_WARNING, reason);
    if (generation == m_generation)
        emit OnMessageFailed(uin, id, reason);
}

// Checks what can be checked before sending; a refused message is reported at once.
bool TICQClient::messageCanBeSent(quint32 uin, const QString& text) {
    // Only the first failing test gives the reason. The limit counts encoded bytes, not
    // characters, and exactly kMaxMessageBytes still passes.
    QString reason;
    if (m_phase != Phase::Online)
        reason = QStringLiteral("Not connected: cannot send a message.");
    else if (uin == 0)
        reason = QStringLiteral("A message needs a recipient's UIN.");
    else if (encodeText(text).size() > kMaxMessageBytes)
        reason = QStringLiteral("The message is too long to send (at most %1 bytes).")
                     .arg(kMaxMessageBytes);
    if (reason.isEmpty())
        return true;
    // No message id has been taken yet, so the failure carries id 0, the value both send methods
    // return on refusal.
    refuseMessage(uin, 0, reason);
    return false;
}

// Leaves two records behind: m_pendingMessages leads from the returned id to recipient and text,
// and m_messageBySnac leads from the number of the SNAC back to that id.
quint32 TICQClient::SendMessageAdvanced(quint32 uin, const QString& text) {
    if (!messageCanBeSent(uin, text))
        return 0;
    const quint32 id = ++m_messageId;
    const QByteArray cookie = makeCookie(id, QRandomGenerator::global()->generate());
    // m_channel2Sequence counts down: this packet gets the current value, the next one gets one
    // less.
    const quint32 snacId = sendSnac(FAM_MESSAGING, MSG_SEND,
                                    buildChannel2Message(cookie, uin, text, m_channel2Sequence--));
    m_pendingMessages.insert(id, {uin, text, true});
    m_messageBySnac.insert(snacId, id);
    return id;
}

quint32 TICQClient::SendMessage(quint32 uin, const QString& text) {
    if (!messageCanBeSent(uin, text))
        return 0;
    const quint32 id = ++m_messageId;
    const QByteArray cookie = makeCookie(id, QRandomGenerator::global()->generate());
    const quint32 snacId =
        sendSnac(FAM_MESSAGING, MSG_SEND, buildChannel1Message(cookie, uin, text, m_codePage));
    m_pendingMessages.insert(id, {uin, text, false});
    m_messageBySnac.insert(snacId, id);
    return id;
}

} // namespace vantrel::icq
