#pragma once
// The outcome of an operation that can fail, shared by every library.
//
//   Status     success, or a failure with a message for the user
//   Result<T>  a value, or a failure with a message
//
// A failure's message is a Phrase (Phrase.h): message() is its English text, for the command
// line and the logs, and a window says it in the user's language by the keys it carries
// (userText in Uconstants.h). A failure made from a plain text has no key and reads the same
// everywhere.
//
// A failure may also carry a kind, an enumerator of the operation's own error enum, for the
// callers that react to one failure differently from another (a duplicate name, a damaged
// file). The enum's zero value stands for "no particular kind".

#include "Phrase.h"

#include <QString>

#include <optional>
#include <type_traits>
#include <utility>

namespace vantrel {

class [[nodiscard]] Status {
public:
    static Status success() { return Status(); }
    static Status failure(QString message) { return Status(0, Phrase(std::move(message))); }
    static Status failure(Phrase message) { return Status(0, std::move(message)); }
    static Status failure(const MessageText& text, QList<Phrase> args = {}) {
        return Status(0, Phrase(text, std::move(args)));
    }
    template <class Kind>
    requires std::is_enum_v<Kind>
    static Status failure(Kind kind, QString message) {
        return Status(int(kind), Phrase(std::move(message)));
    }
    template <class Kind>
    requires std::is_enum_v<Kind>
    static Status failure(Kind kind, Phrase message) {
        return Status(int(kind), std::move(message));
    }
    template <class Kind>
    requires std::is_enum_v<Kind>
    static Status failure(Kind kind, const MessageText& text, QList<Phrase> args = {}) {
        return Status(int(kind), Phrase(text, std::move(args)));
    }

    bool ok() const { return m_message.isNull(); }
    explicit operator bool() const { return ok(); }
    const QString& message() const { return m_message; }
    // The message with its keys, for a window to say in the user's language.
    const Phrase& phrase() const { return m_phrase; }
    // The failure's kind; the zero value on success or for a failure without one.
    template <class Kind>
    requires std::is_enum_v<Kind> Kind kind()
    const { return Kind(m_kind); }

private:
    Status() = default;
    Status(int kind, Phrase message) : m_kind(kind), m_phrase(std::move(message)) {
        m_message = m_phrase.english();
        if (m_message.isNull()) {
            m_message = QStringLiteral("failed");
            m_phrase = Phrase(m_message);
        }
    }
    int m_kind = 0;
    QString m_message;
    Phrase m_phrase;
};

template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    // A failed status; a successful one would leave no value and counts as "failed".
    Result(Status failure)
        : m_status(failure.ok() ? Status::failure(QString()) : std::move(failure)) {}
    static Result failure(QString message) { return Result(Status::failure(std::move(message))); }
    static Result failure(const MessageText& text, QList<Phrase> args = {}) {
        return Result(Status::failure(text, std::move(args)));
    }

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
    const Phrase& phrase() const { return m_status.phrase(); }
    const Status& status() const { return m_status; }
    template <class Kind>
    requires std::is_enum_v<Kind> Kind kind()
    const { return m_status.kind<Kind>(); }

private:
    std::optional<T> m_value;
    Status m_status = Status::success();
};

} // namespace vantrel
