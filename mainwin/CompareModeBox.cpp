/*
 * Lays out the compatibility box at fixed pixel positions and fills it from a Comparison. The
 * constructor builds each control once and then calls retranslate for the captions, which can be
 * repeated without touching the values. show and clear change only the value labels, so the bars
 * picture has to be updated separately by whoever owns its buffer.
 */
#include "CompareModeBox.h"

#include "BgrColour.h"
#include "ImageControl.h"
#include "LanguageRefresh.h"
#include "Uconstants.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace vantrel {

namespace {

// The label belongs to its parent, which deletes it, so callers may drop the pointer.
QLabel* boxLabel(const char* name, QWidget* parent, const QRect& r) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    return l;
}

} // namespace

CompareBoxView::CompareBoxView(QGroupBox* box) : m_box(box) {
    m_barsPanel = new QFrame(box);
    m_barsPanel->setObjectName(QStringLiteral("Panel8"));
    m_barsPanel->setGeometry(8, 18, 51, 102);
    m_barsPanel->setFrameShape(QFrame::Box);
    // The picture is centred in the frame: 2 + 47 + 2 makes the width of 51, and 1 + 100 + 1 the
    // height of 102.
    m_bars = new ImageControl(QStringLiteral("ImageBarsCompat"), m_barsPanel, {2, 1, 47, 100});

    // The cycle rows in the colours of the cycle names: red, aqua and lime. A name takes the room
    // up to the widest value ("-100"), as the longest translations need it.
    static const char* nameLabels[3] = {"PhysLabel3", "EmotLabel3", "IntelLabel3"};
    static const char* valueLabels[3] = {"Prof3SP", "Prof3SE", "Prof3SN"};
    // Blue is the high byte and red the low one, so 0x0000FF is red and 0xFFFF00 is aqua.
    static const uint32_t colours[3] = {0x0000FF, 0xFFFF00, 0x00FF00};
    for (int k = 0; k < 3; ++k) {
        // Rows start at 18, 34 and 50, which leaves the distance lines free from 70 down.
        const int y = 18 + 16 * k;
        m_names[k] = boxLabel(nameLabels[k], box, {66, y, 112, 15});
        m_names[k]->setStyleSheet(QStringLiteral("color: %1").arg(bgrColour(colours[k]).name()));
        m_values[k] = boxLabel(valueLabels[k], box, {178, y, 28, 15});
        m_values[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The percent sign is not kept in a member, so it stays visible when clear empties the
        // value beside it.
        boxLabel("", box, {208, y, 14, 15})->setText(QStringLiteral("%"));
    }
    m_distance = boxLabel("ProfDistance1", box, {66, 70, 156, 15});
    m_inYears = boxLabel("InYearsLabel3", box, {66, 86, 56, 15});
    m_years = boxLabel("Years3", box, {124, 86, 44, 15});
    m_inDays = boxLabel("InDaysLabel3", box, {66, 102, 56, 15});
    m_days = boxLabel("Days3", box, {124, 102, 44, 15});
    m_signum = new QToolButton(box);
    m_signum->setObjectName(QStringLiteral("btnSignum1"));
    m_signum->setGeometry(170, 88, 52, 28);
    // Must come last, because it writes to every caption label and the button.
    retranslate();
}

void CompareBoxView::retranslate() {
    for (int k = 0; k < 3; ++k) {
        m_names[k]->setText(Txt(kCycleNameKeys[k]));
        // Fitted after the text is set, and again for each language, since the column width is
        // fixed.
        fitFontToWidth(m_names[k], m_names[k]->text());
    }
    m_distance->setText(Txt(tx::ProfilesDistance));
    m_inYears->setText(Txt(tx::Inyears));
    m_inDays->setText(Txt(tx::Indays));
    m_signum->setText(Txt(tx::Signum));
    // The caption is short; the hint and a screen reader say what it does.
    SetHint(m_signum, Txt(tx::SwapTheProfiles));
    m_signum->setAccessibleDescription(Txt(tx::SwapTheProfiles));
    for (QLabel* l : {m_distance, m_inYears, m_inDays})
        fitFontToWidth(l, l->text());
    fitFontToWidth(m_signum, m_signum->text(), 6);
}

void CompareBoxView::show(const Comparison& c) {
    // These are the box's own three values, not c.scores, which the extended panel shows. Their
    // order must match the rows: physical, emotional, intellectual.
    const int32_t values[3] = {c.boxPhysical, c.boxEmotional, c.boxIntellectual};
    for (int k = 0; k < 3; ++k)
        m_values[k]->setText(QString::number(values[k]));
    m_years->setText(c.yearsText);
    m_days->setText(QString::number(c.days));
    fitFontToWidth(m_years, m_years->text());
    fitFontToWidth(m_days, m_days->text());
}

void CompareBoxView::clear() {
    for (QLabel* l : m_values)
        l->clear();
    m_years->clear();
    m_days->clear();
}

} // namespace vantrel
