// Feeds arbitrary bytes through the ICQ client's parsers: FLAP framing, SNAC headers, the
// message, presence and list parsers, the directory replies and the SOCKS negotiation.
#include "IcqLogin.h"
#include "IcqMessages.h"
#include "IcqMeta.h"
#include "IcqProxy.h"
#include "OscarCodec.h"

#include <cstddef>
#include <cstdint>

using namespace vantrel::icq;

static void parseEverything(const QByteArray& body) {
    (void)parseIncomingMessage(body);
    (void)parseClientAck(body);
    (void)parseServerAck(body);
    (void)parseUserOnline(body);
    (void)parseUserOffline(body);
    (void)parseServerList(body);
    (void)parseAddedYou(body);
    (void)parseAuthReply(body);
    (void)parseMd5Key(body);
    if (const auto reply = parseMetaReply(body)) {
        (void)parseGeneralInfo(reply->data);
        (void)parseMoreInfo(reply->data);
        (void)parseWorkInfo(reply->data);
        (void)parseAboutInfo(reply->data);
        (void)parseEmails(reply->data);
        (void)parseInterests(reply->data);
        (void)parseBackground(reply->data);
        (void)parseShortInfo(reply->data);
        (void)parseFoundUser(reply->data);
        (void)parseOfflineMessage(reply->data);
    }
    (void)rtfToPlainText(decodeText(body));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FlapDecoder decoder;
    decoder.append(bytes);
    FlapFrame frame;
    int frames = 0;
    while (decoder.next(frame) == FlapDecoder::Result::Frame && ++frames < 64) {
        if (const auto snac = parseSnac(frame.data))
            parseEverything(snac->body);
    }
    // The bytes as a bare SNAC body, too, so the parsers are reached without framing.
    parseEverything(bytes);

    for (int version : {4, 5}) {
        SocksSettings settings;
        settings.version = version;
        settings.targetHost = QStringLiteral("127.0.0.1");
        settings.targetPort = 5190;
        settings.authenticate = true;
        SocksNegotiator negotiator(settings);
        negotiator.start();
        for (qsizetype i = 0; i < bytes.size(); i += 3)
            negotiator.feed(bytes.mid(i, 3));
    }
    return 0;
}
