// vantrel-cli icq: an ICQ session for scripts: sign on, look people up, send and listen.
#include "CodePageArgs.h"
#include "Command.h"
#include "IcqCliSession.h"
#include "IcqStoreCommands.h"
#include "IcqTables.h"
#include "IcqUserJson.h"
#include "Json.h"
#include "ProgramFolderArgs.h"
#include "UserInfoCache.h"

#include <QDeadlineTimer>

#include <algorithm>

using namespace vantrel;
using namespace vantrel::cli;
using namespace vantrel::icq;

// Runs one ICQ command per call and prints its results as JSON lines. runIcq checks the command
// word and its options, opens an IcqCliSession and hands it to the function for that command. The
// client answers through signals: each function connects handlers that print or set local
// variables, and session.waitFor then runs until a condition on those variables holds or the time
// is up. Handlers therefore have to be connected before the wait that depends on them. Bad
// arguments are thrown as UsageError and failed requests as RefusedError.
static Json number(quint32 n) {
    return Json::number(static_cast<long long>(n));
}

static JsonObject foundUserJson(const IcqFoundUser& u) {
    JsonObject o;
    o.add(QStringLiteral("uin"), number(u.UIN))
        .add(QStringLiteral("nick"), u.Nick)
        .add(QStringLiteral("firstName"), u.FirstName)
        .add(QStringLiteral("lastName"), u.LastName)
        .add(QStringLiteral("email"), u.Email)
        .add(QStringLiteral("status"), int(u.Status))
        .add(QStringLiteral("gender"), int(u.Gender))
        .add(QStringLiteral("age"), int(u.Age))
        .add(QStringLiteral("authorize"), u.Authorize);
    return o;
}

// Names are tried first, in any letter case, and then the text is read as a number.
static quint32 statusArgument(const QString& text) {
    static const QList<QPair<const char*, quint32>> names = {
        {"online", S_ONLINE},      {"away", S_AWAY}, {"na", S_NA},
        {"occupied", S_OCCUPIED},  {"dnd", S_DND},   {"ffc", S_FFC},
        {"invisible", S_INVISIBLE}};
    for (const auto& [name, value] : names)
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return value;
    bool ok = false;
    // Base 0 lets the prefix choose the number system: "32" and "0x20" both give 32, while "010"
    // is octal and gives 8. Empty or negative text fails.
    const uint value = text.toUInt(&ok, 0);
    if (!ok)
        throw UsageError(QStringLiteral("status takes a number or one of online, away, na, "
                                        "occupied, dnd, ffc, invisible, not %1")
                             .arg(quoted(text)));
    return value;
}

// Reads the client's state at the moment of the call, so it belongs after login and before
// Disconnect.
static void printLoggedIn(TICQClient& client) {
    printLine(JsonObject()
                  .add(QStringLiteral("loggedIn"), client.LoggedIn())
                  .add(QStringLiteral("status"), number(client.Status()))
                  .text());
}

// The seven replies to a full information request as one object.
static int runInfo(IcqCliSession& session, quint32 uin) {
    UserInfoCache cache(session.client());
    const IcqUserInfo info = requestUserInfo(session, cache, uin);
    printLine(userInfoJson(info).text());
    return Success;
}

// Prints every user found until the search is complete; none found is no error.
static int waitForSearch(IcqCliSession& session) {
    TICQClient& c = session.client();
    // Set by either handler below and read by the wait; it outlives the wait because it belongs to
    // this function.
    bool complete = false;
    // Each user is printed on arrival, so when the search times out the users found so far have
    // already been printed. Once set, complete stays set even if a later call has last as false.
    QObject::connect(&c, &TICQClient::OnUserFound, &c, [&](const IcqFoundUser& u, bool last) {
        printLine(foundUserJson(u).text());
        complete = complete || last;
    });
    // An empty result also ends the search, and the command then succeeds without printing a user.
    QObject::connect(&c, &TICQClient::OnUserNotFound, &c, [&] { complete = true; });
    if (!session.waitFor([&] { return complete; }, session.timeoutMs()))
        throw RefusedError("icq: the search got no complete answer");
    return Success;
}

