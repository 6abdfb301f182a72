// Sound waits: guesses in a solo game, one every GAP ms of real time, each
// played through the real sound player (SDL and whatever sound server the
// environment gives), timing how long each guess holds the window. Meant to
// run while a script stops, starts or kills the sound server.
//
//   bench_sound_waits [guesses] [gap_ms]     (default 40, 1000)
//
// Output: one line per guess, "t_ms T guess N wait_ms W failed F".

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <cstdlib>

#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "support/play_fixture.h"
#include "support/testsupport.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The test set-up makes a private runtime folder; the sound server's
    // socket lives in the caller's.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QApplication app(argc, argv);
    testsupport::initApplication();
    if (!runtime.isEmpty())
        qputenv("XDG_RUNTIME_DIR", runtime);
    const int guesses = argc > 1 ? std::atoi(argv[1]) : 40;
    const int gap = argc > 2 ? std::atoi(argv[2]) : 1000;

    playfixture::setPlayers(1);
    frmPellorin& f = playfixture::openWindow();
    Var.ConfSonidos = true;
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    QElapsedTimer run;
    run.start();
    int inGame = letters.size();
    for (int n = 1; n <= guesses; ++n) {
        if (inGame == letters.size()) {
            playfixture::startGame(letters + QStringLiteral("Z"));
            inGame = 0;
        }
        playfixture::play(letters.mid(inGame++, 1));
        QElapsedTimer t;
        t.start();
        Clock::Advance(100);   // the sound timer's tick plays the guess's sound
        const qint64 wait = t.elapsed();
        std::printf("t_ms %lld guess %d wait_ms %lld failed %d\n", (long long)run.elapsed(), n, (long long)wait,
                    int(sound::DevicePlayer::DeviceFailed()));
        std::fflush(stdout);
        Clock::Advance(1000);  // the light's timer
        QThread::msleep(gap);
        app.processEvents();
    }
    (void)f;
    return 0;
}
