#pragma once
// The constant tables of the word bank (texts in UTF-8). basWords copies them
// into the shared state; nothing else should need them.

namespace bank {

inline constexpr int kTemas = 24;          // theme numbers 1..24
inline constexpr int kFrasesPorTema = 20;  // phrase indices 0..19

// kNombreTema[n - 1] is the name of theme n.
extern const char* const kNombreTema[kTemas];

// kFrase[n - 1][i] is phrase i of theme n.
extern const char* const kFrase[kTemas][kFrasesPorTema];

} // namespace bank
