/*
 * Plays a sound file from the data folder, creating the player and its output on first use and
 * reusing them afterwards.
 */
#include "sound_player.h"

#include "utils/logging.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace dromik {

SoundPlayer::SoundPlayer(const QString &dataDir, QObject *parent)
    : QObject(parent)
    , m_dataDir(dataDir)
{ }

void SoundPlayer::play(const QString &asset)
{
    const QString path = m_dataDir + QLatin1Char('/') + asset;
    // A missing file returns before stop(), so a sound already playing goes on.
    if (!QFileInfo::exists(path)) {
        qCWarning(lcSound) << "sound not found:" << path;
        return;
    }
    if (!m_player) {
        // Both objects are children of this one and are deleted with it.
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
    }
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

} // namespace dromik

#include "moc_sound_player.cpp"