static int runSearch(IcqCliSession& session, const Arguments& args) {
    // A missing option becomes an empty text, which stands for "not given" in the checks and the
    // call below.
    auto text = [&](const char* name) {
        return args.option(QLatin1String(name)).value_or(QString());
    };
    const int minAge = args.intOption(QStringLiteral("age-min"), 0);
    // The default upper age depends on the lower one: --age-min 30 alone searches 30 to 120,
    // --age-max 40 alone 0 to 40, and neither gives 0 to 0. A lower age above 120 needs --age-max
    // as well, or the order check below refuses it.
    const int maxAge = args.intOption(QStringLiteral("age-max"), minAge ? 120 : 0);
    const int gender = args.intOption(QStringLiteral("gender"), 0);
    if (minAge < 0 || maxAge < 0 || minAge > 255 || maxAge > 255 || minAge > maxAge)
        throw UsageError(
            "--age-min and --age-max take ages from 0 to 255, the first not above the second");
    // Checked before the cast to quint8 in the call below, where 257 would silently turn into 1.
    if (gender < 0 || gender > 2)
        throw UsageError("--gender takes 0 (any), 1 (female) or 2 (male)");
    // The names are looked up only to refuse unknown ones; the call below still passes the name
    // itself, not a code. An option that was not given is skipped.
    for (const auto& [option, table] :
         {std::pair{"country", CodeTable::Country}, std::pair{"language", CodeTable::Language}}) {
        const QString value = text(option);
        if (!value.isEmpty() && !codeOfName(table, value))
            throw UsageError(
                QStringLiteral("unknown --%1 %2").arg(QLatin1String(option), quoted(value)));
    }
    // The arguments are matched by position and many are plain strings, so swapping two of them
    // would still compile. The empty strings fill search fields that have no option here.
    session.client().SearchWhitePages(
        text("first"), text("last"), text("nick"), text("email"), static_cast<quint16>(minAge),
        static_cast<quint16>(maxAge), static_cast<quint8>(gender), text("language"), text("city"),
        text("country"), QString(), QString(), QString(), QString(), QString(), QString(),
        QString(), QString(), text("keyword"), args.flag(QStringLiteral("online")));
    return waitForSearch(session);
}

// Sends one message and waits for its acknowledgement or its failure, whichever the handlers
// record first.
static int runSend(IcqCliSession& session, quint32 uin, const QString& message) {
    TICQClient& c = session.client();
    // Filled in when SendMessageAdvanced returns. The handlers hold it by reference and compare
    // against its value at the time they run, so signals about other messages are ignored.
    quint32 id = 0;
    std::optional<int> acceptType;
    QString acceptMessage;
    QObject::connect(&c, &TICQClient::OnAdvancedMsgAck, &c,
                     [&](quint32, quint32 ackId, quint8 type, const QString& text) {
                         if (ackId == id) {
                             acceptType = type;
                             acceptMessage = text;
                         }
                     });
    // A message refused before sending, or later by the server, fails at once with its reason.
    std::optional<QString> failure;
    QObject::connect(&c, &TICQClient::OnMessageFailed, &c,
                     [&](quint32, quint32 failedId, const QString& reason) {
                         if (failedId == id)
                             failure = reason;
                     });
    id = c.SendMessageAdvanced(uin, message);
    // The result of the wait is not used; the two optionals tell the three outcomes apart: failed,
    // acknowledged, or neither within the time limit.
    session.waitFor([&] { return acceptType.has_value() || failure.has_value(); },
                    session.timeoutMs());
    // Tested before the acknowledgement, so a message with both a failure and an acknowledgement
    // is reported as failed.
    if (failure)
        throw RefusedError(QStringLiteral("icq: ") + *failure);
    if (!acceptType)
        throw RefusedError("icq: the message was not acknowledged");
    // Any acknowledgement counts as success, whatever its type; the type and text are passed on
    // for the script to judge.
    printLine(JsonObject()
                  .add(QStringLiteral("uin"), number(uin))
                  .add(QStringLiteral("id"), number(id))
                  .add(QStringLiteral("acceptType"), *acceptType)
                  .add(QStringLiteral("acceptMessage"), acceptMessage)
                  .text());
    return Success;
}

