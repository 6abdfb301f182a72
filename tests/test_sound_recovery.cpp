// The real sound player over a sound server that stops answering or goes
// away, and comes back: every wait stays bounded, a sound given up on is
// never heard later, and the next sound after a recovery plays whole.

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

    void frozenInTheMiddleOfASound();
    void frozenBeforeTheSoundStarts();
    void killedAndStartedAgain();
};

// The server stops answering 150 ms into a 0.5 s sound: the player waits
// 3.5 s in all, drops the rest, and the server that wakes plays none of it.
void TestSoundRecovery::frozenInTheMiddleOfASound()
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
    QVERIFY2(p.took >= 3400 && p.took <= 3700, qPrintable(QString::number(p.took)));
    QVERIFY(player.LastFailed());
    QCOMPARE(soundwarnings::count(), 1);

    // It wakes a little after the player gave up.
    std::this_thread::sleep_for(100ms);
    audio->Thaw();
    std::this_thread::sleep_for(200ms);
    const FakeAudio::Sound cut = audio->Sounds().last();
    QVERIFY(cut.dropped);
    QVERIFY(cut.closed);
    QVERIFY2(cut.heard > 0 && cut.heard < framesOf(104) / 2, qPrintable(QString::number(cut.heard)));
    QVERIFY(cut.lastHeard < p.returned);

    // The next sound plays whole, in its own time.
    p = play(player, 103);
    VERIFY_TOOK(p, 103, 150);
    VERIFY_WHOLE(audio, 103);
    QVERIFY(!player.LastFailed());
    QCOMPARE(audio->Sounds().size(), 3);
    QCOMPARE(soundwarnings::count(), 1);
}

// The server stops answering before a sound opens, and two sounds are given
// up on meanwhile: once it answers again neither is heard; the next is.
void TestSoundRecovery::frozenBeforeTheSoundStarts()
{
    auto audio = std::make_shared<FakeAudio>();
    sound::DevicePlayer player(audio, 1000ms);
    play(player, 104);
    VERIFY_WHOLE(audio, 104);

    audio->Freeze();
    Played p = play(player, 102);
    QVERIFY2(p.took >= lengthMs(102) + 950 && p.took <= lengthMs(102) + 1200, qPrintable(QString::number(p.took)));
    p = play(player, 106);
    QVERIFY2(p.took >= lengthMs(106) + 950 && p.took <= lengthMs(106) + 1200, qPrintable(QString::number(p.took)));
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
// once, skips sounds while there is none, and plays again on a new server.
// A second outage later in the run is told again.
void TestSoundRecovery::killedAndStartedAgain()
{
    auto audio = std::make_shared<FakeAudio>();
    sound::DevicePlayer player(audio);
    play(player, 104);

    Played p;
    {
        Later kill(150ms, [audio] { audio->Kill(); });
        p = play(player, 105);
    }
    QVERIFY2(p.took >= 140 && p.took < 400, qPrintable(QString::number(p.took)));
    QVERIFY(player.LastFailed());
    QVERIFY(audio->Sounds().last().heard < framesOf(105) / 4);
    QCOMPARE(soundwarnings::count(), 1);

    for (int id : {104, 106, 101}) {
        p = play(player, id);
        QVERIFY2(p.took < 50, qPrintable(QString::number(p.took)));
        QVERIFY(player.LastFailed());
    }
    QCOMPARE(audio->FailedOpens(), 3);
    QCOMPARE(soundwarnings::count(), 1);

    audio->Restart();
    p = play(player, 103);
    VERIFY_TOOK(p, 103, 150);
    VERIFY_WHOLE(audio, 103);
    QVERIFY(!player.LastFailed());

    audio->Kill();
    play(player, 104);
    QVERIFY(player.LastFailed());
    QCOMPARE(soundwarnings::count(), 2);
    audio->Restart();
    play(player, 104);
    VERIFY_WHOLE(audio, 104);
}

QTEST_GUILESS_MAIN(TestSoundRecovery)
#include "test_sound_recovery.moc"
