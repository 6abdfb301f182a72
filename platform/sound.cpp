#include "platform/sound.h"

#include <QFile>
#include <QtGlobal>

#include <SDL.h>
#include <dlfcn.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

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

// ALSA writes its complaints straight to the error output (8 lines for a
// device that is not there), at every try. The program tells of a failure
// itself, once: the library is told to say nothing. It is the library that
// SDL loads for its ALSA driver, looked up the same way, so that a machine
// without it needs nothing.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa()
{
    static const bool done = [] {
        if (void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
            using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
            using SetHandler = int (*)(Handler);
            if (auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler")))
                set(quietAlsa);
            // Kept loaded: the handler must stay where the library finds it.
        }
        return true;
    }();
    (void)done;
}

class SdlOutput : public AudioOutput {
public:
    bool Open(int rate, int channels, QString& why) override
    {
        // After a failure, start SDL's audio anew: the sound server may
        // have gone away, or come up since, or another taken its place.
        if (suspect_ && running_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            running_ = false;
        }
        suspect_ = true;
        const bool fresh = !running_;
        if (!running_ && !start(why))
            return false;
        if (noDefaultSink(why))
            return false;
        dev_ = openDevice(rate, channels);
        if (dev_ == 0 && !fresh) {
            // The server went away since a device last opened (and another
            // may have come up): start anew, once.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            running_ = false;
            if (!start(why))
                return false;
            dev_ = openDevice(rate, channels);
        }
        if (dev_ == 0) {
            why = QStringLiteral("the audio device cannot be opened (%1)").arg(QString::fromUtf8(SDL_GetError()));
            return false;
        }
        // Once a driver has played, come back to it, rather than to a
        // fallback that only tells why it cannot play.
        if (const char* name = SDL_GetCurrentAudioDriver())
            driver_ = name;
        suspect_ = false;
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
        // A sound cut short: something went wrong on the way.
        suspect_ = true;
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
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        silenceAlsa();
        if (!driver_.isEmpty())
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver_.constData(), SDL_HINT_OVERRIDE);
        else
            SDL_SetHint(SDL_HINT_AUDIODRIVER, AudioDrivers(std::getenv("SDL_AUDIODRIVER")).constData());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = QStringLiteral("no audio device (%1)").arg(QString::fromUtf8(SDL_GetError()));
            return false;
        }
        running_ = true;
        return true;
    }

    // A sound server without its session manager (PipeWire before
    // WirePlumber has started, or after it stopped) takes a stream and never
    // links it: an open through it never returns. Such a server names no
    // default sink; SDL says so in these words.
    bool noDefaultSink(QString& why)
    {
#if SDL_VERSION_ATLEAST(2, 24, 0)
        char* name = nullptr;
        SDL_AudioSpec spec{};
        if (SDL_GetDefaultAudioInfo(&name, &spec, 0) == 0) {
            SDL_free(name);
            return false;
        }
        const QString error = QString::fromUtf8(SDL_GetError());
        if (error.contains(QLatin1String("could not find a default sink"), Qt::CaseInsensitive)) {
            why = QStringLiteral("the sound server has no default output (%1)").arg(error);
            return true;
        }
#else
        Q_UNUSED(why);
#endif
        return false;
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

    SDL_AudioDeviceID dev_ = 0;
    SDL_AudioSpec have_{};
    bool running_ = false;   // SDL's audio is initialised
    bool suspect_ = false;   // the last open failed, or a sound was cut short
    QByteArray driver_;      // the driver that last opened a device
};

// ---- The player's worker ---------------------------------------------------

// A sound whose queue plays steadily and then stands still this long was
// lost: its server went away or stopped answering (not every driver says so).
constexpr milliseconds kStalled(400);
// A quiet retry's sound must begin to play within this, or it is given up:
// a server that takes the sound and never plays it costs no more than this.
constexpr milliseconds kRetryStart(400);
// A call to the output that takes this long was held by its server: once it
// returns, the server answers again.
constexpr milliseconds kHeld(200);
// A worker still busy this long after a sound had ended is held.
constexpr milliseconds kBusyGrace(50);

