// Sound effects: when they play, and the shipped WAV files.
#include "CurrentSettings.h"
#include "ProgramFolder.h"
#include "SoundEffects.h"
#include "SoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace vantrel;

namespace {

const QString kShippedSound = QStringLiteral(VANTREL_SOURCE_DIR "/data/Sound/");

// Result of readWav. An empty error means the file was parsed; the numbers stay 0 and the samples
// empty when the matching chunk did not occur.
struct Wav {
    QString error;
    int channels = 0, rate = 0, bits = 0;
    QList<qint16> samples;
};

// Builds a result with nothing but the reason, so samples read before a failure are not handed
// out.
Wav failed(const char* why) {
    Wav wav;
    wav.error = QString::fromLatin1(why);
    return wav;
}

// Reads a PCM WAV file independently of the player.
Wav readWav(const QString& path) {
    Wav wav;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return failed("cannot open");
    const QByteArray b = f.readAll();
    // 44 bytes is the smallest usual PCM file: 12 for the RIFF header, 24 for the format chunk and
    // 8 for the header of the data chunk.
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return failed("not a RIFF WAVE file");
    // The first chunk follows "RIFF", a four-byte length and "WAVE", which take 12 bytes together.
    qsizetype pos = 12;
    while (pos + 8 <= b.size()) {
        const QByteArray id = b.mid(pos, 4);
        // WAV numbers are little-endian whatever the machine, so they are converted explicitly.
        // The size counts the chunk body without its own 8-byte header.
        const quint32 size = qFromLittleEndian<quint32>(b.constData() + pos + 4);
        const char* body = b.constData() + pos + 8;
        if (pos + 8 + qsizetype(size) > b.size())
            return failed("chunk runs past the end");
        if (id == "fmt ") {
            // Format tag 1 stands for uncompressed PCM; other tags would make the bytes of the
            // data chunk meaningless as plain samples.
            if (qFromLittleEndian<quint16>(body) != 1)
                return failed("not PCM");
            wav.channels = qFromLittleEndian<quint16>(body + 2);
            wav.rate = int(qFromLittleEndian<quint32>(body + 4));
            wav.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            // Takes two bytes per sample and ignores an odd last one: a size of 5 gives samples at
            // 0 and 2 and stops at 4.
            for (quint32 i = 0; i + 1 < size; i += 2)
                wav.samples << qFromLittleEndian<qint16>(body + i);
        }
        // Chunks start at even offsets, so an odd body is followed by one padding byte: a size of
        // 5 moves on by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    return wav;
}

} // namespace

class SoundsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    // Builds a program folder with just two of the shipped sounds, which leaves the others
    // available as missing files.
    void initTestCase() {
        QDir(m_folder.path()).mkpath(QStringLiteral("Sound"));
        QVERIFY(QFile::copy(kShippedSound + "msgin.wav", m_folder.path() + "/Sound/msgin.wav"));
        QVERIFY(QFile::copy(kShippedSound + "right.wav", m_folder.path() + "/Sound/right.wav"));
        ProgramFolder::setCurrent(m_folder.path());
    }

    void playsOnlyWhenOnAndPresent_data() {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("plays");
        QTest::newRow("on and present") << true << "msgin.wav" << true;
        QTest::newRow("switched off") << false << "msgin.wav" << false;
        // This sound is shipped but was not copied into the test folder.
        QTest::newRow("missing file") << true << "found.wav" << false;
        // Seen from the Sound folder this path leads back to a file that exists, so the refusal is
        // due to the path and not to a missing file.
        QTest::newRow("path outside the folder") << true << "../Sound/msgin.wav" << false;
        QTest::newRow("empty name") << true << "" << false;
    }
    void playsOnlyWhenOnAndPresent() {
        QFETCH(bool, soundOn);
        QFETCH(QString, file);
        QFETCH(bool, plays);
        currentSettings().bSoundEffects = soundOn;
        QCOMPARE(PlaySoundEffect(file), plays);
        // The settings object is shared by the whole program; the flag is switched back on because
        // the next test expects its sounds to play.
        currentSettings().bSoundEffects = true;
    }

    void aNewSoundReplacesThePlayingOneWithoutADevice() {
        // The test machine has no audio device: playing must stay silent and quiet.
        QVERIFY(PlaySoundEffect(QStringLiteral("msgin.wav")));
        QVERIFY(PlaySoundEffect(QStringLiteral("right.wav")));
        // Runs the event loop for a moment, so that work the player has queued is done before its
        // state is checked.
        QTest::qWait(50);
        QCOMPARE(SoundPlayer::instance().currentFile(), m_folder.path() + "/Sound/right.wav");
    }

    void shippedSoundsAreShortPleasantWavs_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"right.wav", "whoosh.wav", "type.wav", "dingdong.wav", "invisible.wav", "away.wav",
              "found.wav", "notfound.wav", "msgin.wav", "msgsent.wav"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void shippedSoundsAreShortPleasantWavs() {
        QFETCH(QString, name);
        const Wav wav = readWav(kShippedSound + name);
        QVERIFY2(wav.error.isEmpty(), qPrintable(wav.error));
        QCOMPARE(wav.channels, 1);
        QCOMPARE(wav.bits, 16);
        QVERIFY(wav.rate >= 11025);
        // With one channel, samples divided by rate is the length in seconds: 11025 samples at
        // 11025 Hz last one second. The lower limit also rules out an empty list before first()
        // and last() are used.
        const double seconds = double(wav.samples.size()) / wav.rate;
        QVERIFY2(seconds >= 0.03 && seconds <= 1.5, qPrintable(QString::number(seconds)));
        int peak = 0;
        // Widened to int first, because the absolute value of -32768 does not fit 16 bits.
        for (qint16 s : wav.samples)
            peak = std::max(peak, std::abs(int(s)));
        // Integer division gives 3276 here and 29490 below, so the loudest sample must lie between
        // about a tenth and nine tenths of full scale.
        QVERIFY2(peak > 32767 / 10, "audible");
        QVERIFY2(peak < 32767 * 9 / 10, "not clipped or harsh");
        // Starts and ends at rest, so it does not click.
        QVERIFY(std::abs(int(wav.samples.first())) < 330);
        // 330 is about one percent of the 16-bit range, close enough to silence at the end of the
        // sound.
        QVERIFY(std::abs(int(wav.samples.last())) < 330);
    }
};

QTEST_MAIN(SoundsTest)
#include "test_sounds.moc"
