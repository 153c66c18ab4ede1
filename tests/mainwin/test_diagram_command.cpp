// vantrel-cli diagram: the picture it writes is the window's diagram for the same day count,
// and its errors follow the command line's exit codes.
#include "Ugraph.h"
#include "Uprofile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace vantrel;

class TestDiagramCommand : public QObject {
    Q_OBJECT
private slots:
    void pictureMatchesTheRenderer_data();
    void pictureMatchesTheRenderer();
    void errors_data();
    void errors();

private:
    // Starts vantrel-cli with "diagram" put before the given arguments and returns its exit code.
    // A program that cannot start or is still running after 20 seconds gives -1, which matches
    // none of the codes 0, 1 and 2 expected below, so it shows up as a failed comparison.
    int run(const QStringList& arguments, QByteArray* out = nullptr) {
        QProcess cli;
        cli.start(qEnvironmentVariable("VANTREL_BIN_DIR") + QStringLiteral("/vantrel-cli"),
                  QStringList{QStringLiteral("diagram")} + arguments);
        if (!cli.waitForFinished(20000))
            return -1;
        if (out)
            *out = cli.readAllStandardOutput();
        return cli.exitCode();
    }
    QTemporaryDir m_dir;
};

void TestDiagramCommand::pictureMatchesTheRenderer_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
}

void TestDiagramCommand::pictureMatchesTheRenderer() {
    QFETCH(int, scale);
    const QString path = m_dir.filePath(QStringLiteral("d%1.png").arg(scale));
    QByteArray out;
    QCOMPARE(run({QStringLiteral("--birth"), QStringLiteral("1990-05-17"), QStringLiteral("--date"),
                  QStringLiteral("2026-12-14"), QStringLiteral("--out"), path,
                  QStringLiteral("--scale"), QString::number(scale)},
                 &out),
             0);
    const QJsonObject json = QJsonDocument::fromJson(out).object();
    QCOMPARE(json.value(QStringLiteral("width")).toInt(), 400 * scale);
    // The count leaves out the birth day itself: 13149 days from 17 May 1990 to 17 May 2026, nine
    // leap days included, and 211 more to 14 December make 13360.
    QCOMPARE(json.value(QStringLiteral("dayCount")).toInt(), 13360);
    QCOMPARE(
        json.value(QStringLiteral("values")).toObject().value(QStringLiteral("physical")).toInt(),
        CycleDisplayValue(CycleKind::Physical, 13360));

    // The expected picture is drawn in this process from the same day count and date. The date
    // fields go day first.
    DiagramRenderer renderer(scale);
    DiagramInput input;
    input.t0 = 13360;
    input.date = {14, 12, 2026};
    renderer.Draw(input, LoadDiagramPictures(scale));
    QImage expected = renderer.diagram();
    // A file read back holds plain pixels in a format of its own. QImage equality also compares
    // the format, so both sides are brought to RGB32 first.
    expected.setDevicePixelRatio(1);
    const QImage written = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(written.size(), QSize(400 * scale, 100 * scale));
    QCOMPARE(written, expected.convertToFormat(QImage::Format_RGB32));
}

void TestDiagramCommand::errors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    const QString out = QStringLiteral("--out");
    QTest::newRow("scale 3") << QStringList{"--birth", "1990-05-17", "--date",  "2026-12-14",
                                            "--out",   "x.png",      "--scale", "3"}
                             << 2;
    // 30 February does not exist, so the date has to be refused as a bad argument, with code 2.
    QTest::newRow("bad date") << QStringList{"--birth",    "1990-02-30", "--date",
                                             "2026-12-14", "--out",      "x.png"}
                              << 2;
    QTest::newRow("no output") << QStringList{"--birth", "1990-05-17", "--date", "2026-12-14"} << 2;
    // These arguments are all valid and just the writing fails, which is why the code is 1 and not
    // 2.
    QTest::newRow("folder missing")
        << QStringList{"--birth",    "1990-05-17", "--date",
                       "2026-12-14", "--out",      "/nonexistent/folder/x.png"}
        << 1;
}

void TestDiagramCommand::errors() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QCOMPARE(run(arguments), code);
}

QTEST_GUILESS_MAIN(TestDiagramCommand)
#include "test_diagram_command.moc"
