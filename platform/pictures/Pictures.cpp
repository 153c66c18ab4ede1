/*
 * Checks the arguments of a picture request, builds a text key from them and hands both the key
 * and a drawing function to one shared cache. Bad arguments return a null image before the cache
 * is touched, so the drawing functions can rely on the ranges checked here. The key is all that
 * tells two pictures apart, so it must contain whatever changes the result. Stored pictures stay
 * for the life of the program.
 */
#include "Pictures.h"

#include "Drawers.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace vantrel::pictures::detail {

// Looks the key up under the lock and copies the image out before releasing it, since another
// thread's insert could invalidate the iterator. draw runs before this returns, so the callers'
// lambdas may capture their arguments by reference.
QImage cached(const QString& key, const std::function<QImage()>& draw) {
    static QMutex mutex;
    static QHash<QString, QImage> store;
    {
        QMutexLocker lock(&mutex);
        const auto it = store.constFind(key);
        if (it != store.constEnd())
            return *it;
    }
    // Drawn outside the lock: two threads may both draw a new picture once, which is harmless.
    QImage image = draw();
    QMutexLocker lock(&mutex);
    // If two threads drew the same key, the later insert replaces the earlier, equal picture. A
    // null result is stored too.
    store.insert(key, image);
    return image;
}

} // namespace vantrel::pictures::detail

namespace vantrel::Pictures {

using namespace pictures::detail;

namespace {
bool validRatio(qreal dpr) {
    // A NaN ratio fails both comparisons and is rejected as well.
    return dpr >= 0.5 && dpr <= 8.0;
}
QString keyOf(const char* set, int index, qreal dpr) {
    // For example, face 3 at ratio 2 gives "face:3@2". Each kind of picture needs its own set
    // name, or it would be handed another kind's image.
    return QStringLiteral("%1:%2@%3").arg(QLatin1String(set)).arg(index).arg(dpr);
}
} // namespace

QImage stateBar(BarCycle cycle, qreal dpr) {
    const int c = static_cast<int>(cycle);
    // An enum class can hold a value without an enumerator through a cast, so the range is checked
    // here too.
    if (c < 0 || c > 2 || !validRatio(dpr))
        return {};
    return cached(keyOf("bar", c, dpr), [&] { return drawStateBar(c, dpr); });
}

QRgb stateBarColumn(BarCycle cycle, int column) {
    return stateBarColour(static_cast<int>(cycle), column);
}

QImage maleIcon(qreal dpr) {
    if (!validRatio(dpr))
        return {};
    return cached(keyOf("gender", 0, dpr), [&] { return drawGenderIcon(true, dpr); });
}

QImage femaleIcon(qreal dpr) {
    if (!validRatio(dpr))
        return {};
    return cached(keyOf("gender", 1, dpr), [&] { return drawGenderIcon(false, dpr); });
}

QImage face(int level, qreal dpr) {
    if (level < 1 || level > 10 || !validRatio(dpr))
        return {};
    return cached(keyOf("face", level, dpr), [&] { return drawFace(level, dpr); });
}

QImage matchScale(qreal dpr) {
    if (!validRatio(dpr))
        return {};
    return cached(keyOf("scale", 0, dpr), [&] { return drawMatchScale(dpr); });
}

QImage toolIcon(int index, qreal dpr) {
    if (index < 0 || index >= ToolIconCount || !validRatio(dpr))
        return {};
    return cached(keyOf("tool", index, dpr), [&] { return drawToolIcon(index, dpr); });
}

QImage sexImage(int index, qreal dpr) {
    if (index < 0 || index > 1 || !validRatio(dpr))
        return {};
    return cached(keyOf("sex", index, dpr), [&] { return drawSexImage(index, dpr); });
}

QImage statusImage(int index, qreal dpr) {
    if (index < 0 || index >= StatusImageCount || !validRatio(dpr))
        return {};
    return cached(keyOf("status", index, dpr), [&] { return drawStatusImage(index, dpr); });
}

QImage applicationIcon(bool online, int size, qreal dpr) {
    if (size < 8 || size > 512 || !validRatio(dpr))
        return {};
    // The size takes the index place in the key, so the online state has to go into the set name.
    return cached(keyOf(online ? "appon" : "appoff", size, dpr),
                  [&] { return drawApplicationIcon(online, size, dpr); });
}

QImage splash(qreal dpr) {
    if (!validRatio(dpr))
        return {};
    return cached(keyOf("splash", 0, dpr), [&] { return drawSplash(dpr); });
}

QImage progressBead() {
    return cached(QStringLiteral("bead"), [] { return drawProgressBead(); });
}

QImage viewerGrip(int width, qreal dpr) {
    if (width < 1 || width > 10000 || !validRatio(dpr))
        return {};
    return cached(keyOf("grip", width, dpr), [&] { return drawViewerGrip(width, dpr); });
}

QImage languageFlag(const QString& language, qreal dpr) {
    if (!validRatio(dpr))
        return {};
    // The language name replaces the numeric index, so this key is built by hand in the same
    // pattern.
    return cached(QStringLiteral("flag:%1@%2").arg(language).arg(dpr),
                  [&] { return drawFlag(language, dpr); });
}

} // namespace vantrel::Pictures
