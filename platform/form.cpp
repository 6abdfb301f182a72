#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "platform/composedkeys.h"
#include "platform/keys.h"
#include "platform/placement.h"
#include "platform/twips.h"
#include "platform/x11props.h"

namespace {
QList<Form*> g_loaded;
bool g_ended = false;
bool g_quitOnLast = false;
// The client areas of unloaded windows, until they are deleted (a window
// loaded again meanwhile has a new one).
QSet<const QObject*> g_closedClients;

using keys::mouseButtons;
using keys::shiftOf;

bool reachesHandlers(QEvent::Type t)
{
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::Paint:
    case QEvent::Timer:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// Whether the widget belongs to a window that is not loaded, or to the
// controls of an earlier load.
bool inClosedWindow(const QWidget* w)
{
    const QWidget* top = w->window();
    if (!g_closedClients.isEmpty())
        for (const QWidget* p = w; p && p != top; p = p->parentWidget())
            if (g_closedClients.contains(p))
                return true;
    const Form* f = dynamic_cast<const Form*>(top);
    return f && !f->IsLoaded();
}

// After its unload no handler of a window runs again: the events already
// queued for it or its controls (keys, mouse, focus, drawing, timers) are
// dropped. Keys go, as on the original platform, to whatever holds the
// keyboard now.
class ClosedWindowGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!reachesHandlers(e->type()) || !o->isWidgetType())
            return false;
        QWidget* w = static_cast<QWidget*>(o);
        if (!inClosedWindow(w))
            return false;
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            QWidget* to = QApplication::focusWidget();
            if (!to || inClosedWindow(to))
                to = QApplication::activeWindow();
            if (to && to->window() != w->window() && !inClosedWindow(to)) {
                const std::unique_ptr<QEvent> copy(e->clone());
                QApplication::sendEvent(to, copy.get());
            }
        }
        return true;
    }
};
} // namespace

// The client area: the window's own surface, beneath every control.
class FormClient : public QWidget {
public:
    explicit FormClient(Form* f) : QWidget(f), form_(f)
    {
        setAutoFillBackground(true);
        setMouseTracking(true);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        down_ = true;
        form_->Form_MouseDown(mouseButtons(e->button()), shiftOf(e->modifiers()), twips::fromPx(e->position().x()),
                              twips::fromPx(e->position().y()));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        form_->Form_MouseMove(mouseButtons(e->buttons()), shiftOf(e->modifiers()), twips::fromPx(e->position().x()),
                              twips::fromPx(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (down_ && rect().contains(e->position().toPoint()))
            form_->Form_Click();
        down_ = false;
    }

private:
    Form* form_;
    bool down_ = false;
};

// The menu bar of a window. The Alt key alone belongs to the window's key
// handlers (the game window shows and hides its menu bar with it): the bar
// never takes the keyboard for menu navigation, which would leave the
// focused control without its keys.
class GameMenuBar : public QMenuBar {
public:
    explicit GameMenuBar(QWidget* parent) : QMenuBar(parent) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Alt || k == Qt::Key_AltGr || k == Qt::Key_Meta)
                return false;
            break;
        }
        default:
            break;
        }
        return QMenuBar::eventFilter(o, e);
    }
};

Form::Form(const QString& objectName) : QWidget(nullptr)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_QuitOnClose, false);
    composedkeys::install();
    SetBorderStyle(FixedSingle);
    static ClosedWindowGuard* guard = [] {
        auto* g = new ClosedWindowGuard(qApp);
        qApp->installEventFilter(g);
        return g;
    }();
    (void)guard;
    static const bool passOn = [] {
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* w) {
            if (Form* to = ActivationTakerFor(w))
                QTimer::singleShot(0, to, [to] {
                    if (to->IsLoaded() && to->isVisible() && to->isEnabled())
                        requestActivation(to);
                });
        });
        return true;
    }();
    (void)passOn;
}

Form* Form::ActivationTakerFor(QWindow* activated)
{
    // A window manager may activate a disabled window: the one behind a
    // window it opened, when a box over that window closes, or at a click on
    // it. A disabled window takes no activation; it goes on to the window
    // shown from it or owned by it, as the original platform hands it to the
    // owned window.
    Form* f = nullptr;
    for (Form* g : g_loaded)
        if (g->windowHandle() == activated)
            f = g;
    if (!activated || !f || f->isEnabled() || !f->isVisible())
        return nullptr;
    for (auto it = g_loaded.crbegin(); it != g_loaded.crend(); ++it) {
        Form* g = *it;
        if (g != f && g->isVisible() && g->isEnabled() && (g->opener_ == f || g->owner_ == f))
            return g;
    }
    return nullptr;
}

