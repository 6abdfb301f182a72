// The seven sound resources and the sound player: encodings and lengths of
// the images, real playing on SDL's dummy device (which runs in real time),
// refused images, and the silent recorder that window tests use.

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <sndfile.h>

#include "platform/sound.h"
#include "support/silent_sound.h"

namespace {

// Holds the header fields that the resource test compares. The found flag stays false when no
// usable "fmt " chunk turns up, which separates a missing chunk from one whose fields are zero.
struct FmtChunk {
    bool found = false;
    int tag = 0;
    int channels = 0;
    int rate = 0;
    int bytesPerSec = 0;
    int bits = 0;
};

// Reads n bytes as a little-endian number by starting at the highest byte and shifting left. The
// bytes 44 AC 00 00 give 0, 0, 0xAC, then 0xAC44, which is 44100. The caller must make sure that
// at + n lies inside the array, and n may be at most 4.
quint32 le(const QByteArray& b, int at, int n)
{
    quint32 v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | quint8(b[at + i]);
    return v;
}

// Walks the RIFF chunks independently of the decoder, so the header fields are checked without
// relying on sound::DecodeWav.
FmtChunk readFmt(const QByteArray& wav)
{
    FmtChunk f;
    // The first chunk follows the 12 bytes of "RIFF", the size and "WAVE".
    int off = 12;
    while (off + 8 <= wav.size()) {
        const int size = int(le(wav, off + 4, 4));
        // The fields read below end 16 bytes into the chunk body, so a chunk cut shorter than that
        // is not read.
        if (wav.mid(off, 4) == "fmt " && off + 8 + 16 <= wav.size()) {
            f.found = true;
            f.tag = int(le(wav, off + 8, 2));
            f.channels = int(le(wav, off + 10, 2));
            f.rate = int(le(wav, off + 12, 4));
            f.bytesPerSec = int(le(wav, off + 16, 4));
            // Two bytes are skipped here: offset 20 holds the block alignment, which is not
            // compared.
            f.bits = int(le(wav, off + 22, 2));
            return f;
        }
        // RIFF pads a chunk of odd length with one byte that its size doesn't count: size 5 moves
        // on by 8 + 5 + 1 = 14.
        off += 8 + size + (size & 1);
    }
    return f;
}

// Plays through the real player and returns the milliseconds it took.
qint64 timedPlay(const QByteArray& wav)
{
    QElapsedTimer t;
    t.start();
    PlaySoundMemory(wav);
    return t.elapsed();
}

} // namespace

// Qt Test runs these slots in order of declaration. A slot ending in _data fills a table, and its
// partner runs once per row. A failed check returns from the current function, so later lines may
// rely on the earlier checks.
class TestSound : public QObject {
    Q_OBJECT
private slots:
    // SDL's dummy device plays in real time and silently; SDL reads the
    // driver when the first sound starts.
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "dummy"); }
    void resources_data();
    void resources();
    void unknownResources();
    void realPlayLastsTheSound_data();
    void realPlayLastsTheSound();
    void brokenImagesPlayNothing_data();
    void brokenImagesPlayNothing();
    void damagedImagesNeverCrash();
    void silentRecorder();
};

void TestSound::resources_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("mp3");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("seconds");
    QTest::newRow("101 warning") << 101 << true << 2 << 44100 << 1.3;
    QTest::newRow("102 start") << 102 << true << 2 << 44100 << 1.2;
    QTest::newRow("103 lost") << 103 << false << 2 << 44100 << 0.9;
    QTest::newRow("104 wrong") << 104 << false << 2 << 44100 << 0.5;
    QTest::newRow("105 won") << 105 << false << 2 << 44100 << 1.6;
    QTest::newRow("106 right") << 106 << true << 2 << 44100 << 0.8;
    QTest::newRow("107 unused") << 107 << false << 1 << 16000 << 0.9;
}

