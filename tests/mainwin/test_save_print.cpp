// Saving and printing the main window: the Save command's dialog and extensions, the overwrite
// question, a failed write reported with the file's name and no file left, the print layout
// reused with the newest picture, and the scripted --grab and --print-pdf runs.
#include "MainFormFixture.h"
#include "ModalDialog.h"
#include "NavigationBar.h"
#include "PictureSaveDialog.h"
#include "PrintLayout.h"
#include "frmPrint1.h"

#include <QAction>
#include <QFileDialog>
#include <QImageReader>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Answers the next save dialog with `name` typed in and the filter entry `filter` chosen.
void answerSaveDialog(const QString& name, int filter) {
    onModal(QStringLiteral("SaveDialog1"), [name, filter](QDialog* d) {
        auto* dialog = static_cast<QFileDialog*>(d);
        dialog->selectNameFilter(dialog->nameFilters().at(filter));
        dialog->selectFile(name);
        d->accept(); // the file dialog's own accept, which takes the typed name
    });
}

void cancelSaveDialog() {
    onModal(QStringLiteral("SaveDialog1"), [](QDialog* d) { d->reject(); });
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Run {
    int code = -1;
    QString err;
};

Run runVantrel(const QStringList& arguments) {
    QProcess process;
    process.start(qEnvironmentVariable("VANTREL_BIN_DIR") + QStringLiteral("/vantrel"), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestSavePrint : public QObject {
    Q_OBJECT

    QTemporaryDir m_out;

private slots:
    void typedNameGetsTheFiltersExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("saved");
        QTest::newRow("gif") << "/p/a" << 0 << "/p/a.gif";
        QTest::newRow("bmp") << "/p/a" << 1 << "/p/a.bmp";
        QTest::newRow("jpeg") << "/p/a" << 2 << "/p/a.jpg";
        QTest::newRow("png") << "/p/a" << 3 << "/p/a.png";
        QTest::newRow("own picture extension kept") << "/p/a.PNG" << 0 << "/p/a.PNG";
        QTest::newRow("other extension") << "/p/a.v1" << 1 << "/p/a.v1.bmp";
        QTest::newRow("no entry chosen") << "/p/a" << -1 << "/p/a.gif";
    }
    void typedNameGetsTheFiltersExtension() {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, saved);
        QCOMPARE(WithPictureExtension(typed, filter), saved);
    }

    // Each entry of the dialog writes its format at the size of the window's picture.
    void saveWritesTheChosenFormat_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("GIF") << 0 << QByteArray("gif");
        QTest::newRow("BMP") << 1 << QByteArray("bmp");
        QTest::newRow("JPEG") << 2 << QByteArray("jpeg");
        QTest::newRow("PNG") << 3 << QByteArray("png");
    }
    void saveWritesTheChosenFormat() {
        QFETCH(int, filter);
        QFETCH(QByteArray, format);
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX")));
        const QString typed = m_out.filePath(QStringLiteral("shot%1").arg(filter));
        answerSaveDialog(typed, filter);
        f.window->command(Command::SaveGraphics)->trigger();
        QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
        const QString saved = WithPictureExtension(typed, filter);
        QImageReader reader(saved);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        QVERIFY(!f.window->windows().captureBitmap().isNull());
        QCOMPARE(reader.read().size(), f.window->windows().captureBitmap().size());
    }

    // Replacing a file is asked first; "No" goes back to the dialog and cancelling it keeps
    // the old file. A cancelled dialog writes nothing.
    void overwriteIsConfirmed() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX")));
        const QString path = m_out.filePath(QStringLiteral("old.png"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();

        f.answer = QMessageBox::No;
        answerSaveDialog(path, 3);
        QTimer::singleShot(0, [] { cancelSaveDialog(); }); // the dialog shown again
        f.window->windows().btnSave1Click();
        QCOMPARE(f.errors.size(), 1);
        QVERIFY(f.errors.first().contains(path));
        QCOMPARE(fileBytes(path), QByteArray("old"));

        f.answer = QMessageBox::Yes;
        answerSaveDialog(path, 3);
        f.window->windows().btnSave1Click();
        QCOMPARE(QImage(path).size(), f.window->windows().captureBitmap().size());

        const QStringList before = QDir(m_out.path()).entryList(QDir::Files);
        cancelSaveDialog();
        f.window->windows().btnSave1Click();
        QCOMPARE(QDir(m_out.path()).entryList(QDir::Files), before);
    }

    // A write that fails part way (a file size limit stops even root) is reported in a
    // message box with the file and the reason; no file is left and the window goes on.
    void failedSaveIsReportedAndLeavesNoFile() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX")));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.bmp"));
        answerSaveDialog(path, 1);
        rlimit old{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        limit.rlim_cur = 4096;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        f.window->windows().btnSave1Click();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(f.errors.size(), 1);
        QVERIFY2(f.errors.first().startsWith(QStringLiteral("Error: Cannot save ") + path + ": "),
                 qPrintable(f.errors.first()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(f.window->isVisible());
    }

    // Printing twice uses the same layout, and each preview shows the newest picture.
    void printPreviewShowsTheNewestPicture() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX")));
        QAction* print = f.window->command(Command::Print);
        QCOMPARE(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+P")));
        int previews = 0;
        auto closePreview = [&previews](QDialog* d) {
            ++previews;
            d->reject();
        };
        onModal(QStringLiteral("QuickRep1Preview"), closePreview);
        print->trigger();
        TfrmPrint_1* layout = f.window->windows().printLayoutIfMade();
        QVERIFY(layout);
        QCOMPARE(layout->page().title, QStringLiteral("Vantrel 5.07"));
        QCOMPARE(layout->page().picture, f.window->windows().captureBitmap());

        f.window->navigation().StepDayForward();
        onModal(QStringLiteral("QuickRep1Preview"), closePreview);
        f.window->windows().Print1Click();
        QCOMPARE(previews, 2);
        QCOMPARE(f.window->windows().printLayoutIfMade(), layout);
        QCOMPARE(layout->page().picture, f.window->windows().captureBitmap());
    }

    // The page is one Letter page in portrait with the picture on it, at its natural size.
    void pdfIsOneLetterPageWithThePicture() {
        QImage shot(566, 408, QImage::Format_RGB32);
        shot.fill(Qt::darkCyan);
        const Result<QByteArray> pdf =
            PrintedPicturePdf({QStringLiteral("Vantrel 5.07"), shot, QDateTime::currentDateTime()});
        QVERIFY(pdf);
        QVERIFY(pdf->startsWith("%PDF-"));
        QVERIFY2(pdf->contains("/Type /Pages") && pdf->contains("/Count 1"), "one page");
        // 8.5 x 11 inches at 72 points to the inch.
        const QRegularExpression letter(
            QStringLiteral(R"(/MediaBox \[0 0 612(\.0+)? 792(\.0+)?\])"));
        QVERIFY2(letter.match(QString::fromLatin1(*pdf)).hasMatch(), "Letter, portrait");
        QVERIFY2(pdf->contains("/Subtype /Image") && pdf->contains("/Width 566") &&
                     pdf->contains("/Height 408"),
                 "the picture");
    }

    // The scripted runs: --grab takes its format from the extension, --print-pdf writes the
    // page; neither leaves a file when it fails.
    void scriptedPictureAndPage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("gif") << QStringList{"--grab"} << "w.gif" << QByteArray("GIF8");
        QTest::newRow("bmp") << QStringList{"--grab"} << "w.bmp" << QByteArray("BM");
        QTest::newRow("pdf") << QStringList{"--print-pdf"} << "w.pdf" << QByteArray("%PDF-");
    }
    void scriptedPictureAndPage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QByteArray, start);
        if (qEnvironmentVariableIsEmpty("VANTREL_BIN_DIR"))
            QSKIP("VANTREL_BIN_DIR is not set (run through ctest)");
        registry::openKey()->clear();
        const QString path = m_out.filePath(file);
        const Run r = runVantrel(arguments << path << "--date"
                                           << "2026-12-14");
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(fileBytes(path).startsWith(start));
        if (file.endsWith(QLatin1String(".pdf")))
            QVERIFY(fileBytes(path).contains("/Count 1"));
        else
            QCOMPARE(QImage(path).size().isEmpty(), false);
    }

    void scriptedRunRefusesAnUnknownExtension() {
        const Run r = runVantrel({"--grab", m_out.filePath(QStringLiteral("w.tiff"))});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QLatin1String("w.tiff")), qPrintable(r.err));
        QVERIFY(!QFile::exists(m_out.filePath(QStringLiteral("w.tiff"))));
    }
};

QTEST_MAIN(TestSavePrint)
#include "test_save_print.moc"
