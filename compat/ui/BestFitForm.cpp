/*
 * Ranks the people of the session's table by how well they match its current person, and shows,
 * saves and prints the ranking. The search runs inside btnGoClick, which lets events through at
 * intervals; m_searching, m_cancelRequested and m_staleSearch carry what those events ask of it.
 * Its outcome goes into the rows model, from which the note, the CSV file and the report are made.
 * Candidates are indices into the session's table, so dropResults empties the model when the
 * session reports a change.
 */
#include "BestFitForm.h"

#include "DefaultExtension.h"

#include "AtomicSave.h"
#include "BaseSession.h"
#include "BestFitRows.h"
#include "BgrColour.h"
#include "ControlColours.h"
#include "CurrentSettings.h"
#include "ProductTitle.h"
#include "SkyPictures.h"
#include "Uconstants.h"
#include "UserMessages.h"
#include "WindowPlacement.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace vantrel {

namespace {

// The least time between two progress updates, so at most 25 a second: often enough for Cancel to
// respond, seldom enough that repainting does not slow the search.
constexpr int kProgressIntervalMs = 40;

QSpinBox* spin(QWidget* parent, const char* name, int min, int max, int value) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    // The range has to come before the value. A new spin box runs from 0 to 99 and clamps what it
    // is given, so a start value of 1000 would become 99 and -100 would become 0.
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

QCheckBox* check(QWidget* parent, const char* name) {
    auto* c = new QCheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    // Options start out checked, so the first search leaves out no sex and counts all six scores.
    c->setChecked(true);
    return c;
}

QGroupBox* group(QWidget* parent, const char* name) {
    auto* g = new QGroupBox(parent);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

} // namespace

// Layouts give every text the room its language needs; the window keeps the size they make.
void TBestFitForm1::layOut() {
    auto* sexRow = new QHBoxLayout(gbSex);
    sexRow->addWidget(ckbMale);
    sexRow->addWidget(ckbFemale);
    auto* cyclesColumn = new QVBoxLayout(gbBiorhythms);
    auto* signsColumn = new QVBoxLayout(gbHoroscope);
    for (QCheckBox* box : {ckbPhysical, ckbEmotional, ckbIntellectual})
        cyclesColumn->addWidget(box);
    for (QCheckBox* box : {ckbZodiac, ckbChZodiac, ckbChElement})
        signsColumn->addWidget(box);
    // Puts a caption and a number, twice over, in one row. The stretch of 1 on both number boxes
    // shares the spare width between them, while the captions keep the width their language needs.
    auto range = [](QGroupBox* g, QLabel* from, QSpinBox* a, QLabel* to, QSpinBox* b) {
        auto* row = new QHBoxLayout(g);
        row->addWidget(from);
        row->addWidget(a, 1);
        row->addWidget(to);
        row->addWidget(b, 1);
    };
    range(gbAge, labFrom, CSpinEdit1, labTo, CSpinEdit2);
    range(gbCompatibilityRange, labFrom1, csCompat1, labTo1, csCompat2);

    auto* groups = new QHBoxLayout;
    groups->addWidget(gbBiorhythms);
    groups->addWidget(gbHoroscope);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnGo, btnCancel, btnSaveCsv})
        buttons->addWidget(b);
    auto* left = new QVBoxLayout;
    left->addWidget(LabFirstLast);
    left->addWidget(lblSearchOpt);
    left->addWidget(gbSex);
    left->addLayout(groups);
    left->addWidget(gbAge);
    left->addWidget(gbCompatibilityRange);
    left->addLayout(buttons);
    left->addWidget(SpeedButton1);
    left->addWidget(CGauge1);
    left->addWidget(labIncomplete);
    left->addStretch();
    LabFirstLast->setMinimumWidth(250);
    // Keeps some height for the note while it is still empty, so that a short one does not change
    // the size of the window when it appears.
    labIncomplete->setMinimumHeight(36);
    SpeedButton1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SpeedButton1->setMinimumHeight(26);
    dgFound->setMinimumSize(246, 404);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addLayout(left);
    layout->addWidget(dgFound, 1);
    // Ties the window to its layout's size hint: the user cannot resize it, and it grows by itself
    // when a translation or a longer note needs more room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TBestFitForm1::TBestFitForm1(BaseSession& session, const CorrelationTables& tables, QWidget* parent)
    : BackgroundDialog(parent), m_session(session), m_tables(tables) {
    // KeepPlacement files the position under this name, so the name must be set before that call.
    setObjectName(QStringLiteral("BestFitForm1"));
    KeepPlacement(*this); // where the user left it, under its object name

    buildOptions();
    buildRanges();
    buildButtons();
    buildResultsTable();
    // Connected only after the controls exist, because dropResults touches the model, the note and
    // two of the buttons. layOut and retranslate likewise need every control built.
    followSession();
    layOut();
    retranslate();
}

