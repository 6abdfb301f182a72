// The real sound player over a sound server that stops answering, goes away,
// comes later, or takes sounds and never plays them: one wait is bounded,
// the sounds after it are skipped at once with nothing queued, a sound given
// up on is never heard later, and the next sound after a recovery plays whole.

#include <QElapsedTimer>
#include <QtTest>

#include <memory>
#include <thread>

#include "platform/sound.h"
#include "support/fake_audio.h"
#include "support/sound_warnings.h"

using namespace std::chrono_literals;

namespace {

long long framesOf(int id)
{
    return sound::DecodeWav(LoadResData(id)).frames();
}

qint64 lengthMs(int id)
{
    return qint64(sound::DecodeWav(LoadResData(id)).seconds() * 1000);
}

// One sound played through the player, timed, with what the server heard of it.
struct Played {
    qint64 took = 0;
    FakeAudio::Clock::time_point returned;
};

Played play(sound::DevicePlayer& player, int id)
{
    QElapsedTimer t;
    t.start();
    player.play(LoadResData(id));
    return {t.elapsed(), FakeAudio::Clock::now()};
}

// Runs what after a delay on another thread, while the test thread plays.
struct Later {
    template <class F>
    Later(std::chrono::milliseconds after, F what)
        : thread([after, what] {
            std::this_thread::sleep_for(after);
            what();
        })
    {
    }
    ~Later() { thread.join(); }
    std::thread thread;
};

#define VERIFY_WHOLE(audio, id)                                                  \
    do {                                                                         \
        const FakeAudio::Sound s = (audio)->Sounds().last();                     \
        QCOMPARE(s.frames, framesOf(id));                                        \
        QCOMPARE(s.heard, framesOf(id));                                         \
        QVERIFY(!s.dropped);                                                     \
    } while (0)

#define VERIFY_AT_ONCE(p) QVERIFY2((p).took < 60, qPrintable(QString::number((p).took) + " ms"))

#define VERIFY_BETWEEN(p, lowMs, highMs)                                                  \
    QVERIFY2((p).took >= (lowMs) && (p).took <= (highMs), qPrintable(QString::number((p).took) + " ms"))

#define VERIFY_TOOK(p, id, extraMs)                                                       \
    QVERIFY2((p).took >= lengthMs(id) - 20 && (p).took <= lengthMs(id) + (extraMs),     \
             qPrintable(QStringLiteral("%1 ms for a %2 ms sound").arg((p).took).arg(lengthMs(id))))

} // namespace

class TestSoundRecovery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { soundwarnings::install(); }
    void cleanupTestCase() { soundwarnings::uninstall(); }
    void init() { soundwarnings::reset(); }

    void frozenForSeveralSounds();
    void frozenBeforeTheSoundStarts();
    void killedAndStartedAgain();
    void serverStartedLater();
    void queueNeverDrains();
    void killedWithoutSaying();
};

// The server stops answering 150 ms into a 0.5 s sound and stays so for three
// more: the first is lost once its queue has stood still a while, the others
// return at once with nothing queued; the server that wakes plays none of
// it, and the next sound plays whole.
void TestSoundRecovery::frozenForSeveralSounds()
{
    auto audio = std::make_shared<FakeAudio>();
    sound::DevicePlayer player(audio);

    Played p = play(player, 106);
    VERIFY_TOOK(p, 106, 150);
    VERIFY_WHOLE(audio, 106);
    QVERIFY(!player.LastFailed());

    {
        Later freeze(150ms, [audio] { audio->Freeze(); });
        p = play(player, 104);
    }
    VERIFY_BETWEEN(p, 500, 800);
    QVERIFY(player.LastFailed());
    QCOMPARE(soundwarnings::count(), 1);
    const FakeAudio::Clock::time_point gaveUp = p.returned;

    // Guesses a moment apart.
    for (int id : {102, 105, 101}) {
        std::this_thread::sleep_for(100ms);
        p = play(player, id);
        VERIFY_AT_ONCE(p);
        QVERIFY(player.LastFailed());
    }
    QCOMPARE(audio->Sounds().size(), 2);
    QCOMPARE(soundwarnings::count(), 1);

    audio->Thaw();
    std::this_thread::sleep_for(200ms);
    const FakeAudio::Sound cut = audio->Sounds().last();
    QVERIFY(cut.dropped);
    QVERIFY(cut.closed);
    QVERIFY2(cut.heard > 0 && cut.heard < framesOf(104) / 2, qPrintable(QString::number(cut.heard)));
    QVERIFY(cut.lastHeard < gaveUp);

    // The server answers again: the next sound plays whole, in its own time.
    p = play(player, 103);
    VERIFY_TOOK(p, 103, 150);
    VERIFY_WHOLE(audio, 103);
    QVERIFY(!player.LastFailed());
    QCOMPARE(audio->Sounds().size(), 3);
    QCOMPARE(soundwarnings::count(), 1);
}

