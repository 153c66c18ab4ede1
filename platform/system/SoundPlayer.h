#pragma once
// Plays WAV sound effects asynchronously through Qt Multimedia. One effect sounds at a time: a
// new one replaces one still playing. Without an audio device nothing is heard and nothing is
// reported.

#include <QObject>
#include <QString>

class QSoundEffect;

namespace vantrel {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // The program's one player (created on first use, in the interface thread).
    static SoundPlayer& instance();

    // Starts the WAV file and returns at once.
    void play(const QString& wavFile);
    QString currentFile() const { return m_file; }

private:
    SoundPlayer();
    void startWhenReady();

    QSoundEffect* m_effect = nullptr;
    QString m_file;
    bool m_pending = false;
};

} // namespace vantrel
