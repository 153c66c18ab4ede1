#include "UserGuide.h"

#include "CurrentSettings.h"
#include "DesktopOpen.h"
#include "ProductTitle.h"
#include "ProgramFolder.h"
#include "ShellOpen.h"
#include "Uconstants.h"
#include "UserMessages.h"

#include <QFileInfo>
#include <QMessageBox>

namespace vantrel {

QString UserGuidePage(const QString& programFolder, const QString& language) {
    for (const QString& folder : {language, QStringLiteral("English")}) {
        // Such a language name is passed over, and the English guide is tried next.
        if (folder.isEmpty() || folder.contains(QLatin1Char('/')) || folder.startsWith(u'.'))
            continue;
        // The folder must end in a slash, since "Help/" is appended directly.
        const QString page =
            programFolder + QStringLiteral("Help/") + folder + QStringLiteral("/index.html");
        if (QFileInfo(page).isFile())
            return page;
    }
    return {};
}

void OpenUserGuide(QWidget* parent) {
    const QString folder = ProgramFolder::current();
    const QString page = UserGuidePage(folder, currentSettings().LanguageName);
    // No program to show it: openOwnFileFor has said where the guide is.
    if (!page.isEmpty() && openOwnFileFor(parent, page, folder) == OpenCheck::NotOpened)
        return;
    if (page.isEmpty() || checkOwnFile(page, folder) != OpenCheck::Allowed)
        askUser(parent, QMessageBox::Information,
                userText(Phrase(msg::UserGuideNotInstalled, {folder})),
                QLatin1String(kProductTitle));
}

} // namespace vantrel
