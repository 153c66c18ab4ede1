// The settings key and the secret key file are the owner's alone whatever the umask, and no
// repair of their rights reaches another file through a symbolic link.
#include "RegistryKey.h"
#include "SecretBox.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace vantrel;

namespace {

mode_t modeOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 0777;
}

} // namespace

class TestPrivateFiles : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;

private slots:
    void initTestCase() {
        QVERIFY(m_config.isValid());
        // A fresh configuration folder under the usual umask, before anything opens the key.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.filePath(QStringLiteral("config"))));
        ::umask(022);
    }

    void settingsFileAndFolderAreOwnerOnly() {
        const QString file = registry::keyLocation();
        QVERIFY2(file.startsWith(m_config.path()), qPrintable(file));
        QVERIFY(!QFile::exists(file));
        QVERIFY(registry::setValue(QStringLiteral("sICQNick"), QStringLiteral("nick")).ok());
        QCOMPARE(modeOf(file), mode_t(0600));
        QCOMPARE(modeOf(QFileInfo(file).absolutePath()), mode_t(0700));
        QCOMPARE(registry::value(QStringLiteral("sICQNick")).toString(), QStringLiteral("nick"));

        // A file and folder left readable by an older version are tightened on the next write.
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);
        QVERIFY(::chmod(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), 0755) == 0);
        QVERIFY(registry::remove(QStringLiteral("sICQNick")).ok());
        QCOMPARE(modeOf(file), mode_t(0600));
        QCOMPARE(modeOf(QFileInfo(file).absolutePath()), mode_t(0700));
    }

    void keyFileIsCreatedOwnerOnly() {
        const QString key = m_config.filePath(QStringLiteral("keys/new/vantrel-secret.key"));
        SecretBox box(key);
        QVERIFY2(box.seal(QStringLiteral("secret")), qPrintable(box.error()));
        QCOMPARE(modeOf(key), mode_t(0600));
        QCOMPARE(modeOf(QFileInfo(key).absolutePath()), mode_t(0700));

        // A readable key file is repaired and still opens what it sealed.
        const auto sealed = box.seal(QStringLiteral("again"));
        QVERIFY(::chmod(QFile::encodeName(key).constData(), 0644) == 0);
        QCOMPARE(box.open(*sealed), std::optional<QString>(QStringLiteral("again")));
        QCOMPARE(modeOf(key), mode_t(0600));
    }

    // A key file that is a link to another file: that file keeps its rights and its content.
    void keyFileLinkIsNotFollowed() {
        const QString other = m_config.filePath(QStringLiteral("other.txt"));
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(32, 'k')); // as long as a key, so a followed link would use it
        f.close();
        QVERIFY(::chmod(QFile::encodeName(other).constData(), 0644) == 0);
        const QString key = m_config.filePath(QStringLiteral("linked.key"));
        QVERIFY(QFile::link(other, key));

        SecretBox box(key);
        QVERIFY(!box.seal(QStringLiteral("secret")));
        QVERIFY2(box.error().contains(QLatin1String("symbolic link")), qPrintable(box.error()));
        QVERIFY(!box.open(QByteArray("VSB1") + QByteArray(60, 'x')));
        QCOMPARE(modeOf(other), mode_t(0644));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(32, 'k'));
        QVERIFY(QFileInfo(key).isSymLink());
    }
};

QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "test_private_files.moc"
