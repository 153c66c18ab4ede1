// Picture files: each format decodes to the picture's size (GIF and PNG keep a picture of few
// colours exactly), the extension chooses the format, and a write that fails leaves no file.
#include "GifEncoder.h"
#include "PictureFile.h"
#include "SmallDisk.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

using namespace vantrel;

namespace {

// A window-sized picture: a smooth gradient (thousands of colours) or four flat areas.
QImage picture(bool manyColours) {
    // RGB32 is also the format that decoded pictures are converted to before the exact comparison,
    // as images in different formats never compare equal.
    QImage image(566, 408, QImage::Format_RGB32);
    // Red runs from 0 at x = 0 to 255 at x = 565, and green does the same down the height. Blue
    // wraps: it reaches 255 where x + y is 255 and drops to 0 at 256, which adds hard edges to the
    // smooth areas.
    if (manyColours) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 255 / 565, y * 255 / 407, (x + y) % 256));
    } else {
        // Background, two boxes and a strip make four colours, which fit a GIF palette, so nothing
        // has to be reduced. The painter ends with this block, before the image is returned.
        image.fill(QColor(0x87, 0xDF, 0xFC));
        QPainter p(&image);
        p.fillRect(10, 10, 200, 100, QColor(0, 0x70, 0x95));
        p.fillRect(300, 200, 100, 100, Qt::black);
        p.fillRect(0, 380, 566, 28, QColor(0xEC, 0xFD, 0xFF));
    }
    return image;
}