// The person's name, the options' caption and the sex, cycle and sign choices.
void TBestFitForm1::buildOptions() {
    LabFirstLast = new QLabel(this);
    LabFirstLast->setObjectName(QStringLiteral("LabFirstLast"));
    QFont bold = LabFirstLast->font();
    bold.setBold(true);
    LabFirstLast->setFont(bold);
    lblSearchOpt = new QLabel(this);
    lblSearchOpt->setObjectName(QStringLiteral("lblSearchOpt"));

    gbSex = group(this, "gbSex");
    ckbMale = check(gbSex, "ckbMale");
    ckbFemale = check(gbSex, "ckbFemale");

    gbBiorhythms = group(this, "gbBiorhythms");
    ckbPhysical = check(gbBiorhythms, "ckbPhysical");
    ckbEmotional = check(gbBiorhythms, "ckbEmotional");
    ckbIntellectual = check(gbBiorhythms, "ckbIntellectual");
    gbHoroscope = group(this, "gbHoroscope");
    ckbZodiac = check(gbHoroscope, "ckbZodiac");
    ckbChZodiac = check(gbHoroscope, "ckbChZodiac");
    ckbChElement = check(gbHoroscope, "ckbChElement");
}

// The age and compatibility ranges, each a group of two numbers.
void TBestFitForm1::buildRanges() {
    // Moves two finished number boxes into a new group and hands its two labels back through the
    // reference parameters. The callers name the labels afterwards, as the two groups use
    // different names.
    auto rangeGroup = [&](const char* name, QLabel*& from, QLabel*& to, QSpinBox* a, QSpinBox* b) {
        QGroupBox* g = group(this, name);
        from = new QLabel(g);
        to = new QLabel(g);
        a->setParent(g);
        b->setParent(g);
        return g;
    };
    CSpinEdit1 = spin(this, "CSpinEdit1", kBestFitMinAgeLimit, kBestFitMaxAgeLimit, 0);
    CSpinEdit2 = spin(this, "CSpinEdit2", 1, kBestFitMaxAgeLimit, 1000);
    // -100 to 100 is the whole span that RatingOf accepts, so the score range filters nothing by
    // rating until the user narrows it.
    csCompat1 = spin(this, "csCompat1", -kBestFitScoreLimit, kBestFitScoreLimit, -100);
    csCompat2 = spin(this, "csCompat2", -kBestFitScoreLimit, kBestFitScoreLimit, 100);
    gbAge = rangeGroup("gbAge", labFrom, labTo, CSpinEdit1, CSpinEdit2);
    labFrom->setObjectName(QStringLiteral("labFrom"));
    labTo->setObjectName(QStringLiteral("labTo"));
    gbCompatibilityRange =
        rangeGroup("gbCompatibilityRange", labFrom1, labTo1, csCompat1, csCompat2);
    labFrom1->setObjectName(QStringLiteral("labFrom1"));
    labTo1->setObjectName(QStringLiteral("labTo1"));
}

