#pragma once
// A window of the game. Each window is one object for the whole run: its own
// fields live in the object; its controls are built afresh at every load (at
// their design values) and torn down at unload. Positions and sizes are twips.
// Width and Height are the outer size, as the game's layout counts it: the
// client area plus the title bar and borders, plus the menu bar while shown.

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/timer.h"

class QMenuBar;

// One object per window for the whole run. `object()` gives it; `instance()`
// also loads it, since touching a window's controls loads the window.
template <class W>
struct SingleWindow {
    static W& object()
    {
        static W* w = new W();
        return *w;
    }
    static W& instance()
    {
        W& w = object();
        w.Load();
        return w;
    }
};

class Form : public QWidget {
public:
    enum StartUp { Manual = 0, CenterOwner = 1, CenterScreen = 2 };
    enum Border { Borderless = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
    enum UnloadMode { FromControlMenu = 0, FromCode = 1 };

    // Title bar and borders, and the menu bar, in twips.
    static constexpr int kCaptionTwips = 420;
    static constexpr int kFrameTwips = 90;
    static constexpr int kMenuBarTwips = 300;

    explicit Form(const QString& objectName);
    ~Form() override;

    bool IsLoaded() const { return loaded_; }
    void Load();            // builds the controls and runs the load, once per creation
    void Show();            // loads when needed, then shows modeless
    void Hide();
    bool Unload();          // runs the unload handlers; false when one cancelled
    QWidget* Client() const { return client_; }

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& c) { setWindowTitle(c); }
    QColor BackColor() const { return back_; }
    void SetBackColor(const QColor& c);
    bool Enabled() const { return isEnabled(); }
    // A disabled window takes neither mouse, keys nor a close request. It
    // remembers the control that held its focus: enabled again, it gives that
    // control the focus back (when it can no longer take it, the next one).
    void SetEnabled(bool on);
    // Makes the window the active one, its focus on the control that holds
    // it (see FocusWindow). A window that hands the keyboard back to another
    // (its opener, once it closes) calls this on it.
    void Activate();
    // Asks the platform to activate the window (any window, a box as well).
    static void requestActivation(QWidget* window);
    // The window that takes the activation the platform gave to a disabled
    // window (the window shown from it), or none.
    static Form* ActivationTakerFor(class QWindow* activated);
    bool Visible() const { return isVisible(); }
    void SetIcon(const QIcon& icon) { setWindowIcon(icon); }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Move(int left, int top);
    // Places the inner area (below the title bar, within the borders) at a
    // point of the screen, whatever frame the window manager draws.
    void MoveInner(int left, int top);
    void SetWidth(int w);
    void SetHeight(int h);
    int ScaleWidth() const;   // client width in twips
    int ScaleHeight() const;  // client height in twips
    // Sizes the client area (twips) and derives the outer size from it.
    void SetClientSize(int width, int height);

    void SetStartUpPosition(StartUp s) { startUp_ = s; }
    void SetOwnerForm(Form* owner) { owner_ = owner; }
    void SetBorderStyle(Border b);
    void SetMinButton(bool on) { minButton_ = on; SetBorderStyle(border_); }
    void SetShowInTaskbar(bool on) { taskbar_ = on; SetBorderStyle(border_); }

    // Menus: top-level menus live on the menu bar; a top-level menu that is
    // never shown on the bar serves as a pop-up menu.
    MenuItem* AddMenu(const QString& name, const QString& caption);
    MenuItem* AddItem(MenuItem* parent, const QString& name, const QString& caption,
                      const QKeySequence& shortcut = QKeySequence());
    void AddSeparator(MenuItem* parent);
    void PopupMenu(MenuItem* menu);
    bool MenuBarShown() const;
    void UpdateMenuBar();

    // Gives the focus to the window: to the control that last held it (the one
    // that held it when the window was disabled, once enabled again), else to
    // the next control that can take it, else to the window itself.
    void FocusWindow();

    // Every loaded window, in loading order.
    static QList<Form*> LoadedForms();
    // Ends the program: every window closes without its unload.
    static void EndProgram();
    static bool ProgramEnded();
    static void ResetProgramEnded();
    // Whether the program quits when its last window unloads (the game does; tests do not).
    static void SetQuitOnLastUnload(bool on);

protected:
    virtual void Design() = 0;                          // builds the controls at design values
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& /*cancel*/, int /*mode*/) {}
    virtual void Form_Unload(int& /*cancel*/) {}
    virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyPress(int& /*keyAscii*/) {}
    virtual void Form_MouseMove(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
    virtual void Form_MouseDown(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
    virtual void Form_Click() {}

    bool event(QEvent* e) override;
    void closeEvent(class QCloseEvent* e) override;
    void keyPressEvent(class QKeyEvent* e) override;

private:
    friend class FormClient;
    void layoutChildren();
    void place();
    void settlePlace();
    void teardown();
    bool unloadWith(int mode);
    void beforeShow();

    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QList<MenuItem*> menus_;
    QColor back_{240, 240, 240};
    bool loaded_ = false;
    bool placed_ = false;
    bool settle_ = false;      // placed since it was last shown
    bool innerPlace_ = false;  // the place is the inner area's
    int innerLeft_ = 0, innerTop_ = 0;
    bool designing_ = false;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    StartUp startUp_ = CenterScreen;
    Border border_ = FixedSingle;
    bool minButton_ = false;
    bool taskbar_ = true;
    Form* owner_ = nullptr;
    QPointer<Form> opener_; // the window that showed a window without a task-bar button
    QPointer<QWidget> focusWhenDisabled_;
};
