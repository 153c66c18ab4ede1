// vantrel-pages [--allow-missing] SOURCE FOLDER: writes the description pages of one language
// from its source (data/Text/source/<language>.txt) into its folder (data/Text/<language>/):
// one <page>.html per page and the shared style sheet. A faulty source writes nothing.
#include "AtomicSave.h"
#include "PageHtml.h"
#include "PageSource.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace vantrel;
using namespace vantrel::pages;

namespace {

// 16 MiB, or 16,777,216 bytes, the limit handed to readWholeFile() for the source.
constexpr qint64 kMaxSourceBytes = 16 * 1024 * 1024;

// Returns the exit code, so that main() can report and leave in one statement.
int failWith(const QString& message) {
    std::fprintf(stderr, "vantrel-pages: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    PageSourceOptions options;
    // Removing the option first lets it stand anywhere on the command line; what remains must be
    // the two paths.
    options.allowMissingPages = args.removeAll(QStringLiteral("--allow-missing")) > 0;
    // A leading "-" is refused, so a mistyped option gives the usage text and is not taken for a
    // path. A path that does begin with one can be written as "./-name".
    if (args.size() != 2 || args[0].startsWith(QLatin1Char('-')) ||
        args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: vantrel-pages [--allow-missing] SOURCE FOLDER\n");
        return 2;
    }
    const QString sourcePath = args[0];
    const QDir folder(args[1]);

    const Result<QByteArray> bytes = readWholeFile(sourcePath, kMaxSourceBytes);
    if (!bytes)
        return failWith(bytes.message());
    // The whole source is parsed before the folder is created or a file saved, which is how a
    // mistake on the last page still leaves the output untouched.
    const Result<PageSource> source = parsePageSource(*bytes, sourcePath, options);
    if (!source)
        return failWith(source.message());
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        return failWith(QStringLiteral("cannot create the folder %1").arg(folder.path()));

    if (Status s = saveWholeFile(folder.filePath(kStyleSheetName), pageStyleSheet()); !s)
        return failWith(s.message());
    // A failed save ends the run at that page; files saved before it stay.
    for (const Page& page : source->pages) {
        const QString path = folder.filePath(page.name + QStringLiteral(".html"));
        if (Status s = saveWholeFile(path, pageHtml(page)); !s)
            return failWith(s.message());
    }
    // Only possible with --allow-missing, as the parser fails otherwise; the exit code is still 0.
    if (!source->missing.isEmpty())
        std::fprintf(stderr,
                     "vantrel-pages: %s: %lld page(s) not written, missing from the "
                     "source: %s\n",
                     qPrintable(sourcePath), static_cast<long long>(source->missing.size()),
                     qPrintable(source->missing.join(QStringLiteral(", "))));
    // The cast makes the argument match %lld, because the type behind qsizetype differs between
    // platforms.
    std::printf("%lld pages written to %s\n", static_cast<long long>(source->pages.size()),
                qPrintable(folder.path()));
    return 0;
}
