#pragma once
// What the tests of the ICQ windows hand them in place of the main window: a scoring context
// of fixed values, and the message boxes caught (errors apart from the others).

#include "UserDetailsHost.h"
#include "UserMessages.h"

#include <QStringList>

namespace vantrel::icq::test {

struct FixedScoring : IcqScoringContext {
    Profile profile;
    CorrelationTables table = CorrelationTables::defaults();
    Date start{14, 12, 2026};
    bool tablesRead = true; // false: as when a correlation table file could not be read

    Profile currentProfile() const override { return profile; }
    const CorrelationTables* tables() const override { return tablesRead ? &table : nullptr; }
    Date startDate() const override { return start; }
    QString formatDate(const Date& d) const override { return d.toQDate().toString(Qt::ISODate); }
};

// Every message box while it lives: the texts of errors, and "caption: text" of the others.
struct CaughtMessages {
    QStringList errors;
    QStringList boxes;

    CaughtMessages() { catchAgain(); }
    ~CaughtMessages() { setMessageAsker({}); }
    // After a test installed an asker of its own.
    void catchAgain() {
        setMessageAsker([this](QWidget*, QMessageBox::Icon icon, const QString& text,
                               const QString& caption, QMessageBox::StandardButtons) {
            if (icon == QMessageBox::Critical)
                errors << text;
            else
                boxes << caption + QStringLiteral(": ") + text;
            return QMessageBox::Ok;
        });
    }
};

} // namespace vantrel::icq::test
