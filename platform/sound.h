#pragma once
// The program's sound resources and the system sound player.
//
// LoadResData reads one of the program's own resources into memory, as the
// game window does with its seven sounds at load. PlaySoundMemory plays a
// complete WAV image held in memory and returns when the sound has ended,
// as the game expects of its player: the calling thread waits meanwhile.
//
// The real player decodes with libsndfile (16-bit PCM and MPEG Layer-3 inside
// a WAV alike) and plays through SDL2. Without an audio device it stays
// silent for the rest of the run and returns at once; an image it cannot
// decode plays nothing. Every wait is bounded.
//
// Tests replace the player with SetSoundPlayer (see tests/support/silent_sound.h).

#include <QByteArray>
#include <QString>
#include <vector>

// Reads the resource of the given type and number into a byte array; for
// "CUSTOM" that is the sound ":/sounds/<id>.wav". A missing resource or an
// unknown type gives an empty array.
QByteArray LoadResData(int id, const QString& type = QStringLiteral("CUSTOM"));

// Plays one complete WAV image; returns when it has been played.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QByteArray& wav) = 0;
};

// Puts a player in place of the real one; nullptr puts the real one back.
// The player is not owned. Returns the player set before (nullptr: the real one).
SoundPlayer* SetSoundPlayer(SoundPlayer* player);
// The player that PlaySoundMemory uses now (never null).
SoundPlayer* CurrentSoundPlayer();

// Plays a WAV image from memory through the current player, synchronously.
void PlaySoundMemory(const QByteArray& wav);

namespace sound {

// A WAV image decoded to interleaved 16-bit samples.
struct Decoded {
    bool ok = false;
    int rate = 0;
    int channels = 0;
    int subtype = 0;              // libsndfile's subtype (SF_FORMAT_PCM_16, SF_FORMAT_MPEG_LAYER_III...)
    std::vector<short> samples;   // frames() * channels values

    long long frames() const { return channels > 0 ? (long long)samples.size() / channels : 0; }
    double seconds() const { return rate > 0 ? double(frames()) / rate : 0.0; }
};

// Decodes a complete WAV image held in memory; ok is false when it cannot,
// and for an image cut short of its declared data.
Decoded DecodeWav(const QByteArray& wav);

// The real player: decodes and plays through the audio device.
class DevicePlayer : public SoundPlayer {
public:
    void play(const QByteArray& wav) override;
    // The audio device failed (or hung) earlier in the run; sounds stay silent.
    static bool DeviceFailed();
};

} // namespace sound
