/*
 * Simulates a sound device without a thread of its own: advance() works out from the clock how
 * many frames have played since the last look, and methods that change or read progress call it
 * first. One mutex guards all state, and calls that need the server block in waitForServer() until
 * another thread calls Thaw() or Kill(). Queue, Queued, Lost, Drop and Close index the open sound,
 * so a successful Open must come before them.
 */
#include "fake_audio.h"

void FakeAudio::Freeze()
{
    std::lock_guard<std::mutex> lock(mutex_);
    advance();
    frozen_ = true;
}

void FakeAudio::Thaw()
{
    std::lock_guard<std::mutex> lock(mutex_);
    frozen_ = false;
    // Moves the clock past the frozen time, which would otherwise count as played.
    lastLook_ = Clock::now();
    answers_.notify_all();
}

void FakeAudio::Kill()
{
    std::lock_guard<std::mutex> lock(mutex_);
    advance();
    // Lets blocked calls go on: a waiting Open then fails instead of hanging.
    frozen_ = false;
    down_ = true;
    answers_.notify_all();
}

void FakeAudio::Restart()
{
    std::lock_guard<std::mutex> lock(mutex_);
    down_ = false;
    // Sounds opened under the old number no longer match, so they stay lost and silent.
    ++server_;
}

void FakeAudio::SetNeverDrains(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    advance();
    neverDrains_ = on;
}

void FakeAudio::SetReportsLoss(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    reportsLoss_ = on;
}

int FakeAudio::Opens() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return opens_;
}

QList<FakeAudio::Sound> FakeAudio::Sounds() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return sounds_;
}

int FakeAudio::FailedOpens() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return failedOpens_;
}

void FakeAudio::waitForServer(std::unique_lock<std::mutex>& lock)
{
    // Waiting releases the mutex, so the test's thread can still get in.
    answers_.wait(lock, [this] { return !frozen_ || down_; });
}

void FakeAudio::advance()
{
    const auto now = Clock::now();
    if (open_ >= 0 && started_ && !frozen_ && !down_ && !neverDrains_) {
        Sound& s = sounds_[open_];
        if (s.server == server_ && s.heard < s.frames) {
            // For example, 250 ms at 44100 Hz is 11025 frames.
            const long long more = std::chrono::duration_cast<std::chrono::microseconds>(now - lastLook_).count()
                                   * s.rate / 1000000;
            if (more > 0) {
                s.heard = std::min(s.frames, s.heard + more);
                s.lastHeard = now;
            }
        }
    }
    // Time frozen or spent with nothing open plays nothing later.
    lastLook_ = now;
}

bool FakeAudio::Open(int rate, int channels, QString& why)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Counted before the wait, so Opens() shows an attempt that is still blocked.
    ++opens_;
    waitForServer(lock);
    if (down_) {
        ++failedOpens_;
        why = QStringLiteral("connection refused");
        return false;
    }
    Sound s;
    s.rate = rate;
    s.channels = channels;
    s.server = server_;
    sounds_.append(s);
    open_ = int(sounds_.size()) - 1;
    started_ = false;
    return true;
}

bool FakeAudio::Queue(const short*, size_t count)
{
    std::unique_lock<std::mutex> lock(mutex_);
    waitForServer(lock);
    Sound& s = sounds_[open_];
    // The count covers all channels: 2048 stereo samples are 1024 frames.
    s.frames += (long long)count / s.channels;
    return true;
}

void FakeAudio::Start()
{
    std::lock_guard<std::mutex> lock(mutex_);
    started_ = true;
    lastLook_ = Clock::now();
}

size_t FakeAudio::Queued()
{
    std::lock_guard<std::mutex> lock(mutex_);
    advance();
    const Sound& s = sounds_[open_];
    // In bytes: 1000 unheard stereo frames give 4000.
    return size_t(s.frames - s.heard) * size_t(s.channels) * sizeof(short);
}

bool FakeAudio::Lost()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return reportsLoss_ && (down_ || sounds_[open_].server != server_);
}

void FakeAudio::Drop()
{
    std::lock_guard<std::mutex> lock(mutex_);
    advance();
    Sound& s = sounds_[open_];
    // Cutting the queue to what was heard leaves Close() nothing to play out.
    s.frames = s.heard;
    s.dropped = true;
    started_ = false;
}

void FakeAudio::Close()
{
    std::unique_lock<std::mutex> lock(mutex_);
    waitForServer(lock);
    Sound& s = sounds_[open_];
    if (!down_ && s.server == server_ && s.heard < s.frames) {
        // The remainder counts as heard at once, not in real time.
        s.heard = s.frames;
        s.lastHeard = Clock::now();
    }
    s.closed = true;
    open_ = -1;
    started_ = false;
}
