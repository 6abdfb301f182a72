/*
 * Drives widgets with mouse input in two ways and looks into windows that block their caller. The
 * press, release and move helpers build a QMouseEvent and hand it straight to the widget, while
 * pointerTo() moves the real pointer and waits for the platform to report it. withPopup() and
 * withModal() start a 5 ms timer before they run the action, so that the event loop of the menu or
 * box fires it; the timer's handler then looks at what is up and closes it.
 */
#include "windows_input.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <memory>

namespace wintest {

namespace {
QPoint spot(QWidget* w, QPoint at)
{
    // A negative x, the helpers' default, stands for the centre.
    return at.x() < 0 ? w->rect().center() : at;
}

// b is the button that changes and held the buttons down afterwards, so a press passes b twice and
// a release passes no held button.
void send(QWidget* w, QEvent::Type type, Qt::MouseButton b, Qt::MouseButtons held, QPoint at)
{
    const QPoint p = spot(w, at);
    QMouseEvent ev(type, QPointF(p), QPointF(w->mapToGlobal(p)), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}
} // namespace

void mouseMove(QWidget* w, QPoint at)
{
    send(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at);
}

void mousePress(QWidget* w, Qt::MouseButton b, QPoint at)
{
    send(w, QEvent::MouseButtonPress, b, b, at);
}

void mouseRelease(QWidget* w, Qt::MouseButton b, QPoint at)
{
    send(w, QEvent::MouseButtonRelease, b, Qt::NoButton, at);
}

void mouseClick(QWidget* w, Qt::MouseButton b, QPoint at)
{
    mousePress(w, b, at);
    mouseRelease(w, b, at);
}

namespace {
// Moves the real pointer and waits until the move has reached the program
// (through the platform, so not at once).
bool warpTo(QPoint global)
{
    bool arrived = false;
    struct Watch : QObject {
        QPoint global;
        bool* arrived = nullptr;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // spontaneous() is true only for events from the window system, so a move sent by
            // mouseMove() is not taken for the pointer's arrival.
            if (e->type() == QEvent::MouseMove && e->spontaneous() &&
                static_cast<QMouseEvent*>(e)->globalPosition().toPoint() == global)
                *arrived = true;
            return false;
        }
    } watch;
    watch.global = global;
    watch.arrived = &arrived;
    qApp->installEventFilter(&watch);
    QCursor::setPos(global);
    // At most 100 waits of 5 ms, about half a second.
    for (int i = 0; i < 100 && !arrived; ++i)
        QTest::qWait(5);
    qApp->removeEventFilter(&watch);
    return arrived;
}
} // namespace

void pointerTo(QWidget* w, QPoint at)
{
    // Into the window first, at its corner: an X server may tell a pointer
    // that comes from outside only by an enter, with no move.
    QWidget* window = w->window();
    if (QApplication::topLevelAt(QCursor::pos()) != window)
        warpTo(window->mapToGlobal(QPoint(1, window->height() - 2)));
    if (!warpTo(w->mapToGlobal(spot(w, at))))
        qWarning("the pointer's move did not arrive");
    // What the move set off (a control shown under the pointer) settles.
    QApplication::processEvents();
}

QWidget* widgetAt(QWidget* client, QPoint at)
{
    QWidget* w = client->childAt(at);
    return w ? w : client;
}

PopupSeen withPopup(const std::function<void()>& action, const QString& choose)
{
    // Shared with the timer's handler, which is deleted only after this function has returned.
    auto seen = std::make_shared<PopupSeen>();
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [seen, poll, choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped first, so that an event loop started by the chosen item does not bring the
        // handler here again.
        poll->stop();
        seen->shown = true;
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                seen->items << QStringLiteral("-");
                continue;
            }
            if (!a->isVisible())
                continue;
            seen->items << (a->isChecked() ? QStringLiteral("[x] ") : QString()) + a->text();
            if (!choose.isEmpty() && a->text() == choose)
                chosen = a;
        }
        if (chosen) {
            menu->setActiveAction(chosen);
            chosen->trigger();
        }
        menu->close();
    });
    poll->start();
    action();
    // Gives a menu that failed to open a moment, then gives up.
    for (int i = 0; i < 3 && poll->isActive(); ++i)
        QApplication::processEvents();
    poll->stop();
    poll->deleteLater();
    return *seen;
}

bool withModal(const std::function<void()>& action, const std::function<void(QWidget*)>& inspect)
{
    auto found = std::make_shared<bool>(false);
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [found, poll, inspect] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        // Stopped before inspect(), which may run events itself and would otherwise enter this
        // handler again for the same box.
        poll->stop();
        *found = true;
        inspect(box);
        if (auto* d = qobject_cast<QDialog*>(box))
            d->reject();
        else
            box->close();
    });
    poll->start();
    // The timer can fire only while action() runs an event loop, as a modal exec() does; if no box
    // is found by then, the result is false.
    action();
    poll->stop();
    poll->deleteLater();
    return *found;
}

} // namespace wintest