// Go, Cancel, Save as CSV, the print button, the progress and the note of an incomplete search.
void TBestFitForm1::buildButtons() {
    btnGo = new QPushButton(this);
    btnGo->setObjectName(QStringLiteral("btnGo"));
    // Enter starts a search from anywhere in the window that does not use the key itself.
    btnGo->setDefault(true);
    connect(btnGo, &QPushButton::clicked, this, &TBestFitForm1::btnGoClick);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Go and Cancel are enabled in turn: btnGoClick swaps them when a search starts and swaps them
    // back when it ends.
    btnCancel->setEnabled(false);
    connect(btnCancel, &QPushButton::clicked, this, &TBestFitForm1::btnCancelClick);
    btnSaveCsv = new QPushButton(this);
    btnSaveCsv->setObjectName(QStringLiteral("btnSaveCsv"));
    connect(btnSaveCsv, &QPushButton::clicked, this, &TBestFitForm1::btnSaveCsvClick);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TBestFitForm1::SpeedButton1Click);
    CGauge1 = new QProgressBar(this);
    CGauge1->setObjectName(QStringLiteral("CGauge1"));
    labIncomplete = new QLabel(this);
    labIncomplete->setObjectName(QStringLiteral("labIncomplete"));
    labIncomplete->setWordWrap(true);
}

// The ranked results, a view of the rows model.
void TBestFitForm1::buildResultsTable() {
    dgFound = new QTableView(this);
    dgFound->setObjectName(QStringLiteral("dgFound"));
    // The arrow keys move between the rows; Tab goes on to the next control.
    dgFound->setTabKeyNavigation(false);
    // The model holds candidate indices and asks back for names through the first function. The
    // second reads the settings at each call, so a highlight colour changed later is picked up
    // without rebuilding the model.
    m_rows = new BestFitRows([this](int candidate) { return profileName(candidate); },
                             [] { return bgrColour(unsigned(currentSettings().HighlightColour)); },
                             this);
    dgFound->setModel(m_rows);
    dgFound->verticalHeader()->hide();
    dgFound->verticalHeader()->setDefaultSectionSize(16);
    dgFound->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Sections exist only once the header has a model with columns, so these widths would have no
    // effect before setModel.
    dgFound->horizontalHeader()->resizeSection(0, 50);
    dgFound->horizontalHeader()->resizeSection(1, 35);
    dgFound->horizontalHeader()->resizeSection(2, 160);
    dgFound->setSelectionMode(QAbstractItemView::SingleSelection);
    dgFound->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Clicks are passed on by row alone, so any column of a row selects its person.
    connect(dgFound, &QTableView::clicked, this,
            [this](const QModelIndex& index) { dgFoundSelectCell(index.row()); });
}

void TBestFitForm1::followSession() {
    // Nothing behind the window can change while it is up (it is modal), and its results go
    // whenever the base, its profiles, the person searched for or the day change: no result
    // of one search is shown, saved or clicked beside another base's names.
    setWindowModality(Qt::ApplicationModal);
    connect(&m_session, &BaseSession::baseChanged, this, &TBestFitForm1::dropResults);
    connect(&m_session, &BaseSession::profileChanged, this, &TBestFitForm1::dropResults);
    connect(&m_session, &BaseSession::todayChanged, this, &TBestFitForm1::dropResults);
    const ProfileListModel* list = &m_session.profileList();
    // These two signals share one signature and fit in one list; modelReset and dataChanged have
    // other parameters and are connected singly. dropResults takes no arguments, so it can serve
    // them all.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(list, signal, this, &TBestFitForm1::dropResults);
    connect(list, &QAbstractItemModel::modelReset, this, &TBestFitForm1::dropResults);
    connect(list, &QAbstractItemModel::dataChanged, this, &TBestFitForm1::dropResults);
}

