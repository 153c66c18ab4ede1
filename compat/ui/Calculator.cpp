/*
 * Compares two dates in a small dialog and works the results out again whenever either date is
 * edited. The constructor builds the widgets and layouts but computes nothing; showEvent() folds
 * the window and runs DateTimePicker1Change() to fill it. That method checks each date in turn,
 * shows its moon and signs through showDate(), and then sets the distance, cycle figures and bars
 * that need both dates. The lower half is filled even while hidden, so DetailsBtn1Click() only has
 * to change visibility and caption.
 */
#include "Calculator.h"

#include "TwoDates.h"
#include "Ucompatibility.h"
#include "Uconstants.h"
#include "Umoon.h"
#include "VantrelLib.h"
#include "WindowPlacement.h"

#include "CurrentSettings.h"
#include "DateField.h"
#include "ProductTitle.h"
#include "UserMessages.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

namespace vantrel {

namespace {

// A picture that cannot be had comes back as a null image, which becomes an empty pixmap, so the
// label is simply blank.
QImage named(const QString& name) {
    const PictureResult r = VantrelLib::picture(name);
    return r.image.value_or(QImage());
}

// Three bars of the cycle agreement, 47 x 100: up from the middle for agreement, down for
// disagreement, in the cycles' colours (physical red, emotional blue, intellectual green).
QImage compatibilityBars(int32_t days) {
    QImage bars(47, 100, QImage::Format_RGB32);
    bars.fill(Qt::black);
    QPainter p(&bars);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 50, 46, 50);
    const QColor colours[3] = {QColor(255, 0, 0), QColor(0, 210, 255), QColor(0, 255, 0)};
    const int periods[3] = {23, 28, 33};
    for (int k = 0; k < 3; ++k) {
        // The division truncates towards zero, so a match of 1 or -1 gives height 0 and no bar.
        const int h = CycleMatch(days, periods[k]) / 2;
        // Row 50 is the grey middle line and the bars stay clear of it: a match of 80 gives h = 40
        // and fills rows 10 to 49, a match of -80 fills rows 51 to 90. The bars start at x = 3, 18
        // and 33 and are 11 wide, so the last one ends at column 43 of the 47.
        const QRect bar(3 + 15 * k, h >= 0 ? 50 - h : 51, 11, std::abs(h));
        p.fillRect(bar, colours[k]);
    }
    return bars;
}

} // namespace

QLabel* TCalculator1::label(const char* name, QWidget* parent, int w, int h) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumSize(w, h);
    return l;
}

// Pins the size that label() leaves as a minimum, so a changed or blank picture does not shift the
// layout around it.
QLabel* TCalculator1::picture(const char* name, QWidget* parent, int w, int h) {
    QLabel* l = label(name, parent, w, h);
    l->setFixedSize(w, h);
    return l;
}

