/*
 * Ties Qt's locale and translations to the language the user chose, and adapts date pictures to
 * it. UseLanguageLocale() finds the locale by name, makes it the default and swaps the translator;
 * a DatePictureForLocale() call without a locale then follows that default.
 */
#include "LanguageLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace vantrel {

QLocale LocaleOfLanguage(const QString& language, const QLocale& system) {
    const QString name = language.trimmed();
    if (name.isEmpty())
        return LocaleOfLanguage(QStringLiteral("English"), system);
    for (int l = QLocale::C + 1; l <= QLocale::LastLanguage; ++l) {
        const auto lang = QLocale::Language(l);
        const QLocale main(lang);
        if (main.language() != lang)
            continue; // a language without locale data
        // Accepts the English or the native name, so "German" and "Deutsch" both lead to the same
        // locale.
        if (name.compare(QLocale::languageToString(lang), Qt::CaseInsensitive) != 0 &&
            name.compare(main.nativeLanguageName(), Qt::CaseInsensitive) != 0)
            continue;
        return system.language() == lang ? system : main;
    }
    return system;
}

bool UseLanguageLocale(const QString& language) {
    // Qt does not own an installed translator, so it is held here until the next change of
    // language and removed from the application before it is deleted.
    static std::unique_ptr<QTranslator> installed;
    const QLocale locale = LocaleOfLanguage(language);
    QLocale::setDefault(locale);
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (locale.language() == QLocale::English)
        return false;
    auto translator = std::make_unique<QTranslator>();
    // qt_<language>.qm gathers the translations of Qt's modules.
    if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

// In German "dddd, d MMMM, yyyy" becomes "dddd, d. MMMM yyyy". The lookbehind for "d" keeps the
// weekday forms ddd and dddd from being taken for a day number, and a numeric month (MM) is left
// alone.
QString DatePictureForLocale(QString picture, const QLocale& locale) {
    const QLocale::Language language = locale.language();
    if (language != QLocale::German && language != QLocale::Russian)
        return picture;
    static const QRegularExpression commaBeforeYear(QStringLiteral("(?<=MMM),\\s*(?=yy)"));
    picture.replace(commaBeforeYear, QStringLiteral(" "));
    if (language == QLocale::German) {
        static const QRegularExpression dayBeforeMonth(QStringLiteral("(?<!d)(d{1,2}) (?=MMM)"));
        picture.replace(dayBeforeMonth, QStringLiteral("\\1. "));
    }
    return picture;
}

} // namespace vantrel