struct Job {
    std::vector<short> samples;
    int rate = 0;
    int channels = 0;
    Clock::time_point deadline;         // when the caller stops waiting
    std::atomic<bool> givenUp{false};   // the caller stopped waiting: drop it
    // Written by the worker under the engine's lock, read by the caller.
    bool started = false;   // the device has begun to play it
    bool settled = false;   // its outcome is known: the caller waits no more
    bool failed = false;
    QString why;
    Clock::time_point settledAt;
};

} // namespace

// The output lives on a worker thread, so that the caller's wait can be
// bounded even when a sound server stops answering inside a call. The caller
// still waits for the sound to end, as a synchronous player does. The thread
// holds the engine too, and is left behind when a call never comes back.
struct DevicePlayer::Engine {
    explicit Engine(std::shared_ptr<AudioOutput> out) : output(std::move(out)) {}

    enum Outcome { Played, Failed, Busy };

    // Plays the job and waits until it has ended or failed, or until its
    // deadline has passed; then the job is given up and whatever is left of
    // it dropped. A retry gives the job up too when it has not begun to play
    // within kRetryStart. A worker still held by a sound given up on takes
    // no job: Busy, at once.
    Outcome play(const std::shared_ptr<Job>& job, bool retry)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // A worker closing the sound that has just ended gets a moment; one
        // held by a sound given up on, none.
        if (busy && (retry || !idle.wait_for(lock, kBusyGrace, [this] { return !busy; })))
            return Busy;
        busy = true;
        pending = job;
        wake.notify_all();
        bool settled = true;
        if (retry) {
            const auto startBy = std::min(job->deadline, Clock::now() + kRetryStart);
            settled = finished.wait_until(lock, startBy, [&] { return job->settled || job->started; })
                      && (job->settled || finished.wait_until(lock, job->deadline, [&] { return job->settled; }));
        } else {
            settled = finished.wait_until(lock, job->deadline, [&] { return job->settled; });
        }
        if (!settled) {
            job->givenUp = true;
            job->settled = true;
            job->settledAt = Clock::now();
            gaveUp.notify_all();
            return Failed;
        }
        return job->failed ? Failed : Played;
    }

    // The worker came back from a server that had held it since the last
    // call (read once).
    bool takeAnswered()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(answered, false);
    }

    // Waits on the worker for a while, or until the caller gives the job up.
    void pause(const Job& job, milliseconds span)
    {
        std::unique_lock<std::mutex> lock(mutex);
        gaveUp.wait_for(lock, span, [&] { return job.givenUp.load(); });
    }

    // The worker's outcome of the job: the caller stops waiting now.
    void settle(Job& job, const QString& why = QString())
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (job.settled)
            return;
        job.failed = !why.isEmpty();
        job.why = why;
        job.settled = true;
        job.settledAt = Clock::now();
        finished.notify_all();
    }

    void markStarted(Job& job)
    {
        std::lock_guard<std::mutex> lock(mutex);
        job.started = true;
        finished.notify_all();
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
            held = false;
            if (!job->givenUp)
                playOnDevice(*job);
            settle(*job);
            {
                std::lock_guard<std::mutex> lock(mutex);
                // A call held the worker and has returned at last: its server
                // answers again.
                if (held && (job->failed || job->givenUp))
                    answered = true;
                busy = false;
            }
            idle.notify_all();
        }
    }

    // Calls the output, timed: a call that takes long was held by its server.
    template <class F>
    decltype(auto) call(F f)
    {
        struct After {
            Clock::time_point before;
            bool& held;
            ~After() { held = held || Clock::now() - before > kHeld; }
        } after{Clock::now(), held};
        return f(*output);
    }

    void playOnDevice(Job& job)
    {
        AudioOutput& realOut = *output;
        QString why;
        if (!call([&](AudioOutput& o) { return o.Open(job.rate, job.channels, why); })) {
            settle(job, why);
            return;
        }
        // The device may have taken longer to open than the caller waited.
        if (job.givenUp) {
            call([](AudioOutput& o) { o.Close(); });
            return;
        }
        if (!call([&](AudioOutput& o) { return o.Queue(job.samples.data(), job.samples.size()); })) {
            settle(job, QStringLiteral("the sound cannot be queued"));
            call([](AudioOutput& o) { o.Close(); });
            return;
        }
        if (job.givenUp) {
            call([](AudioOutput& o) { o.Drop(); });
            call([](AudioOutput& o) { o.Close(); });
            return;
        }
        call([](AudioOutput& o) { o.Start(); });

        const auto deadline = job.deadline;
        bool lost = false;
        bool drained = false;
        bool stalled = false;
        size_t last = job.samples.size() * sizeof(short);
        auto moved = Clock::now();
        int moves = 0;
        while (!job.givenUp && Clock::now() < deadline) {
            const size_t queued = call([](AudioOutput& o) { return o.Queued(); });
            if ((drained = queued == 0) || (lost = call([](AudioOutput& o) { return o.Lost(); })))
                break;
            const auto now = Clock::now();
            if (queued != last) {
                last = queued;
                moved = now;
                if (++moves == 1)
                    markStarted(job);
            } else if (moves >= 2 && now - moved > kStalled) {
                // Once it plays steadily: a server may take a while between
                // the first block and the next (PulseAudio's null sink, 1.8 s).
                stalled = true;
                break;
            }
            pause(job, milliseconds(5));
        }
        if (drained && !job.givenUp)
            pause(job, std::min(realOut.Tail(), std::chrono::duration_cast<milliseconds>(deadline - Clock::now())));
        // The caller hears of a failure before the device is let go: that may
        // hang on a server that stopped answering.
        if (lost || stalled)
            settle(job, QStringLiteral("the audio device was lost"));
        else if (!drained && !job.givenUp)
            settle(job, QStringLiteral("the audio device does not answer"));
        // What was not heard in time is not heard at all; the device only
        // gets it back once its server answers again, long after.
        if (!drained || job.givenUp)
            call([](AudioOutput& o) { o.Drop(); });
        call([](AudioOutput& o) { o.Close(); });
    }

    std::shared_ptr<AudioOutput> output;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::condition_variable gaveUp;
    std::condition_variable idle;
    std::shared_ptr<Job> pending;
    bool busy = false;       // the worker holds a job
    bool answered = false;   // the worker came back from a held call
    bool held = false;       // worker only: a call of this job was held
    bool quit = false;
};

