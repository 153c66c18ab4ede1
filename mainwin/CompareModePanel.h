#pragma once
// The extended compatibility panel of compare mode (CompatPanel1, over the diagram): a row for
// each of the three cycles and the three horoscope scales, the summary row and the rating text.
// Each row shows its score as text with a "%" and as a bar from the zero line at x = 338, cut
// from the red-to-yellow-to-green scale.

#include "Comparison.h"

#include <QImage>

class QLabel;
class QWidget;

namespace vantrel {

class ImageControl;

// The names of the signs of the two profiles, as the horoscope rows show them.
struct CompareSignNames {
    QString zodiac[2];
    QString animal[2];
    QString element[2];
};

class ComparePanelView {
public:
    // Builds the rows inside `panel` (402 x 117).
    ComparePanelView(QWidget* panel, qreal devicePixelRatio);

    void retranslate();
    void paintBackground(const QImage& gradient);
    // The six scores, the summary and, when the summary has one, the rating text; a summary
    // without a rating keeps the text shown before. Scores that are not known (a table not
    // read) and then the summary and rating are left empty.
    void show(const Comparison& comparison, const CompareSignNames& names);
    void clear();

private:
    struct Row {
        ImageControl* bar = nullptr;
        QLabel* value = nullptr;
    };
    Row row(const char* valueName, const char* barName, int y);
    void showScore(const Row& row, int32_t value, const QString& caption);
    void clearScore(const Row& row);

    QWidget* m_panel;
    QImage m_scale;
    ImageControl* m_background = nullptr;
    QLabel* m_biorhythms = nullptr;
    QLabel* m_horoscope = nullptr;
    QLabel* m_cycleNames[3] = {};
    QLabel* m_signNames[3][2] = {};
    QLabel* m_compatibility = nullptr;
    QLabel* m_matching = nullptr;
    Row m_rows[7];
    int m_rating = 0;
};

} // namespace vantrel
