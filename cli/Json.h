#pragma once
// A small JSON writer that keeps the order in which fields are added, so the command line's
// output reads in the documented order.

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace vantrel::cli {

class Json {
public:
    static Json null() { return Json(QStringLiteral("null")); }
    static Json boolean(bool b) {
        return Json(b ? QStringLiteral("true") : QStringLiteral("false"));
    }
    static Json number(long long n) { return Json(QString::number(n)); }
    static Json number(double d);
    static Json string(const QString& s);
    // A number written as the given decimal text ("0.04", "-12.50"); null when it is not one.
    static Json decimal(const QString& text);
    template <typename T> static Json optional(const std::optional<T>& v) {
        return v ? Json::number(*v) : Json::null();
    }
    static Json array(const QList<Json>& items);
    static Json intArray(std::initializer_list<int> items);

    const QString& text() const { return m_text; }

private:
    explicit Json(QString raw) : m_text(std::move(raw)) {}
    QString m_text;
    friend class JsonObject;
};

class JsonObject {
public:
    JsonObject& add(const QString& key, const Json& value);
    JsonObject& add(const QString& key, const QString& value) {
        return add(key, Json::string(value));
    }
    JsonObject& add(const QString& key, const char* value) {
        return add(key, Json::string(QString::fromUtf8(value)));
    }
    JsonObject& add(const QString& key, int value) {
        return add(key, Json::number(static_cast<long long>(value)));
    }
    JsonObject& add(const QString& key, bool value) { return add(key, Json::boolean(value)); }
    Json toJson() const;
    QString text() const { return toJson().text(); }

private:
    QStringList m_fields;
};

} // namespace vantrel::cli
