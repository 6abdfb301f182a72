/*
 * Reads and writes window properties straight on the X server, over the connection Qt already
 * holds. Every public call starts from the connection and the native window id, and gives up with
 * an empty result when either is missing. Reads go through one helper whose reply frees itself,
 * and the caller checks the reply's format before touching the value. The caption pair shares a
 * dynamic property on the widget: the first call sets it, and the second acts only while it is
 * set.
 */
#include "platform/x11props.h"

#include <QGuiApplication>
#include <QPointer>
#include <QVariant>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <vector>

namespace x11props {

namespace {

xcb_connection_t* connection()
{
    auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // The 0 lets the server create a name it does not know yet. Each call waits for the server's
    // answer.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr), &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

using Reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// The limit counts 32-bit units, so at most 16384 bytes come back. A property that is not set
// still gives a reply, with format 0, hence the callers' format checks.
Reply property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
{
    return Reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 4096), nullptr), &std::free);
}

void setName(xcb_connection_t* c, xcb_window_t w, const QString& text)
{
    // The length sent is in bytes, not characters: "ñ" counts as 2.
    const QByteArray utf8 = text.toUtf8();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 8,
                        uint32_t(utf8.size()), utf8.constData());
    xcb_flush(c);
}

} // namespace

unsigned long windowId(const QWidget* window)
{
    // A widget has no window handle until its native window is created, so before that the id is
    // 0.
    return window && window->windowHandle() && connection() ? window->windowHandle()->winId() : 0;
}

void setSkipTaskbar(QWidget* window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = windowId(window);
    if (!c || !w)
        return;
    // Added to what the window has already: Qt keeps both when it maps it.
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    std::vector<xcb_atom_t> atoms;
    if (Reply r = property(c, w, state, XCB_ATOM_ATOM); r && r->format == 32) {
        const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
        // The length is in bytes and an atom takes 4: a value of 8 bytes gives 2 atoms.
        atoms.assign(v, v + xcb_get_property_value_length(r.get()) / 4);
    }
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = atom(c, name);
        // Skipping atoms already there keeps a repeated call from growing the list.
        if (std::find(atoms.begin(), atoms.end(), a) == atoms.end())
            atoms.push_back(a);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, state, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()),
                        atoms.data());
    xcb_flush(c);
}

void setCaptionAside(QWidget* window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = windowId(window);
    if (!c || !w)
        return;
    // A filler that draws nothing but makes the caption differ: the window
    // manager then numbers neither window.
    setName(c, w, window->windowTitle() + QChar(0x3164));
    // Qt's own title stays untouched, which is what lets renewCaption restore it.
    window->setProperty("captionAside", true);
}

void renewCaption(QWidget* window)
{
    if (!connection() || !windowId(window) || !window->property("captionAside").toBool())
        return;
    // Cleared before the wait, so a second call within the 300 ms starts no second timer.
    window->setProperty("captionAside", false);
    // Told once the window manager has seen the other window go: were it
    // told before, it would count that one still there.
    QPointer<QWidget> guarded(window);
    QTimer::singleShot(300, window, [guarded] {
        xcb_connection_t* c = connection();
        const xcb_window_t w = windowId(guarded);
        // A null widget yields id 0, so isVisible() is reached only on a live one.
        if (c && w && guarded->isVisible())
            setName(c, w, guarded->windowTitle());
    });
}

QStringList netWmState(const QWidget* window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = windowId(window);
    QStringList names;
    if (!c || !w)
        return names;
    Reply r = property(c, w, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    if (!r || r->format != 32)
        return names;
    const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    for (int i = 0; i < xcb_get_property_value_length(r.get()) / 4; ++i) {
        std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> n(
            xcb_get_atom_name_reply(c, xcb_get_atom_name(c, v[i]), nullptr), &std::free);
        if (n)
            names << QString::fromLatin1(xcb_get_atom_name_name(n.get()), xcb_get_atom_name_name_length(n.get()));
    }
    return names;
}

namespace {
QString utf8Property(const QWidget* window, const char* name)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = windowId(window);
    if (!c || !w)
        return QString();
    Reply r = property(c, w, atom(c, name), atom(c, "UTF8_STRING"));
    if (!r || r->format != 8)
        return QString();
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r.get())),
                             xcb_get_property_value_length(r.get()));
}
} // namespace

QString visibleName(const QWidget* window)
{
    return utf8Property(window, "_NET_WM_VISIBLE_NAME");
}

QString netWmName(const QWidget* window)
{
    return utf8Property(window, "_NET_WM_NAME");
}

unsigned long transientFor(const QWidget* window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = windowId(window);
    if (!c || !w)
        return 0;
    Reply r = property(c, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    // A property of another type comes back with its own format but no value, so the length is
    // checked before the read.
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
        return 0;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
}

} // namespace x11props
