// Long play: solo games with the automatic phrase, one after another, each
// lost at the eighth strike and cleared with "NUEVO JUEGO". Drives the real
// windows inside the real event loop (so deferred deletes run as in the
// game), with the manual clock and a silent sound player, and prints the
// resident memory after every tenth game.
//
//   bench_long_play [games]        (default 150)
//
// Output: one line per tenth game, "game N rss_kB R heap_kB H objects O",
// then "slope_kB_per_game S" for the resident memory between game 20 and
// game 120 (when that many games were played).

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/form.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "support/play_fixture.h"
#include "support/testsupport.h"

namespace {

// Plays nothing and keeps nothing (a recording player would grow with every sound).
class NoSound : public SoundPlayer {
public:
    NoSound() : previous_(SetSoundPlayer(this)) {}
    ~NoSound() override { SetSoundPlayer(previous_); }
    void play(const QByteArray&) override {}

private:
    SoundPlayer* previous_;
};

long rssKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> parts = f.readAll().split(' ');
    if (parts.size() < 2)
        return -1;
    return parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

long heapKb()
{
    const struct mallinfo2 m = mallinfo2();
    return long((m.uordblks + m.hblkhd) / 1024);
}

// Every object the application holds: the widgets and all their children.
int liveObjects()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += 1 + int(w->findChildren<QObject*>().size());
    return n;
}

// One game as a sequence of steps; each step runs from the event loop.
class Player {
public:
    explicit Player(int games) : games_(games) {}

    void start()
    {
        playfixture::setPlayers(1);
        frmPellorin& f = frmPellorin::instance();
        f.Show();
        // Automatic phrase through its menu item, as a player switches it on.
        if (!f.mnuMenuAuto->Checked())
            f.mnuMenuAuto->Click();
        later([this] { newGame(); });
    }

private:
    void later(std::function<void()> step) { QTimer::singleShot(0, qApp, std::move(step)); }

    void newGame()
    {
        frmPellorin& f = frmPellorin::instance();
        if (f.cmdGame->Caption() != QLatin1String("JUGAR"))
            fail("the game button does not read JUGAR");
        QTest::mouseClick(f.cmdGame, Qt::LeftButton);
        // The phrase window confirms by itself at its first tick.
        later([this] {
            Clock::Advance(300);
            later([this] {
                // Start sound and the keyboard opening.
                Clock::Advance(1500);
                if (Var.FraseLetras <= 0)
                    fail("no game started");
                strikes_ = 0;
                later([this] { strike(); });
            });
        });
    }

    void strike()
    {
        frmPellorin& f = frmPellorin::instance();
        if (Var.JuegoTerminado) {
            later([this] { gameOver(); });
            return;
        }
        // The next key whose character is not in the phrase.
        int k = 0;
        for (int i = 1; i <= 37 && !k; ++i)
            if (f.cmd[i]->isVisible() && !Var.FraseSecreta.contains(f.cmd[i]->Caption()))
                k = i;
        if (!k)
            fail("no wrong key left");
        QTest::mouseClick(f.cmd[k], Qt::LeftButton);
        if (++strikes_ > 8)
            fail("the eighth strike did not lose the game");
        later([this] {
            Clock::Advance(500);
            later([this] { strike(); });
        });
    }

    void gameOver()
    {
        frmPellorin& f = frmPellorin::instance();
        if (f.lblGame->Caption() != QString::fromUtf8("¡MUERTO!"))
            fail("the game was not lost");
        QTest::mouseClick(f.cmdGame, Qt::LeftButton); // "NUEVO JUEGO"
        later([this] {
            Clock::Advance(500);
            later([this] {
                ++played_;
                if (played_ % 10 == 0)
                    report();
                if (played_ >= games_)
                    finish();
                else
                    newGame();
            });
        });
    }

    void report()
    {
        const long rss = rssKb();
        rss_[played_] = rss;
        std::printf("game %d rss_kB %ld heap_kB %ld objects %d\n", played_, rss, heapKb(), liveObjects());
        std::fflush(stdout);
    }

    void finish()
    {
        if (rss_.count(20) && rss_.count(120)) {
            const long grown = rss_[120] - rss_[20];
            std::printf("rss_kB_game20 %ld rss_kB_game120 %ld grown_kB %ld slope_kB_per_game %.2f\n", rss_[20],
                        rss_[120], grown, grown / 100.0);
        }
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    [[noreturn]] void fail(const char* why)
    {
        std::fprintf(stderr, "game %d: %s\n", played_ + 1, why);
        std::exit(2);
    }

    int games_;
    int played_ = 0;
    int strikes_ = 0;
    std::map<int, long> rss_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::initApplication();
    NoSound sound;
    Player player(argc > 1 ? std::atoi(argv[1]) : 150);
    QTimer::singleShot(0, qApp, [&] { player.start(); });
    return app.exec();
}
