/*
 * Collects the options of the HTML report and runs its making. The constructor builds the controls
 * and connects them last, and each showing passes through FormActivate, which renews the size
 * estimate, the date and the cycle captions. A press of the button turns the favourite names into
 * profiles, hands these with options() to HtmlReportBytes, and gives the bytes to WriteHtmlReport;
 * pageWritten follows only when both succeeded. The date check, the list check, the making and the
 * writing each end the click with a message when they fail, leaving the dialog open for another
 * try.
 */
#include "HReport.h"

#include "BaseSession.h"
#include "ControlColours.h"
#include "DateField.h"
#include "ProgramFolder.h"
#include "Uconstants.h"
#include "UserMessages.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// Returns the widget with its own type, so that making, naming and storing it fit in one
// expression without a cast.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// Each caption above its field; two columns where two short fields share a row.
static QGridLayout* pairs(QLabel* leftCaption, QWidget* left, QLabel* rightCaption,
                          QWidget* right) {
    // The grid has no parent here; addLayout in the constructor gives it to the dialog's layout.
    // The labels and fields stay children of the dialog. Equal stretch keeps both columns sharing
    // the spare width.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(leftCaption, 0, 0);
    grid->addWidget(left, 1, 0);
    grid->addWidget(rightCaption, 0, 1);
    grid->addWidget(right, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return grid;
}

// The label belongs to the dialog and is freed with it. Its text is read once, here; only the
// captions that FormActivate sets are read again at a showing.
QLabel* THReport1::caption(const char* name, TextKey key) {
    return named(new QLabel(Txt(key), this), name);
}

// The session is held by reference and has to outlive the dialog. The favourites are the dialog's
// own copy, replaced through setFavourites.
THReport1::THReport1(BaseSession& session, QStringList favourites, QWidget* parent)
    : BackgroundDialog(parent), m_session(session), m_favourites(std::move(favourites)) {
    setObjectName(QStringLiteral("HReport1"));
    // Closing deletes the object, so it must be made with new, and a pointer kept by the owner is
    // dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Txt(tx::HTMLReportGenerator));

    QLabel* headerLabel = caption("HeaderLabel1", tx::HeaderCaption);
    HeaderEdit1 = named(new QLineEdit(Txt(tx::ReportHeader), this), "HeaderEdit1");
    HeaderEdit1->setMinimumWidth(218);
    QLabel* startLabel = caption("StartDateLabel1", tx::StartDate);
    StartDatePicker1 = named(new DateField(this), "StartDatePicker1");
    StartDatePicker1->setDateRange(QDate(kFirstAcceptedYear, 1, 1),
                                   QDate(kLastAcceptedYear, 12, 31));
    QLabel* daysLabel = caption("DaysLabel1", tx::AmountofDays);
    DaysAmountEdit1 = named(new QSpinBox(this), "DaysAmountEdit1");
    // The same two limits are checked again by HtmlReportBytes, so the spin box cannot hold a
    // count of days which that function refuses.
    DaysAmountEdit1->setRange(kReportMinDays, kReportMaxDays);
    DaysAmountEdit1->setValue(30);
    QLabel* fileLabel = caption("FileNameLabel1", tx::FileName);
    Label4 = named(new QLabel(QString::fromLatin1(kReportFileName), this), "Label4");

    buildCycleGroups();

    QLabel* charsetLabel = caption("CharsetLabel1", tx::HTMLCharset);
    // Free text, not checked while typing: a charset that cannot be opened shows up as the error
    // of HtmlReportBytes when the report is made.
    CharsetEdit1 = named(new QLineEdit(QStringLiteral("Windows-1251"), this), "CharsetEdit1");
    QLabel* sizeCaption = caption("SizeCaption1", tx::EstimatedSize);
    SizeLabel1 = named(new QLabel(this), "SizeLabel1");
    QLabel* footerLabel = caption("FooterLabel1", tx::FooterCaption);
    FooterEdit1 = named(new QLineEdit(Txt(tx::ReportFooter), this), "FooterEdit1");

    ProfileLabel1 = named(new QLabel(Txt(tx::Profile), this), "ProfileLabel1");
    ProfLabel1 = named(new QLabel(this), "ProfLabel1");
    OfLabel1 = named(new QLabel(Txt(tx::Of), this), "OfLabel1");
    CountLabel1 = named(new QLabel(this), "CountLabel1");
    // Needs all four progress labels to exist, so it stands after the last of them. They show only
    // while a report is being made.
    setProgressVisible(false);
    GenerateBtn1 = named(new QPushButton(Txt(tx::GenerateReport), this), "GenerateBtn1");
    GenerateBtn1->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    // The window keeps to the size the layout asks for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(2);
    // The casts give the list a single element type; without them the loop over different widget
    // pointers does not compile.
    for (QWidget* w : {static_cast<QWidget*>(headerLabel), static_cast<QWidget*>(HeaderEdit1),
                       static_cast<QWidget*>(startLabel), static_cast<QWidget*>(StartDatePicker1)})
        layout->addWidget(w);
    layout->addSpacing(4);
    layout->addLayout(pairs(daysLabel, DaysAmountEdit1, fileLabel, Label4));
    layout->addSpacing(4);
    layout->addWidget(SelectRTMSBox1);
    layout->addWidget(FreqGroupBox1);
    layout->addSpacing(4);
    layout->addLayout(pairs(charsetLabel, CharsetEdit1, sizeCaption, SizeLabel1));
    layout->addSpacing(4);
    layout->addWidget(footerLabel);
    layout->addWidget(FooterEdit1);
    layout->addSpacing(6);
    auto* foot = new QHBoxLayout;
    for (QLabel* l : {ProfileLabel1, ProfLabel1, OfLabel1, CountLabel1})
        foot->addWidget(l);
    foot->addStretch();
    foot->addWidget(GenerateBtn1);
    layout->addLayout(foot);

    paintAndConnectControls();
}

// The cycles to report on and how often the calendar rows repeat.
void THReport1::buildCycleGroups() {
    SelectRTMSBox1 = named(new QGroupBox(Txt(tx::SelectBiorhythms), this), "SelectRTMSBox1");
    // The three boxes are made without captions. FormActivate fills them in before the window
    // shows, and options() reads them back as the cycle names of the page.
    PhysCheckBox1 = named(new QCheckBox(SelectRTMSBox1), "PhysCheckBox1");
    EmotCheckBox1 = named(new QCheckBox(SelectRTMSBox1), "EmotCheckBox1");
    IntelCheckBox1 = named(new QCheckBox(SelectRTMSBox1), "IntelCheckBox1");
    auto* cycles = new QVBoxLayout(SelectRTMSBox1);
    for (QCheckBox* box : {PhysCheckBox1, EmotCheckBox1, IntelCheckBox1})
        cycles->addWidget(box);

    FreqGroupBox1 = named(new QGroupBox(Txt(tx::CalendarsRowFrequency), this), "FreqGroupBox1");
    auto* every = new QHBoxLayout(FreqGroupBox1);
    every->addWidget(named(new QLabel(Txt(tx::Throughevery), FreqGroupBox1), "EveryLabel1"));
    PerSpinEdit1 = named(new QSpinBox(FreqGroupBox1), "PerSpinEdit1");
    // At least 1, because HtmlReportBytes divides by this number. With 3 the calendar heading
    // comes again before the 4th, the 7th and the 10th profile.
    PerSpinEdit1->setRange(1, 1000);
    PerSpinEdit1->setValue(3);
    every->addWidget(PerSpinEdit1);
    every->addWidget(named(new QLabel(Txt(tx::rows), FreqGroupBox1), "RowsLabel1"));
    every->addStretch();
}

void THReport1::paintAndConnectControls() {
    for (QWidget* control :
         std::initializer_list<QWidget*>{HeaderEdit1, StartDatePicker1, DaysAmountEdit1,
                                         PerSpinEdit1, CharsetEdit1, FooterEdit1})
        paintWithControlColours(control);
    paintWithControlColours(StartDatePicker1->calendarWidget());
    connect(DaysAmountEdit1, &QSpinBox::valueChanged, this, &THReport1::DaysAmountEdit2Change);
    connect(PerSpinEdit1, &QSpinBox::valueChanged, this, &THReport1::DaysAmountEdit2Change);
    for (QCheckBox* box : {PhysCheckBox1, EmotCheckBox1, IntelCheckBox1}) {
        // Checked before its signal is connected, so setting the starting state does not recompute
        // the estimate; FormActivate does that at the showing.
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &THReport1::DaysAmountEdit2Change);
    }
    connect(GenerateBtn1, &QPushButton::clicked, this, &THReport1::GenerateBtn1Click);
}

