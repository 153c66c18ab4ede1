/*
 * Builds the report page as bytes in the chosen charset and writes it to disk. ReportProfiles
 * first resolves names to people of the base; HtmlReportBytes then checks the options, lays out
 * the heading and gives each person one table row per chosen cycle. Each cell comes from
 * ReportValue for its day and the next, classed by ReportCellClassOf and picked from ready-made
 * texts. No file is touched until WriteHtmlReport gets the finished page.
 */
#include "HtmlReport.h"

#include "AtomicSave.h"
#include "MessageTexts.h"
#include "ProfileTable.h"
#include "ReportCharset.h"
#include "Uprofile.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vantrel {

namespace {

// Lengths of the cycles in days, in the order of the cycles and cycleNames of the options.
constexpr int kPeriods[3] = {23, 28, 33};

// User text inside the page: the characters that mean something in HTML as entities, and line
// breaks as blanks, so that every item of the page stays on its line.
QString escapedText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        // Needed for the META line, where the charset's name stands inside a value quoted with
        // apostrophes.
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c.unicode() < 0x20 ? QChar(u' ') : c;
        }
    }
    return out;
}

// The cells of every value, made once: "<TD class=high>42</TD>" and so on.
struct CellTexts {
    // Indexed by the value without its sign, 0 to 100, which covers all that ReportValue can
    // return. The minus sign is not printed: the class of the cell alone tells high from low.
    QByteArray high[101];
    QByteArray low[101];
    QByteArray critical = QByteArrayLiteral("<TD class=critical>o</TD>");
    CellTexts() {
        for (int v = 0; v <= 100; ++v) {
            high[v] = "<TD class=high>" + QByteArray::number(v) + "</TD>";
            low[v] = "<TD class=low>" + QByteArray::number(v) + "</TD>";
        }
    }
    const QByteArray& of(int v, int w) const {
        switch (ReportCellClassOf(v, w)) {
        case ReportCellClass::Critical:
            return critical;
        case ReportCellClass::High:
            return high[std::abs(v)];
        case ReportCellClass::Low:
            break;
        }
        return low[std::abs(v)];
    }
};

// Made at the first call and kept until the program ends, so references returned by of() stay
// valid.
const CellTexts& cellTexts() {
    static const CellTexts texts;
    return texts;
}

const QByteArray kCrLf = QByteArrayLiteral("\r\n");
// Opens a row and leaves it open; the caller adds the day or month cells and closes it. The two
// blanks stand over the name and cycle columns, which is also why spacerRow spans days + 2.
const QByteArray kEmptyCells =
    QByteArrayLiteral("<TR><TD class=empty>&nbsp;</TD><TD class=empty>&nbsp;</TD>");

QByteArray spacerRow(int days) {
    return "<TR><TD class=empty colspan=" + QByteArray::number(days + 2) + ">&nbsp;</TD></TR>";
}

// The three rows of the calendar heading as one line: months with their years, the days, and
// a spacer.
QByteArray calendarHeading(const Date& start, int days, const ReportCharset& charset) {
    QByteArray out = kEmptyCells;
    const QLocale locale;
    for (const MonthGroup& g : ReportMonthGroups(start, days)) {
        out += "<TD class=month colspan=" + QByteArray::number(g.days) + ">";
        // Only texts go through the charset; tags and numbers are added as plain ASCII bytes.
        out += charset.encode(escapedText(locale.standaloneMonthName(g.month)));
        out += "<BR><FONT SIZE=2>" + QByteArray::number(g.year) + "</FONT></TD>";
    }
    out += "</TR>" + kEmptyCells;
    const QDate first = start.toQDate();
    for (int i = 0; i < days; ++i)
        out += "<TD class=day>" + QByteArray::number(first.addDays(i).day()) + "</TD>";
    out += "</TR>" + spacerRow(days);
    return out;
}

} // namespace

// Splits the days into runs of one month, whose lengths add up to days, so the month cells span
// exactly the day columns. From 30 January 2024, 4 days give January with 2 and February with 2.
QList<MonthGroup> ReportMonthGroups(const Date& start, int days) {
    QList<MonthGroup> groups;
    const QDate first = start.toQDate();
    for (int i = 0; i < days; ++i) {
        const QDate d = first.addDays(i);
        if (groups.isEmpty() || groups.last().month != d.month() || groups.last().year != d.year())
            groups.append({d.month(), 0, d.year()});
        ++groups.last().days;
    }
    return groups;
}

// The sine of the cycle on day t, times 100 and cut toward zero, so from -100 to 100. With period
// 28, day 3 gives 62, day 7 gives 100 and day 14 gives 0.
int ReportValue(int32_t t, int period) {
    const long double product = static_cast<long double>(t) * 6.283185307179586L *
                                (1.0L / static_cast<long double>(period));
    return static_cast<int>(std::trunc(100.0 * std::sin(static_cast<double>(product))));
}

// v is the day's value, w the next day's. With period 23, days 11 and 12 give 13 and -13: their
// sum is 0, so day 11 is critical. Day 12 is followed by -39 and is low. With period 28 the
// crossing falls on a day itself, whose value 0 is caught by the first test.
ReportCellClass ReportCellClassOf(int v, int w) {
    // Near zero, or the curve crosses zero before the next day.
    if (std::abs(v) < 4 || std::abs(v + w) < 2)
        return ReportCellClass::Critical;
    return v > 0 ? ReportCellClass::High : ReportCellClass::Low;
}