// The server stops answering before a sound opens: that sound is waited for
// up to its bound, the next returns at once; once the server answers again
// neither is heard, and the next is.
void TestSoundRecovery::frozenBeforeTheSoundStarts()
{
    auto audio = std::make_shared<FakeAudio>();
    sound::DevicePlayer player(audio, 1000ms);
    play(player, 104);
    VERIFY_WHOLE(audio, 104);

    audio->Freeze();
    Played p = play(player, 102);
    VERIFY_BETWEEN(p, lengthMs(102) + 950, lengthMs(102) + 1200);
    p = play(player, 106);
    VERIFY_AT_ONCE(p);
    QVERIFY(player.LastFailed());
    QCOMPARE(soundwarnings::count(), 1);

    audio->Thaw();
    std::this_thread::sleep_for(300ms);
    // The open that the server answered late was closed at once.
    QList<FakeAudio::Sound> sounds = audio->Sounds();
    QCOMPARE(sounds.size(), 2);
    QCOMPARE(sounds.last().heard, 0);
    QCOMPARE(sounds.last().frames, 0);
    QVERIFY(sounds.last().closed);

    p = play(player, 105);
    VERIFY_TOOK(p, 105, 150);
    VERIFY_WHOLE(audio, 105);
    QCOMPARE(audio->Sounds().size(), 3);
    QVERIFY(!player.LastFailed());
    QCOMPARE(soundwarnings::count(), 1);
}

// The server is killed in the middle of a sound: the player stops waiting at
// once and skips the sounds after it without trying the device, even once a
// new server is up; the quiet retry finds that server. A second outage later
// in the run is told again.
void TestSoundRecovery::killedAndStartedAgain()
{
    auto audio = std::make_shared<FakeAudio>();
    sound::DevicePlayer player(audio, 3000ms, 5000ms, 400ms);
    play(player, 104);

    Played p;
    {
        Later kill(150ms, [audio] { audio->Kill(); });
        p = play(player, 105);
    }
    VERIFY_BETWEEN(p, 140, 400);
    QVERIFY(player.LastFailed());
    QVERIFY(audio->Sounds().last().heard < framesOf(105) / 4);
    QCOMPARE(soundwarnings::count(), 1);

    const int opens = audio->Opens();
    for (int id : {104, 106}) {
        p = play(player, id);
        VERIFY_AT_ONCE(p);
        QVERIFY(player.LastFailed());
    }
    audio->Restart();
    p = play(player, 101);
    VERIFY_AT_ONCE(p);
    QCOMPARE(audio->Opens(), opens);
    QCOMPARE(soundwarnings::count(), 1);

    std::this_thread::sleep_for(450ms);
    p = play(player, 103);
    VERIFY_TOOK(p, 103, 150);
    VERIFY_WHOLE(audio, 103);
    QVERIFY(!player.LastFailed());

    audio->Kill();
    play(player, 104);
    QVERIFY(player.LastFailed());
    QCOMPARE(soundwarnings::count(), 2);
    audio->Restart();
    std::this_thread::sleep_for(450ms);
    play(player, 104);
    VERIFY_WHOLE(audio, 104);
}

