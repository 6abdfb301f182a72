/*
 * Fits a window's rectangle into a screen area one axis at a time, moving it without resizing it.
 */
#include "platform/placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace placement {

namespace {

// One axis: the start of a span of `length` moved into [lo, hi).
int within(int start, int length, int lo, int hi)
{
    if (start + length > hi)
        start = hi - length;
    // Tested last, so that the low edge wins for a span longer than the area: start 0, length 900
    // in [0, 800) goes to -100, then back to 0.
    if (start < lo)
        start = lo;
    return start;
}

} // namespace

QRect keepWithin(const QRect& window, const QRect& available)
{
    if (!available.isValid())
        return window;
    const int x = within(window.x(), window.width(), available.x(), available.x() + available.width());
    const int y = within(window.y(), window.height(), available.y(), available.y() + available.height());
    return QRect(QPoint(x, y), window.size());
}

QRect availableAreaFor(const QRect& window)
{
    QScreen* s = QGuiApplication::screenAt(window.center());
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

} // namespace placement
