#pragma once
// The program's sound resources and the system sound player.
//
// LoadResData reads one of the program's own resources into memory, as the
// game window does with its seven sounds at load. PlaySoundMemory plays a
// complete WAV image held in memory and returns when the sound has ended,
// as the game expects of its player: the calling thread waits meanwhile.
//
// The real player decodes with libsndfile (16-bit PCM and MPEG Layer-3 inside
// a WAV alike) and plays through an audio output, SDL2 unless told otherwise.
// Each sound is tried on its own: a device that was lost is opened again for
// the next sound, and a sound the device cannot play is skipped in silence.
// Every wait is bounded; a sound the player stopped waiting for is dropped,
// never played late. An image it cannot decode plays nothing.
//
// Tests replace the player with SetSoundPlayer (see tests/support/silent_sound.h),
// or give a DevicePlayer an output of their own (tests/support/fake_audio.h).

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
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

// One audio output, as the player drives it: open for a sound, queue its
// samples, start, watch the queue run down, close. Any call may block for as
// long as a sound server takes to answer; the player makes every call from a
// worker thread of its own, so that its caller's wait stays bounded.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Opens the output, paused, for interleaved 16-bit samples of this rate and
    // channel count. False when no device can be had now; why then says why.
    virtual bool Open(int rate, int channels, QString& why) = 0;
    // Adds samples to the queue of the open output.
    virtual bool Queue(const short* samples, size_t count) = 0;
    // Starts playing what is queued.
    virtual void Start() = 0;
    // Bytes still waiting in the queue.
    virtual size_t Queued() = 0;
    // The open device went away (its sound server was killed, for instance).
    virtual bool Lost() = 0;
    // How long the device keeps sounding once its queue is empty.
    virtual std::chrono::milliseconds Tail() = 0;
    // Pauses and throws away whatever has not been played yet.
    virtual void Drop() = 0;
    // Closes the open output.
    virtual void Close() = 0;
};

// The output the program uses: SDL2's audio.
std::shared_ptr<AudioOutput> MakeSdlOutput();

// The drivers that SDL is asked for, in order, given the user's
// SDL_AUDIODRIVER (null or empty when not set): the user's choice stands;
// otherwise the sound servers first, PulseAudio's then PipeWire's own, and
// ALSA last.
QByteArray AudioDrivers(const char* chosen);

// The real player: decodes and plays through an audio output.
class DevicePlayer : public SoundPlayer {
public:
    // A player on output (SDL's when null). slack is how long past its length
    // a sound is waited for; the first sound of a player gets firstSlack more,
    // for the device's start-up. After a sound failed, the next ones are
    // skipped at once, and the device is tried again with one of them at
    // most once every `retry` (at once when a server that held the player
    // answers again).
    explicit DevicePlayer(std::shared_ptr<AudioOutput> output = nullptr,
                          std::chrono::milliseconds slack = std::chrono::milliseconds(3000),
                          std::chrono::milliseconds firstSlack = std::chrono::milliseconds(5000),
                          std::chrono::milliseconds retry = std::chrono::milliseconds(10000));
    ~DevicePlayer() override;
    DevicePlayer(const DevicePlayer&) = delete;
    DevicePlayer& operator=(const DevicePlayer&) = delete;

    void play(const QByteArray& wav) override;

    // The last sound this player was given could not be played: no device,
    // a device lost on the way, or one that did not answer in time.
    bool LastFailed() const;
    // The same for the program's own player.
    static bool DeviceFailed();

    struct Engine;

private:
    std::shared_ptr<Engine> engine_;
    std::atomic<bool> lastFailed_{false};
    std::chrono::milliseconds slack_;
    std::chrono::milliseconds firstSlack_;
    std::chrono::milliseconds retry_;
    std::chrono::steady_clock::time_point retryAt_;   // when a failing device is tried again
    bool failing_ = false;   // the last sound failed too: no new warning
    bool first_ = true;
};

} // namespace sound