// Sets every visible text, both for the constructor and for a later change of language. The
// builders therefore create controls without captions, and a new control needs its text here.
void TBestFitForm1::retranslate() {
    const QString caption = Txt(tx::BestCompatibilityDailog);
    setWindowTitle(caption);
    lblSearchOpt->setText(Txt(tx::SearchOptions));
    gbSex->setTitle(Txt(tx::Gender));
    ckbMale->setText(Txt(tx::Male));
    ckbFemale->setText(Txt(tx::Female));
    gbBiorhythms->setTitle(Txt(tx::Biorhythms));
    ckbPhysical->setText(Txt(tx::Physical));
    ckbEmotional->setText(Txt(tx::Emotional));
    ckbIntellectual->setText(Txt(tx::Intellectual));
    gbHoroscope->setTitle(Txt(tx::Horoscope));
    ckbZodiac->setText(Txt(tx::Zodiac));
    ckbChZodiac->setText(Txt(tx::ChineseZodiac));
    ckbChElement->setText(Txt(tx::ChineseZodiacElement));
    // Both texts are labels of their own elsewhere and end in a colon, which a title in this
    // form does not take ("Profile's Age (In years)").
    auto withoutColon = [](TextKey key) {
        // Trimmed before and after the colons are cut, since blanks may stand on either side of
        // them: "Age : " becomes "Age :", then "Age " and at last "Age".
        QString text = Txt(key).trimmed();
        while (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        return text.trimmed();
    };
    gbAge->setTitle(withoutColon(tx::ProfileAge) + QStringLiteral(" (") +
                    withoutColon(tx::Inyears) + QStringLiteral(")"));
    gbCompatibilityRange->setTitle(Txt(tx::CompatibilityRange) + QStringLiteral(" (%)"));
    // The table has no caption of its own on the screen, so a screen reader is given the window's
    // title for it.
    dgFound->setAccessibleName(caption);
    for (QLabel* l : {labFrom, labFrom1})
        l->setText(Txt(tx::From));
    for (QLabel* l : {labTo, labTo1})
        l->setText(Txt(tx::To));
    btnGo->setText(Txt(tx::Go));
    btnCancel->setText(Txt(tx::Cancel));
    btnSaveCsv->setText(Txt(tx::SaveCSV));
    SpeedButton1->setText(Txt(tx::Print));
    if (m_rows)
        m_rows->retranslate();
}

// Qt sends LanguageChange when a translator is installed or removed. The base class still receives
// the event, as it does all the others.
void TBestFitForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BackgroundDialog::changeEvent(event);
}

// Takes all the choices at one moment. btnGoClick calls it once, so changing a box while a search
// is running affects the next search and not the current one.
BestFitOptions TBestFitForm1::options() const {
    BestFitOptions o;
    // A session without a valid day falls back on the system's date, so the search is given a date
    // in both cases.
    o.date =
        m_session.today().isValid() ? m_session.today() : Date::fromQDate(QDate::currentDate());
    o.acceptMale = ckbMale->isChecked();
    o.acceptFemale = ckbFemale->isChecked();
    o.physical = ckbPhysical->isChecked();
    o.emotional = ckbEmotional->isChecked();
    o.intellectual = ckbIntellectual->isChecked();
    o.zodiac = ckbZodiac->isChecked();
    o.chinese = ckbChZodiac->isChecked();
    o.element = ckbChElement->isChecked();
    o.minAge = CSpinEdit1->value();
    o.maxAge = CSpinEdit2->value();
    o.minScore = csCompat1->value();
    o.maxScore = csCompat2->value();
    return o;
}

// Looks the name up in the session's table at the time of the call. The index is right only while
// that table is as it was when the search began, which is why any change to it drops the results.
QString TBestFitForm1::profileName(int candidate) const {
    return m_session.table().nameAt(candidate);
}

void TBestFitForm1::showEvent(QShowEvent* event) {
    BackgroundDialog::showEvent(event);
    // A name of any length: cut with an ellipsis where it must be, whole in the tool tip.
    const QString name = m_session.profile().name;
    // The label's width is known only once the window is laid out, so the name is cut here and not
    // in the constructor.
    LabFirstLast->setText(
        LabFirstLast->fontMetrics().elidedText(name, Qt::ElideRight, LabFirstLast->width()));
    LabFirstLast->setToolTip(name);
    // Every showing runs a fresh search, once the window is on the screen; until then it
    // shows nothing of the last one.
    dropResults();
    // Queued, so the search starts from the event loop after this handler has returned. A direct
    // call would hold up the first painting until the search let events through.
    QMetaObject::invokeMethod(this, &TBestFitForm1::btnGoClick, Qt::QueuedConnection);
}

