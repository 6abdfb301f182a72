#pragma once
// A sound player for tests: plays nothing, returns at once and records every
// WAV image it was asked to play, in order.
//
//   #include "support/silent_sound.h"
//   SilentSound sound;            // installed for its lifetime
//   ... drive the game ...
//   QCOMPARE(sound.Ids(), QList<int>({102, 106}));

#include <QByteArray>
#include <QList>

#include "platform/sound.h"

class SilentSound : public SoundPlayer {
public:
    // Installs itself as the program's player; the destructor puts back the
    // player that was there before.
    SilentSound();
    ~SilentSound() override;
    SilentSound(const SilentSound&) = delete;
    SilentSound& operator=(const SilentSound&) = delete;

    void play(const QByteArray& wav) override;

    // The images asked for, in order.
    const QList<QByteArray>& Played() const { return played_; }
    // The same as resource numbers 101 to 107 (by content); 0 for an image
    // that is none of the program's sounds (an empty one, for instance).
    QList<int> Ids() const;
    int Count() const { return int(played_.size()); }
    // The resource number of the last image asked for; 0 when none.
    int LastId() const;
    void Clear() { played_.clear(); }

    // The resource number whose bytes equal wav; 0 when none does.
    static int IdOf(const QByteArray& wav);

private:
    SoundPlayer* previous_ = nullptr;
    QList<QByteArray> played_;
};