QByteArray AudioDrivers(const char* chosen)
{
    if (chosen && *chosen)
        return QByteArray(chosen);
    // SDL's own order tries ALSA before PipeWire: on PipeWire without its
    // PulseAudio service that settles on an ALSA that cannot play.
    return QByteArrayLiteral("pulseaudio,pipewire,alsa");
}

std::shared_ptr<AudioOutput> MakeSdlOutput()
{
    return std::make_shared<SdlOutput>();
}

DevicePlayer::DevicePlayer(std::shared_ptr<AudioOutput> output, milliseconds slack, milliseconds firstSlack,
                           milliseconds retry)
    : engine_(std::make_shared<Engine>(output ? std::move(output) : MakeSdlOutput()))
    , slack_(slack)
    , firstSlack_(firstSlack)
    , retry_(retry)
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

    // After a failure the device is tried again only now and then, quietly:
    // meanwhile a sound is skipped at once. A server that answers again
    // after holding the player is tried at once.
    const auto now = Clock::now();
    const bool answered = engine_->takeAnswered();
    QString why;
    if (failing_ && !answered && now < retryAt_) {
        why = QStringLiteral("skipped");
    } else {
        auto job = std::make_shared<Job>();
        job->rate = d.rate;
        job->channels = d.channels;
        const milliseconds length(d.frames() * 1000 / d.rate);
        job->samples = std::move(d.samples);
        // Room for the device's start-up the first time.
        const milliseconds bound = length + slack_ + (first_ ? firstSlack_ : milliseconds(0));
        first_ = false;
        job->deadline = now + bound;
        switch (engine_->play(job, failing_)) {
        case Engine::Played:
            break;
        case Engine::Busy:
            // Still held by the sound given up on: nothing is queued.
            why = QStringLiteral("the audio device does not answer");
            break;
        case Engine::Failed:
            why = job->givenUp ? QStringLiteral("the audio device does not answer") : job->why;
            retryAt_ = Clock::now() + retry_;
            break;
        }
    }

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