// Every event as one JSON line, for the given number of seconds.
static int runListen(IcqCliSession& session, int seconds, const QString& programFolder,
                     const CodePage& codePage) {
    // All handlers are connected before login, so events that arrive during sign-on are printed
    // too.
    TICQClient& c = session.client();
    // Starts each line with the name of the signal, by which a script can tell the events apart.
    auto event = [](const char* name) {
        JsonObject o;
        o.add(QStringLiteral("event"), name);
        return o;
    };
    QObject::connect(&c, &TICQClient::OnMessageRecv, &c, [&](const QString& msg, quint32 uin) {
        printLine(event("OnMessageRecv")
                      .add(QStringLiteral("uin"), number(uin))
                      .add(QStringLiteral("msg"), msg)
                      .text());
    });
    QObject::connect(&c, &TICQClient::OnOfflineMsgRecv, &c,
                     [&](const QDateTime& when, const QString& msg, quint32 uin) {
                         printLine(event("OnOfflineMsgRecv")
                                       .add(QStringLiteral("uin"), number(uin))
                                       .add(QStringLiteral("msg"), msg)
                                       .add(QStringLiteral("dateTime"), when.toString(Qt::ISODate))
                                       .text());
                     });
    QObject::connect(&c, &TICQClient::OnStatusChange, &c, [&](quint32 uin, quint32 status) {
        printLine(event("OnStatusChange")
                      .add(QStringLiteral("uin"), number(uin))
                      .add(QStringLiteral("status"), number(status))
                      .text());
    });
    QObject::connect(&c, &TICQClient::OnUserOffline, &c, [&](quint32 uin) {
        printLine(event("OnUserOffline").add(QStringLiteral("uin"), number(uin)).text());
    });
    // The last parameter of the signal is left unnamed because it is not printed.
    QObject::connect(
        &c, &TICQClient::OnOnlineInfo, &c,
        [&](quint32 uin, const QString& internal, const QString& external, quint16 port, quint16) {
            printLine(event("OnOnlineInfo")
                          .add(QStringLiteral("uin"), number(uin))
                          .add(QStringLiteral("internalIP"), internal)
                          .add(QStringLiteral("externalIP"), external)
                          .add(QStringLiteral("port"), int(port))
                          .text());
        });
    QObject::connect(&c, &TICQClient::OnAddedYou, &c, [&](quint32 uin) {
        printLine(event("OnAddedYou").add(QStringLiteral("uin"), number(uin)).text());
    });
    QObject::connect(&c, &TICQClient::OnError, &c, [&](int type, const QString& message) {
        printLine(event("OnError")
                      .add(QStringLiteral("type"), type)
                      .add(QStringLiteral("message"), message)
                      .text());
    });
    // Stays empty without a program folder, so nothing is logged then. It is created before login,
    // so that logging is in place from the first event, and it lives until the failures are
    // counted at the end.
    std::optional<IcqHistoryLogging> history;
    if (!programFolder.isEmpty())
        history.emplace(session, programFolder, codePage);
    session.login(S_ONLINE);
    // The condition never holds, so no event ends the wait early. runIcq limits seconds to 86400,
    // which makes at most 86400000 milliseconds and fits an int.
    session.waitFor([] { return false; }, seconds * 1000);
    c.Disconnect();
    // A history failure changes only the exit code, once the whole listening time is over; the
    // events have been printed by then.
    return history && history->failures() ? Refused : Success;
}

// The options of "icq search"; the other commands refuse them.
static const QStringList kSearchOptions = {
    QStringLiteral("first"),    QStringLiteral("last"),    QStringLiteral("nick"),
    QStringLiteral("email"),    QStringLiteral("age-min"), QStringLiteral("age-max"),
    QStringLiteral("gender"),   QStringLiteral("city"),    QStringLiteral("country"),
    QStringLiteral("language"), QStringLiteral("keyword")};

// The options of the commands that keep the ICQ files.
static const QStringList kFileOptions = {
    QStringLiteral("program-folder"), QStringLiteral("base"),   QStringLiteral("profile"),
    QStringLiteral("date"),           QStringLiteral("tables"), QStringLiteral("codepage")};

