/*
 * Holds one generator, seeded from the clock at first use, that serves every draw. Randomize and
 * SetSeed reseed it in place, so the last of them to take effect decides the numbers that follow.
 */
#include "platform/random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937_64& source()
{
    static std::mt19937_64 g(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return g;
}
bool g_clockReseeding = true;
} // namespace

namespace rnd {

double Rnd()
{
    // 53 random bits: every double from 0 up to but excluding 1 on an even grid.
    return static_cast<double>(source()() >> 11) * (1.0 / 9007199254740992.0);
}

void Randomize()
{
    // Leaves before drawing from the source, so a stream fixed by SetSeed is not even advanced.
    if (!g_clockReseeding)
        return;
    const auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The two draws must come before the reseed, while the old state still exists.
    std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                      static_cast<std::uint32_t>(source()()), static_cast<std::uint32_t>(source()())};
    source().seed(seq);
}

void SetSeed(std::uint64_t seed)
{
    source().seed(seed);
}

void SetClockReseeding(bool on)
{
    g_clockReseeding = on;
}

bool ClockReseeding()
{
    return g_clockReseeding;
}

} // namespace rnd
