// What follows a change to a control: where the focus goes when its holder
// is hidden or disabled, and the mouse move that the control coming under a
// still pointer gets. Qt does neither as the original platform does: it
// leaves the focus on a hidden control when no other can take it (and moves
// it only within the active window), and it sends an enter event, not a
// move, to a control that appears under the pointer.

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <vector>

#include "platform/controls.h"

bool TakesFocusIn(const QWidget* window, const QWidget* w)
{
    return window && w && w != window && w->window() == window && w->isVisibleTo(window) &&
           w->isEnabledTo(window) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

QWidget* NextFocusControl(QWidget* window, QWidget* from)
{
    if (!window)
        return nullptr;
    QWidget* start = from && from->window() == window ? from : window;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain())
        if (TakesFocusIn(window, w))
            return w;
    return nullptr;
}

namespace controlchange {

Before before(QWidget* control)
{
    Before b;
    QWidget* window = control ? control->window() : nullptr;
    if (!window)
        return b;
    b.window = window;
    QWidget* f = window->focusWidget();
    if (f && f != window)
        b.focus = f;
    return b;
}

void after(const Before& b)
{
    QWidget* window = b.window;
    QWidget* held = b.focus;
    if (!window || !held)
        return;
    QWidget* now = window->focusWidget();
    if (now == held ? TakesFocusIn(window, now) : (now && (now == window || TakesFocusIn(window, now))))
        return; // the focus is where it may be (moved on already, or never lost)
    if (QWidget* next = NextFocusControl(window, held))
        next->setFocus(Qt::OtherFocusReason);
    else
        window->setFocus(Qt::OtherFocusReason);
}

namespace {

// The control under the pointer in a window and the pointer's place on it.
struct Spot {
    QPointer<QWidget> control;
    QPoint at;
};

// A window whose controls changed during the current event, with what lay
// under the pointer before the first change.
struct Watch {
    QPointer<QWidget> window;
    Spot before;
};

std::vector<Watch> g_watches;
bool g_posted = false;
// The last move given for a window that arrived under the pointer, until
// the pointer really moves: the same window shown and then activated gets
// one move.
Spot g_arrivedMove;
QPointer<QWidget> g_switching;

Spot spotUnderPointer(QWidget* window)
{
    const QPoint global = QCursor::pos();
    if (!window->isVisible() || QApplication::topLevelAt(global) != window)
        return {};
    QWidget* w = window->childAt(window->mapFromGlobal(global));
    if (!w)
        w = window;
    return {w, w->mapFromGlobal(global)};
}

// Only a window that takes the mouse now gets the move: shown, enabled, not
// behind a modal box or an open pop-up menu, and no button held (a held
// button sends the moves to the control that took the press). Delivered
// ahead of a press, the move comes before the button went down.
bool takesTheMouse(QWidget* window, bool beforePress)
{
    if (!window || !window->isVisible() || !window->isEnabled())
        return false;
    if (QApplication::activePopupWidget() || QWidget::mouseGrabber())
        return false;
    if (!beforePress && QGuiApplication::mouseButtons() != Qt::NoButton)
        return false;
    QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == window;
}

void deliver(bool beforePress)
{
    g_posted = false;
    const std::vector<Watch> watches = std::move(g_watches);
    g_watches.clear();
    for (const Watch& w : watches) {
        QWidget* window = w.window;
        if (!takesTheMouse(window, beforePress))
            continue;
        const Spot now = spotUnderPointer(window);
        if (!now.control || (now.control == w.before.control && now.at == w.before.at))
            continue;
        if (!w.before.control) {
            if (now.control == g_arrivedMove.control && now.at == g_arrivedMove.at)
                continue;
            g_arrivedMove = now;
        }
        QMouseEvent move(QEvent::MouseMove, QPointF(now.at), QPointF(QCursor::pos()), Qt::NoButton, Qt::NoButton,
                         QGuiApplication::keyboardModifiers());
        QApplication::sendEvent(now.control, &move);
    }
}

// Real mouse input meets a pending move: a real move makes it needless (it
// goes to whatever lies under the pointer now); a press or release comes
// after it, as the original platform orders them.
class PointerInput : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove && e->spontaneous())
            g_arrivedMove = {};
        if (g_watches.empty() || !e->spontaneous())
            return false;
        switch (e->type()) {
        case QEvent::MouseMove:
            g_watches.clear();
            g_arrivedMove = {};
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            deliver(true);
            break;
        case QEvent::MouseButtonRelease:
            deliver(false);
            break;
        default:
            break;
        }
        return false;
    }
};

void watch(QWidget* window, bool fresh)
{
    static PointerInput* filter = [] {
        auto* f = new PointerInput;
        f->setParent(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    (void)filter;
    bool noted = false;
    for (Watch& w : g_watches) {
        if (w.window != window)
            continue;
        noted = true; // noted already before the first change of this event
        if (fresh)
            w.before = {};
    }
    if (!noted)
        g_watches.push_back({window, fresh ? Spot{} : spotUnderPointer(window)});
    if (!g_posted) {
        g_posted = true;
        QMetaObject::invokeMethod(qApp, [] { deliver(false); }, Qt::QueuedConnection);
    }
}

} // namespace

void notePointer(QWidget* window)
{
    if (!window || !window->isVisible() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    watch(window, false);
}

void pointerArrived(QWidget* window)
{
    if (!window || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    watch(window, true);
}

WindowSwitch::WindowSwitch(QWidget* window) : previous_(g_switching)
{
    g_switching = window;
}

WindowSwitch::~WindowSwitch()
{
    g_switching = previous_;
}

bool switchingWindows(const QWidget* window)
{
    return window && g_switching == window;
}

} // namespace controlchange