// The number of words a command takes after its name; a usage error for an unknown command.
static int wordsAfterCommand(const QString& command) {
    // The counts leave out the command word itself: "send" has 2, for UIN and TEXT, and "contacts"
    // has 2, for the action and UIN. A command missing from this list is refused before a session
    // is opened.
    static const QList<QPair<QString, int>> commands = {
        {QStringLiteral("login"), 0},      {QStringLiteral("info"), 1},
        {QStringLiteral("search-uin"), 1}, {QStringLiteral("search"), 0},
        {QStringLiteral("send"), 2},       {QStringLiteral("listen"), 1},
        {QStringLiteral("status"), 1},     {QStringLiteral("details"), 1},
        {QStringLiteral("contacts"), 2}};
    // The comparison is exact, so "Login" is an unknown command.
    const auto known = std::find_if(commands.begin(), commands.end(),
                                    [&command](const auto& c) { return c.first == command; });
    if (known == commands.end())
        throw UsageError(QStringLiteral("unknown icq command %1").arg(quoted(command)));
    return known->second;
}

// A usage error for an option of another command: the search options, the options of the ICQ
// files and --auth each belong to some commands only.
static void refuseOtherCommandsOptions(const Arguments& args, const QString& command) {
    // An option counts as given even when its value is empty, since the test is for its presence
    // and not its text.
    if (command != QLatin1String("search")) {
        for (const QString& option : kSearchOptions)
            if (args.option(option))
                throw UsageError(QStringLiteral("--%1 belongs to icq search").arg(option));
        if (args.flag(QStringLiteral("online")))
            throw UsageError("--online belongs to icq search");
    }
    // Which commands take the options of the ICQ files.
    const QStringList fileOptionsTaken =
        command == QLatin1String("details") ? kFileOptions
        : command == QLatin1String("contacts")
            ? QStringList{QStringLiteral("program-folder"), QStringLiteral("codepage"),
                          QStringLiteral("profile")}
        : command == QLatin1String("listen")
            ? QStringList{QStringLiteral("program-folder"), QStringLiteral("codepage")}
        : command == QLatin1String("send") ? QStringList{QStringLiteral("codepage")}
                                           : QStringList();
    // For example, "send" with --codepage passes, while "send" with --base is refused. Commands
    // without an entry above, such as "login", take none of these options.
    for (const QString& option : kFileOptions)
        if (args.option(option) && !fileOptionsTaken.contains(option))
            throw UsageError(QStringLiteral("icq %1 does not take --%2").arg(command, option));
    // Only the command is known here. --auth with "contacts remove" gets past this test and is
    // refused in runContactsCommand, which reads the action.
    if (args.flag(QStringLiteral("auth")) && command != QLatin1String("contacts"))
        throw UsageError("--auth belongs to icq contacts add");
}

// Checks the action, the UIN and --auth before runIcqContacts gets the session, so none of these
// errors comes after work has begun. No login happens here.
static int runContactsCommand(IcqCliSession& session, const Arguments& args) {
    const QString action = args.positional(1, "ACTION");
    if (action != QLatin1String("add") && action != QLatin1String("remove"))
        throw UsageError(
            QStringLiteral("icq contacts takes add or remove, not %1").arg(quoted(action)));
    const quint32 uin = uinArgument(args.positional(2, "UIN"), "UIN");
    if (args.flag(QStringLiteral("auth")) && action != QLatin1String("add"))
        throw UsageError("--auth belongs to icq contacts add");
    return runIcqContacts(session, args, action, uin);
}

// login, info, search-uin, search and send: signed on as online for the command alone.
static int runOnlineCommand(IcqCliSession& session, const Arguments& args, const QString& command) {
    TICQClient& c = session.client();
    // Check the command's own arguments before going on line.
    quint32 uin = 0;
    // The other two commands, login and search, take no UIN, and for them uin stays 0 and is not
    // used.
    if (command == QLatin1String("info") || command == QLatin1String("search-uin") ||
        command == QLatin1String("send"))
        uin = uinArgument(args.positional(1, "UIN"), "UIN");
    // TEXT is a single word of the command line, so a message with blanks has to be quoted in the
    // shell.
    const QString text = command == QLatin1String("send") ? args.positional(2, "TEXT") : QString();
    session.login(S_ONLINE);
    int code = Success;
    // Each command that reaches this function needs a branch here. One added to wordsAfterCommand
    // alone would sign on, do nothing, sign off and return Success.
    if (command == QLatin1String("login"))
        printLoggedIn(c);
    else if (command == QLatin1String("info"))
        code = runInfo(session, uin);
    else if (command == QLatin1String("search-uin")) {
        // The request goes out before waitForSearch connects its handlers, so no event loop may
        // run between these two calls, or the reply could be missed.
        c.SearchByUIN(uin);
        code = waitForSearch(session);
    } else if (command == QLatin1String("search"))
        code = runSearch(session, args);
    else if (command == QLatin1String("send"))
        code = runSend(session, uin, text);
    c.Disconnect();
    return code;
}