Form::~Form()
{
    g_loaded.removeAll(this);
}

void Form::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    g_loaded.append(this);
    setEnabled(true);
    client_ = new FormClient(this);
    client_->show();
    menuBar_ = new GameMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    designing_ = true;
    Design();
    designing_ = false;
    SetBackColor(back_);
    UpdateMenuBar();
    Form_Load();
}

void Form::Show()
{
    Load();
    if (!loaded_)
        return; // the load unloaded the window again
    if (!placed_)
        place();
    if (settle_ && !isVisible())
        settlePlace();
    opener_ = nullptr;
    if (!taskbar_) {
        // A window without a task-bar button belongs to the window that opened it.
        Form* by = dynamic_cast<Form*>(QApplication::activeWindow());
        if (!by || by == this || !by->IsLoaded() || !by->isVisible())
            by = owner_ && owner_->IsLoaded() && owner_->isVisible() ? owner_ : nullptr;
        opener_ = by;
    }
    show();
    raise();
    requestActivation(this);
}

void Form::Hide()
{
    hide();
}

bool Form::Unload()
{
    return unloadWith(FromCode);
}

bool Form::unloadWith(int mode)
{
    if (!loaded_)
        return true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel)
        return false;
    Form_Unload(cancel);
    if (cancel)
        return false;
    teardown();
    if (g_quitOnLast) {
        QTimer::singleShot(0, qApp, [] {
            if (g_loaded.isEmpty())
                QCoreApplication::quit();
        });
    }
    return true;
}

void Form::teardown()
{
    // From here on no handler of the window runs (see ClosedWindowGuard).
    loaded_ = false;
    // Timers stop with their window; the controls go (later, since the
    // unload may run inside one of their own handlers).
    for (Timer* t : findChildren<Timer*>())
        t->SetEnabled(false);
    hide();
    const QObject* closed = client_;
    g_closedClients.insert(closed);
    QObject::connect(client_, &QObject::destroyed, [closed] { g_closedClients.remove(closed); });
    client_->deleteLater();
    client_ = nullptr;
    for (MenuItem* m : menus_) {
        // The shortcuts go at once: a new load's own must not meet them.
        removeAction(m->Action());
        m->Action()->setEnabled(false);
        m->deleteLater();
    }
    menus_.clear();
    menuBar_->deleteLater();
    menuBar_ = nullptr;
    placed_ = false;
    g_loaded.removeAll(this);
}

void Form::keyPressEvent(QKeyEvent* e)
{
    // The window's own handlers get a key only while no control has the focus.
    QWidget* f = QApplication::focusWidget();
    if (f && f != this && f != client_ && f->window() == this) {
        e->ignore();
        return;
    }
    int code = keys::virtualKey(e);
    if (code)
        Form_KeyDown(code, keys::shiftState(e));
    int ascii = keys::keyAscii(e);
    if (ascii)
        Form_KeyPress(ascii);
    e->accept();
}

void Form::closeEvent(QCloseEvent* e)
{
    // The close box and Alt+F4 (the window manager's close request): a
    // disabled window takes neither, as it takes no other input.
    e->ignore();
    if (g_ended || !isEnabled())
        return;
    unloadWith(FromControlMenu);
}

void Form::SetEnabled(bool on)
{
    if (on == isEnabled())
        return;
    if (!on) {
        // Qt drops the focus of a window being disabled: keep its holder.
        QWidget* f = focusWidget();
        focusWhenDisabled_ = f && f != this && f->window() == this ? f : nullptr;
        // The focus leaves as on a switch of windows: no lost focus.
        const controlchange::WindowSwitch quiet(this);
        setEnabled(false);
        return;
    }
    setEnabled(true);
    QWidget* held = focusWhenDisabled_;
    focusWhenDisabled_ = nullptr;
    if (!held || (focusWidget() && focusWidget() != this))
        return;
    // Back to the control that held the focus, as on a switch of windows (no
    // got focus); the window's activation (by the program or by the
    // platform) then hands it the keys.
    if (TakesFocusIn(this, held)) {
        const controlchange::WindowSwitch quiet(this);
        held->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* to = NextFocusControl(this, held)) {
        to->setFocus(Qt::OtherFocusReason);
    }
}

