// The game's random source: its range, a fixed seed and the clock reseeding.

#include <QtTest>

#include "platform/random.h"

class TestPhraseRandom : public QObject {
    Q_OBJECT

    static QList<double> stream(int n)
    {
        QList<double> r;
        for (int i = 0; i < n; ++i)
            r << rnd::Rnd();
        return r;
    }

private slots:
    void cleanup() { rnd::SetClockReseeding(true); }

    void numbersFromZeroUpToOne()
    {
        rnd::SetSeed(1);
        double lo = 1, hi = 0;
        for (double v : stream(200000)) {
            QVERIFY(v >= 0.0 && v < 1.0);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        QVERIFY(lo < 0.001 && hi > 0.999);
    }

    void fixedSeedGivesOneStream()
    {
        rnd::SetClockReseeding(false);
        rnd::SetSeed(99);
        const QList<double> a = stream(50);
        rnd::SetSeed(99);
        rnd::Randomize();   // off: the stream goes on unchanged
        QCOMPARE(stream(50), a);
    }

    // Reseeding twice within one tick of the clock still moves the stream on.
    void reseedingNeverRepeatsAStream()
    {
        QVERIFY(rnd::ClockReseeding());
        QSet<double> seen;
        for (int i = 0; i < 1000; ++i) {
            rnd::Randomize();
            seen.insert(rnd::Rnd());
        }
        QCOMPARE(seen.size(), 1000);
        rnd::SetSeed(99);
        const QList<double> a = stream(5);
        rnd::SetSeed(99);
        rnd::Randomize();
        QVERIFY(stream(5) != a);
    }
};

QTEST_MAIN(TestPhraseRandom)
#include "test_phrase_random.moc"