TCalculator1::TCalculator1(const Date& latest, QWidget* parent) : BackgroundDialog(parent) {
    setObjectName(QStringLiteral("Calculator1"));
    KeepPlacement(*this); // where the user left it, under its object name
    // Closing deletes the object, so it must be created on the heap, and a pointer to it must not
    // be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    const QDate first(kFirstNavigableYear, 1, 1);
    // Taking the later of the two keeps the range from being inverted: a latest date before the
    // first navigable year leaves just 1 January of that year to choose. An invalid latest falls
    // back to today.
    const QDate last = std::max(first, latest.isValid() ? latest.toQDate() : QDate::currentDate());
    auto picker = [&](const char* name) {
        auto* d = new DateField(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setDateRange(first, last);
        d->setDate(last);
        d->setMinimumSize(204, 22);
        // Connected after the range and date are set, so nothing emitted during setup reaches the
        // slot while the second picker and the result labels are still null.
        connect(d, &DateField::edited, this, &TCalculator1::DateTimePicker1Change);
        return d;
    };
    DateTimePicker1 = picker("DateTimePicker1");
    DateTimePicker2 = picker("DateTimePicker2");
    ProfDistance1 = label("ProfDistance1", this, 70);
    InYearsLabel3 = label("InYearsLabel3", this);
    Years1 = label("Years1", this);
    InDaysLabel3 = label("InDaysLabel3", this);
    Days1 = label("Days1", this);
    DetailsBtn1 = new QPushButton(this);
    DetailsBtn1->setObjectName(QStringLiteral("DetailsBtn1"));
    DetailsBtn1->setMinimumSize(120, 25);
    connect(DetailsBtn1, &QPushButton::clicked, this, &TCalculator1::DetailsBtn1Click);

    // The lower half, shown by Details: hidden with it, so that nothing of it is half in view.
    m_lower = new QWidget(this);
    m_lower->setObjectName(QStringLiteral("LowerHalf"));
    PhysLabel3 = label("PhysLabel3", m_lower, 124);
    EmotLabel3 = label("EmotLabel3", m_lower, 124);
    IntelLabel3 = label("IntelLabel3", m_lower, 124);
    Prof3SP = label("Prof3SP", m_lower, 28);
    Prof3SE = label("Prof3SE", m_lower, 28);
    Prof3SN = label("Prof3SN", m_lower, 28);
    ImageBarsCompat = picture("ImageBarsCompat", m_lower, 47, 100);
    const char* moon[2] = {"MoonIm1", "MoonIm2"};
    const char* moonText[2] = {"LabelMoon1", "LabelMoon2"};
    const char* zod[2] = {"ZodIm1", "ZodIm2"};
    const char* chZod[2] = {"ChZodIm1", "ChZodIm2"};
    const char* chE[2] = {"ChEIm1", "ChEIm2"};
    for (int side = 0; side < 2; ++side) {
        MoonIm[side] = picture(moon[side], m_lower, 60, 60);
        ZodIm[side] = picture(zod[side], m_lower, 32, 32);
        ChEIm[side] = picture(chE[side], m_lower, 15, 32);
        LabelMoon[side] = label(moonText[side], m_lower, 60, 14);
        ChZodIm[side] = picture(chZod[side], m_lower, 64, 32);
    }
    // The placing methods and retranslate() use the labels, buttons and pickers directly, so they
    // come after all of these exist. The captions are set before adjustSize() because their text
    // counts towards the window's size.
    placeUpperHalf();
    placeLowerHalf();
    retranslate();
    // At its unfolded size before it first shows: the owner paints the background for that size.
    adjustSize();
}

void TCalculator1::placeUpperHalf() {
    // The two dates, the distance between them, and Details at the right.
    auto* dates = new QHBoxLayout;
    dates->setSpacing(8);
    dates->addWidget(DateTimePicker1);
    dates->addWidget(DateTimePicker2);
    auto* distance = new QHBoxLayout;
    distance->setContentsMargins(2, 0, 0, 0);
    distance->setSpacing(0);
    distance->addWidget(ProfDistance1);
    distance->addSpacing(2);
    // A space between each caption and its value.
    const int space = fontMetrics().horizontalAdvance(QLatin1Char(' '));
    for (QLabel* l : {InYearsLabel3, Years1, InDaysLabel3, Days1}) {
        distance->addWidget(l);
        if (l == InYearsLabel3 || l == InDaysLabel3)
            distance->addSpacing(space);
    }
    distance->addStretch(1);
    auto* details = new QHBoxLayout;
    details->setContentsMargins(0, 0, 2, 0);
    details->addStretch(1);
    details->addWidget(DetailsBtn1);

    // The window takes the size of its contents, and loses the lower half's height with it.
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(6, 8, 6, 13);
    layout->setSpacing(0);
    layout->addLayout(dates);
    layout->addSpacing(10);
    layout->addLayout(distance);
    layout->addSpacing(10);
    layout->addLayout(details);
    layout->addWidget(m_lower);
}

void TCalculator1::placeLowerHalf() {
    // The cycles' agreement in figures and as bars, then each date's moon and signs.
    auto* cycles = new QGridLayout;
    cycles->setHorizontalSpacing(2);
    cycles->setVerticalSpacing(2);
    QLabel* names[3] = {PhysLabel3, EmotLabel3, IntelLabel3};
    QLabel* values[3] = {Prof3SP, Prof3SE, Prof3SN};
    for (int row = 0; row < 3; ++row) {
        // Right-aligned so that the units digits line up next to the percent signs, whatever the
        // number of digits or the sign.
        values[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cycles->addWidget(names[row], row, 0);
        cycles->addWidget(values[row], row, 1);
        QLabel* percent = label("", m_lower, 12);
        percent->setText(QStringLiteral("%"));
        cycles->addWidget(percent, row, 2);
    }
    auto* figures = new QVBoxLayout;
    figures->setContentsMargins(0, 14, 0, 0);
    figures->addLayout(cycles);
    figures->addStretch(1);
    auto* bars = new QVBoxLayout;
    bars->setContentsMargins(0, 10, 0, 0);
    bars->addWidget(ImageBarsCompat);
    bars->addStretch(1);

    auto* layout = new QHBoxLayout(m_lower);
    layout->setContentsMargins(2, 7, 2, 4);
    layout->setSpacing(0);
    layout->addLayout(figures);
    layout->addSpacing(2);
    layout->addLayout(bars);
    layout->addSpacing(7);
    for (int side = 0; side < 2; ++side) {
        // The moon with its day under it; the sign and the element beside it; the animal below.
        auto* signs = new QGridLayout;
        signs->setHorizontalSpacing(0);
        signs->setVerticalSpacing(2);
        // The moon spans rows 0 and 1 and the element spans rows 1 and 2. This lets the sign and
        // the element, each 32 high, stack beside the 60-high moon and its day label without
        // forcing a gap between moon and label.
        signs->addWidget(MoonIm[side], 0, 0, 2, 1);
        signs->addWidget(ZodIm[side], 0, 1);
        signs->addWidget(ChEIm[side], 1, 1, 2, 1, Qt::AlignHCenter | Qt::AlignTop);
        signs->addWidget(LabelMoon[side], 2, 0);
        signs->addWidget(ChZodIm[side], 3, 0, 1, 2, Qt::AlignLeft);
        if (side == 1)
            layout->addSpacing(4);
        layout->addLayout(signs);
    }
    layout->addStretch(1);
}

// The arrows on the button depend on m_expandNext, so this has to run after that flag changes as
// well as after a change of language.
void TCalculator1::retranslate() {
    setWindowTitle(QLatin1String(kProductTitle) + QLatin1Char(' ') + Txt(tx::Calculator));
    ProfDistance1->setText(Txt(tx::Distance));
    InYearsLabel3->setText(Txt(tx::Inyears));
    InDaysLabel3->setText(Txt(tx::Indays));
    PhysLabel3->setText(Txt(tx::Physical));
    EmotLabel3->setText(Txt(tx::Emotional));
    IntelLabel3->setText(Txt(tx::Intellectual));
    ImageBarsCompat->setToolTip(QLatin1Char(' ') + Txt(tx::BiorhythmsCompatibility) +
                                QLatin1Char(' '));
    DateTimePicker1->setAccessibleName(Txt(tx::FirstDate));
    DateTimePicker2->setAccessibleName(Txt(tx::SecondDate));
    DetailsBtn1->setText(Txt(tx::Details) +
                         (m_expandNext ? QStringLiteral(" >>") : QStringLiteral(" <<")));
}

// The flag is reset before retranslate() so that the folded window offers " >>". The last call
// gives the result labels their values, which the constructor leaves empty.
void TCalculator1::showEvent(QShowEvent* event) {
    BackgroundDialog::showEvent(event);
    m_expandNext = true;
    fold(false);
    retranslate();
    DateTimePicker1Change();
}

void TCalculator1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BackgroundDialog::changeEvent(event);
}

// Needs a date that ReadDate() accepts, because the reading is dereferenced without a test;
// DateTimePicker1Change() makes that check first. The side is 0 or 1 and indexes the label arrays.
void TCalculator1::showDate(int side, const Date& date) {
    const DateReading r = *ReadDate(date);
    ZodIm[side]->setPixmap(QPixmap::fromImage(named(ZodiacPictureName(r.signs.zodiac))));
    ZodIm[side]->setToolTip(Txt(ZodiacTextKey(r.signs.zodiac)));
    ChZodIm[side]->setPixmap(QPixmap::fromImage(named(AnimalPictureName(r.signs.animal))));
    ChZodIm[side]->setToolTip(Txt(AnimalTextKey(r.signs.animal)));
    ChEIm[side]->setPixmap(QPixmap::fromImage(named(ElementPictureName(r.signs.element))));
    ChEIm[side]->setToolTip(Txt(ElementTextKey(r.signs.element)));
    // The setting is read at each call, so a change to it shows the next time the date is worked
    // out.
    MoonIm[side]->setPixmap(
        QPixmap::fromImage(named(MoonPictureName(r.moonDay, currentSettings().bHEMI))));
    LabelMoon[side]->setText(QString::number(r.moonDay));
}

void TCalculator1::DateTimePicker1Change() {
    if (m_updating)
        return;
    DateField* pickers[2] = {DateTimePicker1, DateTimePicker2};
    Date dates[2];
    for (int side = 0; side < 2; ++side) {
        // A text that is no date in the range stays red in its field, saying why.
        if (!pickers[side]->date().isValid())
            return;
        dates[side] = Date::fromQDate(pickers[side]->date());
        // When the clamp reports a change, the adjusted date goes back into the field, so that the
        // field shows the date the results are computed from.
        if (ClampCalculatorDate(dates[side]))
            pickers[side]->setDate(dates[side].toQDate());
        QString error;
        // Asks for the error text here, before showDate() reads the same date again. Leaving at
        // this point keeps the previous distance, figures and bars on display.
        if (!ReadDate(dates[side], &error)) {
            askUser(this, QMessageBox::Critical, error, windowTitle());
            return;
        }
        showDate(side, dates[side]);
    }
    // Reached only when both dates have passed the checks in the loop, which is what this
    // dereference relies on.
    const TwoDateReading r = *ReadTwoDates(dates[0], dates[1]);
    Days1->setText(QString::number(r.days));
    Years1->setText(r.yearsText);
    Prof3SP->setText(QString::number(r.physical));
    Prof3SE->setText(QString::number(r.emotional));
    Prof3SN->setText(QString::number(r.intellectual));
    // The bars are worked out again from the day count, while the figures beside them come from
    // the reading.
    ImageBarsCompat->setPixmap(QPixmap::fromImage(compatibilityBars(r.days)));
    // The bars' picture read out with its values.
    const QString bars = Txt(tx::BiorhythmsCompatibility).trimmed();
    ImageBarsCompat->setAccessibleName(bars);
    // The four values go in through a single arg() call, so a percent sign inside the translated
    // caption cannot be taken for a placeholder by a later substitution.
    ImageBarsCompat->setAccessibleDescription(Txt(tx::DayValues)
                                                  .arg(bars, QString::number(r.physical),
                                                       QString::number(r.emotional),
                                                       QString::number(r.intellectual)));
}

// A hidden widget does not count towards its layout's size, and the fixed size constraint set in
// placeUpperHalf() makes the window follow that size. Without activate() the resize would wait for
// the event loop.
void TCalculator1::fold(bool unfolded) {
    m_lower->setVisible(unfolded);
    layout()->activate(); // the window's height follows at once
}

// The flag holds what this click does, so it is used first and flipped afterwards. From the folded
// state it is true: the lower half appears, the flag turns false and the caption ends in " <<";
// the next click hides it and brings back " >>".
void TCalculator1::DetailsBtn1Click() {
    fold(m_expandNext);
    m_expandNext = !m_expandNext;
    retranslate();
}

} // namespace vantrel
