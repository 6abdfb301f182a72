/*
 * Converts between twips and logical pixels by the primary screen's horizontal DPI, or 96 when
 * there is none, where 120 twips give 8 pixels.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace twips {

static double logicalDpi()
{
    if (auto* screen = QGuiApplication::primaryScreen()) {
        const double dpi = screen->logicalDotsPerInchX();
        if (dpi > 0)
            return dpi;
    }
    return 96.0;
}

double perPixel()
{
    return 1440.0 / logicalDpi();
}

int toPx(double tw)
{
    return static_cast<int>(std::lround(tw / perPixel()));
}

int fromPx(double px)
{
    return static_cast<int>(std::lround(px * perPixel()));
}

} // namespace twips
