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

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// ---- SDL's audio -----------------------------------------------------------

class SdlOutput : public AudioOutput {
public:
    bool Open(int rate, int channels, QString& why) override
    {
        if (!running_ && !start(why))
            return false;
        dev_ = openDevice(rate, channels);
        if (dev_ == 0 && opened_) {
            // The sound server went away since a device last opened (and
            // another may have come up): start SDL's audio anew, once.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            running_ = false;
            if (!start(why))
                return false;
            dev_ = openDevice(rate, channels);
        }
        if (dev_ == 0) {
            why = QStringLiteral("the audio device cannot be opened (%1)").arg(QString::fromUtf8(SDL_GetError()));
            noDevice(why);
            return false;
        }
        opened_ = true;
        return true;
    }

    bool Queue(const short* samples, size_t count) override
    {
        return SDL_QueueAudio(dev_, samples, Uint32(count * sizeof(short))) == 0;
    }

    void Start() override { SDL_PauseAudioDevice(dev_, 0); }

    size_t Queued() override { return SDL_GetQueuedAudioSize(dev_); }

    // SDL keeps a lost device "playing" in silence, but stopped.
    bool Lost() override { return SDL_GetAudioDeviceStatus(dev_) == SDL_AUDIO_STOPPED; }

    // An empty queue is not yet an ended sound: the device still holds
    // about two buffers.
    milliseconds Tail() override
    {
        return have_.freq > 0 ? milliseconds(2LL * have_.samples * 1000 / have_.freq + 10) : milliseconds(0);
    }

    void Drop() override
    {
        SDL_PauseAudioDevice(dev_, 1);
        SDL_ClearQueuedAudio(dev_);
    }

    void Close() override
    {
        SDL_CloseAudioDevice(dev_);
        dev_ = 0;
    }

private:
    bool start(QString& why)
    {
        // With no device at all, every try fills the error output with the
        // audio library's complaints: one try per run is enough.
        if (noDevice_) {
            why = noDeviceWhy_;
            return false;
        }
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Once a driver has worked, come back to it, rather than to a fallback
        // that only prints why it cannot play.
        if (!driver_.isEmpty())
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver_.constData(), SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = QStringLiteral("no audio device (%1)").arg(QString::fromUtf8(SDL_GetError()));
            noDevice(why);
            return false;
        }
        running_ = true;
        if (const char* name = SDL_GetCurrentAudioDriver())
            driver_ = name;
        return true;
    }

    SDL_AudioDeviceID openDevice(int rate, int channels)
    {
        SDL_AudioSpec want{};
        have_ = SDL_AudioSpec{};
        want.freq = rate;
        want.format = AUDIO_S16SYS;
        want.channels = Uint8(channels);
        want.samples = 1024;
        // No changes allowed: SDL converts our format to the device's.
        return SDL_OpenAudioDevice(nullptr, 0, &want, &have_, 0);
    }

    void noDevice(const QString& why)
    {
        if (!opened_) {
            noDevice_ = true;
            noDeviceWhy_ = why;
        }
    }

    SDL_AudioDeviceID dev_ = 0;
    SDL_AudioSpec have_{};
    bool running_ = false;   // SDL's audio is initialised
    bool opened_ = false;    // a device has opened in this run
    bool noDevice_ = false;  // none ever did, and trying failed
    QString noDeviceWhy_;
    QByteArray driver_;
};

// ---- The player's worker ---------------------------------------------------

struct Job {
    std::vector<short> samples;
    int rate = 0;
    int channels = 0;
    Clock::time_point deadline;         // when the caller stops waiting
    std::atomic<bool> givenUp{false};   // the caller stopped waiting: drop it
    // Written by the worker before done, read by the caller after.
    bool done = false;
    bool failed = false;
    QString why;
};

} // namespace

// The output lives on a worker thread, so that the caller's wait can be
// bounded even when a sound server stops answering inside a call. The caller
// still waits for the sound to end, as a synchronous player does. The thread
// holds the engine too, and is left behind when a call never comes back.
struct DevicePlayer::Engine {
    explicit Engine(std::shared_ptr<AudioOutput> out) : output(std::move(out)) {}

