#pragma once
// The controls of the game's windows. Positions and sizes are twips; events
// are plain callbacks that a window sets. Setting a value from code raises the
// same event a user would (a check box's click, a text box's change, ...).

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <stdexcept>

#include "platform/picture.h"
#include "platform/twips.h"

// Mouse buttons as the handlers see them.
enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

enum Alignment { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

// Colour from red, green, blue.
inline QColor RGB(int r, int g, int b) { return QColor(r, g, b); }

// A font by family, point size and weight. Families the system lacks are
// mapped to look-alikes (see installFontSubstitutes).
QFont GameFont(const QString& family, double points, bool bold = false);
void installFontSubstitutes();

// Raised by SetFocus when the control cannot take the focus: only a shown,
// enabled control of a shown, enabled window can.
struct FocusError : std::runtime_error {
    FocusError() : std::runtime_error("the control cannot take the focus") {}
};
bool CanTakeFocus(const QWidget* w);

// What follows a change to a control, as on the original platform.
// - The focus: a control that holds its window's focus and is hidden or
//   disabled, itself or through its panel, passes the focus on to the next
//   control in tab order that can take it, or else to the window itself.
// - The pointer: when the control under a still pointer changes (one is
//   shown, hidden or moved there), the control now under it gets one mouse
//   move at the pointer's position, before any further mouse input.
namespace controlchange {
struct Before {
    QPointer<QWidget> window;
    QPointer<QWidget> focus; // the control that held the window's focus
};
// Call before a change of the control's visibility or enabled state, then
// `after` once it is done.
Before before(QWidget* control);
void after(const Before& b);
// Call before anything that may change what lies under the pointer in the
// window (a control shown, hidden or moved; the client area moved).
void notePointer(QWidget* window);
// The window was shown, activated or entered: the control under the pointer
// gets a mouse move, unless a real one comes first.
void pointerArrived(QWidget* window);

// While one lives, the focus moves in and out of the window's controls as
// on a switch of windows (the window disabled, or enabled again): their
// lost- and got-focus handlers do not run.
class WindowSwitch {
public:
    explicit WindowSwitch(QWidget* window);
    ~WindowSwitch();
    WindowSwitch(const WindowSwitch&) = delete;
    WindowSwitch& operator=(const WindowSwitch&) = delete;

private:
    QPointer<QWidget> previous_;
};
// Whether the focus of the window moves as on a switch of windows now.
bool switchingWindows(const QWidget* window);
} // namespace controlchange

// Whether a control of the window takes the focus (by Tab or from code)
// once its window is shown and enabled.
bool TakesFocusIn(const QWidget* window, const QWidget* w);
// The first control after `from` in the window's tab order that takes the
// focus (from the window: its first such control); null when none does.
QWidget* NextFocusControl(QWidget* window, QWidget* from);

// Twips geometry, own visibility and tool tip for any widget.
template <class Base>
class Ctl : public Base {
public:
    explicit Ctl(QWidget* parent) : Base(parent)
    {
        Base::setVisible(true);
    }

    void Move(int left, int top, int width, int height)
    {
        l_ = left; t_ = top; w_ = width; h_ = height;
        applyGeometry();
    }
    void Move(int left, int top) { Move(left, top, w_, h_); }
    int Left() const { return l_; }
    int Top() const { return t_; }
    int Width() const { return w_; }
    int Height() const { return h_; }
    void SetLeft(int v) { Move(v, t_, w_, h_); }
    void SetTop(int v) { Move(l_, v, w_, h_); }
    void SetWidth(int v) { Move(l_, t_, v, h_); }
    void SetHeight(int v) { Move(l_, t_, w_, v); }