void THReport1::showEvent(QShowEvent* event) {
    // Runs before the base class handles the event, so the controls are already filled by then. It
    // also puts the session's date back into the picker at each showing, replacing one chosen
    // earlier.
    FormActivate();
    BackgroundDialog::showEvent(event);
    // A header or footer longer than its field shows its beginning, not its end.
    HeaderEdit1->setCursorPosition(0);
    FooterEdit1->setCursorPosition(0);
}

void THReport1::FormActivate() {
    DaysAmountEdit2Change();
    const Date date = m_session.currentDate();
    // Without a valid session date the picker keeps the date it has.
    if (date.isValid())
        StartDatePicker1->setDate(date.toQDate());
    PhysCheckBox1->setText(Txt(tx::Physical));
    EmotCheckBox1->setText(Txt(tx::Emotional));
    IntelCheckBox1->setText(Txt(tx::Intellectual));
    ProfileLabel1->setText(Txt(tx::Profile));
}

HtmlReportOptions THReport1::options() const {
    HtmlReportOptions o;
    o.start = Date::fromQDate(StartDatePicker1->date());
    o.days = DaysAmountEdit1->value();
    // Physical, emotional, intellectual: flags and names must keep this one order, since
    // HtmlReportBytes uses the same index for both and for the periods 23, 28 and 33.
    o.cycles = {PhysCheckBox1->isChecked(), EmotCheckBox1->isChecked(),
                IntelCheckBox1->isChecked()};
    o.cycleNames = {PhysCheckBox1->text(), EmotCheckBox1->text(), IntelCheckBox1->text()};
    o.every = PerSpinEdit1->value();
    o.header = HeaderEdit1->text();
    o.footer = FooterEdit1->text();
    o.charset = CharsetEdit1->text();
    return o;
}