// Runs one search from start to end and returns when it is over, so SpeedButton1Click can print
// the outcome straight after calling it.
void TBestFitForm1::btnGoClick() {
    // The search processes events, so a queued call can arrive here while one is still running; it
    // is ignored rather than nested.
    if (m_searching)
        return;
    m_searching = true;
    m_cancelRequested = false;
    btnGo->setEnabled(false);
    btnCancel->setEnabled(true);
    emit searchStarted();
    dropResults();
    // Must follow dropResults. With m_searching already true, that call has just marked the search
    // stale, and without this reset every search would throw its own results away.
    m_staleSearch = false;

    // A checked horoscope score needs its table: a table that was not read has no scores.
    const BestFitOptions chosen = options();
    for (const auto& [kind, checked] : {std::pair{CorrelationKind::Zodiac, chosen.zodiac},
                                        std::pair{CorrelationKind::Chinese, chosen.chinese},
                                        std::pair{CorrelationKind::Element, chosen.element}}) {
        // Only a checked score is held against its table, so clearing the box for an unread table
        // lets the search run. The flag and both buttons are put back before the message, which
        // waits for the user.
        if (checked && !m_tables.isRead(kind)) {
            m_searching = false;
            btnGo->setEnabled(true);
            btnCancel->setEnabled(false);
            askUser(this, QMessageBox::Critical,
                    Txt(tx::CorrelationTableNotRead).arg(CorrelationFileName(kind)), windowTitle());
            return;
        }
    }

    const Profile& self = m_session.profile();
    m_candidates = BestFitCandidatesOf(m_session.table());
    // The ids are taken before any event is processed, index by index beside the candidates. A
    // click on a result later selects by id and so does not depend on a name.
    std::vector<ProfileId> ids(m_candidates.size());
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = m_session.table().idAt(int(i));
    // A progress bar with the range 0..0 shows a busy animation, so an empty table gets 0..1 and
    // stays at zero.
    CGauge1->setRange(0, std::max<int>(1, int(m_candidates.size())));
    CGauge1->setValue(0);
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    BestFitResult result = RankBestFit({self.birth(), self.male}, m_candidates, chosen, m_tables,
                                       [&](int scanned, int) {
                                           // Called as the ranking advances. Most of its cost lies
                                           // in repainting and handling events, so it does both
                                           // only when 40 ms have passed since the last time.
                                           if (sinceRepaint.elapsed() >= kProgressIntervalMs) {
                                               CGauge1->setValue(scanned);
                                               // The one place where Cancel, Esc, closing the
                                               // window and session changes get in during the
                                               // ranking. Their handlers only set flags or clear
                                               // the view, and this function acts on the flags
                                               // afterwards.
                                               QApplication::processEvents();
                                               sinceRepaint.restart();
                                           }
                                           // Read on each call and not only after events, so the
                                           // answer is false from the first call after a cancel;
                                           // false asks the ranking to stop.
                                           return !m_cancelRequested;
                                       });
    // The last update may lie up to one interval back, so the bar is set to the true count, which
    // for a cancelled search is where it stopped.
    CGauge1->setValue(result.scanned);
    m_searching = false;
    btnGo->setEnabled(true);
    btnCancel->setEnabled(false);
    // A search that the session changed under shows nothing: its names would be another's.
    if (m_staleSearch)
        return;
    // Both vectors are moved into the model, so `result` and `ids` are spent from here on and the
    // outcome is read back through m_rows.
    m_rows->show(std::move(result), std::move(ids));
    fillGrid();
    const BestFitResult& found = m_rows->result();
    // Here the person searched for could not be scored, so there is nothing to compare with
    // anyone. Candidates who fail are a lesser matter and are named in the note by fillGrid.
    if (found.failedCandidate == BestFitResult::kSelfFailed) {
        const Profile& searched = m_session.profile();
        askUser(this, QMessageBox::Critical,
                QStringLiteral("%1: %2").arg(searched.name,
                                             SignYearsMessage(searched.birth(), found.error)),
                windowTitle());
    }
}

