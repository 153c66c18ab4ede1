#pragma once
// The outcome of an operation that can fail, shared by every library.
//
//   Status     success, or a failure with a message for the user
//   Result<T>  a value, or a failure with a message
//
// A failure may also carry a kind, an enumerator of the operation's own error enum, for the
// callers that react to one failure differently from another (a duplicate name, a damaged
// file). The enum's zero value stands for "no particular kind".

#include <QString>

#include <optional>
#include <type_traits>
#include <utility>

namespace vantrel {

class [[nodiscard]] Status {
public:
    static Status success() { return Status(); }
    static Status failure(QString message) { return Status(0, std::move(message)); }
    template <class Kind>
    requires std::is_enum_v<Kind>
    static Status failure(Kind kind, QString message) {
        return Status(int(kind), std::move(message));
    }

    bool ok() const { return m_message.isNull(); }
    explicit operator bool() const { return ok(); }
    const QString& message() const { return m_message; }
    // The failure's kind; the zero value on success or for a failure without one.
    template <class Kind>
    requires std::is_enum_v<Kind> Kind kind()
    const { return Kind(m_kind); }

private:
    Status() = default;
    Status(int kind, QString message)
        : m_kind(kind),
          m_message(message.isNull() ? QStringLiteral("failed") : std::move(message)) {}
    int m_kind = 0;
    QString m_message;
};

template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    // A failed status; a successful one would leave no value and counts as "failed".
    Result(Status failure)
        : m_status(failure.ok() ? Status::failure(QString()) : std::move(failure)) {}
    static Result failure(QString message) { return Result(Status::failure(std::move(message))); }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    // The value; only to be asked for after ok().
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    const T& operator*() const& { return *m_value; }
    const T* operator->() const { return &*m_value; }
    T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }

    const QString& message() const { return m_status.message(); }
    const Status& status() const { return m_status; }
    template <class Kind>
    requires std::is_enum_v<Kind> Kind kind()
    const { return m_status.kind<Kind>(); }

private:
    std::optional<T> m_value;
    Status m_status = Status::success();
};

} // namespace vantrel