// The order matters: the command word decides how many words and which options are valid, and
// these checks come before the session is created.
static int runIcq(const QStringList& words) {
    // The password options are taken only to be refused with a clear reason.
    const Arguments args(
        words,
        {.options = QStringList{QStringLiteral("server"), QStringLiteral("uin"),
                                QStringLiteral("socks4"), QStringLiteral("socks5"),
                                QStringLiteral("proxy-user"), QStringLiteral("timeout"),
                                QStringLiteral("password"), QStringLiteral("proxy-password")} +
                    kSearchOptions + kFileOptions,
         .flags = {QStringLiteral("online"), QStringLiteral("proxy-resolve"),
                   QStringLiteral("auth")},
         .positionals = 3});
    const QString command = args.positional(0, "COMMAND");
    // Three positionals are the most any command needs; this narrows the limit to the actual
    // command, for example 1 for "login" and 3 for "send".
    args.allowPositionals(1 + wordsAfterCommand(command));
    refuseOtherCommandsOptions(args, command);
    // Owns the client used by all commands below, so it has to stay alive until the chosen one has
    // returned.
    IcqCliSession session(args);
    TICQClient& c = session.client();
    // Plain and offline messages go, and histories are kept, in the code page.
    const CodePage codePage = codePageOption(args);
    // Set before any branch can log in, so the first messages already use it.
    c.setCodePage(codePage.name());
    if (command == QLatin1String("listen")) {
        bool ok = false;
        const int seconds = args.positional(1, "SECONDS").toInt(&ok);
        // Zero is allowed: it signs on and then waits no further time for events.
        if (!ok || seconds < 0 || seconds > 86400)
            throw UsageError("listen takes 0 to 86400 seconds");
        return runListen(session, seconds, programFolderOf(args), codePage);
    }
    if (command == QLatin1String("details"))
        return runIcqDetails(session, args, uinArgument(args.positional(1, "UIN"), "UIN"));
    if (command == QLatin1String("contacts"))
        return runContactsCommand(session, args);
    if (command == QLatin1String("status")) {
        // The value is parsed before login is entered, so an unknown status name is refused
        // without signing on.
        session.login(statusArgument(args.positional(1, "VALUE")));
        printLoggedIn(c);
        c.Disconnect();
        return Success;
    }
    // What remains is login, info, search-uin, search or send, because wordsAfterCommand has
    // already refused unknown words.
    return runOnlineCommand(session, args, command);
}

// The usage text repeats the commands and options by hand, so a change to wordsAfterCommand or the
// option lists has to be made here too.
static CommandRegistration icqCommand(
    "icq",
    "icq --server HOST:PORT --uin N [--socks4|--socks5 HOST:PORT] [--proxy-user U] "
    "[--proxy-resolve] [--timeout SECONDS] COMMAND  (password in VANTREL_ICQ_PASSWORD, proxy "
    "password in VANTREL_ICQ_PROXY_PASSWORD); COMMAND: login | info UIN | search-uin UIN | "
    "search [--first F] [--last L] [--nick N] [--email E] [--age-min N --age-max N] "
    "[--gender 0|1|2] [--city C] [--country C] [--language L] [--keyword K] [--online] | "
    "send UIN TEXT [--codepage CP] | listen SECONDS [--program-folder DIR] [--codepage CP] | "
    "status VALUE | details UIN "
    "--program-folder DIR --base FILE --profile NAME [--date YYYY-MM-DD] [--tables DIR] "
    "[--codepage CP] | contacts add UIN --program-folder DIR [--auth] [--profile NAME] | "
    "contacts remove UIN --program-folder DIR",
    runIcq);
