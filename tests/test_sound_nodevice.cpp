// The sound player on a machine without an audio device: every play returns
// at once, the failure is told once, and nothing hangs or crashes.

#include <QElapsedTimer>
#include <QtTest>

#include "platform/sound.h"
#include "support/sound_warnings.h"

class TestSoundNoDevice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Before the first sound: SDL reads the driver when it starts.
        qputenv("SDL_AUDIODRIVER", "no_such_audio_driver");
        soundwarnings::install();
    }
    void cleanupTestCase() { soundwarnings::uninstall(); }

    void playsReturnPromptly()
    {
        QVERIFY(!sound::DevicePlayer::DeviceFailed());
        for (int id : {101, 102, 103, 104, 105, 106, 107, 101}) {
            QElapsedTimer t;
            t.start();
            PlaySoundMemory(LoadResData(id));
            QVERIFY2(t.elapsed() < 1000, qPrintable(QStringLiteral("sound %1 took %2 ms").arg(id).arg(t.elapsed())));
            QVERIFY(sound::DevicePlayer::DeviceFailed());
        }
        QCOMPARE(soundwarnings::count(), 1);
    }

    void brokenImageStillReturns()
    {
        QElapsedTimer t;
        t.start();
        PlaySoundMemory(LoadResData(103).left(100));
        PlaySoundMemory(QByteArray());
        QVERIFY(t.elapsed() < 200);
        QCOMPARE(soundwarnings::count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSoundNoDevice)
#include "test_sound_nodevice.moc"
