#pragma once
// The outcome of an operation on a base: success, or a message for the user.

#include <QString>

namespace vantrel {

class Status {
public:
    static Status success() { return Status(); }
    static Status failure(QString message) { return Status(std::move(message)); }

    bool ok() const { return m_message.isNull(); }
    explicit operator bool() const { return ok(); }
    const QString& message() const { return m_message; }

private:
    Status() = default;
    explicit Status(QString message)
        : m_message(message.isNull() ? QStringLiteral("failed") : std::move(message)) {}
    QString m_message;
};

} // namespace vantrel