const BestFitResult& TBestFitForm1::result() const {
    return m_rows->result();
}

void TBestFitForm1::dropResults() {
    // Marks a running search as outdated and clears the mark when none is running. The search is
    // not stopped by this: it runs on, and btnGoClick discards what it finds.
    m_staleSearch = m_searching;
    m_rows->clear();
    labIncomplete->clear();
    btnSaveCsv->setEnabled(false);
    // Print stays available with an empty list because it runs a search of its own first; it is
    // barred only while one is running.
    SpeedButton1->setEnabled(!m_searching);
}

void TBestFitForm1::fillGrid() {
    // With no rows there is nothing to save, so the CSV button depends on the outcome while Print
    // does not.
    btnSaveCsv->setEnabled(!m_rows->isEmpty());
    SpeedButton1->setEnabled(true);
    const BestFitResult& found = m_rows->result();
    QStringList lines;
    // A cancelled search still shows the people it ranked. The note gives the count reached and
    // the full count, such as 120 of 300, so that a partial ranking is not taken for a whole one.
    if (!found.complete())
        lines << Txt(tx::IncompleteSearch).arg(found.scanned).arg(m_candidates.size());
    // Those who could not be ranked are named below the list.
    if (!found.skipped.empty()) {
        QStringList names;
        for (const int32_t candidate : found.skipped)
            names << profileName(candidate);
        lines << Txt(tx::NotRankedBirths) + u' ' + names.join(QStringLiteral(", "));
    }
    labIncomplete->setText(lines.join(u'\n'));
    // A long list of names can outgrow the label, so the tool tip repeats the note in full.
    labIncomplete->setToolTip(labIncomplete->text());
}

void TBestFitForm1::btnCancelClick() {
    // Only a request: the search notices it at its next progress call, and btnGoClick then
    // finishes as usual with the people ranked so far.
    m_cancelRequested = true;
}

void TBestFitForm1::keyPressEvent(QKeyEvent* event) {
    // Esc stops a running search first; only an idle window closes on it.
    if (event->key() == Qt::Key_Escape && m_searching) {
        btnCancelClick();
        return;
    }
    BackgroundDialog::keyPressEvent(event);
}

void TBestFitForm1::closeEvent(QCloseEvent* event) {
    // Without this a search would go on behind the closed window. When none is running the flag
    // does no harm, since btnGoClick clears it at the start of the next.
    m_cancelRequested = true;
    BackgroundDialog::closeEvent(event);
}

void TBestFitForm1::dgFoundSelectCell(int row) {
    // Outside compare mode there is no partner to choose, so a click merely highlights the row.
    if (!m_session.compareMode())
        return;
    // The row's own person, even when another profile has the same name.
    m_session.selectPartner(m_rows->idAt(row));
}

// Writes the results on show without asking anything, and leaves the file choice and any message
// to btnSaveCsvClick. m_candidates is kept after the search for this and for the note's count, and
// must belong to the same search as the rows.
Status TBestFitForm1::saveCsv(const QString& path) const {
    const QString text = BestFitCsv(m_rows->result(), m_candidates,
                                    [this](int candidate) { return profileName(candidate); });
    return saveWholeFile(path, text.toUtf8());
}

void TBestFitForm1::btnSaveCsvClick() {
    // A chooser function that has been set takes the place of the file dialog, so the path can be
    // supplied without one.
    const QString path = withDefaultExtension(
        m_chooseCsvFile ? m_chooseCsvFile()
                        : QFileDialog::getSaveFileName(this, windowTitle(), QString(),
                                                       QStringLiteral("CSV (*.csv)")),
        QStringLiteral(".csv"));
    // The file dialog returns an empty string when it is cancelled; nothing is written and no
    // message appears.
    if (path.isEmpty())
        return;
    if (const Status s = saveCsv(path); !s)
        askUser(this, QMessageBox::Critical, userText(s), windowTitle());
}

