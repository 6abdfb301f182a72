// Which audio drivers SDL is asked for, and SDL's ALSA driver with no device
// behind it: the player tells of it once, and the audio library's own
// complaints never reach the error output, however often it tries.

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

#include "platform/sound.h"
#include "support/sound_warnings.h"

using namespace std::chrono_literals;

namespace {

// Runs `what` with the error output going to a file; returns what it got.
template <class F>
QByteArray errorOutputOf(F what)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stderr.txt"));
    fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    FILE* file = fopen(QFile::encodeName(path).constData(), "w");
    dup2(fileno(file), STDERR_FILENO);
    what();
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    fclose(file);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class TestSoundDrivers : public QObject {
    Q_OBJECT
private slots:
    void driverList_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("asked");
        QTest::newRow("not set") << QByteArray() << false << QByteArray("pulseaudio,pipewire,alsa");
        QTest::newRow("set empty") << QByteArray() << true << QByteArray("pulseaudio,pipewire,alsa");
        QTest::newRow("one driver") << QByteArray("alsa") << true << QByteArray("alsa");
        QTest::newRow("a list of the user's") << QByteArray("pipewire,dummy") << true << QByteArray("pipewire,dummy");
    }
    void driverList()
    {
        QFETCH(QByteArray, variable);
        QFETCH(bool, set);
        QFETCH(QByteArray, asked);
        QCOMPARE(sound::AudioDrivers(set ? variable.constData() : nullptr), asked);
    }

    // ALSA with a default device that is not there, tried at every sound:
    // one warning, nothing from ALSA, and every sound returns promptly.
    void noisyDriverWithoutDevice()
    {
        QTemporaryDir dir;
        const QString conf = dir.filePath(QStringLiteral("asound.conf"));
        QFile f(conf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("pcm.!default { type hw card \"nosuchcard\" }\nctl.!default { type hw card \"nosuchcard\" }\n");
        f.close();
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(conf));
        qputenv("SDL_AUDIODRIVER", "alsa");
        soundwarnings::install();

        sound::DevicePlayer player(nullptr, 3000ms, 0ms, 0ms);
        const QByteArray err = errorOutputOf([&] {
            for (int id : {101, 102, 103, 104, 105}) {
                QElapsedTimer t;
                t.start();
                player.play(LoadResData(id));
                QVERIFY(player.LastFailed());
                QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed()) + " ms"));
            }
        });
        soundwarnings::uninstall();
        QCOMPARE(soundwarnings::count(), 1);
        QVERIFY2(!err.contains("ALSA lib"), err.constData());
    }
};

QTEST_GUILESS_MAIN(TestSoundDrivers)
#include "test_sound_drivers.moc"