// Hidden and system entries are included so that a leftover temporary file with a leading dot is
// seen too.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// The tests save generated pictures and read them back, or make the save fail on purpose. After a
// save, the folder listing shows whether anything besides the wanted file was left there.
class TestPictureFiles : public QObject {
    Q_OBJECT
private slots:
    void eachFormatDecodesToThePicturesSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("manyColours");
        QTest::addColumn<QByteArray>("decodedAs");
        // True where the pixels must come back unchanged. JPEG is lossy even for flat areas, and a
        // GIF loses colours once the picture has more than 256.
        QTest::addColumn<bool>("exact");
        QTest::newRow("gif, few colours") << "a.gif" << false << QByteArray("gif") << true;
        QTest::newRow("gif, many colours") << "b.GIF" << true << QByteArray("gif") << false;
        QTest::newRow("bmp") << "c.bmp" << true << QByteArray("bmp") << true;
        QTest::newRow("jpg") << "d.jpg" << true << QByteArray("jpeg") << false;
        QTest::newRow("jpeg") << "e.jpeg" << false << QByteArray("jpeg") << false;
        QTest::newRow("png") << "f.png" << true << QByteArray("png") << true;
    }
    void eachFormatDecodesToThePicturesSize() {
        QFETCH(QString, name);
        QFETCH(bool, manyColours);
        QFETCH(QByteArray, decodedAs);
        QFETCH(bool, exact);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QImage original = picture(manyColours);
        const Status saved = SavePicture(path, original);
        QVERIFY2(saved, qPrintable(saved.message()));
        QImageReader reader(path);
        // Makes the reader go by the bytes rather than the extension, so a file with the wrong
        // format under the right name is caught.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), decodedAs);
        const QImage back = reader.read();
        QCOMPARE(back.size(), original.size());
        if (exact)
            QCOMPARE(back.convertToFormat(QImage::Format_RGB32), original);
        // The saved file must be the only one, so a temporary file left beside it fails the row.
        QCOMPARE(filesIn(dir.path()), QStringList{name});
    }

    // A rich picture keeps its look in 256 colours: on average each channel stays close and
    // no pixel strays far.
    void reducedGifStaysCloseToThePicture() {
        const QImage original = picture(true);
        const Result<QByteArray> gif = EncodeGif(original);
        QVERIFY(gif);
        const QImage back = QImage::fromData(*gif, "GIF").convertToFormat(QImage::Format_RGB32);
        int worst = 0;
        double total = 0;
        int samples = 0;
        // Every seventh row and fifth column gives 59 × 114 = 6,726 samples, spread over the whole
        // picture.
        for (int y = 0; y < back.height(); y += 7)
            for (int x = 0; x < back.width(); x += 5, ++samples) {
                const QRgb a = original.pixel(x, y), b = back.pixel(x, y);
                for (int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                    worst = std::max(worst, std::abs(d));
                    total += std::abs(d);
                }
            }
        // Each sample adds three channel differences. If the GIF did not decode, there are no
        // samples, the mean is 0/0, and the comparison below is false, so the test still fails.
        const double mean = total / (3.0 * samples);
        QVERIFY2(mean <= 12 && worst <= 80,
                 qPrintable(QStringLiteral("mean %1, worst %2").arg(mean).arg(worst)));
    }

    void extensionChoosesTheFormat_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format"); // -1: none
        QTest::newRow("gif") << "x.gif" << int(PictureFormat::Gif);
        QTest::newRow("capitals") << "X.BMP" << int(PictureFormat::Bmp);
        QTest::newRow("jpg") << "dir.d/x.jpg" << int(PictureFormat::Jpeg);
        QTest::newRow("jpeg") << "x.jpeg" << int(PictureFormat::Jpeg);
        QTest::newRow("png") << "x.png" << int(PictureFormat::Png);
        QTest::newRow("none") << "x" << -1;
        QTest::newRow("other") << "x.tif" << -1;
        // The last dot belongs to the folder, not to the file name, so there is no extension to go
        // by.
        QTest::newRow("folder with a dot") << "pics.gif/x" << -1;
    }
    void extensionChoosesTheFormat() {
        QFETCH(QString, path);
        QFETCH(int, format);
        const auto found = PictureFormatOf(path);
        QCOMPARE(found ? int(*found) : -1, format);
    }

    void failedSavesLeaveNoFile_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("unknown extension") << "ext";
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("read-only folder") << "readonly";
        QTest::newRow("file size limit") << "limit";
        QTest::newRow("full disk") << "full";
        QTest::newRow("empty picture") << "empty";
    }
    // Starts from a save that would work and lets each row spoil one thing. Whatever a row changes
    // outside its own variables is put back before the first check, since a failed check leaves
    // the function at once.
    void failedSavesLeaveNoFile() {
        QFETCH(QString, where);
        QTemporaryDir dir;
        SmallDisk disk(16);
        QString folder = dir.path();
        QString path = dir.filePath(QStringLiteral("w.bmp"));
        QImage image = picture(true);
        rlimit old{};
        if (where == QLatin1String("ext")) {
            path = dir.filePath(QStringLiteral("w.tif"));
        } else if (where == QLatin1String("missing")) {
            path = dir.filePath(QStringLiteral("no/such/w.bmp"));
        } else if (where == QLatin1String("readonly")) {
            // Root is not held back by permission bits, so the save would succeed.
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders");
            // Read and execute without write still lets the folder be listed but lets no file be
            // created in it.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        } else if (where == QLatin1String("limit")) {
            // The write fails part way, even for root.
            QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
            // By default this signal ends the process when a write passes the limit. Ignored, the
            // write returns an error that the code under test can report.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = old;
            // Only the soft limit is lowered. The hard one stays, so an ordinary user may raise
            // the soft limit back to its old value afterwards.
            limit.rlim_cur = 4096;
            QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        } else if (where == QLatin1String("full")) {
            if (!disk.mounted())
                QSKIP(qPrintable(disk.why()));
            // The final listing must look at the small disk, not at the temporary folder.
            folder = disk.path();
            path = disk.filePath(QStringLiteral("w.bmp"));
        } else if (where == QLatin1String("empty")) {
            image = QImage();
        }
        const Status saved = SavePicture(path, image);
        // The limit holds for the whole process, so it would also hit later rows and the test's
        // own output.
        if (where == QLatin1String("limit"))
            setrlimit(RLIMIT_FSIZE, &old);
        // The temporary folder needs its write permission back so that it can be removed at the
        // end.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!saved);
        QVERIFY2(saved.message().startsWith(QStringLiteral("Cannot save ") + path + ": "),
                 qPrintable(saved.message()));
        // The fixed words take 14 characters; with the path they are the whole prefix checked
        // above. A longer message therefore has something after the colon.
        QVERIFY2(saved.message().size() > QStringLiteral("Cannot save : ").size() + path.size(),
                 "no reason given");
        QCOMPARE(filesIn(folder), QStringList());
    }
};

QTEST_MAIN(TestPictureFiles)
#include "test_picture_files.moc"
