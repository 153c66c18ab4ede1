#include "TrayReminders.h"

#include "DueReminders.h"
#include "Languages.h"
#include "MainForm.h"
#include "ProfileActions.h"
#include "ProgramFolder.h"
#include "RunBase.h"
#include "SecondaryWindows.h"
#include "StartUp.h"
#include "Uconstants.h"
#include "Ucycles.h"
#include "Uprofile.h"
#include "Uregistry.h"
#include "UserMessages.h"
#include "VantrelLib.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace vantrel {

namespace {

Date realToday() {
    return Date::fromQDate(QDate::currentDate());
}

QIcon trayPicture() {
    // The installed icon; from the build tree, the full moon of the picture library.
    const PictureResult moon = VantrelLib::picture(QStringLiteral("M15N"), 2.0);
    QIcon fallback;
    if (moon)
        fallback = QIcon(QPixmap::fromImage(*moon.image));
    return QIcon::fromTheme(QStringLiteral("com.korvash.Vantrel"), fallback);
}

} // namespace

TrayReminders::TrayReminders(TMainForm1& window, std::function<bool()> hasTray)
    : m_window(window), m_trayAvailable(std::move(hasTray)), m_announcer(true) {
    m_icon = new QSystemTrayIcon(trayPicture(), this);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::VeryCoarseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] {
        announceNow();
        scheduleNext();
    });
    buildMenu();
    applyTexts();
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::DoubleClick)
            m_show->trigger();
    });
    connect(&m_announcer, &ReminderAnnouncer::opened, this, &TrayReminders::openNote);
    m_announcer.setFallback([this](const ReminderNote& note) {
        if (!m_icon->isVisible() || !trayAvailable())
            return false;
        m_icon->showMessage(note.summary, note.body, QSystemTrayIcon::Information);
        return true;
    });
    connect(&m_window.session(), &BaseSession::profileChanged, this,
            &TrayReminders::refreshToolTip);
    refreshToolTip();
    connect(&reminderRulesEvents(), &ReminderRulesEvents::changed, this, [this] { applyRules(); });
    connect(&languageEvents(), &LanguageEvents::languageChanged, this, [this] {
        applyTexts();
        refreshToolTip();
    });
}

TrayReminders::~TrayReminders() = default;

