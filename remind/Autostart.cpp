#include "Autostart.h"

#include "AtomicSave.h"
#include "MessageTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vantrel {

QString autostartFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/com.korvash.Vantrel.desktop");
}

bool autostartEnabled() {
    return QFileInfo::exists(autostartFilePath());
}

// An argument of Exec as the desktop-entry rules quote it: in double quotes, with ", `, $ and
// \ escaped by a backslash, and every % doubled (field codes start with one).
static QString execArgument(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            out += u'\\';
        out += c;
        if (c == u'%')
            out += u'%';
    }
    return out + u'"';
}

QByteArray autostartEntry(const QString& program) {
    // Inside a desktop-entry string value a backslash itself is escaped once more.
    QString exec = execArgument(program);
    exec.replace(u'\\', QStringLiteral("\\\\"));
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Vantrel\n"
                                         "Comment=Reminders of critical days and bands\n"
                                         "Exec=%1 --tray\n"
                                         "Icon=com.korvash.Vantrel\n"
                                         "Terminal=false\n"
                                         "NoDisplay=true\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(exec);
    return entry.toUtf8();
}

Status setAutostart(bool on, const QString& program) {
    const QString path = autostartFilePath();
    if (!on) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            return Status::failure(msg::CannotRemovePath, {path});
        return Status::success();
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Status::failure(msg::CannotCreateFolderOf, {path});
    return saveWholeFile(path, autostartEntry(program));
}

} // namespace vantrel
