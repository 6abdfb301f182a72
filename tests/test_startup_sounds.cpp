// The game window's sounds: the seven images in memory, the pending sound
// played by its timer, and the keyboard that opens once the start sound ended.

#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "support/silent_sound.h"
#include "support/testsupport.h"

namespace {

// Checks the sound queue of the game window on a simulated clock, with a silent player that
// records the number of each sound. A sound is queued by putting its number in Var.SonidoPendiente
// and enabling tmrSound; the tick plays it, clears the slot and stops the timer. After sound 2 the
// tick also starts tmrOpen, which grows the window from this closed height until the keyboard
// shows.
const int H0 = 5655;

} // namespace

class TestStartupSounds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init() { testsupport::resetProgram(); }

    void soundsInMemory()
    {
        frmPellorin& f = frmPellorin::instance();
        for (int i = 1; i <= 7; ++i) {
            QVERIFY2(!f.Sonido[i].isEmpty(), qPrintable(QString::number(i)));
            // The recorded numbers are 101 to 107, so sound 2 appears as 102 in the checks below.
            QCOMPARE(SilentSound::IdOf(f.Sonido[i]), 100 + i);
        }
    }

    void keyboardOpensAfterTheStartSound()
    {
        SilentSound sound;
        Var.ConfSonidos = true;
        frmPellorin& f = frmPellorin::instance();
        QVector<int> heightWhilePlaying;
        // Notes the window height at the moment of playing, then passes the sound on so that the
        // silent player still counts it.
        struct Watch : SoundPlayer {
            frmPellorin* f;
            QVector<int>* h;
            SoundPlayer* next;
            void play(const QByteArray& wav) override
            {
                *h << f->Height();
                next->play(wav);
            }
        } watch;
        watch.f = &f;
        watch.h = &heightWhilePlaying;
        watch.next = &sound;
        SoundPlayer* before = SetSoundPlayer(&watch);

        testsupport::layPhrase();
        QVERIFY(f.tmrSound->Enabled());
        QVERIFY(!f.tmrOpen->Enabled());
        // 49 ms is one short of the 50 ms tick, so the sound must not have played yet.
        Clock::Advance(49);
        QCOMPARE(sound.Count(), 0);
        Clock::Advance(1);
        QCOMPARE(sound.Ids(), QList<int>({102}));
        QCOMPARE(heightWhilePlaying, QVector<int>({H0}));
        QCOMPARE(Var.SonidoPendiente, 0);
        QVERIFY(!f.tmrSound->Enabled());
        QVERIFY(f.tmrOpen->Enabled());
        // Seventeen ticks of 10 ms leave the keyboard hidden; the eighteenth completes the 1080
        // units and shows it.
        Clock::Advance(170);
        QVERIFY(!f.Frame1->Visible());
        Clock::Advance(10);
        QVERIFY(f.Frame1->Visible());
        QCOMPARE(f.Height(), H0 + 1080);
        SetSoundPlayer(before);
    }

    void pendingSoundIsOneSlot()
    {
        SilentSound sound;
        frmPellorin& f = frmPellorin::instance();
        // A later setting before the tick replaces the earlier one.
        Var.SonidoPendiente = 6;
        f.tmrSound->SetEnabled(true);
        Var.SonidoPendiente = 5;
        f.tmrSound->SetEnabled(true);
        Clock::Advance(50);
        QCOMPARE(sound.Ids(), QList<int>({105}));
        QVERIFY(!f.tmrSound->Enabled());
        QCOMPARE(Var.SonidoPendiente, 0);

        // Each number plays its own resource; anything else is cleared silently.
        for (int n : {1, 3, 4, 6, 7, 0, -1}) {
            sound.Clear();
            Var.SonidoPendiente = n;
            f.tmrSound->SetEnabled(true);
            Clock::Advance(50);
            // Sound 7 is in memory, but this timer does not play it: it is cleared like 0 and -1.
            // Sound 2 is left out of the list because it would start tmrOpen.
            QCOMPARE(sound.Ids(), n >= 1 && n <= 6 ? QList<int>({100 + n}) : QList<int>());
            QCOMPARE(Var.SonidoPendiente, 0);
            QVERIFY(!f.tmrSound->Enabled());
            QVERIFY(!f.tmrOpen->Enabled());
        }
    }
};

QTEST_MAIN(TestStartupSounds)
#include "test_startup_sounds.moc"