void Form::requestActivation(QWidget* window)
{
    // Qt counts a window as active already while the focus is on a window
    // it is transient for (or on one transient for it), and then asks the
    // platform for nothing: the window itself is asked for.
    if (QWindow* h = window->windowHandle())
        h->requestActivate();
    else
        window->activateWindow();
}

void Form::Activate()
{
    if (!loaded_ || !isVisible())
        return;
    requestActivation(this);
    FocusWindow();
}

bool Form::event(QEvent* e)
{
    const bool done = QWidget::event(e);
    switch (e->type()) {
    case QEvent::Show:
        // Sent before the window reaches the screen: what the desktop must
        // know of it goes now.
        if (!taskbar_) {
            if (QWindow* h = windowHandle())
                h->setTransientParent(opener_ && opener_->windowHandle() ? opener_->windowHandle() : nullptr);
            x11props::setSkipTaskbar(this);
        }
        for (Form* f : g_loaded)
            if (f != this && f->isVisible() && f->windowTitle() == windowTitle())
                x11props::setCaptionAside(this);
        controlchange::pointerArrived(this);
        break;
    case QEvent::WindowActivate:
    case QEvent::Enter:
        // A window shown, activated or entered under the pointer gives the
        // control there a mouse move, as the original platform does.
        controlchange::pointerArrived(this);
        break;
    case QEvent::Hide:
        // The other window of the same caption has its own again.
        for (Form* f : g_loaded)
            if (f != this && f->isVisible() && f->windowTitle() == windowTitle())
                x11props::renewCaption(f);
        break;
    default:
        break;
    }
    return done;
}

void Form::SetBackColor(const QColor& c)
{
    back_ = c;
    if (client_) {
        QPalette pal = client_->palette();
        pal.setColor(QPalette::Window, c);
        client_->setPalette(pal);
    }
}

void Form::SetBorderStyle(Border b)
{
    border_ = b;
    Qt::WindowFlags f = Qt::Window;
    if (b == Borderless) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
        if (minButton_) f |= Qt::WindowMinimizeButtonHint;
        if (b != Sizable) f |= Qt::MSWindowsFixedSizeDialogHint;
    }
    if (!taskbar_) f |= Qt::Tool;
    const bool wasVisible = isVisible();
    setWindowFlags(f);
    if (wasVisible) show();
}

int Form::ScaleWidth() const
{
    return width_ - (border_ == Borderless ? 0 : kFrameTwips);
}

int Form::ScaleHeight() const
{
    return height_ - (border_ == Borderless ? 0 : kCaptionTwips) - (MenuBarShown() ? kMenuBarTwips : 0);
}

void Form::SetClientSize(int width, int height)
{
    width_ = width + (border_ == Borderless ? 0 : kFrameTwips);
    height_ = height + (border_ == Borderless ? 0 : kCaptionTwips) + (MenuBarShown() ? kMenuBarTwips : 0);
    layoutChildren();
}

void Form::SetWidth(int w)
{
    width_ = w;
    layoutChildren();
}

void Form::SetHeight(int h)
{
    height_ = h;
    layoutChildren();
}

void Form::Move(int left, int top)
{
    left_ = left;
    top_ = top;
    innerPlace_ = false;
    move(twips::toPx(left), twips::toPx(top));
    placed_ = true;
    settle_ = true;
}

void Form::MoveInner(int left, int top)
{
    innerLeft_ = left;
    innerTop_ = top;
    innerPlace_ = true;
    // The outer place as the layout counts the frame; the platform's own
    // frame decides the real one.
    left_ = left - kFrameTwips / 2;
    top_ = top - (kCaptionTwips - kFrameTwips / 2);
    placed_ = true;
    settle_ = true;
}

void Form::settlePlace()
{
    settle_ = false;
    // The frame around the inner area: the platform's once the window has
    // been on the screen, else the one the layout counts with.
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && border_ != Borderless) {
        const int side = twips::toPx(kFrameTwips / 2);
        frame = QMargins(side, twips::toPx(kCaptionTwips) - side, side, side);
    }
    const QSize inner = size();
    const QPoint at = innerPlace_ ? QPoint(twips::toPx(innerLeft_), twips::toPx(innerTop_))
                                  : QPoint(twips::toPx(left_), twips::toPx(top_));
    const QRect outer = innerPlace_ ? QRect(at, inner).marginsAdded(frame)
                                    : QRect(at, inner.grownBy(frame));
    const QRect fitted = placement::keepWithin(outer, placement::availableAreaFor(outer));
    if (innerPlace_) {
        // The inner area itself: a geometry set before the window is shown
        // is the inner area's under every window manager.
        setGeometry(QRect(fitted.topLeft() + QPoint(frame.left(), frame.top()), inner));
    } else if (fitted.topLeft() != outer.topLeft()) {
        move(fitted.topLeft());
    }
    if (fitted.topLeft() != outer.topLeft()) {
        left_ = twips::fromPx(fitted.x());
        top_ = twips::fromPx(fitted.y());
    }
}

