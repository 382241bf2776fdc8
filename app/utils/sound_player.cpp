#include "sound_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcSound, "dromik.sound")

namespace dromik {

SoundPlayer::SoundPlayer(const QString &dataDir, QObject *parent)
    : QObject(parent)
    , m_dataDir(dataDir)
{ }

void SoundPlayer::play(const QString &asset)
{
    const QString path = m_dataDir + QLatin1Char('/') + asset;
    if (!QFileInfo::exists(path)) {
        qCWarning(lcSound) << "sound not found:" << path;
        return;
    }
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
    }
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

} // namespace dromik