void TestSound::resources()
{
    QFETCH(int, id);
    QFETCH(bool, mp3);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(double, seconds);

    const QByteArray wav = LoadResData(id);
    QVERIFY2(wav.size() > 1000, "resource missing");
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));
    // The RIFF size field leaves out its own four bytes and the four of "RIFF" before it.
    QCOMPARE(int(le(wav, 4, 4)), wav.size() - 8);

    const FmtChunk f = readFmt(wav);
    QVERIFY(f.found);
    QCOMPARE(f.channels, channels);
    QCOMPARE(f.rate, rate);
    if (mp3) {
        QCOMPARE(f.tag, 0x55);
        QCOMPARE(f.bytesPerSec, 160000 / 8);
    } else {
        QCOMPARE(f.tag, 1);
        QCOMPARE(f.bits, 16);
        // Two bytes per sample: 44100 * 2 * 2 = 176400 for stereo, 16000 * 1 * 2 = 32000 for the
        // mono row.
        QCOMPARE(f.bytesPerSec, rate * channels * 2);
    }

    const sound::Decoded d = sound::DecodeWav(wav);
    QVERIFY(d.ok);
    QCOMPARE(d.channels, channels);
    QCOMPARE(d.rate, rate);
    QCOMPARE(d.subtype, mp3 ? int(SF_FORMAT_MPEG_LAYER_III) : int(SF_FORMAT_PCM_16));
    // The encoder adds about 25 ms of silence at each end of an MP3.
    const double slack = mp3 ? 0.08 : 0.01;
    QVERIFY2(qAbs(d.seconds() - seconds) <= slack,
             qPrintable(QStringLiteral("%1 s long").arg(d.seconds())));
    // Not silence: the sound reaches a fair loudness.
    const auto peak = *std::max_element(d.samples.begin(), d.samples.end(),
                                        [](short a, short b) { return qAbs(int(a)) < qAbs(int(b)); });
    QVERIFY(qAbs(int(peak)) > 3000);
}

// Probes the ids on either side of 101 to 107, then a valid id under another type name. The type
// "custom" must give the same bytes as the default.
void TestSound::unknownResources()
{
    QVERIFY(LoadResData(100).isEmpty());
    QVERIFY(LoadResData(108).isEmpty());
    QVERIFY(LoadResData(101, QStringLiteral("WAVE")).isEmpty());
    QCOMPARE(LoadResData(101, QStringLiteral("custom")), LoadResData(101));
}

void TestSound::realPlayLastsTheSound_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("104 PCM") << 104;
    QTest::newRow("106 MP3") << 106;
    QTest::newRow("107 mono 16 kHz") << 107;
}

void TestSound::realPlayLastsTheSound()
{
    QFETCH(int, id);
    // The cast gives null for any other kind of player, so timing a silent one can't pass for real
    // playing.
    QVERIFY(dynamic_cast<sound::DevicePlayer*>(CurrentSoundPlayer()));

    const QByteArray wav = LoadResData(id);
    const qint64 lengthMs = qint64(sound::DecodeWav(wav).seconds() * 1000);
    const qint64 took = timedPlay(wav);
    // Checked before the timing, so that a device failure shows as such and not as a wrong
    // duration.
    QVERIFY(!sound::DevicePlayer::DeviceFailed());
    // Returns when the sound has ended: not before, and not long after.
    QVERIFY2(took >= lengthMs - 30 && took <= lengthMs + 1500,
             qPrintable(QStringLiteral("%1 ms for a %2 ms sound").arg(took).arg(lengthMs)));
}

// Each row damages a copy of a good image. The patched offsets rely on "fmt " being the first
// chunk with a 16-byte body: tag at 20, channels at 22, rate at 24, data size at 40, samples from
// 44.
void TestSound::brokenImagesPlayNothing_data()
{
    const QByteArray pcm = LoadResData(103);
    const QByteArray mp3 = LoadResData(101);
    QTest::addColumn<QByteArray>("wav");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("RIFF only") << pcm.left(4);
    QTest::newRow("header only") << pcm.left(44);
    QTest::newRow("PCM cut in half") << pcm.left(pcm.size() / 2);
    QTest::newRow("MP3 cut in half") << mp3.left(mp3.size() / 2);
    QTest::newRow("MP3 cut in its header") << mp3.left(50);
    QByteArray noWave = pcm;
    noWave.replace(8, 4, "JUNK");
    QTest::newRow("not WAVE") << noWave;
    QByteArray badTag = pcm;
    badTag[20] = char(0x34);
    badTag[21] = char(0x12);
    QTest::newRow("unknown format tag") << badTag;
    QByteArray noChannels = pcm;
    noChannels[22] = 0;
    noChannels[23] = 0;
    QTest::newRow("no channels") << noChannels;
    QByteArray noRate = pcm;
    noRate.replace(24, 4, QByteArray(4, '\0'));
    QTest::newRow("rate 0") << noRate;
    QByteArray hugeData = pcm;
    hugeData.replace(40, 4, QByteArray(4, char(0x7f)));
    QTest::newRow("data size beyond the image") << hugeData;
    QTest::newRow("text") << QByteArray("RIFF....WAVE this is not a sound at all");
}