bool TrayReminders::trayAvailable() const {
    return m_trayAvailable ? m_trayAvailable() : QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayReminders::buildMenu() {
    m_menu = std::make_unique<QMenu>();
    m_menu->setObjectName(QStringLiteral("TrayMenu1"));
    m_show = m_menu->addAction(QString());
    m_show->setObjectName(QStringLiteral("ShowWindow1"));
    connect(m_show, &QAction::triggered, this, [this] {
        m_window.show();
        m_window.raise();
        m_window.activateWindow();
    });
    m_todayMenu = m_menu->addMenu(QString());
    m_todayMenu->setObjectName(QStringLiteral("TodaysEvents1"));
    connect(m_todayMenu, &QMenu::aboutToShow, this, &TrayReminders::fillTodaysEvents);
    m_pause = m_menu->addAction(QString());
    m_pause->setObjectName(QStringLiteral("PauseReminders1"));
    m_pause->setCheckable(true);
    connect(m_pause, &QAction::toggled, this, [this](bool on) {
        if (const Status s = SetReminderPauseEnd(on ? realToday() : Date{}); !s)
            askUser(&m_window, QMessageBox::Warning, SettingsNotSavedText(s), Txt(tx::Error));
        refreshToolTip();
    });
    m_menu->addSeparator();
    m_exit = m_menu->addAction(QString());
    m_exit->setObjectName(QStringLiteral("TrayExit1"));
    connect(m_exit, &QAction::triggered, this, [this] { m_window.Exit1Click(); });
    connect(m_menu.get(), &QMenu::aboutToShow, this, [this] {
        const QSignalBlocker quiet(m_pause);
        m_pause->setChecked(RemindersPausedOn(realToday()));
    });
}

void TrayReminders::applyTexts() {
    m_show->setText(Txt(tx::ShowWindow));
    m_todayMenu->setTitle(Txt(tx::TodaysEvents));
    m_pause->setText(Txt(tx::PauseRemindersForADay));
    m_exit->setText(Txt(tx::Exit));
}

QString TrayReminders::openBasePath() const {
    const QString name = m_window.session().baseName();
    return name.isEmpty() ? QString() : BasesFolder() + name;
}

PeopleFound TrayReminders::people(const ReminderRules& rules) const {
    return reminderPeople(rules.people, openBasePath(), ProgramFolder::dataFolder());
}

void TrayReminders::applyRules(bool startedInTray) {
    m_startedInTray = m_startedInTray || startedInTray;
    const ReminderRules rules = ReadReminderRules();
    const bool shown = (rules.on() || m_startedInTray) && trayAvailable();
    m_icon->setVisible(shown);
    // While the icon is there, closing the last window leaves the program running.
    QApplication::setQuitOnLastWindowClosed(!shown);
    refreshToolTip();
    m_timer->stop();
    if (!rules.on())
        return;
    if (AnnouncementDue(QDateTime::currentDateTime(), rules.minuteOfDay))
        announceNow();
    scheduleNext();
}

void TrayReminders::scheduleNext() {
    const ReminderRules rules = ReadReminderRules();
    if (!rules.on())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 wait = now.msecsTo(NextAnnouncement(now, rules.minuteOfDay));
    m_timer->start(int(std::clamp<qint64>(wait, 1000, std::numeric_limits<int>::max())));
}

QList<ReminderAnnouncer::Way> TrayReminders::announceNow() {
    const ReminderRules rules = ReadReminderRules();
    const Date today = realToday();
    if (!rules.on() || RemindersPausedOn(today))
        return {};
    const DueReminders due = claimDueReminders(rules, people(rules), today, today);
    for (const QString& problem : due.problems)
        qCInfo(lcReminders).noquote() << problem;
    const QList<ReminderAnnouncer::Way> ways = m_announcer.announce(due.notes);
    refreshToolTip();
    return ways;
}

QStringList TrayReminders::todaysEventLines() {
    ReminderRules rules = ReadReminderRules();
    if (!rules.on())
        rules.people = ReminderPeople::OpenBase;
    const Date today = realToday();
    QStringList lines;
    if (!reminderWindowProblem(today, 1).isEmpty())
        return lines;
    for (const ReminderEvent& e : reminderEvents(people(rules).people, today, 1, rules.kinds))
        lines << e.person.name + QStringLiteral(": ") + reminderEventText(e);
    return lines;
}

void TrayReminders::fillTodaysEvents() {
    m_todayMenu->clear();
    ReminderRules rules = ReadReminderRules();
    if (!rules.on())
        rules.people = ReminderPeople::OpenBase;
    const Date today = realToday();
    const QList<ReminderEvent> events =
        reminderWindowProblem(today, 1).isEmpty()
            ? reminderEvents(people(rules).people, today, 1, rules.kinds)
            : QList<ReminderEvent>();
    for (const ReminderEvent& e : events) {
        QAction* a =
            m_todayMenu->addAction(e.person.name + QStringLiteral(": ") + reminderEventText(e));
        const ReminderNote note{e.person.name, {}, e.person, e.date};
        connect(a, &QAction::triggered, this, [this, note] { openNote(note); });
    }
    if (events.isEmpty())
        m_todayMenu->addAction(Txt(tx::NoEventsToday))->setEnabled(false);
}

QString TrayReminders::toolTipText() const {
    QStringList lines{QStringLiteral("Vantrel")};
    const Profile& p = m_window.selectedProfile();
    const Date today = realToday();
    const Date birth{p.birthDay, p.birthMonth, p.birthYear};
    if (m_window.session().profileRow() >= 0 && birth.isValid()) {
        const int32_t t = DayCountBetween(birth, today);
        lines << p.name + QStringLiteral(", ") + reminderDateText(today);
        QStringList values;
        QStringList critical;
        for (int k = 0; k < 3; ++k) {
            const auto cycle = CycleKind(k);
            values << QStringLiteral("%1 %2%")
                          .arg(Txt(kCycleNameKeys[k]))
                          .arg(CycleDisplayValue(cycle, t));
            if (IsCritical(cycle, t))
                critical << Txt(kCycleNameKeys[k]).toLower();
        }
        lines << values.join(QStringLiteral(", "));
        if (!critical.isEmpty())
            lines << Txt(tx::CriticalDayOf).arg(critical.join(QStringLiteral(", ")));
        const BandState band = BandStateAt(t);
        if (band != BandState::None)
            lines << Txt(band == BandState::Green ? tx::GreenBand : tx::RedBand);
    }
    if (RemindersPausedOn(today))
        lines << Txt(tx::RemindersPausedToday);
    return lines.join(u'\n');
}

void TrayReminders::refreshToolTip() {
    m_icon->setToolTip(toolTipText());
}

bool TrayReminders::keepRunningOnClose() {
    ReminderRules rules = ReadReminderRules();
    if (!rules.on() || !trayAvailable())
        return false;
    if (rules.onClose == CloseChoice::Ask) {
        const bool keep = askUser(&m_window, QMessageBox::Question, Txt(tx::KeepRunningQuestion),
                                  QStringLiteral("Vantrel"),
                                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        rules.onClose = keep ? CloseChoice::KeepInTray : CloseChoice::Quit;
        if (const Status s = WriteIntSetting(setting::nRemindOnClose, int(rules.onClose)); !s)
            askUser(&m_window, QMessageBox::Warning, SettingsNotSavedText(s), Txt(tx::Error));
    }
    return rules.onClose == CloseChoice::KeepInTray;
}

void TrayReminders::openNote(const ReminderNote& note) {
    // A person of another base of the folder: that base is opened, as the Database Manager
    // loads one.
    const QFileInfo target(note.person.baseFile);
    if (!note.person.baseFile.isEmpty() &&
        target.absoluteFilePath() != QFileInfo(openBasePath()).absoluteFilePath()) {
        if (QDir(BasesFolder()).absolutePath() != target.absolutePath() ||
            !m_window.windows().profileActions().loadBase(target.fileName()))
            return;
    }
    if (m_window.session().compareMode())
        m_window.Compare1Click();
    SelectProfileAndDate(m_window, note.person.name, note.day);
    m_show->trigger();
}

} // namespace vantrel