// The report's options box: four columns of a caption and the options, "+" beside each
// checked one.
std::array<QStringList, 4> TBestFitForm1::printedOptions() const {
    // Checked and unchecked marks are both three characters long, so that the captions start at
    // about the same place.
    auto mark = [](QCheckBox* c) {
        return c->isChecked() ? QStringLiteral("+  ") : QStringLiteral("   ");
    };
    // No column may have more than four lines: paintReport draws the frame exactly four lines
    // high. The last column fills them with two titles and two ranges, such as "From 0 To 1000" in
    // English.
    return {QStringList{gbSex->title(), mark(ckbMale) + ckbMale->text(),
                        mark(ckbFemale) + ckbFemale->text()},
            QStringList{gbBiorhythms->title(), mark(ckbPhysical) + ckbPhysical->text(),
                        mark(ckbEmotional) + ckbEmotional->text(),
                        mark(ckbIntellectual) + ckbIntellectual->text()},
            QStringList{gbHoroscope->title(), mark(ckbZodiac) + ckbZodiac->text(),
                        mark(ckbChZodiac) + ckbChZodiac->text(),
                        mark(ckbChElement) + ckbChElement->text()},
            QStringList{gbAge->title(),
                        Txt(tx::From) + QLatin1Char(' ') + QString::number(CSpinEdit1->value()) +
                            QLatin1Char(' ') + Txt(tx::To) + QLatin1Char(' ') +
                            QString::number(CSpinEdit2->value()),
                        gbCompatibilityRange->title(),
                        Txt(tx::From) + QLatin1Char(' ') + QString::number(csCompat1->value()) +
                            QLatin1Char(' ') + Txt(tx::To) + QLatin1Char(' ') +
                            QString::number(csCompat2->value())}};
}

void TBestFitForm1::SpeedButton1Click() {
    // The report is made from a fresh search with the options as they stand now, so the printed
    // options and the printed ranking agree.
    btnGoClick();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The preview keeps a pointer to the printer, so the printer is declared first and outlives
    // it.
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("QuickRepBestFit1"));
    // The preview asks for the pages again whenever it needs them, for instance after a change of
    // paper or orientation, so paintReport may run several times for one click.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &TBestFitForm1::paintReport);
    preview.exec();
}