void TestSound::brokenImagesPlayNothing()
{
    QFETCH(QByteArray, wav);
    QVERIFY(!sound::DecodeWav(wav).ok);
    // Even half of sound 103 would last about 450 ms, so this limit also catches a cut image that
    // is partly played. The next check keeps a bad image from counting as a device failure.
    QVERIFY(timedPlay(wav) < 200);
    QVERIFY(!sound::DevicePlayer::DeviceFailed());
}

// Bytes overwritten at random places, headers included: the decoder either
// refuses the image or gives sound of a sane shape, and never crashes.
void TestSound::damagedImagesNeverCrash()
{
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    QRandomGenerator rng(4242);
    for (int id = 101; id <= 107; ++id) {
        const QByteArray good = LoadResData(id);
        for (int round = 0; round < 40; ++round) {
            QByteArray wav = good;
            const int hits = 1 + int(rng.bounded(8));
            for (int h = 0; h < hits; ++h) {
                // Half of the damage falls on the first 80 bytes: the headers.
                const int at = rng.bounded(2) ? int(rng.bounded(qMin(80, int(wav.size()))))
                                              : int(rng.bounded(int(wav.size())));
                wav[at] = char(rng.bounded(256));
            }
            // Rounds 0, 5, up to 35 also lose their tail, 8 of the 40, and may end up empty.
            if (round % 5 == 0)
                wav.truncate(int(rng.bounded(int(wav.size()))));
            const sound::Decoded d = sound::DecodeWav(wav);
            if (d.ok) {
                QVERIFY(d.channels >= 1 && d.channels <= 8);
                QVERIFY(d.rate >= 1000);
                // Samples are interleaved, so only whole frames may come out. The channel check
                // above also keeps this from dividing by zero.
                QCOMPARE(d.samples.size() % size_t(d.channels), size_t(0));
                QVERIFY(d.seconds() < 30);
            }
        }
    }
}

// The inner blocks matter: a SilentSound takes over as the current player while it lives, and its
// end brings back the one before, even when nested.
void TestSound::silentRecorder()
{
    SoundPlayer* real = CurrentSoundPlayer();
    {
        SilentSound silent;
        QCOMPARE(CurrentSoundPlayer(), static_cast<SoundPlayer*>(&silent));
        QElapsedTimer t;
        t.start();
        PlaySoundMemory(LoadResData(105));
        PlaySoundMemory(LoadResData(102));
        PlaySoundMemory(QByteArray("not a sound"));
        // Sounds 105 and 102 would last 2.8 s together if really played.
        QVERIFY(t.elapsed() < 200);
        QCOMPARE(silent.Count(), 3);
        // An image that matches no resource is still counted, with id 0.
        QCOMPARE(silent.Ids(), QList<int>({105, 102, 0}));
        QCOMPARE(silent.Played().at(1), LoadResData(102));
        QCOMPARE(silent.LastId(), 0);
        {
            SilentSound inner;
            PlaySoundMemory(LoadResData(106));
            QCOMPARE(inner.Ids(), QList<int>({106}));
        }
        QCOMPARE(CurrentSoundPlayer(), static_cast<SoundPlayer*>(&silent));
        silent.Clear();
        // LastId is 0 both after an unknown image and with nothing recorded; Count tells the two
        // apart.
        QCOMPARE(silent.LastId(), 0);
        QCOMPARE(silent.Count(), 0);
    }
    QCOMPARE(CurrentSoundPlayer(), real);
}

QTEST_GUILESS_MAIN(TestSound)
#include "test_sound.moc"
