#pragma once
// Every position and size in the game is given in twips (1/1440 inch).
// These two functions are the only place where twips meet pixels.

namespace twips {

// Logical pixels for a length in twips: round(twips * logicalDpi / 1440),
// 15 twips per pixel at 96 DPI.
int toPx(double tw);

// Twips for a length in logical pixels.
int fromPx(double px);

// Twips per logical pixel on the primary screen (15 at 96 DPI).
double perPixel();

} // namespace twips
