/*
 * Reads and writes the reminder rules and the pause in the settings store, and works out
 * announcement times. Rules pass through the store as plain integers and flags and are brought
 * into range on reading. The time functions take the current moment from the caller, so they hold
 * no state of their own.
 */
#include "ReminderRules.h"

#include "RegistryKey.h"
#include "Uregistry.h"

#include <algorithm>

namespace vantrel {

ReminderRules ReadReminderRules() {
    ReminderRules r;
    // Clamped before the cast, so a stored 9 becomes 2 (EveryBase) and no value outside the enum
    // arises.
    r.people = ReminderPeople(std::clamp(ReadIntSetting(setting::nRemindPeople), 0, 2));
    r.kinds.critical = ReadBoolSetting(setting::bRemindCritical);
    r.kinds.green = ReadBoolSetting(setting::bRemindGreen);
    r.kinds.red = ReadBoolSetting(setting::bRemindRed);
    r.daysAhead = std::clamp(ReadIntSetting(setting::nRemindDaysAhead), 0, kMaxDaysAhead);
    // The top is 1439, since 1440 would make hour 24, which QTime does not accept.
    r.minuteOfDay = std::clamp(ReadIntSetting(setting::nRemindTime), 0, kMinutesPerDay - 1);
    r.onClose = CloseChoice(std::clamp(ReadIntSetting(setting::nRemindOnClose), 0, 2));
    return r;
}

Status WriteReminderRules(const ReminderRules& r) {
    return registry::setValues({{setting::nRemindPeople, int(r.people)},
                                {setting::bRemindCritical, r.kinds.critical ? 1 : 0},
                                {setting::bRemindGreen, r.kinds.green ? 1 : 0},
                                {setting::bRemindRed, r.kinds.red ? 1 : 0},
                                {setting::nRemindDaysAhead, r.daysAhead},
                                {setting::nRemindTime, r.minuteOfDay},
                                {setting::nRemindOnClose, int(r.onClose)}});
}

Date ReminderPauseEnd() {
    return Date::fromIso(ReadStringSetting(setting::sRemindPaused));
}

Status SetReminderPauseEnd(const Date& lastDay) {
    return WriteStringSetting(setting::sRemindPaused,
                              lastDay.isValid() ? lastDay.toIso() : QString());
}

bool RemindersPausedOn(const Date& day) {
    const Date end = ReminderPauseEnd();
    // The last day belongs to the pause: an end of 10 March pauses the 10th but not the 11th.
    return end.isValid() && !(end < day);
}

static QDateTime atMinute(const QDate& day, int minuteOfDay) {
    // For example, 510 gives 8 hours and 30 minutes.
    return QDateTime(day, QTime(minuteOfDay / 60, minuteOfDay % 60));
}

QDateTime NextAnnouncement(const QDateTime& now, int minuteOfDay) {
    QDateTime next = atMinute(now.date(), minuteOfDay);
    // A time the clock skips (the change to summer time) comes out past it, which is fine.
    if (next <= now)
        next = atMinute(now.date().addDays(1), minuteOfDay);
    // With minute 480, a call at exactly 08:00 yields tomorrow, so a timer rearmed at the
    // announcement does not get the same moment again.
    return next;
}

ReminderRulesEvents& reminderRulesEvents() {
    // Built at the first call and shared by later ones, so sender and listeners meet on one
    // object.
    static ReminderRulesEvents events;
    return events;
}

bool AnnouncementDue(const QDateTime& now, int minuteOfDay) {
    return atMinute(now.date(), minuteOfDay) <= now;
}

} // namespace vantrel
