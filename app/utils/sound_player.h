#pragma once

#include <QObject>
#include <QString>

class QMediaPlayer;
class QAudioOutput;

namespace dromik {

// Plays the short sounds shipped in the data folder ("lib/assets/alert4.mp3"), one at a time: a new
// sound cuts the one playing. The audio output opens at the first sound, not at start-up.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(const QString &dataDir, QObject *parent = nullptr);

    void play(const QString &asset);

private:
    QString m_dataDir;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
};

} // namespace dromik
