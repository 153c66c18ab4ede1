// vantrel-cli picture, end to end: the written PNG, the JSON line, and the refusals.
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the built command as a separate process and judges it by exit code, output, error text and
// the file it wrote. The tests share one temporary folder; the successful ones name files after
// their pictures, so they never create the x.png that the refusal test expects to be absent.
class TestPictureCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void writesThePicture_data();
    void writesThePicture();
    void refusesBadRequests_data();
    void refusesBadRequests();

private:
    // A code of -1 marks a run that did not finish; otherwise it is the command's own exit code.
    struct Run {
        int code;
        QString out, err;
    };
    Run run(const QStringList& args);
    QString m_cli;
    QTemporaryDir m_dir;
};

void TestPictureCli::initTestCase() {
    // The folder of the built programs comes from the environment. If the command is not there,
    // this fails and Qt Test runs none of the other tests.
    m_cli = qEnvironmentVariable("VANTREL_BIN_DIR") + QStringLiteral("/vantrel-cli");
    QVERIFY2(QFile::exists(m_cli), qPrintable(m_cli + QStringLiteral(" is missing")));
    QVERIFY(m_dir.isValid());
}

TestPictureCli::Run TestPictureCli::run(const QStringList& args) {
    QProcess process;
    // The command draws without any window system.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test may itself be started with a platform chosen. Removing it keeps the command from
    // depending on that choice.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(m_cli, args);
    // The limit is 30 seconds. A command that could not be started also ends here, and one still
    // running is killed when the process object goes.
    if (!process.waitForFinished(30000))
        return {-1, {}, QStringLiteral("timed out")};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void TestPictureCli::writesThePicture_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("scaleArgs");
    QTest::addColumn<QSize>("pixels");
    // Without a scale the moon comes out at 60 × 60, its size at scale 1.
    QTest::newRow("moon, default scale") << "M15N" << QStringList() << QSize(60, 60);
    QTest::newRow("sign at scale 2") << "ZODIAC12" << QStringList{"--scale", "2"} << QSize(64, 64);
    QTest::newRow("animal at scale 1") << "ANIMAL1" << QStringList{"--scale", "1"} << QSize(64, 32);
    // An element is 15 × 32 at scale 1, so scale 2 doubles both sides to 30 × 64.
    QTest::newRow("element at scale 2")
        << "ELEMENT5" << QStringList{"--scale", "2"} << QSize(30, 64);
}

void TestPictureCli::writesThePicture() {
    QFETCH(QString, name);
    QFETCH(QStringList, scaleArgs);
    QFETCH(QSize, pixels);
    const QString file = m_dir.filePath(name + QStringLiteral(".png"));
    const Run r = run(QStringList{QStringLiteral("picture"), name, QStringLiteral("--out"), file} +
                      scaleArgs);
    // Checked before the exit code, so that a failing run shows its error text in the report.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    // Output that is not a JSON object gives an empty one here, and the first comparison below
    // then fails.
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(json.value(QStringLiteral("name")).toString(), name);
    QCOMPARE(json.value(QStringLiteral("file")).toString(), file);
    QCOMPARE(json.value(QStringLiteral("width")).toInt(), pixels.width());
    QCOMPARE(json.value(QStringLiteral("height")).toInt(), pixels.height());
    QImage written(file, "PNG");
    QCOMPARE(written.size(), pixels);
    // The picture carries something besides its background.
    QSet<QRgb> colours;
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x)
            colours.insert(written.pixel(x, y));
    // An empty or flat image has a single colour. Asking for more than ten needs real drawing with
    // shades.
    QVERIFY(colours.size() > 10);
}

void TestPictureCli::refusesBadRequests_data() {
    QTest::addColumn<QStringList>("args");
    // The rows expect 2 when the command line itself is wrong and 1 when it is well formed but
    // cannot be carried out.
    QTest::addColumn<int>("code");
    // An empty message means that some error text must appear but its wording is left open.
    QTest::addColumn<QString>("message");
    const QString out = QStringLiteral("x.png");
    QTest::newRow("unknown name") << QStringList{"picture", "M31N", "--out", out} << 1
                                  << QStringLiteral("Resource M31N not found\n");
    QTest::newRow("lower case") << QStringList{"picture", "zodiac1", "--out", out} << 1
                                << QStringLiteral("Resource zodiac1 not found\n");
    QTest::newRow("scale 3") << QStringList{"picture", "M1N", "--out", out, "--scale", "3"} << 2
                             << QString();
    QTest::newRow("no --out") << QStringList{"picture", "M1N"} << 2 << QString();
    QTest::newRow("no name") << QStringList{"picture", "--out", out} << 2 << QString();
    QTest::newRow("folder missing")
        << QStringList{"picture", "M1N", "--out", "no/such/folder/x.png"} << 1 << QString();
}

void TestPictureCli::refusesBadRequests() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    // Moves the output path into the temporary folder. The row with no/such/folder then points at
    // a folder that is missing there, whatever the current directory holds.
    for (QString& a : args)
        if (a.endsWith(QLatin1String(".png")))
            a = m_dir.filePath(a);
    const Run r = run(args);
    QCOMPARE(r.code, code);
    // A refusal must leave standard output empty, so a caller that reads JSON from it never gets
    // half an answer.
    QCOMPARE(r.out, QString());
    QVERIFY(!r.err.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(r.err, message);
    // Nothing is left behind on a refusal.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("x.png"))));
}

QTEST_GUILESS_MAIN(TestPictureCli)
#include "test_picture_cli.moc"
