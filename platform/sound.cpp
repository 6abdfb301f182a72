#include "platform/sound.h"

#include <QFile>
#include <QtGlobal>

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

QByteArray LoadResData(int id, const QString& type)
{
    if (type.compare(QLatin1String("CUSTOM"), Qt::CaseInsensitive) != 0)
        return QByteArray();
    QFile f(QStringLiteral(":/sounds/%1.wav").arg(id));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

namespace sound {

namespace {

// ---- Decoding from memory ------------------------------------------------

struct MemFile {
    const char* data = nullptr;
    sf_count_t size = 0;
    sf_count_t pos = 0;
};

sf_count_t memLength(void* user) { return static_cast<MemFile*>(user)->size; }

sf_count_t memSeek(sf_count_t offset, int whence, void* user)
{
    auto* m = static_cast<MemFile*>(user);
    sf_count_t base = 0;
    switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = m->pos; break;
    case SEEK_END: base = m->size; break;
    default: return -1;
    }
    sf_count_t to = base + offset;
    if (to < 0 || to > m->size)
        return -1;
    m->pos = to;
    return m->pos;
}

sf_count_t memRead(void* ptr, sf_count_t count, void* user)
{
    auto* m = static_cast<MemFile*>(user);
    if (count <= 0 || m->pos >= m->size)
        return 0;
    sf_count_t n = std::min(count, m->size - m->pos);
    std::memcpy(ptr, m->data + m->pos, size_t(n));
    m->pos += n;
    return n;
}

sf_count_t memWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t memTell(void* user) { return static_cast<MemFile*>(user)->pos; }

// Longest sound we are willing to hold: far beyond any of the game's.
constexpr long long kMaxSeconds = 600;

quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

// A RIFF WAVE image whose "fmt " chunk comes before a "data" chunk that is
// all there: a cut-off image is refused whole rather than played in part.
bool completeWave(const QByteArray& wav)
{
    const char* p = wav.constData();
    const qint64 n = wav.size();
    if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return false;
    bool fmt = false;
    qint64 off = 12;
    while (off + 8 <= n) {
        const qint64 size = le32(p + off + 4);
        const qint64 room = n - (off + 8);
        if (size > room)
            return false;
        if (std::memcmp(p + off, "fmt ", 4) == 0)
            fmt = size >= 14;
        else if (std::memcmp(p + off, "data", 4) == 0)
            return fmt && size > 0;
        off += 8 + size + (size & 1);
    }
    return false;
}

} // namespace

Decoded DecodeWav(const QByteArray& wav)
{
    Decoded d;
    // Only whole RIFF WAVE images, as the system player takes.
    if (!completeWave(wav))
        return d;

    MemFile mem{wav.constData(), sf_count_t(wav.size()), 0};
    SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &mem);
    if (!sf)
        return d;
    if (info.channels < 1 || info.channels > 8 || info.samplerate < 1000 || info.samplerate > 384000) {
        sf_close(sf);
        return d;
    }

    const long long maxFrames = kMaxSeconds * info.samplerate;
    const int chunk = 4096;
    std::vector<short> buf(size_t(chunk) * info.channels);
    long long total = 0;
    // For MP3 info.frames is only an estimate: read until the decoder stops.
    while (total < maxFrames) {
        sf_count_t got = sf_readf_short(sf, buf.data(), chunk);
        if (got <= 0)
            break;
        d.samples.insert(d.samples.end(), buf.begin(), buf.begin() + got * info.channels);
        total += got;
    }
    sf_close(sf);

    if (d.samples.empty())
        return d;
    d.ok = true;
    d.rate = info.samplerate;
    d.channels = info.channels;
    d.subtype = info.format & SF_FORMAT_SUBMASK;
    return d;
}

namespace {

// ---- Playing through SDL -------------------------------------------------
//
// SDL lives on a worker thread of its own, so that the caller's wait can be
// bounded even when a sound server stops answering inside SDL. The caller
// still waits for the sound to end, as a synchronous player does.

std::atomic<bool> gDeviceFailed{false};

void deviceFails(const QString& why)
{
    if (!gDeviceFailed.exchange(true))
        qWarning("Sound: %s; the game stays silent.", qUtf8Printable(why));
}

struct Job {
    std::vector<short> samples;
    int rate = 0;
    int channels = 0;
    bool done = false;
};

class AudioWorker {
public:
    AudioWorker() : thread_([this] { run(); }) { thread_.detach(); }

