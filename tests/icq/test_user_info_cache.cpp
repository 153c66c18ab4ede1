// The user-information cache assembles the seven replies about a user into one record, and
// tells a missing reply and a lost connection from a complete answer.
#include "IcqMeta.h"
#include "IcqTestHarness.h"
#include "UserInfoCache.h"

#include <QSignalSpy>
#include <QTest>

using namespace vantrel::icq;
using namespace vantrel::icq::test;

// Runs a cache on a client logged in to the harness's server and checks three outcomes of a
// request: all replies arrive, one is withheld, or the connection closes. The account data and the
// server's switches are set before the login, and the spies are attached before the request,
// because a spy records only signals emitted after its creation. Results are then read both from
// the signals and from the cache's record of the user, which can be read even when the answer is
// incomplete.
class TestUserInfoCache : public QObject {
    Q_OBJECT
private slots:
    void completeRecord() {
        IcqHarness h;
        FakeAccount& f = h.server.accounts[kFriendUin];
        f.city = "Basel";
        f.birthYear = 1975;
        f.birthMonth = 4;
        f.birthDay = 12;
        f.wCompany = "Uhren AG";
        f.about = "Hello";
        f.emails = {"r@example.org"};
        // The numbers are category codes. The record is expected to hold the category's text
        // joined to the keyword, so 113 with "jazz" comes back as "Music=jazz".
        f.interests = {{113, "jazz"}};
        f.pasts = {{303, "ETH"}};
        f.affiliations = {{205, "Basel fans"}};
        QVERIFY(h.login());
        UserInfoCache cache(h.client);
        QSignalSpy complete(&cache, &UserInfoCache::infoComplete);
        cache.request(kFriendUin);
        h.client.RequestInfo(kStrangerUin); // not asked of the cache: dropped
        QVERIFY(complete.wait(3000));
        QTest::qWait(100); // the stranger's replies come after
        // Counted only after the extra wait, so a completion wrongly signalled for the stranger
        // would make this 2.
        QCOMPARE(complete.count(), 1);
        QCOMPARE(complete[0][0].toUInt(), kFriendUin);
        QVERIFY(!cache.record(kStrangerUin));

        // A copy, because the second request below empties the cache's record.
        const IcqUserInfo info = *cache.record(kFriendUin);
        QVERIFY(info.complete());
        QCOMPARE(info.replies, 7);
        QCOMPARE(info.uin, kFriendUin);
        QCOMPARE(info.general.NickName, QStringLiteral("Rosa"));
        QCOMPARE(info.general.City, QStringLiteral("Basel"));
        QCOMPARE(info.more.BirthYear, quint16(1975));
        QCOMPARE(info.more.BirthDay, quint16(12));
        QCOMPARE(info.work.WCompany, QStringLiteral("Uhren AG"));
        QCOMPARE(info.about, QStringLiteral("Hello"));
        QCOMPARE(info.emails, QStringList{QStringLiteral("r@example.org")});
        QCOMPARE(info.interests, QStringList{QStringLiteral("Music=jazz")});
        QCOMPARE(info.pasts, QStringList{QStringLiteral("University=ETH")});
        QCOMPARE(info.affiliations, QStringList{QStringLiteral("Fan Clubs=Basel fans")});

        // A new request starts the record afresh and completes once more.
        f.city = "Bern";
        cache.request(kFriendUin);
        // No event loop has run since the request, so no new reply can have been handled yet and
        // the count must be back at 0.
        QCOMPARE(cache.record(kFriendUin)->replies, 0);
        // Waits for a further signal; the completion already recorded does not satisfy it.
        QVERIFY(complete.wait(3000));
        QCOMPARE(cache.record(kFriendUin)->general.City, QStringLiteral("Bern"));
    }

    // Each row pairs the reply to withhold with the flag that must then be absent from the
    // received mask.
    void replyMissing_data() {
        QTest::addColumn<int>("subtype");
        QTest::addColumn<int>("part");
        QTest::newRow("general") << int(META_GENERAL) << int(INFO_GENERAL);
        QTest::newRow("more") << int(META_MORE) << int(INFO_MORE);
        QTest::newRow("work") << int(META_WORK) << int(INFO_WORK);
        QTest::newRow("about") << int(META_ABOUT) << int(INFO_ABOUT);
        QTest::newRow("e-mails") << int(META_EMAILS) << int(INFO_EMAILS);
        QTest::newRow("interests") << int(META_INTERESTS) << int(INFO_INTERESTS);
        QTest::newRow("background") << int(META_BACKGROUND) << int(INFO_BACKGROUND);
    }
    void replyMissing() {
        QFETCH(int, subtype);
        QFETCH(int, part);
        IcqHarness h;
        h.server.accounts[kFriendUin].about = "Hello";
        h.server.withheldInfoReplies = {quint16(subtype)};
        QVERIFY(h.login());
        UserInfoCache cache(h.client);
        QSignalSpy complete(&cache, &UserInfoCache::infoComplete);
        cache.request(kFriendUin);
        // Six of the seven parts must arrive; the check is retried while events are processed,
        // since replies come asynchronously.
        QTRY_COMPARE(cache.record(kFriendUin)->partsReceived(), 6);
        QTest::qWait(100);
        const IcqUserInfo info = *cache.record(kFriendUin);
        QVERIFY(!info.complete());
        // The complement is computed as int, hence the cast back to the mask's eight bits.
        QCOMPARE(info.received, quint8(kAllInfoParts & ~part));
        QCOMPARE(complete.count(), 0);
        // What did arrive stays readable.
        if (part != INFO_ABOUT)
            QCOMPARE(info.about, QStringLiteral("Hello"));
    }

    void connectionLost() {
        IcqHarness h;
        h.server.closeOnInfoRequest = true;
        QVERIFY(h.login());
        UserInfoCache cache(h.client);
        QSignalSpy failed(&cache, &UserInfoCache::infoFailed);
        QSignalSpy complete(&cache, &UserInfoCache::infoComplete);
        cache.request(kFriendUin);
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed[0][0].toUInt(), kFriendUin);
        QVERIFY(!failed[0][1].toString().isEmpty());
        QCOMPARE(complete.count(), 0);
        // The record made by the request survives the failure, with no parts in it.
        QCOMPARE(cache.record(kFriendUin)->partsReceived(), 0);
    }
};

QTEST_GUILESS_MAIN(TestUserInfoCache)
#include "test_user_info_cache.moc"
