#pragma once
// Where a window comes on the screen. A window keeps the place it was given
// wherever all of it lies within the available area of its screen (the screen
// less its panels); where some of it would lie outside, it moves in just
// enough. A window larger than the area keeps its top-left corner (and so its
// title bar) within it.

#include <QRect>

class QWidget;

namespace placement {

// The place of `window` (its outer rectangle, in logical pixels) moved within
// `available`; the same rectangle when it already lies within.
QRect keepWithin(const QRect& window, const QRect& available);

// The available area of the screen on which `window` would lie (the one that
// holds its centre, else the primary screen); an empty rectangle when there
// is no screen.
QRect availableAreaFor(const QRect& window);

} // namespace placement