// No server when the game starts: one warning, sounds return at once, the
// device is tried again at most once every interval, quickly, and a server
// started later is found by the next try.
void TestSoundRecovery::serverStartedLater()
{
    auto audio = std::make_shared<FakeAudio>();
    audio->Kill();
    sound::DevicePlayer player(audio, 3000ms, 5000ms, 300ms);

    Played p = play(player, 101);
    VERIFY_AT_ONCE(p);
    QVERIFY(player.LastFailed());
    QCOMPARE(audio->Opens(), 1);
    for (int id : {102, 104, 105}) {
        p = play(player, id);
        VERIFY_AT_ONCE(p);
    }
    QCOMPARE(audio->Opens(), 1);

    std::this_thread::sleep_for(350ms);
    p = play(player, 106);
    VERIFY_AT_ONCE(p);
    QCOMPARE(audio->Opens(), 2);
    QVERIFY(player.LastFailed());

    audio->Restart();
    p = play(player, 102);
    VERIFY_AT_ONCE(p);
    QCOMPARE(audio->Opens(), 2);
    std::this_thread::sleep_for(350ms);
    p = play(player, 103);
    VERIFY_TOOK(p, 103, 150);
    VERIFY_WHOLE(audio, 103);
    QVERIFY(!player.LastFailed());
    QCOMPARE(soundwarnings::count(), 1);
}

// A server that opens a device and never plays it (PipeWire with no session
// manager): the first sound waits up to its bound, the next returns at once
// with nothing queued; a retry costs only a short wait for the sound to
// begin; once the server plays again, the next retry's sound plays whole.
void TestSoundRecovery::queueNeverDrains()
{
    auto audio = std::make_shared<FakeAudio>();
    audio->SetNeverDrains(true);
    sound::DevicePlayer player(audio, 500ms, 0ms, 300ms);

    Played p = play(player, 104);
    VERIFY_BETWEEN(p, lengthMs(104) + 480, lengthMs(104) + 650);
    QVERIFY(player.LastFailed());
    p = play(player, 105);
    VERIFY_AT_ONCE(p);
    QCOMPARE(audio->Sounds().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(audio->Sounds().last().dropped, 500);

    std::this_thread::sleep_for(350ms);
    p = play(player, 106);
    VERIFY_BETWEEN(p, 380, 600);
    QCOMPARE(audio->Sounds().size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(audio->Sounds().last().dropped, 500);
    QCOMPARE(audio->Sounds().last().heard, 0);
    QVERIFY(player.LastFailed());

    audio->SetNeverDrains(false);
    std::this_thread::sleep_for(350ms);
    p = play(player, 103);
    VERIFY_TOOK(p, 103, 150);
    VERIFY_WHOLE(audio, 103);
    QVERIFY(!player.LastFailed());
    QCOMPARE(soundwarnings::count(), 1);
}

// A server killed in the middle of a sound, through a driver that does not
// say the device was lost: the queue that stands still tells it, soon.
void TestSoundRecovery::killedWithoutSaying()
{
    auto audio = std::make_shared<FakeAudio>();
    audio->SetReportsLoss(false);
    sound::DevicePlayer player(audio);
    play(player, 104);
    VERIFY_WHOLE(audio, 104);

    Played p;
    {
        Later kill(150ms, [audio] { audio->Kill(); });
        p = play(player, 105);
    }
    VERIFY_BETWEEN(p, 500, 800);
    QVERIFY(player.LastFailed());
    QVERIFY(audio->Sounds().last().heard < framesOf(105) / 4);
    QCOMPARE(soundwarnings::count(), 1);
}

QTEST_GUILESS_MAIN(TestSoundRecovery)
#include "test_sound_recovery.moc"
