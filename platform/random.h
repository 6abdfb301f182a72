#pragma once
// The game's random numbers: one seedable source for the whole program.
// Rnd gives a number from 0 up to but excluding 1; Randomize reseeds the
// source from the clock. Tests fix the seed and switch the clock reseeding
// off, so every draw comes from one known stream.

#include <cstdint>

namespace rnd {

// A number r with 0 <= r < 1.
double Rnd();

// Reseeds from the clock (mixed with the source's own state, so two reseeds
// within one tick of the clock still give different streams). Does nothing
// while clock reseeding is off.
void Randomize();

// Restarts the source from a fixed seed.
void SetSeed(std::uint64_t seed);

// Whether Randomize reseeds from the clock (on by default).
void SetClockReseeding(bool on);
bool ClockReseeding();

} // namespace rnd