    // Plays the job and waits until it has ended, or until the bound has
    // passed; then the job is given up and whatever is left of it dropped.
    // Returns false when the bound passed first.
    bool play(const std::shared_ptr<Job>& job, milliseconds bound)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Only one sound is ever waited for; one the worker has not reached
        // yet was given up already.
        if (pending)
            pending->givenUp = true;
        pending = job;
        wake.notify_all();
        if (finished.wait_for(lock, bound, [&] { return job->done; }))
            return true;
        job->givenUp = true;
        gaveUp.notify_all();
        return false;
    }

    // Waits on the worker for a while, or until the caller gives the job up.
    void pause(const Job& job, milliseconds span)
    {
        std::unique_lock<std::mutex> lock(mutex);
        gaveUp.wait_for(lock, span, [&] { return job.givenUp.load(); });
    }

    void stop()
    {
        std::lock_guard<std::mutex> lock(mutex);
        quit = true;
        if (pending)
            pending->givenUp = true;
        wake.notify_all();
    }

    void run()
    {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return pending != nullptr || quit; });
                if (quit)
                    return;
                job = std::move(pending);
            }
            if (!job->givenUp)
                playOnDevice(*job);
            {
                std::lock_guard<std::mutex> lock(mutex);
                job->done = true;
            }
            finished.notify_all();
        }
    }

    void playOnDevice(Job& job)
    {
        AudioOutput& out = *output;
        QString why;
        if (!out.Open(job.rate, job.channels, why)) {
            job.failed = true;
            job.why = why;
            return;
        }
        // The device may have taken longer to open than the caller waited.
        if (job.givenUp) {
            out.Close();
            return;
        }
        if (!out.Queue(job.samples.data(), job.samples.size())) {
            out.Close();
            job.failed = true;
            job.why = QStringLiteral("the sound cannot be queued");
            return;
        }
        if (job.givenUp) {
            out.Drop();
            out.Close();
            return;
        }
        out.Start();

        const auto deadline = job.deadline;
        bool lost = false;
        bool drained = false;
        while (!job.givenUp && Clock::now() < deadline) {
            if ((drained = out.Queued() == 0) || (lost = out.Lost()))
                break;
            pause(job, milliseconds(5));
        }
        if (drained && !job.givenUp)
            pause(job, std::min(out.Tail(), std::chrono::duration_cast<milliseconds>(deadline - Clock::now())));
        // What was not heard in time is not heard at all; the device only
        // gets it back once its server answers again, long after.
        if (!drained || job.givenUp)
            out.Drop();
        out.Close();
        if (lost) {
            job.failed = true;
            job.why = QStringLiteral("the audio device was lost");
        } else if (!drained && !job.givenUp) {
            job.failed = true;
            job.why = QStringLiteral("the audio device does not answer");
        }
    }

    std::shared_ptr<AudioOutput> output;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::condition_variable gaveUp;
    std::shared_ptr<Job> pending;
    bool quit = false;
};

std::shared_ptr<AudioOutput> MakeSdlOutput()
{
    return std::make_shared<SdlOutput>();
}

DevicePlayer::DevicePlayer(std::shared_ptr<AudioOutput> output, milliseconds slack, milliseconds firstSlack)
    : engine_(std::make_shared<Engine>(output ? std::move(output) : MakeSdlOutput()))
    , slack_(slack)
    , firstSlack_(firstSlack)
{
    std::thread([engine = engine_] { engine->run(); }).detach();
}

DevicePlayer::~DevicePlayer()
{
    engine_->stop();
}

bool DevicePlayer::LastFailed() const
{
    return lastFailed_;
}

void DevicePlayer::play(const QByteArray& wav)
{
    Decoded d = DecodeWav(wav);
    if (!d.ok)
        return;

    auto job = std::make_shared<Job>();
    job->rate = d.rate;
    job->channels = d.channels;
    const milliseconds length(d.frames() * 1000 / d.rate);
    job->samples = std::move(d.samples);

    // Room for the device's start-up the first time.
    const milliseconds bound = length + slack_ + (first_ ? firstSlack_ : milliseconds(0));
    first_ = false;
    job->deadline = Clock::now() + bound;
    QString why;
    if (!engine_->play(job, bound))
        why = QStringLiteral("the audio device does not answer");
    else if (job->failed)
        why = job->why;

    // A failure lasts for the one sound it hit; it is told once however
    // many sounds in a row it hits.
    const bool failed = !why.isEmpty();
    if (failed && !failing_)
        qWarning("Sound: %s; sounds are skipped until it plays again.", qUtf8Printable(why));
    failing_ = failed;
    lastFailed_ = failed;
}

} // namespace sound

namespace {
SoundPlayer* gPlayer = nullptr;

sound::DevicePlayer& realPlayer()
{
    // Never destroyed: its worker may be stuck in a sound server at exit.
    static sound::DevicePlayer* real = new sound::DevicePlayer;
    return *real;
}
} // namespace

bool sound::DevicePlayer::DeviceFailed()
{
    return realPlayer().LastFailed();
}

SoundPlayer* SetSoundPlayer(SoundPlayer* player)
{
    SoundPlayer* before = gPlayer;
    gPlayer = player;
    return before;
}

SoundPlayer* CurrentSoundPlayer()
{
    return gPlayer ? gPlayer : &realPlayer();
}

void PlaySoundMemory(const QByteArray& wav)
{
    CurrentSoundPlayer()->play(wav);
}