void Form::layoutChildren()
{
    controlchange::notePointer(this);
    const int menuPx = MenuBarShown() ? twips::toPx(kMenuBarTwips) : 0;
    const int w = std::max(1, twips::toPx(ScaleWidth()));
    const int h = std::max(1, twips::toPx(std::max(0, ScaleHeight())));
    if (menuBar_) {
        menuBar_->setVisible(menuPx > 0);
        menuBar_->setGeometry(0, 0, w, menuPx);
    }
    if (client_)
        client_->setGeometry(0, menuPx, w, h);
    if (border_ == Sizable)
        resize(w, h + menuPx);
    else
        setFixedSize(w, std::max(1, h + menuPx));
}

void Form::place()
{
    placed_ = true;
    QRect area;
    if (startUp_ == CenterOwner && owner_ && owner_->isVisible()) {
        area = owner_->frameGeometry();
    } else if (startUp_ != Manual) {
        if (auto* s = QGuiApplication::primaryScreen())
            area = s->availableGeometry();
    }
    if (area.isValid()) {
        const int wpx = twips::toPx(width_);
        const int hpx = twips::toPx(height_);
        const int x = area.x() + (area.width() - wpx) / 2;
        const int y = area.y() + (area.height() - hpx) / 2;
        left_ = twips::fromPx(x);
        top_ = twips::fromPx(y);
        move(x, y);
    } else {
        move(twips::toPx(left_), twips::toPx(top_));
    }
    settle_ = true;
}

MenuItem* Form::AddMenu(const QString& name, const QString& caption)
{
    auto* m = new MenuItem(this, name, caption, nullptr);
    menus_.append(m);
    menuBar_->addAction(m->Action());
    m->Menu();
    return m;
}

MenuItem* Form::AddItem(MenuItem* parent, const QString& name, const QString& caption,
                        const QKeySequence& shortcut)
{
    auto* m = new MenuItem(this, name, caption, parent);
    menus_.append(m);
    parent->Menu()->addAction(m->Action());
    if (!shortcut.isEmpty())
        m->SetShortcut(shortcut);
    // Shortcuts belong to the window, whether or not its menu bar is shown.
    addAction(m->Action());
    return m;
}

void Form::AddSeparator(MenuItem* parent)
{
    parent->Menu()->addSeparator();
}

void Form::PopupMenu(MenuItem* menu)
{
    if (menu && menu->Menu())
        menu->Menu()->exec(QCursor::pos());
}

bool Form::MenuBarShown() const
{
    for (MenuItem* m : menus_)
        if (m->IsTopLevel() && m->Visible())
            return true;
    return false;
}

void Form::UpdateMenuBar()
{
    if (designing_)
        return;
    layoutChildren();
}

void Form::FocusWindow()
{
    // As on the original platform, a window given the focus hands it to the
    // control that last held it, else to the next control that can take it
    // (from the window: its first); only a window with no such control keeps
    // the focus itself.
    QWidget* last = focusWidget();
    QWidget* target = TakesFocusIn(this, last) ? last : NextFocusControl(this, last);
    if (target == last && last && last->hasFocus())
        return;
    if (target)
        target->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

QList<Form*> Form::LoadedForms()
{
    return g_loaded;
}

void Form::EndProgram()
{
    g_ended = true;
    const auto forms = g_loaded;
    for (Form* f : forms)
        f->hide();
    if (g_quitOnLast)
        QCoreApplication::exit(0);
}

bool Form::ProgramEnded()
{
    return g_ended;
}

void Form::ResetProgramEnded()
{
    g_ended = false;
}

void Form::SetQuitOnLastUnload(bool on)
{
    g_quitOnLast = on;
    // The forms alone decide when the program ends. Left to Qt, the close of
    // a box without an owner (a message box shown while no window is active)
    // would count as the last window closing and ask every form to close.
    QGuiApplication::setQuitOnLastWindowClosed(!on);
}
