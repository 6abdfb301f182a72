#include "setup/frmWord1_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace phrasepictures {

QPixmap OtraFrase()
{
    QPixmap pm(45, 37);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(22.5, 18.5);
    const double r = 12.0;
    const QColor ink(0, 80, 230);
    p.setPen(QPen(ink, 3.0, Qt::SolidLine, Qt::FlatCap));
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Two arcs of about 140 degrees, each ending in an arrow head.
    for (int k = 0; k < 2; ++k) {
        const double start = 20.0 + 180.0 * k;
        const double span = 140.0;
        p.setPen(QPen(ink, 3.0, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(box, int(start * 16), int(span * 16));
        const double endRad = (start + span) * M_PI / 180.0;
        const QPointF tip(c.x() + r * std::cos(endRad), c.y() - r * std::sin(endRad));
        // Tangent of the arc's direction of travel (counter-clockwise on screen).
        const QPointF dir(-std::sin(endRad), -std::cos(endRad));
        const QPointF normal(-dir.y(), dir.x());
        QPolygonF head;
        head << tip + dir * 5.0 << tip + normal * 5.0 << tip - normal * 5.0;
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(head);
    }
    return pm;
}

QPixmap Puntero()
{
    // The picture sits with its left third beside the preview panel and the
    // rest beneath it: the tail runs from its tip at the "!" label to the gap
    // in the panel's left edge (pixels 3 to 16 from the top, at x = 8).
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF tip(1.0, 9.5), top(8.5, 3.0), bottom(8.5, 16.0);
    QPolygonF tail;
    tail << tip << top << QPointF(24, 3.0) << QPointF(24, 16.0) << bottom;
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawPolygon(tail);
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(tip, top);
    p.drawLine(tip, bottom);
    return pm;
}

} // namespace phrasepictures
