/*
 * Builds JSON as text: each Json holds a finished piece, and arrays and objects join such pieces
 * without parsing them again. Escaping therefore happens once, in Json::string.
 */
#include "Json.h"

#include <cmath>

namespace vantrel::cli {

Json Json::number(double d) {
    // JSON has no notation for infinity or NaN, so they become null. Seventeen digits are enough
    // to read the same double back; 0.1 appears as 0.10000000000000001.
    if (!std::isfinite(d))
        return null();
    return Json(QString::number(d, 'g', 17));
}

Json Json::decimal(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    t.toDouble(&ok);
    // The text itself is kept, so "-12.50" keeps its last zero. "+5" and ".5" convert to a double
    // but are not JSON numbers, hence null.
    return ok && !t.startsWith(QLatin1Char('+')) && !t.startsWith(QLatin1Char('.')) ? Json(t)
                                                                                    : null();
}

Json Json::string(const QString& s) {
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return Json(out);
}

Json Json::array(const QList<Json>& items) {
    QStringList parts;
    parts.reserve(items.size());
    for (const Json& j : items)
        parts << j.text();
    return Json(QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']'));
}

Json Json::intArray(std::initializer_list<int> items) {
    QList<Json> list;
    for (int i : items)
        list << number(static_cast<long long>(i));
    return array(list);
}

// Fields are only appended; adding a key twice writes it twice.
JsonObject& JsonObject::add(const QString& key, const Json& value) {
    m_fields << Json::string(key).text() + QLatin1String(": ") + value.text();
    return *this;
}

Json JsonObject::toJson() const {
    return Json(QLatin1Char('{') + m_fields.join(QLatin1String(", ")) + QLatin1Char('}'));
}

} // namespace vantrel::cli
