#pragma once
// Mouse and pop-up helpers for the window tests: moves, presses and clicks
// delivered to a control as the toolkit would, and a look into a pop-up menu
// or modal box that opens while an action runs.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class QMenu;

namespace wintest {

// The mouse over a control (no button held), at a point of it or its centre.
void mouseMove(QWidget* w, QPoint at = QPoint(-1, -1));
// A press and a release of one button; a click is both, on the same spot.
void mousePress(QWidget* w, Qt::MouseButton b = Qt::LeftButton, QPoint at = QPoint(-1, -1));
void mouseRelease(QWidget* w, Qt::MouseButton b = Qt::LeftButton, QPoint at = QPoint(-1, -1));
void mouseClick(QWidget* w, Qt::MouseButton b = Qt::LeftButton, QPoint at = QPoint(-1, -1));

// The real pointer (not a delivered event) over a control, at a point of it
// or its centre, as a person moves it there in one step; returns once the
// move has arrived.
void pointerTo(QWidget* w, QPoint at = QPoint(-1, -1));

// The topmost control of a window's client at a point, or the client itself.
QWidget* widgetAt(QWidget* client, QPoint at);

// One item of a pop-up menu as it was shown: caption, or "-" for a separator,
// "[x] " in front of a checked item.
struct PopupSeen {
    bool shown = false;
    QStringList items;
};

// Runs `action`; if a pop-up menu opens meanwhile, records it and closes it
// (choosing the item captioned `choose`, when given).
PopupSeen withPopup(const std::function<void()>& action, const QString& choose = QString());

// Runs `action`; if a modal box opens meanwhile, hands it to `inspect` and
// then closes it (reject).
bool withModal(const std::function<void()>& action, const std::function<void(QWidget*)>& inspect);

} // namespace wintest
