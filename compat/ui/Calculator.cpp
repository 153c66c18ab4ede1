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

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

namespace vantrel {

namespace {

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
        const int h = CycleMatch(days, periods[k]) / 2;
        const QRect bar(3 + 15 * k, h >= 0 ? 50 - h : 51, 11, std::abs(h));
        p.fillRect(bar, colours[k]);
    }
    return bars;
}

} // namespace

QLabel* TCalculator1::label(const char* name, QWidget* parent, int x, int y, int w, int h) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, h);
    return l;
}

TCalculator1::TCalculator1(const Date& latest, QWidget* parent) : BackgroundDialog(parent) {
    setObjectName(QStringLiteral("Calculator1"));
    KeepPlacement(*this); // where the user left it, under its object name
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kFullHeight);

    const QDate first(kFirstNavigableYear, 1, 1);
    const QDate last = std::max(first, latest.isValid() ? latest.toQDate() : QDate::currentDate());
    auto picker = [&](const char* name, int x) {
        auto* d = new DateField(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setDateRange(first, last);
        d->setDate(last);
        d->setGeometry(x, 8, 204, 22);
        connect(d, &DateField::edited, this, &TCalculator1::DateTimePicker1Change);
        return d;
    };
    DateTimePicker1 = picker("DateTimePicker1", 6);
    DateTimePicker2 = picker("DateTimePicker2", 218);
    ProfDistance1 = label("ProfDistance1", this, 8, 40, 70);
    InYearsLabel3 = label("InYearsLabel3", this, 80, 40, 60);
    Years1 = label("Years1", this, 140, 40, 60);
    InDaysLabel3 = label("InDaysLabel3", this, 200, 40, 60);
    Days1 = label("Days1", this, 260, 40, 60);
    DetailsBtn1 = new QPushButton(this);
    DetailsBtn1->setObjectName(QStringLiteral("DetailsBtn1"));
    DetailsBtn1->setGeometry(kWidth - 128, 66, 120, 25);
    connect(DetailsBtn1, &QPushButton::clicked, this, &TCalculator1::DetailsBtn1Click);

    // The lower half, shown by Details: hidden with it, so that nothing of it is half in view.
    m_lower = new QWidget(this);
    m_lower->setObjectName(QStringLiteral("LowerHalf"));
    const int top = 96; // the moon pictures begin above the compact window's foot
    m_lower->setGeometry(0, top, kWidth, kFullHeight - top);
    QWidget* lower = m_lower;
    PhysLabel3 = label("PhysLabel3", lower, 8, 112 - top, 124);
    EmotLabel3 = label("EmotLabel3", lower, 8, 130 - top, 124);
    IntelLabel3 = label("IntelLabel3", lower, 8, 148 - top, 124);
    Prof3SP = label("Prof3SP", lower, 134, 112 - top, 28);
    Prof3SE = label("Prof3SE", lower, 134, 130 - top, 28);
    Prof3SN = label("Prof3SN", lower, 134, 148 - top, 28);
    for (QLabel* v : {Prof3SP, Prof3SE, Prof3SN}) {
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label("", lower, v->x() + 30, v->y(), 12)->setText(QStringLiteral("%"));
    }
    ImageBarsCompat = label("ImageBarsCompat", lower, 178, 108 - top, 47, 100);
    const char* moon[2] = {"MoonIm1", "MoonIm2"};
    const char* moonText[2] = {"LabelMoon1", "LabelMoon2"};
    const char* zod[2] = {"ZodIm1", "ZodIm2"};
    const char* chZod[2] = {"ChZodIm1", "ChZodIm2"};
    const char* chE[2] = {"ChEIm1", "ChEIm2"};
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 232 : 328;
        MoonIm[side] = label(moon[side], lower, x, 98 - top, 60, 60);
        ZodIm[side] = label(zod[side], lower, x + 60, 98 - top, 32, 32);
        ChEIm[side] = label(chE[side], lower, x + 68, 132 - top, 15, 32);
        LabelMoon[side] = label(moonText[side], lower, x, 160 - top, 60, 14);
        ChZodIm[side] = label(chZod[side], lower, x, 176 - top, 64, 32);
    }
    retranslate();
}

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

void TCalculator1::showEvent(QShowEvent* event) {
    BackgroundDialog::showEvent(event);
    m_expandNext = true;
    setFixedHeight(kCompactHeight);
    m_lower->hide();
    retranslate();
    DateTimePicker1Change();
}

void TCalculator1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BackgroundDialog::changeEvent(event);
}

void TCalculator1::showDate(int side, const Date& date) {
    const DateReading r = *ReadDate(date);
    ZodIm[side]->setPixmap(QPixmap::fromImage(named(ZodiacPictureName(r.signs.zodiac))));
    ZodIm[side]->setToolTip(Txt(ZodiacTextKey(r.signs.zodiac)));
    ChZodIm[side]->setPixmap(QPixmap::fromImage(named(AnimalPictureName(r.signs.animal))));
    ChZodIm[side]->setToolTip(Txt(AnimalTextKey(r.signs.animal)));
    ChEIm[side]->setPixmap(QPixmap::fromImage(named(ElementPictureName(r.signs.element))));
    ChEIm[side]->setToolTip(Txt(ElementTextKey(r.signs.element)));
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
        if (ClampCalculatorDate(dates[side]))
            pickers[side]->setDate(dates[side].toQDate());
        QString error;
        if (!ReadDate(dates[side], &error)) {
            askUser(this, QMessageBox::Critical, error, windowTitle());
            return;
        }
        showDate(side, dates[side]);
    }
    const TwoDateReading r = *ReadTwoDates(dates[0], dates[1]);
    Days1->setText(QString::number(r.days));
    Years1->setText(r.yearsText);
    Prof3SP->setText(QString::number(r.physical));
    Prof3SE->setText(QString::number(r.emotional));
    Prof3SN->setText(QString::number(r.intellectual));
    ImageBarsCompat->setPixmap(QPixmap::fromImage(compatibilityBars(r.days)));
    // The bars' picture read out with its values.
    const QString bars = Txt(tx::BiorhythmsCompatibility).trimmed();
    ImageBarsCompat->setAccessibleName(bars);
    ImageBarsCompat->setAccessibleDescription(Txt(tx::DayValues)
                                                  .arg(bars, QString::number(r.physical),
                                                       QString::number(r.emotional),
                                                       QString::number(r.intellectual)));
}

void TCalculator1::DetailsBtn1Click() {
    setFixedHeight(m_expandNext ? kFullHeight : kCompactHeight);
    m_lower->setVisible(m_expandNext);
    m_expandNext = !m_expandNext;
    retranslate();
}

} // namespace vantrel