QString THReport1::outputPath() const {
    // No separator is added between the two parts, so the folder has to end in one. The name is
    // fixed: each report replaces the one before.
    return ProgramFolder::current() + QLatin1String(kReportFileName);
}

void THReport1::setFavourites(QStringList favourites) {
    m_favourites = std::move(favourites);
    DaysAmountEdit2Change();
}

void THReport1::DaysAmountEdit2Change() {
    const int favourites = int(m_favourites.size());
    const int checked = int(PhysCheckBox1->isChecked()) + int(EmotCheckBox1->isChecked()) +
                        int(IntelCheckBox1->isChecked());
    // For 10 favourites, 30 days and 3 cycles this gives 22500 bytes, shown as "22 K" because the
    // division drops the rest. It counts the names as listed, including ones that ReportProfiles
    // will skip.
    const qint64 estimate = ReportSizeEstimate(favourites, DaysAmountEdit1->value(), checked);
    SizeLabel1->setText(QString::number(estimate / 1000) + QStringLiteral(" K"));
}

void THReport1::setProgressVisible(bool visible) {
    for (QLabel* l : {ProfileLabel1, ProfLabel1, OfLabel1, CountLabel1})
        l->setVisible(visible);
}

void THReport1::GenerateBtn1Click() {
    // The date field is finished before it is asked for a problem, and before options() reads its
    // date further down.
    StartDatePicker1->finish();
    if (const QString problem = StartDatePicker1->problem(); !problem.isEmpty()) {
        askUser(this, QMessageBox::Warning, problem, Txt(tx::Warning));
        StartDatePicker1->setFocus();
        return;
    }
    // Looked up anew at each click, as the dialog keeps only names. The result is also empty when
    // the list has names but the open base has none of them.
    const QList<ReportProfile> profiles = ReportProfiles(m_session.table(), m_favourites);
    if (profiles.isEmpty()) {
        askUser(this, QMessageBox::Warning, Txt(tx::FavoriteListIsEmpty), Txt(tx::Warning));
        emit searchRequested();
        // A directly connected receiver has already run, and may have called setFavourites, when
        // emit returns. The report is not started by itself after the search: the user presses the
        // button again.
        DaysAmountEdit2Change();
        return;
    }
    GenerateBtn1->setEnabled(false);
    setProgressVisible(true);
    // The callback runs inside this call, before each profile, so capturing this is enough.
    // Pumping events lets the counters repaint; user input is left out, and waits in the queue, so
    // no click or key can act on the dialog halfway through.
    const Result<QByteArray> page =
        HtmlReportBytes(profiles, options(), [this](int profile, int count) {
            ProfLabel1->setText(QString::number(profile));
            CountLabel1->setText(QString::number(count));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    // Put back before the result is looked at, so that failure and success both leave the dialog
    // ready for use.
    setProgressVisible(false);
    GenerateBtn1->setEnabled(true);
    if (!page) {
        askUser(this, QMessageBox::Critical, userText(page), Txt(tx::Error));
        return;
    }
    const QString path = outputPath();
    if (const Status written = WriteHtmlReport(path, *page); !written) {
        askUser(this, QMessageBox::Critical, userText(written), Txt(tx::Error));
        return;
    }
    emit pageWritten(path);
}

} // namespace vantrel
