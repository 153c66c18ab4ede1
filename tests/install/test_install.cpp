// `cmake --install` into a temporary prefix: the programs, the whole program folder, the menu
// entry, the metainfo, the MIME type and the icons in their places; the installed program
// fills the user's data folder at its first start and runs from there.
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kAppId = QStringLiteral("com.korvash.Vantrel");

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT
    QTemporaryDir m_prefix;
    QTemporaryDir m_home;

    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }

private slots:
    void initTestCase() {
        QVERIFY(m_prefix.isValid() && m_home.isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(VANTREL_CMAKE_COMMAND),
                      {"--install", VANTREL_BINARY_DIR, "--prefix", m_prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().right(2000).constData());
    }

    void filesInPlace_data() {
        QTest::addColumn<QString>("path");
        for (const char* path :
             {"bin/vantrel", "bin/vantrel-cli", "share/applications/com.korvash.Vantrel.desktop",
              "share/metainfo/com.korvash.Vantrel.metainfo.xml",
              "share/mime/packages/com.korvash.Vantrel.xml",
              "share/icons/hicolor/scalable/apps/com.korvash.Vantrel.svg",
              "share/vantrel/Data/Sample.VTX", "share/vantrel/corZodiac.dat"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void filesInPlace() {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(path));
        if (path.startsWith(QLatin1String("bin/")))
            QVERIFY(QFileInfo(installed(path)).isExecutable());
    }

    // Every shipped file of the program folder (texts, description pages, help, sounds,
    // tables, the sample base), whole; the sources of the pages stay behind.
    void programFolderWhole() {
        const QString source = QStringLiteral(VANTREL_SOURCE_DIR "/data");
        int files = 0;
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString relative = QDir(source).relativeFilePath(from);
            const QFileInfo to(installed(QStringLiteral("share/vantrel/") + relative));
            if (relative.startsWith(QLatin1String("Text/source/"))) {
                QVERIFY2(!to.exists(), qPrintable(relative));
                continue;
            }
            QVERIFY2(to.isFile() && to.size() == QFileInfo(from).size(), qPrintable(relative));
            ++files;
        }
        QVERIFY(files > 100);
        for (const char* language : {"English", "Deutsch", "Русский"})
            QVERIFY(QFileInfo::exists(
                installed(QStringLiteral("share/vantrel/Text/%1/lang.ini").arg(language))));
    }

    void iconsAtEverySize_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void iconsAtEverySize() {
        QFETCH(int, size);
        const QImage icon(installed(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId)));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0); // rounded corners
        QCOMPARE(icon.pixelColor(size / 2, size / 4).alpha(), 255);
    }

    // The menu entry opens a base given to it, and the metainfo names the entry and the release.
    void entryAndMetainfoAgree() {
        QSettings entry(installed("share/applications/com.korvash.Vantrel.desktop"),
                        QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(entry.value("Exec").toString(), QStringLiteral("vantrel %f"));
        QCOMPARE(entry.value("Icon").toString(), kAppId);
        QVERIFY(entry.value("MimeType").toString().contains("application/x-vantrel-base"));
        const QByteArray metainfo =
            readAll(installed("share/metainfo/com.korvash.Vantrel.metainfo.xml"));
        QVERIFY(metainfo.contains("<launchable type=\"desktop-id\">com.korvash.Vantrel.desktop<"));
        QVERIFY(metainfo.contains("<release version=\"5.07\""));
        QVERIFY(metainfo.contains("<screenshot type=\"default\">"));
        QVERIFY(!metainfo.contains('@')); // every template value filled in
    }

    // A base is known by its name, in either letter case, and by its header alone.
    void mimeTypeOfBases() {
        qputenv("XDG_DATA_DIRS", installed("share").toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath("nothing").toUtf8());
        QMimeDatabase db;
        QCOMPARE(db.mimeTypeForFile("Family.VTX", QMimeDatabase::MatchExtension).name(),
                 QStringLiteral("application/x-vantrel-base"));
        QCOMPARE(db.mimeTypeForFile("family.vtx", QMimeDatabase::MatchExtension).name(),
                 QStringLiteral("application/x-vantrel-base"));
        QCOMPARE(db.mimeTypeForData(readAll(installed("share/vantrel/Data/Sample.VTX"))).name(),
                 QStringLiteral("application/x-vantrel-base"));
        QVERIFY(db.mimeTypeForData(QByteArray("Version 2\n")).name() !=
                QStringLiteral("application/x-vantrel-base"));
    }

    // The installed programs run from the prefix: the first start copies the program folder to
    // the user's data folder and shows the sample base.
    void installedProgramStarts() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.filePath(".config"));
        env.insert("XDG_DATA_HOME", m_home.filePath(".local/share"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess version;
        version.setProcessEnvironment(env);
        version.start(installed("bin/vantrel-cli"), {"--version"});
        QVERIFY(version.waitForFinished(30000));
        QVERIFY(version.readAllStandardOutput().startsWith("vantrel-cli 5.07\n"));

        const QString picture = m_home.filePath("window.png");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(m_home.path());
        program.start(installed("bin/vantrel"), {"--grab", picture});
        QVERIFY(program.waitForFinished(60000));
        QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
        QVERIFY(!QImage(picture).isNull());
        const QString userFolder = m_home.filePath(".local/share/Korvash/Vantrel 5.07/");
        QVERIFY(QFileInfo(userFolder + "Data/Sample.VTX").isFile());
        QVERIFY(QFileInfo(userFolder + "Text/English/lang.ini").isFile());

        // A base named on the command line, relative to the working folder, opens in place.
        const QString club = m_home.filePath("bases");
        QVERIFY(QDir().mkpath(club));
        QVERIFY(QFile::copy(installed("share/vantrel/Data/Sample.VTX"), club + "/Club.VTX"));
        program.setWorkingDirectory(club);
        program.start(installed("bin/vantrel"), {"--grab", picture, "Club.VTX"});
        QVERIFY(program.waitForFinished(60000));
        QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
        QVERIFY(!QFileInfo::exists(userFolder + "Data/Club.VTX"));
        program.start(installed("bin/vantrel"), {"--grab", picture, "Gone.VTX"});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardError().contains("Cannot open Gone.VTX"));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
