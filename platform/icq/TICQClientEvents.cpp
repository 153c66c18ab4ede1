// The receiving side of TICQClient: SNACs from the server turned into events.
#include "TICQClient.h"

#include "IcqLogin.h"
#include "IcqMessages.h"
#include "IcqMeta.h"
#include "SnacNumbers.h"

#include <utility>

namespace vantrel::icq {

void TICQClient::handleSnac(const Snac& snac) {
    const quint16 family = snac.header.family;
    if (family == FAM_AUTH) {
        handleAuthSnac(snac);
        return;
    }
    if (m_phase == Phase::Authorizing)
        return; // nothing else belongs to the authorization server
    if (family == FAM_SERVICE) {
        handleServiceSnac(snac);
        return;
    }
    if (m_phase != Phase::Online)
        return;
    switch (family) {
    case FAM_BUDDY:
        handleBuddySnac(snac);
        return;
    case FAM_MESSAGING:
        handleMessageSnac(snac);
        return;
    case FAM_SERVER_LIST:
        handleServerListSnac(snac);
        return;
    case FAM_DIRECTORY:
        handleDirectorySnac(snac);
        return;
    default:
        return;
    }
}

void TICQClient::handleAuthSnac(const Snac& snac) {
    if (m_phase != Phase::Authorizing)
        return;
    const quint16 sub = snac.header.subtype;
    if (sub == AUTH_KEY) {
        const auto key = parseMd5Key(snac.body);
        if (!key) {
            fail(ERR_PROTOCOL, QStringLiteral("The login server sent an unreadable key."));
            return;
        }
        QByteArray password = m_password.bytes();
        sendSnac(FAM_AUTH, AUTH_LOGIN, buildMd5Login(m_uin, *key, password));
        SecretText::wipe(password);
    } else if (sub == AUTH_REPLY) {
        handleAuthReply(snac.body);
    } else if (sub == AUTH_ERROR) {
        fail(ERR_LOGIN, QStringLiteral("The login server refused the login request."));
    }
}

void TICQClient::handleBuddySnac(const Snac& snac) {
    const quint16 sub = snac.header.subtype;
    if (sub == BUDDY_ONLINE) {
        const auto online = parseUserOnline(snac.body);
        if (!online) {
            emit OnError(ERR_PROTOCOL,
                         QStringLiteral("Unreadable contact status from the server."));
            return;
        }
        const quint32 generation = m_generation;
        emit OnStatusChange(online->uin, online->status);
        if (generation == m_generation)
            emit OnOnlineInfo(online->uin, online->internalIp, online->externalIp, online->port,
                              online->protocolVersion);
    } else if (sub == BUDDY_OFFLINE) {
        if (const auto uin = parseUserOffline(snac.body))
            emit OnUserOffline(*uin);
    }
}

void TICQClient::handleServerListSnac(const Snac& snac) {
    const quint16 sub = snac.header.subtype;
    if (sub == LIST_REPLY) {
        const auto list = parseServerList(snac.body);
        if (!list) {
            emit OnError(ERR_PROTOCOL, QStringLiteral("Unreadable contact list from the server."));
            return;
        }
        emit OnServerListRecv(*list);
    } else if (sub == LIST_UNCHANGED) {
        emit OnServerListRecv({}); // the stored list is unchanged and empty for us
    } else if (sub == LIST_ADDED_YOU) {
        if (const auto uin = parseAddedYou(snac.body))
            emit OnAddedYou(*uin);
    }
}

void TICQClient::handleDirectorySnac(const Snac& snac) {
    const quint16 sub = snac.header.subtype;
    if (sub == DIR_REPLY) {
        const auto reply = parseMetaReply(snac.body);
        if (!reply) {
            emit OnError(ERR_PROTOCOL,
                         QStringLiteral("Unreadable directory reply from the server."));
            return;
        }
        handleMetaReply(*reply);
    } else if (sub == DIR_ERROR) {
        emit OnError(ERR_WARNING,
                     QStringLiteral("The ICQ directory could not answer the request."));
    }
}

void TICQClient::handleMessageSnac(const Snac& snac) {
    const quint16 sub = snac.header.subtype;
    if (sub == MSG_RECEIVE) {
        const auto message = parseIncomingMessage(snac.body, m_codePage);
        if (!message) {
            emit OnError(ERR_PROTOCOL,
                         QStringLiteral("An unreadable message arrived and was skipped."));
            return;
        }
        handleIncomingMessage(*message);
    } else if (sub == MSG_CLIENT_ACK) {
        const auto ack = parseClientAck(snac.body);
        if (!ack)
            return;
        const quint32 id = cookieId(ack->cookie);
        const auto it = m_pendingMessages.constFind(id);
        if (it == m_pendingMessages.cend() || it->uin != ack->uin)
            return;
        m_pendingMessages.erase(it);
        emit OnAdvancedMsgAck(ack->uin, id, ack->acceptType, ack->acceptMessage);
    } else if (sub == MSG_SERVER_ACK) {
        // The server took the message; for a plain message that is its acknowledgement,
        // a channel 2 message waits for the recipient's own.
        const auto ack = parseServerAck(snac.body);
        if (!ack)
            return;
        const quint32 id = cookieId(ack->cookie);
        const auto it = m_pendingMessages.constFind(id);
        if (it == m_pendingMessages.cend() || it->channel2 || it->uin != ack->uin)
            return;
        m_pendingMessages.erase(it);
        emit OnAdvancedMsgAck(ack->uin, id, ACC_NORMAL, QString());
    } else if (sub == MSG_ERROR) {
        const quint32 id = m_messageBySnac.take(snac.header.requestId);
        const auto it = m_pendingMessages.find(id);
        if (it == m_pendingMessages.end())
            return;
        ByteReader r(snac.body);
        const quint16 code = r.u16();
        if (it->channel2 && code == kMessageErrorOffline) {
            // The recipient is offline: send it again as a plain message for the server to
            // keep, as the 8-bit bytes that will be stored; its acknowledgement completes the
            // message. What the server cannot keep whole is refused here, never cut.
            const quint32 uin = it->uin;
            const QByteArray kept = encode8Bit(it->text, m_codePage);
            QString refused;
            if (kept.size() > kMaxOfflineMessageBytes)
                refused = QStringLiteral("%1 is offline, and offline messages are limited to %2 "
                                         "bytes (this one takes %3); the message was not sent.")
                              .arg(uin)
                              .arg(kMaxOfflineMessageBytes)
                              .arg(kept.size());
            else if (kept.contains('\0'))
                refused = QStringLiteral("%1 is offline, and an offline message cannot hold a "
                                         "zero character; the message was not sent.")
                              .arg(uin);
            if (!refused.isEmpty()) {
                m_pendingMessages.erase(it);
                refuseMessage(uin, id, refused);
                return;
            }
            it->channel2 = false;
            const quint32 snacId = sendSnac(
                FAM_MESSAGING, MSG_SEND,
                buildChannel1Message(makeCookie(id, id ^ 0x5A5A5A5A), uin, it->text, m_codePage));
            m_messageBySnac.insert(snacId, id);
            return;
        }
        const quint32 uin = it->uin;
        m_pendingMessages.erase(it);
        refuseMessage(uin, id,
                      QStringLiteral("The message to %1 could not be delivered.").arg(uin));
    }
}

quint8 TICQClient::acceptTypeForOwnStatus() const {
    // Only the low 16 bits hold the state; flags in the upper half must not keep an away status
    // from being recognised.
    switch (m_status & 0xFFFF) {
    case S_AWAY:
        return ACC_AWAY;
    case S_NA:
        return ACC_NA;
    case S_OCCUPIED:
        return ACC_NO_OCCUPIED;
    case S_DND:
        return ACC_NO_DND;
    // Online and any state not listed accept messages normally.
    default:
        return ACC_NORMAL;
    }
}

// Channel 2 messages are acknowledged by us, with an answer that depends on our own status; the
// other channels go straight to the event.
void TICQClient::handleIncomingMessage(const IncomingMessage& message) {
    if (message.channel == 2) {
        // Acknowledgements are given to requests that carry an extension block; anything else on
        // this channel is neither answered nor shown.
        if (!message.isRequest || message.extension.isEmpty())
            return;
        const quint8 accept = acceptTypeForOwnStatus();
        // Sent before the kind is looked at, so the sender gets an answer even for kinds that
        // raise no event here. It also precedes the event, whose handler might disconnect.
        sendSnac(FAM_MESSAGING, MSG_CLIENT_ACK, buildChannel2Ack(message, accept));
        // Away and not available only change the answer, and the message is still shown. Occupied
        // and do not disturb hold it back.
        if (accept == ACC_NO_OCCUPIED || accept == ACC_NO_DND)
            return; // refused: the sender is told it was not delivered
    }
    if (message.kind == MTYPE_ADDED) {
        emit OnAddedYou(message.uin);
        return;
    }
    if (message.kind != MTYPE_PLAIN)
        return;
    emit OnMessageRecv(m_plainText ? rtfToPlainText(message.text) : message.text, message.uin);
}

void TICQClient::handleMetaReply(const MetaReply& reply) {
    if (reply.type == META_OFFLINE_MESSAGE) {
        const auto message = parseOfflineMessage(reply.data, m_codePage);
        if (!message) {
            emit OnError(ERR_PROTOCOL,
                         QStringLiteral("An unreadable offline message was skipped."));
            return;
        }
        if (message->kind == MTYPE_ADDED)
            emit OnAddedYou(message->uin);
        else if (message->kind == MTYPE_PLAIN)
            emit OnOfflineMsgRecv(message->sent,
                                  m_plainText ? rtfToPlainText(message->text) : message->text,
                                  message->uin);
        return;
    }
    if (reply.type == META_OFFLINE_DONE) {
        sendSnac(FAM_DIRECTORY, DIR_REQUEST,
                 buildMetaRequest(m_uin, META_OFFLINE_DELETE, ++m_metaSequence, {}));
        return;
    }
    if (reply.type != META_REPLY)
        return;
    const auto it = m_pendingMeta.find(reply.sequence);
    if (it == m_pendingMeta.end())
        return;
    handleMetaInfo(reply, *it);
}

// Hits are reported one record late so that the last one can carry SearchComplete. Take hits A and
// B, then a final record: A is only held, B's arrival reports A with false, and the final record
// reports B with true if it is empty. If it holds a hit C, B goes out with false and C with true.
void TICQClient::handleSearchReply(const MetaReply& reply, PendingMeta& pending) {
    const bool last = reply.subtype == META_FOUND_LAST;
    if (reply.subtype != META_FOUND && !last)
        return;
    const quint32 generation = m_generation;
    std::optional<IcqFoundUser> hit;
    // After a failed record hit stays empty, which the code below treats as a final record without
    // a user.
    if (reply.result == kMetaSuccess) {
        hit = parseFoundUser(reply.data);
        if (!hit) {
            emit OnError(ERR_PROTOCOL,
                         QStringLiteral("A search result from the server could not be read."));
            // The check must come before pending is used again, because teardown() has destroyed
            // the entry it refers to.
            if (generation != m_generation)
                return; // disconnected from the handler: the search is gone
        } else if (hit->UIN == 0) {
            hit.reset(); // the server's way of saying it has nothing to give
        }
    }
    // A failed record ends the search like the last one.
    if (!(last || reply.result != kMetaSuccess)) {
        if (!hit)
            return; // nothing to show; the hit held so far is still the newest
        // The new hit is stored before the older one is reported, and pending is not touched after
        // the event, so a handler may disconnect here.
        if (const auto held = std::exchange(pending.heldHit, hit))
            emit OnUserFound(*held, false);
        return;
    }
    // Moved out first, since removing the entry destroys pending and the hit with it.
    const std::optional<IcqFoundUser> held = std::move(pending.heldHit);
    m_pendingMeta.remove(reply.sequence); // pending is not to be used after this
    if (held) {
        // SearchComplete is true here exactly when the final record brought no usable hit of its
        // own.
        emit OnUserFound(*held, !hit);
        if (generation != m_generation)
            return;
    }
    if (hit)
        emit OnUserFound(*hit, true);
    else if (!held)
        emit OnUserNotFound();
}

void TICQClient::handleMetaInfo(const MetaReply& reply, PendingMeta& pending) {
    switch (pending.kind) {
    case MetaKind::Search:
        handleSearchReply(reply, pending);
        return;
    case MetaKind::ShortInfo:
        handleShortInfoReply(reply, pending.uin);
        return;
    case MetaKind::FullInfo:
        handleFullInfoReply(reply, pending);
        return;
    }
}

void TICQClient::handleShortInfoReply(const MetaReply& reply, quint32 uin) {
    if (reply.subtype != META_SHORT)
        return;
    m_pendingMeta.remove(reply.sequence);
    auto info = reply.result == kMetaSuccess ? parseShortInfo(reply.data)
                                             : std::optional<IcqShortInfo>(IcqShortInfo{});
    if (!info) {
        emit OnError(ERR_PROTOCOL,
                     QStringLiteral("An unreadable user information reply was skipped."));
        return;
    }
    info->UIN = uin;
    emit OnUserInfoShort(*info);
}

// Full information: seven replies, each reported by its event. A request whose first answer
// is a failure asked about a user who does not exist; a failed reply after a successful one is
// reported empty so that the seven always arrive.
void TICQClient::handleFullInfoReply(const MetaReply& reply, PendingMeta& pending) {
    const bool success = reply.result == kMetaSuccess;
    const quint32 uin = pending.uin;
    if (reply.subtype < META_GENERAL || reply.subtype > META_BACKGROUND)
        return;
    if (!success && !pending.answered) {
        m_pendingMeta.remove(reply.sequence);
        emit OnUserInfoNotFound(uin);
        return;
    }
    pending.answered = true;
    if (reply.subtype == META_BACKGROUND)
        m_pendingMeta.remove(reply.sequence); // the last of the seven; pending goes with it
    if (!emitUserInfoPart(reply, uin, success))
        emit OnError(ERR_PROTOCOL,
                     QStringLiteral("An unreadable user information reply was skipped."));
}

bool TICQClient::emitUserInfoPart(const MetaReply& reply, quint32 uin, bool success) {
    switch (reply.subtype) {
    case META_GENERAL: {
        auto info = success ? parseGeneralInfo(reply.data)
                            : std::optional<IcqGeneralInfo>(IcqGeneralInfo{});
        if (!info)
            return false;
        info->UIN = uin;
        emit OnUserGeneralInfo(*info);
        return true;
    }
    case META_MORE: {
        auto info = success ? parseMoreInfo(reply.data) : std::optional<IcqMoreInfo>(IcqMoreInfo{});
        if (!info)
            return false;
        info->UIN = uin;
        emit OnUserInfoMore(*info);
        return true;
    }
    case META_WORK: {
        auto info = success ? parseWorkInfo(reply.data) : std::optional<IcqWorkInfo>(IcqWorkInfo{});
        if (!info)
            return false;
        info->UIN = uin;
        emit OnUserWorkInfo(*info);
        return true;
    }
    case META_ABOUT: {
        const auto about = success ? parseAboutInfo(reply.data) : std::optional<QString>(QString());
        if (!about)
            return false;
        emit OnUserInfoAbout(uin, *about);
        return true;
    }
    case META_EMAILS: {
        const auto emails =
            success ? parseEmails(reply.data) : std::optional<QStringList>(QStringList());
        if (!emails)
            return false;
        emit OnUserInfoMoreEmails(uin, *emails);
        return true;
    }
    case META_INTERESTS: {
        const auto interests =
            success ? parseInterests(reply.data) : std::optional<QStringList>(QStringList());
        if (!interests)
            return false;
        emit OnUserInfoInterests(uin, *interests);
        return true;
    }
    case META_BACKGROUND: {
        const auto background =
            success ? parseBackground(reply.data) : std::optional<Background>(Background{});
        if (!background)
            return false;
        emit OnUserInfoBackground(uin, background->pasts, background->affiliations);
        return true;
    }
    default:
        return true;
    }
}

} // namespace vantrel::icq
