/*
 * Carries out the contact, details and history work of an ICQ session against files in the program
 * folder. The two run functions check folder and files first, then sign on, exchange data through
 * the session's client, disconnect and print one JSON object. The account's own UIN, taken from
 * the client, selects the contact, score and history files, while the cache file depends on the
 * other user's UIN alone. History logging is driven by client signals instead, and opens its files
 * afresh for each message.
 */
#include "IcqStoreCommands.h"

#include "CodePageArgs.h"
#include "CompatArgs.h"
#include "CompatibilityStore.h"
#include "ContactStore.h"
#include "HistoryLog.h"
#include "IcqFiles.h"
#include "IcqUserJson.h"
#include "IcqUserScore.h"
#include "ProgramFolderArgs.h"
#include "UserInfoCache.h"
#include "UserInfoFile.h"

#include <QFileInfo>

namespace vantrel::cli {

using namespace vantrel::icq;

// programFolderOf already falls back to the folder named before the command, so the usage error
// means that neither place gave a name. A name that is given but does not lead to a folder is
// refused input instead.
QString icqProgramFolderOption(const Arguments& args) {
    const QString folder = programFolderOf(args);
    if (folder.isEmpty())
        throw UsageError("missing --program-folder");
    if (!QFileInfo(folder).isDir())
        throw RefusedError(
            QStringLiteral("The program folder %1 is not a folder").arg(quoted(folder)));
    return folder;
}

// An unscored user gives null rather than an object of zeros, so a reader of the JSON can tell "no
// score" from a score of 0.
static Json scoresJson(const IcqUserScore& score) {
    if (!score.scored)
        return Json::null();
    const CompatibilityScores& s = score.scores;
    return JsonObject()
        .add(QStringLiteral("physical"), int(s.physical))
        .add(QStringLiteral("emotional"), int(s.emotional))
        .add(QStringLiteral("intellectual"), int(s.intellectual))
        .add(QStringLiteral("zodiac"), int(s.zodiac))
        .add(QStringLiteral("chinese"), int(s.chinese))
        .add(QStringLiteral("element"), int(s.element))
        .toJson();
}

// The details window's steps: ask for everything, write the cache file at the seventh reply,
// score the user against the profile and store the score for the own account.
int runIcqDetails(IcqCliSession& session, const Arguments& args, quint32 uin) {
    // Options, base, profile and tables are all read before the login, so a wrong option or an
    // unreadable file ends the command without a connection being made.
    const QString folder = icqProgramFolderOption(args);
    const QString baseFile = args.required(QStringLiteral("base"));
    const QString profileName = args.required(QStringLiteral("profile"));
    const Date today = todayOption(args);
    const CodePage codePage = codePageOption(args);
    const ProfileTable table = loadBaseOption(args);
    const int index = profileIndex(table, profileName, baseFile);
    Profile current;
    current.name = table.nameAt(index);
    Date birth;
    // birthAt fills two outputs: the sex goes straight into current, the date into a local because
    // it has to pass through setBirth.
    table.birthAt(index, birth, current.male);
    current.setBirth(birth);
    CorrelationTables tables;
    // Without --tables the tables come from the folder resolved above, the same one that receives
    // the cache file and the scores.
    if (const Status s =
            LoadCorrelationTables(args.option(QStringLiteral("tables")).value_or(folder), tables);
        !s)
        throw RefusedError(s.message());
    const quint32 own = session.client().UIN();

    session.login(S_ONLINE);
    UserInfoCache cache(session.client());
    const IcqUserInfo info = requestUserInfo(session, cache, uin);
    // The replies are all in by now and the rest is local work. If the request throws, no file has
    // been written yet.
    session.client().Disconnect();

    // From here on failures are collected instead of thrown: a cache file that cannot be written
    // must not stop the scoring, nor keep the fetched record from being printed. A single entry is
    // enough to make the exit code 1.
    QStringList problems;
    const QString cacheFile = userInfoFilePath(folder, uin);
    if (const Status s = saveUserInfoFile(cacheFile, info, codePage); !s)
        problems << s.message();
    const IcqUserScore score = scoreIcqUser(current, info.more, today, tables);
    if (!score.problem.isEmpty())
        problems << score.problem;
    CompatibilityStore scores(codePage);
    Status stored = scores.open(compatibilityFilePath(folder, own));
    // The key is the name as the base spells it, not as typed: profileIndex ignores letter case,
    // so "--profile anna" may select "Anna", and the score is then stored under "Anna".
    if (stored)
        stored = scores.setScore(current.name, QString::number(uin), score.cmp);
    if (!stored)
        problems << stored.message();

    JsonObject o = userInfoJson(info);
    o.add(QStringLiteral("profile"), current.name)
        .add(QStringLiteral("birth"),
             score.scored ? Json::string(score.birth.toQDate().toString(Qt::ISODate))
                          : Json::null())
        .add(QStringLiteral("age"), score.ageText)
        .add(QStringLiteral("scores"), scoresJson(score))
        .add(QStringLiteral("cmp"), score.cmp);
    printLine(o.text());
    for (const QString& p : problems)
        printError(p);
    return problems.isEmpty() ? Success : Refused;
}

// A contact without a status prints null, which keeps it apart from one whose status is the number
// 0.
JsonObject contactJson(const Contact& c) {
    JsonObject o;
    o.add(QStringLiteral("uin"), c.uin)
        .add(QStringLiteral("nick"), c.nick)
        .add(QStringLiteral("first"), c.first)
        .add(QStringLiteral("last"), c.last)
        .add(QStringLiteral("email"), c.email)
        .add(QStringLiteral("cmp"), c.cmp)
        .add(QStringLiteral("authReq"), c.authReq)
        .add(QStringLiteral("status"),
             c.status ? Json::number(static_cast<long long>(*c.status)) : Json::null())
        .add(QStringLiteral("intIP"), c.intIp)
        .add(QStringLiteral("extIP"), c.extIp);
    return o;
}

// The details window's "Add to contact list" and the contact list's "Delete".
int runIcqContacts(IcqCliSession& session, const Arguments& args, const QString& action,
                   quint32 uin) {
    const QString folder = icqProgramFolderOption(args);
    const CodePage codePage = codePageOption(args);
    TICQClient& client = session.client();
    ContactStore contacts(codePage);
    if (const Status s = contacts.load(contactFilePath(folder, client.UIN())); !s)
        throw RefusedError(s.message());
    // As at every login, the listed contacts are the client's.
    for (const Contact& c : contacts.contacts())
        if (const auto listed = uinFromText(c.uin))
            client.AddContact(*listed);
    // Signing on comes after the list has been handed to the client. Entries whose text does not
    // parse as a UIN were passed over and stay in the file only.
    session.login(S_ONLINE);
    const QString uinText = QString::number(uin);
    JsonObject o;
    o.add(QStringLiteral("uin"), uinText);
    if (action == QLatin1String("remove")) {
        // The file is changed first, but a failure is held back until the server has been told and
        // the connection closed, so a file error does not leave the user on the server's side of
        // the list.
        const Result<bool> removed = contacts.remove(uinText);
        client.RemoveContact(uin);
        // The condition is never true, so waitFor simply runs the event loop for the full 200 ms;
        // its false result is expected and ignored.
        session.waitFor([] { return false; }, 200); // lets the removal reach the server
        client.Disconnect();
        if (!removed)
            throw RefusedError(removed.message());
        printLine(o.add(QStringLiteral("removed"), *removed).text());
        return Success;
    }
    // When the client does not take the UIN, the command ends with "added": false and exit 0, and
    // the contact file is not touched.
    if (!client.AddContact(uin)) {
        client.Disconnect();
        printLine(o.add(QStringLiteral("added"), false).text());
        return Success;
    }
    // What the details window shows of the user: the cache file, or the network.
    Contact contact;
    contact.uin = uinText;
    contact.authReq = args.flag(QStringLiteral("auth"));
    IcqUserInfo info;
    const QString cacheFile = userInfoFilePath(folder, uin);
    // An existing cache file wins over the network, even if it is old. One that cannot be read is
    // refused rather than replaced by a fresh request.
    if (QFileInfo::exists(cacheFile)) {
        const auto cached = loadUserInfoFile(cacheFile, codePage);
        if (!cached)
            throw RefusedError(cached.message());
        info = *cached;
    } else {
        UserInfoCache cache(client);
        info = requestUserInfo(session, cache, uin);
    }
    contact.nick = info.general.NickName;
    contact.first = info.general.FirstName;
    contact.last = info.general.LastName;
    contact.email = info.general.Email;
    // The score is looked up only when --profile names whose score it is. A pair that has no
    // stored score gets 0.
    if (const auto profile = args.option(QStringLiteral("profile"))) {
        CompatibilityStore scores(codePage);
        if (const Status s = scores.open(compatibilityFilePath(folder, client.UIN())); !s)
            throw RefusedError(s.message());
        contact.cmp = scores.score(*profile, uinText).value_or(0);
    }
    session.waitFor([] { return false; }, 200); // lets the addition reach the server
    client.Disconnect();
    const Result<bool> added = contacts.add(contact);
    if (!added)
        throw RefusedError(added.message());
    if (!contacts.replacedFields().isEmpty())
        printError(QStringLiteral("%1: characters the contact list cannot hold were replaced in %2")
                       .arg(contacts.path(), contacts.replacedFields().join(QStringLiteral(", "))));
    // The JSON is built from the entry the list holds, not from the local contact, so it shows the
    // list's version when the two differ.
    const Contact* stored = contacts.find(uinText);
    printLine(contactJson(*stored).add(QStringLiteral("added"), *added).text());
    return Success;
}

// The lambda outlives this constructor inside the signal connections. It therefore copies the
// folder, UIN and code page, but it counts through this, so the object must stay alive and in
// place for as long as the client can deliver messages.
IcqHistoryLogging::IcqHistoryLogging(IcqCliSession& session, const QString& programFolder,
                                     CodePage codePage) {
    TICQClient& client = session.client();
    const quint32 own = client.UIN();
    auto log = [this, own, programFolder, codePage](quint32 from, const QString& message) {
        // The sender's nick from the contact list, or the UIN for a stranger.
        ContactStore contacts(codePage);
        // The contact list is loaded again for each message, so a nick changed while listening is
        // picked up. A list that fails to load is not counted as a failure; the UIN just stands in
        // for the nick.
        QString nick = QString::number(from);
        if (contacts.load(contactFilePath(programFolder, own)).ok())
            if (const Contact* c = contacts.find(QString::number(from)); c && !c->nick.isEmpty())
                nick = c->nick;
        HistoryLog history(codePage);
        Status status = history.open(historyFilePath(programFolder, own, from));
        if (status)
            status = history.append(
                {QDateTime::currentDateTime(), QString::number(from), nick, message});
        if (status && !history.replacedCharacters().isEmpty())
            printError(QStringLiteral("%1: the code page %2 cannot hold %3; they are stored as "
                                      "\"?\"")
                           .arg(history.path(), codePage.name(),
                                history.replacedCharacters().join(QStringLiteral(" "))));
        // One message adds at most one failure, whether opening or appending went wrong, and
        // listening goes on.
        if (!status) {
            ++m_failures;
            printError(status.message());
        }
    };
    // The client is also the context object, so both connections end with it. The two signals pass
    // their arguments differently, hence one small adapter for each.
    QObject::connect(&client, &TICQClient::OnMessageRecv, &client,
                     [log](const QString& msg, quint32 uin) { log(uin, msg); });
    QObject::connect(&client, &TICQClient::OnOfflineMsgRecv, &client,
                     [log](const QDateTime&, const QString& msg, quint32 uin) { log(uin, msg); });
}

} // namespace vantrel::cli