    // Plays the sound and waits until it has ended, or until the bound has
    // passed. Returns false when the bound passed first.
    bool play(std::shared_ptr<Job> job, std::chrono::milliseconds bound)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        pending_ = job;
        wake_.notify_all();
        return finished_.wait_for(lock, bound, [&] { return job->done; });
    }

    bool started() const { return initTried_.load(); }

private:
    void run()
    {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return pending_ != nullptr; });
                job = std::move(pending_);
            }
            playOnDevice(*job);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                job->done = true;
            }
            finished_.notify_all();
        }
    }

    void playOnDevice(const Job& job)
    {
        if (gDeviceFailed)
            return;
        if (!initialised_) {
            initTried_ = true;
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                deviceFails(QStringLiteral("no audio device (%1)").arg(QString::fromUtf8(SDL_GetError())));
                return;
            }
            initialised_ = true;
        }

        SDL_AudioSpec want{};
        SDL_AudioSpec have{};
        want.freq = job.rate;
        want.format = AUDIO_S16SYS;
        want.channels = Uint8(job.channels);
        want.samples = 1024;
        // No changes allowed: SDL converts our format to the device's.
        SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (dev == 0) {
            deviceFails(QStringLiteral("the audio device cannot be opened (%1)")
                            .arg(QString::fromUtf8(SDL_GetError())));
            return;
        }

        const Uint32 bytes = Uint32(job.samples.size() * sizeof(short));
        if (SDL_QueueAudio(dev, job.samples.data(), bytes) != 0) {
            SDL_CloseAudioDevice(dev);
            return;
        }
        SDL_PauseAudioDevice(dev, 0);

        using clock = std::chrono::steady_clock;
        const auto length = std::chrono::milliseconds(
            (long long)(job.samples.size() / size_t(job.channels)) * 1000 / job.rate);
        const auto deadline = clock::now() + length + std::chrono::milliseconds(2000);
        while (SDL_GetQueuedAudioSize(dev) > 0 && clock::now() < deadline)
            SDL_Delay(5);
        // An empty queue is not yet an ended sound: the device still holds
        // about two buffers.
        if (have.freq > 0) {
            const auto tail = std::chrono::milliseconds(2LL * have.samples * 1000 / have.freq + 10);
            const auto until = std::min(clock::now() + tail, deadline);
            while (clock::now() < until)
                SDL_Delay(5);
        }
        SDL_CloseAudioDevice(dev);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::shared_ptr<Job> pending_;
    bool initialised_ = false;         // worker thread only
    std::atomic<bool> initTried_{false};
    std::thread thread_;
};

AudioWorker& worker()
{
    // Never destroyed: its thread may be stuck in a sound server at exit.
    static AudioWorker* w = new AudioWorker;
    return *w;
}

} // namespace

bool DevicePlayer::DeviceFailed()
{
    return gDeviceFailed;
}

void DevicePlayer::play(const QByteArray& wav)
{
    if (gDeviceFailed)
        return;
    Decoded d = DecodeWav(wav);
    if (!d.ok)
        return;

    auto job = std::make_shared<Job>();
    job->rate = d.rate;
    job->channels = d.channels;
    job->samples = std::move(d.samples);

    AudioWorker& w = worker();
    const long long lengthMs = (long long)(job->samples.size() / size_t(job->channels)) * 1000 / job->rate;
    // Room for the device's start-up the first time, and for its buffers.
    const long long bound = lengthMs + 3000 + (w.started() ? 0 : 5000);
    if (!w.play(job, std::chrono::milliseconds(bound)))
        deviceFails(QStringLiteral("the audio device does not answer"));
}

} // namespace sound

namespace {
SoundPlayer* gPlayer = nullptr;
}

SoundPlayer* SetSoundPlayer(SoundPlayer* player)
{
    SoundPlayer* before = gPlayer;
    gPlayer = player;
    return before;
}

SoundPlayer* CurrentSoundPlayer()
{
    static sound::DevicePlayer real;
    return gPlayer ? gPlayer : &real;
}

void PlaySoundMemory(const QByteArray& wav)
{
    CurrentSoundPlayer()->play(wav);
}
