#pragma once
// Small pictures of the phrase windows, drawn rather than loaded.

#include <QPixmap>

namespace phrasepictures {

// Two arrows chasing each other round a circle (45 x 37 pixels): "another phrase".
QPixmap OtraFrase();

// A speech-bubble tail pointing left, white with a black outline (24 x 24 pixels).
QPixmap Puntero();

} // namespace phrasepictures
