#pragma once
// A client signed on to the scripted server, for the tests of sessions and messages.

#include "FakeOscarServer.h"
#include "TICQClient.h"

#include <QSignalSpy>
#include <QTest>

namespace vantrel::icq::test {

constexpr quint32 kOwnUin = 100200;
constexpr quint32 kFriendUin = 300400;
constexpr quint32 kStrangerUin = 555666;

struct IcqHarness {
    FakeOscarServer server;
    TICQClient client;

    IcqHarness() {
        if (!server.start())
            qFatal("the scripted server cannot listen on 127.0.0.1");
        server.accounts[kOwnUin].password = "s3cret!";
        FakeAccount& f = server.accounts[kFriendUin];
        f.password = "friend";
        f.online = true;
        f.nick = "Rosa";
        f.first = "Rosa";
        f.last = "Klee";
        f.email = "rosa@example.org";
        f.age = 31;
        f.gender = 1;
        client.setICQServer(QStringLiteral("127.0.0.1"));
        client.setICQPort(server.port());
        client.setUIN(kOwnUin);
        client.setPassword(QStringLiteral("s3cret!"));
        client.setConnectionTimeout(5);
    }

    // Signs on and waits until the server has the client-ready message.
    bool login(quint32 status = S_ONLINE) {
        QSignalSpy loggedIn(&client, &TICQClient::OnLogin);
        QSignalSpy ready(&server, &FakeOscarServer::clientSignedOn);
        client.Login(status);
        if (!loggedIn.wait(5000))
            return false;
        return server.clientReady || ready.wait(5000);
    }
};

} // namespace vantrel::icq::test
