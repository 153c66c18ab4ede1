/*
 * Shows a comparison as seven rows of score and bar, with the sign names of both profiles and a
 * rating text. Row indexes are shared throughout: 0 to 2 are the cycles, 3 to 5 the horoscope
 * scales and 6 the summary. The constructor builds the controls, then retranslate sets the
 * captions and clear empties the results. show fills a row whose score is known and clears the
 * others, while m_rating remembers which rating text is displayed so that a language change can
 * set it again.
 */
#include "CompareModePanel.h"

#include "AccessibleNames.h"
#include "BgrColour.h"
#include "ImageControl.h"
#include "LanguageRefresh.h"
#include "Pictures.h"
#include "ScoreBar.h"
#include "Uconstants.h"

#include <QLabel>

namespace vantrel {

namespace {

QLabel* panelLabel(const char* name, const QString& text, QWidget* parent, const QRect& r) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    return l;
}

void setBold(QLabel* label) {
    // The label returns its font as a constant, so a copy is changed and set back.
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

// Rows top to bottom: three cycles, a gap, three horoscope scales, a gap, the summary.
constexpr int kRowY[7] = {4, 17, 30, 47, 60, 73, 90};
// Scores are right-aligned between 240 and 272, and the percent sign follows at 274.
constexpr int kValueX = 240;

} // namespace

ComparePanelView::ComparePanelView(QWidget* panel, qreal devicePixelRatio) : m_panel(panel) {
    m_scale = Pictures::matchScale(devicePixelRatio);
    // Created first so that the labels and bars, as later siblings, are stacked above it. It takes
    // the panel's size now, so the panel must already have its geometry.
    m_background = new ImageControl(QStringLiteral("CompatImage1"), panel, panel->rect());
    m_biorhythms = panelLabel("LabelBiorhythms1", {}, panel, {6, kRowY[0], 84, 15});
    m_horoscope = panelLabel("LabelHoroscope1", {}, panel, {6, kRowY[3], 84, 15});
    setBold(m_biorhythms);
    setBold(m_horoscope);

    static const char* cycleLabels[3] = {"PhLabel1", "EmLabel1", "ItLabel1"};
    static const uint32_t cycleColours[3] = {0x0000FF, 0xFFFF00, 0x00FF00};
    // Both name lists follow the order of kRowY; moving an entry in one alone would pair a score
    // with the wrong bar or row.
    static const char* valueLabels[7] = {
        "BioPhPerc1",        "BioEmPerc1",        "BioInPerc1", "Zodiac1ProcLabel1",
        "Zodiac2ProcLabel1", "Zodiac3ProcLabel1", "SumLabel1"};
    static const char* barImages[7] = {"BioPhImage1",     "BioEmImage1",     "BioInImage1",
                                       "MFZodiacImageP1", "MFZodiacImageP2", "MFZodiacImageP3",
                                       "SummImage1"};
    for (int k = 0; k < 3; ++k) {
        m_cycleNames[k] = panelLabel(cycleLabels[k], {}, panel, {96, kRowY[k], 140, 13});
        m_cycleNames[k]->setStyleSheet(
            QStringLiteral("color: %1").arg(bgrColour(cycleColours[k]).name()));
    }
    for (int k = 0; k < 3; ++k) {
        const int y = kRowY[3 + k];
        const QByteArray left = QByteArray("Zodiac") + QByteArray::number(k + 1) + "NameL";
        const QByteArray right = QByteArray("Zodiac") + QByteArray::number(k + 1) + "NameR";
        // The left name is right-aligned up to 160 and the right name starts at 174, so both sit
        // close to the "&" between them.
        m_signNames[k][0] = panelLabel(left.constData(), {}, panel, {96, y, 64, 13});
        m_signNames[k][0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        panelLabel("", QStringLiteral("&"), panel, {161, y, 12, 13})->setAlignment(Qt::AlignCenter);
        m_signNames[k][1] = panelLabel(right.constData(), {}, panel, {174, y, 64, 13});
    }
    m_compatibility = panelLabel("LabelCompat1", {}, panel, {96, kRowY[6], 140, 13});
    setBold(m_compatibility);
    for (int k = 0; k < 7; ++k)
        m_rows[k] = row(valueLabels[k], barImages[k], kRowY[k]);
    setBold(m_rows[6].value);
    m_matching = panelLabel("MatchingLabel1", {}, panel, {6, 103, 390, 13});
    m_matching->setAlignment(Qt::AlignCenter);
    setBold(m_matching);
    retranslate();
    // Hides the bars and empties the values, so the panel shows no scores until the first show.
    clear();
}

ComparePanelView::Row ComparePanelView::row(const char* valueName, const char* barName, int y) {
    Row r;
    r.value = panelLabel(valueName, {}, m_panel, {kValueX, y, 32, 13});
    r.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panelLabel("", QStringLiteral("%"), m_panel, {kValueX + 34, y, 12, 13});
    // The bar starts at the zero line with no width; showScore passes it to DrawScoreBar for each
    // value. Being 10 high and 2 lower than the row, it lies within the row's 13 pixels.
    r.bar =
        new ImageControl(QString::fromLatin1(barName), m_panel, {kComparePanelZeroX, y + 2, 0, 10});
    return r;
}

void ComparePanelView::retranslate() {
    m_biorhythms->setText(Txt(tx::Biorhythms));
    m_horoscope->setText(Txt(tx::Horoscope));
    m_compatibility->setText(Txt(tx::Compatibility));
    for (int k = 0; k < 3; ++k)
        m_cycleNames[k]->setText(Txt(kCycleNameKeys[k]));
    for (QLabel* l : {m_biorhythms, m_horoscope})
        fitFontToWidth(l, l->text());
    // Zero means that no rating text is displayed, so there is nothing to translate. Sign names
    // and the bars' accessible captions are not renewed here; they change with the next show.
    if (m_rating)
        m_matching->setText(Txt(RatingTextKey(m_rating)));
}

void ComparePanelView::paintBackground(const QImage& gradient) {
    m_background->setImage(gradient);
}

void ComparePanelView::showScore(const Row& row, int32_t value, const QString& caption) {
    row.value->setText(ScoreText(value));
    // clearScore may have hidden the bar, and showing it again is left to DrawScoreBar.
    DrawScoreBar(row.bar, value, kComparePanelZeroX, m_scale);
    // The bar is read out as its row and score, as a sighted user reads the row.
    row.bar->setAccessibleName(caption);
    row.bar->setAccessibleDescription(CycleValueDescription(caption, value));
}

void ComparePanelView::show(const Comparison& c, const CompareSignNames& names) {
    // Scores, known flags and captions are all read with the same row index, so their orders must
    // agree.
    const int32_t scores[6] = {c.scores.physical, c.scores.emotional, c.scores.intellectual,
                               c.scores.zodiac,   c.scores.chinese,   c.scores.element};
    const bool known[6] = {true, true, true, c.zodiacKnown, c.chineseKnown, c.elementKnown};
    // Horoscope rows first, as they have always been drawn; the order shows in nothing else.
    // A score from a table that was not read is shown as none, never as 0.
    const QString* pairs[3] = {names.zodiac, names.animal, names.element};
    // A cycle's caption is its label text in the current language. Row 3 joins the two zodiac
    // names, for example "Aries & Leo"; rows 4 and 5 do the same for animals and elements.
    auto caption = [&](int k) {
        return k < 3 ? m_cycleNames[k]->text()
                     : pairs[k - 3][0] + QStringLiteral(" & ") + pairs[k - 3][1];
    };
    for (int k : {3, 4, 5, 0, 1, 2})
        known[k] ? showScore(m_rows[k], scores[k], caption(k)) : clearScore(m_rows[k]);
    // The sign names are written even where the score is unknown, since they do not depend on the
    // correlation tables.
    for (int k = 0; k < 3; ++k) {
        for (int side = 0; side < 2; ++side) {
            m_signNames[k][side]->setText(pairs[k][side]);
            fitFontToWidth(m_signNames[k][side], m_signNames[k][side]->text());
        }
    }
    if (!c.summaryKnown()) {
        clearScore(m_rows[6]);
        m_matching->clear();
        // Reset together with the text, or retranslate would bring back a rating that no longer
        // applies.
        m_rating = 0;
        return;
    }
    showScore(m_rows[6], c.summary, m_compatibility->text());
    // Without a new rating, m_rating keeps its old value along with the old text, so the two still
    // match when the language changes.
    if (c.rating) {
        m_rating = *c.rating;
        m_matching->setText(Txt(RatingTextKey(m_rating)));
    }
}

void ComparePanelView::clearScore(const Row& row) {
    row.value->clear();
    // Hidden rather than drawn at zero, so that an unknown score cannot be taken for a real 0.
    row.bar->hide();
    row.bar->setAccessibleDescription(QString());
}

// Captions, percent signs and the background stay; only what show filled in is removed.
void ComparePanelView::clear() {
    for (const Row& r : m_rows)
        clearScore(r);
    for (auto& pair : m_signNames)
        for (QLabel* l : pair)
            l->setText(QString());
    m_matching->clear();
    m_rating = 0;
}

} // namespace vantrel
