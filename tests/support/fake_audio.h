#pragma once
// An audio output for tests: plays in real time and in silence, and stands
// for a sound server that can stop answering, answer again, go away and come
// back. The real player drives it (sound::DevicePlayer), decoding included.
//
//   auto audio = std::make_shared<FakeAudio>();
//   sound::DevicePlayer player(audio);
//   audio->Freeze();              // the server stops answering
//   player.play(LoadResData(104));
//   audio->Thaw();
//   QCOMPARE(audio->Sounds().last().heard, ...);

#include <QList>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/sound.h"

class FakeAudio : public sound::AudioOutput {
public:
    using Clock = std::chrono::steady_clock;

    // One opening of the device and what became of it.
    struct Sound {
        int rate = 0;
        int channels = 0;
        long long frames = 0;        // frames queued (less what was dropped)
        long long heard = 0;         // frames played so far
        Clock::time_point lastHeard; // when the last of them played
        bool dropped = false;
        bool closed = false;
        int server = 0;              // which server it was opened on
    };

    // The server stops answering: Open, Queue and Close wait until it
    // answers again, and nothing plays meanwhile.
    void Freeze();
    // It answers again. A sound closed without being dropped plays out what
    // it still held, as a server does with what it was given.
    void Thaw();
    // It goes away: the open device is lost and no device opens.
    void Kill();
    // A new server starts: devices open again.
    void Restart();
    // The server takes sounds but never plays them (PipeWire with no session
    // manager to link the stream): queues never drain.
    void SetNeverDrains(bool on);
    // Whether a device whose server went away says that it was lost (SDL's
    // PipeWire driver does not: its queue just stands still).
    void SetReportsLoss(bool on);

    QList<Sound> Sounds() const;
    // Opens that failed because there was no server.
    int FailedOpens() const;
    // Opens tried, whatever became of them.
    int Opens() const;

    bool Open(int rate, int channels, QString& why) override;
    bool Queue(const short* samples, size_t count) override;
    void Start() override;
    size_t Queued() override;
    bool Lost() override;
    std::chrono::milliseconds Tail() override { return std::chrono::milliseconds(40); }
    void Drop() override;
    void Close() override;

private:
    void waitForServer(std::unique_lock<std::mutex>& lock);
    void advance(); // plays what the time since the last look allows

    mutable std::mutex mutex_;
    std::condition_variable answers_;
    bool frozen_ = false;
    bool down_ = false;
    int server_ = 1;
    QList<Sound> sounds_;
    int open_ = -1;              // index of the open sound, -1 when none
    bool started_ = false;
    Clock::time_point lastLook_;
    int failedOpens_ = 0;
    int opens_ = 0;
    bool neverDrains_ = false;
    bool reportsLoss_ = true;
};
