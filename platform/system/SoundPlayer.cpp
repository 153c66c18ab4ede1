#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace vantrel {

SoundPlayer& SoundPlayer::instance() {
    static SoundPlayer* player = new SoundPlayer; // lives until the application object goes
    return *player;
}

SoundPlayer::SoundPlayer() : QObject(QCoreApplication::instance()) {
    m_effect = new QSoundEffect(this);
    connect(m_effect, &QSoundEffect::statusChanged, this, &SoundPlayer::startWhenReady);
}

void SoundPlayer::play(const QString& wavFile) {
    m_file = wavFile;
    m_effect->stop();
    if (QMediaDevices::defaultAudioOutput().isNull())
        return; // no device: silence, and nothing to report
    const QUrl url = QUrl::fromLocalFile(wavFile);
    m_pending = true;
    if (m_effect->source() == url)
        startWhenReady();
    else
        m_effect->setSource(url); // loads in the background; statusChanged starts it
}

void SoundPlayer::startWhenReady() {
    if (!m_pending)
        return;
    switch (m_effect->status()) {
    case QSoundEffect::Ready:
        m_pending = false;
        m_effect->play();
        break;
    case QSoundEffect::Error: // no device or an unreadable file: stay silent
        m_pending = false;
        break;
    default:
        break;
    }
}

} // namespace vantrel
