#pragma once
// The days of one person worth telling about over a range of dates: every critical day, with
// the primary cycles that cross zero on it (the days `vantrel-cli day` reports critical), and
// every run of green or red band days (whole-day bands, as the band search tests them). The
// calendar export, the reminders and `vantrel-cli remind` all take their days from here.

#include "Date.h"
#include "Ucycles.h"

#include <QList>

namespace vantrel {

struct EventKinds {
    bool critical = true;
    bool green = false;
    bool red = false;
    bool any() const { return critical || green || red; }
    friend bool operator==(const EventKinds&, const EventKinds&) = default;
};

struct CriticalDay {
    Date day;
    QList<CycleKind> cycles; // physical, emotional, intellectual order; never empty
};

struct BandRun {
    BandState colour = BandState::None; // Green or Red
    Date first;                         // clipped to the range
    Date last;                          // clipped to the range
    // The day before `first` is not of the band: `first` is the day the band search stops
    // on. False for a run that goes on from before the range.
    bool begins = false;
};

struct BiorhythmEvents {
    QList<CriticalDay> critical; // by day
    QList<BandRun> bands;        // by first day
};

// The events of `days` days from `from` for the birth date. `days` may be 0 (no events); the
// caller keeps the range within the dates a QDate holds.
BiorhythmEvents biorhythmEvents(const Date& birth, const Date& from, int days, EventKinds kinds);

} // namespace vantrel
