/*
 * Stands in for the program's sound player during a test, keeping the WAV images it is given and
 * naming them later by comparing their bytes with the program's resources.
 */
#include "silent_sound.h"

SilentSound::SilentSound()
    : previous_(SetSoundPlayer(this))
{
}

SilentSound::~SilentSound()
{
    // A player installed after this one stays in place.
    if (CurrentSoundPlayer() == this)
        SetSoundPlayer(previous_);
}

void SilentSound::play(const QByteArray& wav)
{
    played_.append(wav);
}

QList<int> SilentSound::Ids() const
{
    QList<int> ids;
    for (const QByteArray& wav : played_)
        ids.append(IdOf(wav));
    return ids;
}

int SilentSound::LastId() const
{
    return played_.isEmpty() ? 0 : IdOf(played_.last());
}

int SilentSound::IdOf(const QByteArray& wav)
{
    if (wav.isEmpty())
        return 0;
    for (int id = 101; id <= 107; ++id)
        if (LoadResData(id) == wav)
            return id;
    return 0;
}