QList<ReportProfile> ReportProfiles(const ProfileTable& table, const QStringList& favourites) {
    QList<ReportProfile> profiles;
    for (const QString& name : favourites) {
        // Names the base does not have are left out silently; the others keep the order of the
        // list.
        const int index = table.indexOf(name);
        if (index < 0)
            continue;
        // The base's spelling, and each person once however the list spells the name.
        if (std::any_of(profiles.cbegin(), profiles.cend(),
                        [&](const ReportProfile& q) { return q.index == index; }))
            continue;
        ReportProfile p{table.nameAt(index), {}, index};
        bool male = false;
        table.birthAt(index, p.birth, male);
        profiles.append(p);
    }
    return profiles;
}

qint64 ReportSizeEstimate(int favourites, int days, int checkedCycles) {
    // Counts 25 bytes a day cell, the length of a critical one; a high 42 takes 22. Headings and
    // names are not counted. Widening the first factor makes the whole product 64-bit.
    return qint64(favourites) * days * checkedCycles * 25;
}

Result<QByteArray> HtmlReportBytes(const QList<ReportProfile>& profiles,
                                   const HtmlReportOptions& options,
                                   const ReportProgress& progress) {
    const int n = options.days;
    if (n < kReportMinDays || n > kReportMaxDays)
        return Status::failure(msg::ReportDaysRange,
                               {QString::number(kReportMinDays), QString::number(kReportMaxDays)});
    if (!options.start.isValid())
        return Status::failure(msg::ReportStartNotADate);
    const Result<ReportCharset> opened = ReportCharset::open(options.charset);
    if (!opened)
        return opened.status();
    const ReportCharset& charset = *opened;
    // Keeps the remainder taken in the profile loop from dividing by zero, whatever the caller
    // passes.
    const int every = std::max(1, options.every);
    const CellTexts& cells = cellTexts();

    QByteArray out;
    // Room for all three cycles, to save regrowing; a longer page still fits, as the array grows
    // by itself.
    out.reserve(ReportSizeEstimate(int(profiles.size()), n, 3) + 4096);
    // Standards mode: without a doctype the table keeps its own font size, not the body's.
    out += "<!DOCTYPE html>" + kCrLf;
    out += "<HTML>" + kCrLf;
    out += "<HEAD><LINK HREF=report.css REL=styleSheet TYPE=text/css>" + kCrLf;
    out += "<META http-equiv='Content-Type' content='text/html; charset=" +
           charset.encode(escapedText(options.charset)) + "'></HEAD>" + kCrLf;
    out += "<BODY><CENTER>" + kCrLf;
    out += "<H1>" + charset.encode(escapedText(options.header)) + "</H1>" + kCrLf;
    out += "<TABLE class=table border=1>" + kCrLf;
    const QByteArray heading = calendarHeading(options.start, n, charset) + kCrLf;
    out += heading;

    // Has to be complete before the first profile is written, because the name cell spans this
    // many rows. With no cycle chosen a profile adds only its spacer row.
    int checked = 0;
    QByteArray cycleNames[3];
    for (int c = 0; c < 3; ++c) {
        if (!options.cycles[c])
            continue;
        ++checked;
        cycleNames[c] =
            "<TD class=name>" + charset.encode(escapedText(options.cycleNames[c])) + "</TD>";
    }
    const QByteArray spacer = spacerRow(n);
    // One more than the days shown, because the last day's cell needs the value of the day after.
    std::vector<int> values(size_t(n) + 1);
    for (int k = 0; k < profiles.size(); ++k) {
        if (progress)
            progress(k + 1, int(profiles.size()));
        // The first heading is already out, hence k > 0. The row count is in profiles, not table
        // rows.
        if (k > 0 && k % every == 0)
            out += heading;
        const ReportProfile& p = profiles[k];
        // The day number of the first column, counted from birth; column i stands for day a + i.
        const int32_t a = DayCountBetween(p.birth, options.start);
        bool first = true;
        for (int c = 0; c < 3; ++c) {
            if (!options.cycles[c])
                continue;
            out += "<TR>";
            // Only the person's first row has the name cell; repeating it under the rowspan would
            // push the later rows one column to the right.
            if (first) {
                out += "<TD class=name rowspan=" + QByteArray::number(checked) + ">" +
                       charset.encode(escapedText(p.name)) + "</TD>";
                first = false;
            }
            out += cycleNames[c];
            // Each day's cell looks at the next day's value too.
            for (int i = 0; i <= n; ++i)
                values[size_t(i)] = ReportValue(a + i, kPeriods[c]);
            for (int i = 0; i < n; ++i)
                out += cells.of(values[size_t(i)], values[size_t(i) + 1]);
            out += "</TR>";
        }
        out += spacer + kCrLf;
    }
    out += "</TABLE>" + kCrLf;
    out += "<H4>" + charset.encode(escapedText(options.footer)) + "</H4>" + kCrLf;
    out += "</CENTER></BODY></HTML>" + kCrLf;
    return out;
}

Status WriteHtmlReport(const QString& path, const QByteArray& page) {
    if (const Status saved = saveWholeFile(path, page); !saved) {
        // The system's reason, without the save's own naming of the path.
        const Phrase& why = saved.phrase();
        // A CannotSavePath phrase has its reason as second argument, and taking just that keeps
        // the path from appearing twice in the message. Any other phrase is used whole.
        const Phrase reason =
            why.is(msg::CannotSavePath) && why.args().size() == 2 ? why.args()[1] : why;
        return Status::failure(msg::CannotCreateFileBecause, {path, reason});
    }
    return Status::success();
}

} // namespace vantrel
