/*
 * Turns a picture name into a kind and a number, and from these into a size or a drawn image. Both
 * lookups go through parse, so a name has a logical size exactly when it passes the name check of
 * picture, which then also checks the ratio and hands the drawing to the cache. The list of names
 * is built separately from the parser, so a new picture or a changed count has to be entered in
 * both, and a new kind also in the size and drawing switches.
 */
#include "VantrelLib.h"

#include "Drawers.h"

#include <QRegularExpression>

namespace vantrel {

using namespace pictures::detail;

namespace {

enum class Kind { Moon, HexLine, StripSlice, Zodiac, Animal, Element };

struct ParsedName {
    Kind kind;
    int number = 0;     // lunar day or sign index; 1/0 for the two-state pictures
    bool south = false; // moon only
};

// A decimal index from..to without leading zeros, as the names carry them.
std::optional<int> indexIn(const QString& digits, int to) {
    static const QRegularExpression plain(QStringLiteral("^[1-9][0-9]?$"));
    if (!plain.match(digits).hasMatch())
        return std::nullopt;
    // The pattern lets through at most two digits, so toInt cannot overflow, and it refuses an
    // empty string and "0". "31" passes the pattern but fails here when the limit is 30.
    const int n = digits.toInt();
    return n <= to ? std::optional<int>(n) : std::nullopt;
}

std::optional<ParsedName> parse(const QString& name) {
    if (name == QLatin1String("HEXLINE1"))
        return ParsedName{Kind::HexLine, 1};
    if (name == QLatin1String("HEXLINE0"))
        return ParsedName{Kind::HexLine, 0};
    if (name == QLatin1String("BARGRN1PX"))
        return ParsedName{Kind::StripSlice, 1};
    if (name == QLatin1String("BARRED1PX"))
        return ParsedName{Kind::StripSlice, 0};
    if (name.size() >= 3 && name.startsWith(QLatin1Char('M')) &&
        (name.endsWith(QLatin1Char('N')) || name.endsWith(QLatin1Char('S')))) {
        // Cuts off the M and the last letter: "M12S" leaves "12" and sets south. A bad day ends
        // the search at once.
        if (auto day = indexIn(name.mid(1, name.size() - 2), 30))
            return ParsedName{Kind::Moon, *day, name.endsWith(QLatin1Char('S'))};
        return std::nullopt;
    }
    // No prefix begins with another one, so the first match decides: "ZODIAC13" is refused without
    // trying the rest.
    const struct {
        const char* prefix;
        Kind kind;
        int count;
    } signs[] = {
        {"ZODIAC", Kind::Zodiac, 12}, {"ANIMAL", Kind::Animal, 12}, {"ELEMENT", Kind::Element, 5}};
    for (const auto& s : signs) {
        const QString prefix = QLatin1String(s.prefix);
        if (name.startsWith(prefix)) {
            if (auto n = indexIn(name.mid(prefix.size()), s.count))
                return ParsedName{s.kind, *n};
            return std::nullopt;
        }
    }
    return std::nullopt;
}

QSize sizeOf(Kind kind) {
    switch (kind) {
    case Kind::Moon:
        return {60, 60};
    case Kind::HexLine:
        return {43, 6};
    case Kind::StripSlice:
        return {1, 10};
    case Kind::Zodiac:
        return {32, 32};
    case Kind::Animal:
        return {64, 32};
    case Kind::Element:
        return {15, 32};
    }
    // Reached only by a value outside the enum. Having no default lets the compiler warn when a
    // new Kind is left out.
    return {};
}

QImage draw(const ParsedName& p, qreal dpr) {
    switch (p.kind) {
    case Kind::Moon:
        return drawMoon(p.number, p.south, dpr);
    case Kind::HexLine:
        return drawHexLine(p.number == 1, dpr);
    case Kind::StripSlice:
        return drawStripSlice(p.number == 1, dpr);
    case Kind::Zodiac:
        return drawZodiac(p.number, dpr);
    case Kind::Animal:
        return drawAnimal(p.number, dpr);
    case Kind::Element:
        return drawElement(p.number, dpr);
    }
    return {};
}

} // namespace

QString VantrelLib::notFoundMessage(const QString& name) {
    return QStringLiteral("Resource %1 not found").arg(name);
}

std::optional<QSize> VantrelLib::logicalSize(const QString& name) {
    if (auto parsed = parse(name))
        return sizeOf(parsed->kind);
    return std::nullopt;
}

PictureResult VantrelLib::picture(const QString& name, qreal devicePixelRatio) {
    const auto parsed = parse(name);
    if (!parsed)
        return {std::nullopt, notFoundMessage(name)};
    // Written as a negated range so that NaN is refused too: its comparisons are all false, and a
    // test for below 0.5 or above 8 would let it pass.
    if (!(devicePixelRatio >= 0.5 && devicePixelRatio <= 8.0))
        return {std::nullopt,
                QStringLiteral("Picture scale %1 is outside 0.5 to 8").arg(devicePixelRatio)};
    // The name has passed parse, so it holds no percent sign that the second arg could take for a
    // marker.
    const QString key = QStringLiteral("lib:%1@%2").arg(name).arg(devicePixelRatio);
    // The lambda captures by reference, so it must run before this method returns.
    return {cached(key, [&] { return draw(*parsed, devicePixelRatio); }), {}};
}

QStringList VantrelLib::names() {
    QStringList all;
    for (const char hemisphere : {'N', 'S'})
        for (int day = 1; day <= 30; ++day)
            all << QStringLiteral("M%1%2").arg(day).arg(QLatin1Char(hemisphere));
    all << QStringLiteral("HEXLINE1") << QStringLiteral("HEXLINE0") << QStringLiteral("BARGRN1PX")
        << QStringLiteral("BARRED1PX");
    for (int i = 1; i <= 12; ++i)
        all << QStringLiteral("ZODIAC%1").arg(i);
    for (int i = 1; i <= 12; ++i)
        all << QStringLiteral("ANIMAL%1").arg(i);
    for (int i = 1; i <= 5; ++i)
        all << QStringLiteral("ELEMENT%1").arg(i);
    return all;
}

} // namespace vantrel