    bool Visible() const { return visible_; }
    void SetVisible(bool on)
    {
        visible_ = on;
        if (Base::isHidden() != on)
            return;
        controlchange::notePointer(Base::window());
        const controlchange::Before b = controlchange::before(this);
        Base::setVisible(on);
        controlchange::after(b);
    }
    bool Enabled() const { return Base::isEnabled(); }
    void SetEnabled(bool on)
    {
        const controlchange::Before b = controlchange::before(this);
        Base::setEnabled(on);
        controlchange::after(b);
    }
    QString ToolTipText() const { return Base::toolTip(); }
    void SetToolTipText(const QString& t) { Base::setToolTip(t); }
    // Gives the focus to the control; throws FocusError when it cannot take it.
    void SetFocus()
    {
        if (!CanTakeFocus(this))
            throw FocusError();
        Base::setFocus(Qt::OtherFocusReason);
    }

protected:
    virtual void applyGeometry()
    {
        controlchange::notePointer(Base::window());
        Base::setGeometry(twips::toPx(l_), twips::toPx(t_), twips::toPx(w_), twips::toPx(h_));
    }

    int l_ = 0, t_ = 0, w_ = 0, h_ = 0;
    bool visible_ = true;
};

// Mouse events shared by labels and images: press, move, release, click and
// double click (the click of the first press comes before the double click).
class MouseEvents {
public:
    std::function<void(int button, int shift, int x, int y)> onMouseDown, onMouseMove, onMouseUp;
    std::function<void()> onClick, onDblClick;

protected:
    void pressed(QWidget* w, class QMouseEvent* e);
    void moved(QWidget* w, QMouseEvent* e);
    void released(QWidget* w, QMouseEvent* e);
    void doubleClicked(QWidget* w, QMouseEvent* e);

private:
    bool down_ = false;
};

// A text label, opaque or transparent, with or without a single-line border.
class Label : public Ctl<QWidget>, public MouseEvents {
public:
    explicit Label(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& c);
    QColor BackColor() const { return back_; }
    void SetBackColor(const QColor& c);
    QColor ForeColor() const { return fore_; }
    void SetForeColor(const QColor& c);
    bool Opaque() const { return opaque_; }
    void SetOpaque(bool on);          // BackStyle: opaque or transparent
    int BorderStyle() const { return border_; }
    void SetBorderStyle(int single);  // 0 none, 1 fixed single
    int Alignment() const { return align_; }
    void SetAlignment(int a);
    void SetFont(const QFont& f) { setFont(f); update(); }
    bool WordWrap() const { return wrap_; }
    void SetWordWrap(bool on) { wrap_ = on; update(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { pressed(this, e); }
    void mouseMoveEvent(QMouseEvent* e) override { moved(this, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { released(this, e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { doubleClicked(this, e); }

private:
    QString caption_;
    QColor back_{255, 255, 255};
    QColor fore_{0, 0, 0};
    bool opaque_ = true;
    int border_ = 0;
    int align_ = vbLeftJustify;
    bool wrap_ = true;
};

// A picture, stretched to the control or at its own size. A large picture
// file is read only as far as it is shown: at the size the control draws it
// when stretched, else the part of it that the window shows.
class Image : public Ctl<QWidget>, public MouseEvents {
public:
    explicit Image(QWidget* parent);

    const StdPicture& Picture() const { return pic_; }
    void SetPicture(const StdPicture& p);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    int BorderStyle() const { return border_; }
    void SetBorderStyle(int single);  // 0 none, 1 fixed single

protected:
    void applyGeometry() override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { pressed(this, e); }
    void mouseMoveEvent(QMouseEvent* e) override { moved(this, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { released(this, e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { doubleClicked(this, e); }

private:
    // The part of the control inside its window, in its own pixels.
    QRect shownPart() const;

    StdPicture pic_;
    bool stretch_ = false;
    int border_ = 0;
    // What was read of a picture read on demand, and for which drawing.
    QPixmap shown_;
    QRect shownFor_;
    bool shownStretched_ = false;
};

// A drawn shape; takes no mouse events (they reach the control beneath).
class Shape : public Ctl<QWidget> {
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    explicit Shape(QWidget* parent);

    void SetShape(int kind) { kind_ = kind; update(); }
    int ShapeKind() const { return kind_; }
    QColor BorderColor() const { return borderColor_; }
    void SetBorderColor(const QColor& c) { borderColor_ = c; update(); }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int px) { borderWidth_ = px; update(); }
    void SetBorderVisible(bool on) { borderVisible_ = on; update(); }
    // Fill: a solid colour or none.
    void SetFillColor(const QColor& c) { fill_ = c; filled_ = true; update(); }
    QColor FillColor() const { return fill_; }
    void SetFilled(bool on) { filled_ = on; update(); }
    bool Filled() const { return filled_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int kind_ = Rectangle;
    QColor borderColor_{0, 0, 0};
    int borderWidth_ = 1;
    bool borderVisible_ = true;
    QColor fill_{255, 255, 255};
    bool filled_ = false;
};

// A straight line from (X1,Y1) to (X2,Y2); takes no mouse events.
class Line : public Ctl<QWidget> {
public:
    explicit Line(QWidget* parent);

    void SetPoints(int x1, int y1, int x2, int y2);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void SetX1(int v) { SetPoints(v, y1_, x2_, y2_); }
    void SetY1(int v) { SetPoints(x1_, v, x2_, y2_); }
    void SetX2(int v) { SetPoints(x1_, y1_, v, y2_); }
    void SetY2(int v) { SetPoints(x1_, y1_, x2_, v); }
    QColor BorderColor() const { return color_; }
    void SetBorderColor(const QColor& c) { color_ = c; update(); }
    int BorderWidth() const { return width_; }
    void SetBorderWidth(int px) { width_ = px; applyGeometry(); update(); }

protected:
    void applyGeometry() override;
    void paintEvent(QPaintEvent*) override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    QColor color_{0, 0, 0};
    int width_ = 1;
};

// A one-line text box. Key handlers get virtual-key codes and Windows-1252
// character codes; a key-press handler may replace the character or set it
// to 0 to drop it. The maximum length also cuts text set from code.
class TextBox : public Ctl<QLineEdit> {
public:
    explicit TextBox(QWidget* parent);

    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
    int MaxLength() const { return maxLen_; }
    void SetMaxLength(int n);
    void SetPasswordChar(QChar c);
    QColor BackColor() const { return back_; }
    void SetBackColor(const QColor& c);
    QColor ForeColor() const { return fore_; }
    void SetForeColor(const QColor& c);
    void SetAlignment(int a);
    void SetBorderStyle(int single);
    void SetFont(const QFont& f) { setFont(f); }
    int SelStart() const { return cursorPosition(); }
    void SetSelStart(int p) { setCursorPosition(p); }
    void SetSelLength(int n) { setSelection(cursorPosition(), n); }

    std::function<void()> onChange;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int button, int shift, int x, int y)> onMouseMove;
    // Focus moving to or from the box within its window (switching windows
    // or opening a menu raises neither); a double click, after the toolkit's
    // own word selection.
    std::function<void()> onGotFocus, onLostFocus, onDblClick;
    // Press, release, and click (press and release on the box).
    std::function<void(int button, int shift, int x, int y)> onMouseDown, onMouseUp;
    std::function<void()> onClick;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool down_ = false;
    int maxLen_ = 0;
    QColor back_{255, 255, 255};
    QColor fore_{0, 0, 0};
    bool border_ = true;
    void applyStyle();
    // Places the text's line where a label's first line would be.
    void placeText();
};

// A push button; Space and, as on the original platform, Enter press it
// while it has the focus. Once it has a back colour its face is drawn flat in exactly
// that colour, with a raised edge (sunken while pressed).
class CommandButton : public Ctl<QPushButton> {
public:
    explicit CommandButton(QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    void SetFont(const QFont& f) { setFont(f); }
    QColor BackColor() const { return back_; }   // invalid until set
    void SetBackColor(const QColor& c);
    void SetForeColor(const QColor& c);
    // A picture on the face, at its own size. A window may draw it afresh at
    // every load: the same picture costs the same memory at every load.
    void SetPicture(const QPixmap& p);

    std::function<void()> onClick;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int button, int shift, int x, int y)> onMouseMove;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QColor back_, fore_;
    void applyStyle();
};

// A check box; Value 0 unchecked, 1 checked. Setting the value raises the
// click when it changes, also on a disabled box. A graphical one is drawn as
// a push button that stays pressed while checked.
class CheckBox : public Ctl<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent);

    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int v) { setChecked(v != 0); }
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    void SetFont(const QFont& f) { setFont(f); }
    void SetBackColor(const QColor& c);
    void SetForeColor(const QColor& c);
    void SetGraphical(bool on) { graphical_ = on; update(); }
    bool Graphical() const { return graphical_; }
    std::function<void()> onClick;
    std::function<void(int button, int shift, int x, int y)> onMouseMove;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    bool graphical_ = false;
};

// An option button; setting it true raises its click when it changes.
// A graphical one is drawn as a push button that stays pressed while selected.
// The option buttons of one panel form a group: Tab enters it at its
// selected button (at the first one while none is) and leaves it at once;
// the arrow keys move within it.
class OptionButton : public Ctl<QRadioButton> {
public:
    explicit OptionButton(QWidget* parent);

    void SetGraphical(bool on) { graphical_ = on; update(); }
    bool Graphical() const { return graphical_; }
    void SetBackColor(const QColor& c);

    bool Value() const { return isChecked(); }
    void SetValue(bool v) { setChecked(v); }
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
    void SetFont(const QFont& f) { setFont(f); }
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void makeGroupTabStop();
    bool graphical_ = false;
};

// The rows of a list box, a file list or a folder list, and what selects
// them, as on Windows: the left button, and on the focused list the arrow
// keys, Home, End and the Page keys, move the selection and raise the click;
// so does selecting a row from code. Taking the focus (Qt would make the
// first row current), the scroll bar, the wheel and the right and middle
// buttons select nothing and raise nothing.
class ListRows : public Ctl<QListWidget> {
public:
    explicit ListRows(QWidget* parent);

    int ListCount() const { return count(); }
    QString List(int i) const { return (i >= 0 && i < count()) ? item(i)->text() : QString(); }
    int ListIndex() const { return currentRow(); }
    void SetListIndex(int i) { setCurrentRow(i); }
    void SetFont(const QFont& f) { setFont(f); }
    std::function<void()> onClick;

protected:
    void focusInEvent(QFocusEvent* e) override;

    // While set, a change of row raises no click (the list filling itself,
    // the focus coming in).
    bool quiet_ = false;
};

// A list box; selecting a row from code raises its click.
class ListBox : public ListRows {
public:
    explicit ListBox(QWidget* parent) : ListRows(parent) {}

    void AddItem(const QString& s) { addItem(s); }
    void Clear() { clear(); }
    void SetList(int i, const QString& s) { if (i >= 0 && i < count()) item(i)->setText(s); }
};

// A drop-down list; selecting a row from code raises its click. As with the
// lists, only the left button chooses a row of the open list; the wheel
// moves the selection only on the focused box.
class ComboBox : public Ctl<QComboBox> {
public:
    explicit ComboBox(QWidget* parent);

    void AddItem(const QString& s) { addItem(s); }
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int i) const { return itemText(i); }
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int i) { setCurrentIndex(i); }
    QString Text() const { return currentText(); }
    void SetFont(const QFont& f) { setFont(f); }
    std::function<void()> onClick;

protected:
    void wheelEvent(QWheelEvent* e) override;
};

// A panel that holds other controls; their positions are relative to it.
class Frame : public Ctl<QFrame> {
public:
    explicit Frame(QWidget* parent);

    void SetBackColor(const QColor& c);
    QColor BackColor() const { return back_; }
    void SetBorderStyle(int single);
    std::function<void(int button, int shift, int x, int y)> onMouseMove;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QColor back_{240, 240, 240};
};

// Keeps the stacking of sibling controls: the first of the list is topmost.
void SetDrawOrder(std::initializer_list<QWidget*> topmostFirst);