namespace {

// The report's type: Arial of `size` points on a printer of `pt` pixels a point; the height of
// its lines.
int setReportFont(QPainter& painter, double pt, int size, bool bold) {
    QFont f(QStringLiteral("Arial"));
    // Sized in pixels, so that QFontMetrics, which is not told about the printer, still gives the
    // line height in printer pixels. At 600 dots an inch `pt` is 8.33, and 10 points become 83
    // pixels.
    f.setPixelSize(int(size * pt));
    f.setBold(bold);
    painter.setFont(f);
    return QFontMetrics(f).height();
}

// The line at a page's foot: the program, the page number and when it was printed.
void paintReportFooter(QPainter& painter, const QRect& page, double pt, int pageNumber) {
    setReportFont(painter, pt, 8, false);
    const int w = page.width();
    // The rule lies 20 points above the foot of the page. The list ends at 24 points, which leaves
    // a gap of 4 between the last row and the rule.
    const int fy = page.height() - int(20 * pt);
    painter.drawLine(0, fy, w, fy);
    const QRect r(0, fy + int(2 * pt), w, int(14 * pt));
    painter.drawText(r, Qt::AlignLeft, QLatin1String(kProductTitle));
    painter.drawText(r, Qt::AlignHCenter,
                     userText(Phrase(msg::PageNumber, {QString::number(pageNumber)})));
    painter.drawText(r, Qt::AlignRight,
                     QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
}

} // namespace

// Draws the whole report from the top: position, page number and rank are local, so repeated calls
// give the same pages. It reads the model and the controls and changes neither.
void TBestFitForm1::paintReport(QPrinter* p) const {
    {
        QPainter painter(p);
        // The painter's origin is the corner of the printable area, so only the width and height
        // of this rectangle are used.
        const QRect page = p->pageLayout().paintRectPixels(p->resolution());
        // Printer pixels in one point, of which an inch has 72. Multiplying lengths by it keeps
        // the layout the same size on paper at any resolution.
        const double pt = p->resolution() / 72.0;
        auto font = [&](int size, bool bold) { return setReportFont(painter, pt, size, bold); };
        const int w = page.width();
        int y = 0;
        int pageNumber = 1;
        // Captures the page number by reference, so each call prints the number of the page being
        // finished.
        auto footer = [&] { paintReportFooter(painter, page, pt, pageNumber); };
        int h = font(14, true);
        painter.drawText(QRect(0, y, w, h), Qt::AlignHCenter, windowTitle());
        y += h;
        h = font(16, true);
        painter.drawText(QRect(0, y, w, h), Qt::AlignLeft, LabFirstLast->text());
        // The height returned is ignored: the program's title shares the line of the larger name,
        // and `h` must stay the height of that line.
        font(12, true);
        painter.drawText(QRect(0, y, w, h), Qt::AlignRight, QLatin1String(kProductTitle));
        y += h + int(6 * pt);
        // From here on `h` is the height of a 10-point line; the options box, the headings and the
        // result rows all step by it.
        h = font(10, false);
        painter.drawText(QRect(0, y, w, h), Qt::AlignLeft, lblSearchOpt->text());
        y += h;
        // The options box: four columns, "+" beside each checked option.
        const int boxTop = y;
        const int col = w / 4;
        const std::array<QStringList, 4> columns = printedOptions();
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < columns[c].size(); ++i)
                painter.drawText(QRect(c * col + int(4 * pt), boxTop + int(4 * pt) + i * h,
                                       col - int(8 * pt), h),
                                 Qt::AlignLeft, columns[c][i]);
        // Four lines of text plus 4 points of space above and below. The height is fixed, so a
        // shorter column leaves its lower lines blank.
        y = boxTop + 4 * h + int(8 * pt);
        painter.drawRect(0, boxTop, w - 1, y - boxTop);
        y += int(8 * pt);
        // Draws the column titles at the current height and moves `y` below them. It ends by
        // choosing the plain font, which the rows rely on, since both the bold titles and a footer
        // before them change it.
        auto heading = [&] {
            font(10, true);
            painter.drawText(QRect(0, y, int(40 * pt), h), Qt::AlignRight, Txt(tx::RowNumber));
            painter.drawText(QRect(int(50 * pt), y, int(90 * pt), h), Qt::AlignRight,
                             Txt(tx::Compatibility));
            painter.drawText(QRect(int(160 * pt), y, w, h), Qt::AlignLeft,
                             BestFitRows::nameHeading());
            y += h;
            painter.drawLine(0, y, w, y);
            y += int(2 * pt);
            font(10, false);
        };
        heading();
        const int bottom = page.height() - int(24 * pt);
        int rank = 0;
        for (const BestFitEntry& e : m_rows->result().ranked) {
            // Tested before a row is drawn and not after, so a list that just fills a page does
            // not add an empty one.
            if (y + h > bottom) {
                // The order matters: the footer belongs to the page being left, so it is drawn
                // before newPage and before the number goes up. The headings then open the new
                // page from the top.
                footer();
                p->newPage();
                ++pageNumber;
                y = 0;
                heading();
            }
            // The rank is counted here across pages, so the second page carries on where the first
            // one stopped.
            painter.drawText(QRect(0, y, int(40 * pt), h), Qt::AlignRight, QString::number(++rank));
            painter.drawText(QRect(int(50 * pt), y, int(90 * pt), h), Qt::AlignRight,
                             QString::number(e.score) + QLatin1Char('%'));
            painter.drawText(QRect(int(160 * pt), y, w, h), Qt::AlignLeft,
                             profileName(e.candidate));
            y += h;
        }
        // Closes the last page, which the loop leaves without a footer; with no results this is
        // the only footer.
        footer();
    }
}

} // namespace vantrel
