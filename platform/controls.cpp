#include "platform/controls.h"

#include <QFile>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QAction>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/fontface.h"
#include "platform/keys.h"

QFont GameFont(const QString& family, double points, bool bold)
{
    if (family == QLatin1String("Arial Rounded MT Bold"))
        return fontface::rounded(points, bold);
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void installFontSubstitutes()
{
    // Free look-alikes for the faces the game was drawn with. The rounded
    // face's look-alike is rebuilt to take the original's place (see
    // fontface.h); its bold weight as it comes is the fallback.
    QStringList rounded{QStringLiteral("Quicksand"), QStringLiteral("DejaVu Sans")};
    if (fontface::installRounded())
        rounded.prepend(fontface::roundedFamily());
    QFont::insertSubstitutions(QStringLiteral("Arial Rounded MT Bold"), rounded);
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

bool CanTakeFocus(const QWidget* w)
{
    // isVisible and isEnabled also look at the window and every panel between.
    return w && w->window()->isVisible() && w->isVisible() && w->isEnabled();
}

// The first line of a text starts at the top of its control, its baseline
// one ascent down, as the font gives it. Where the text's own ink reaches
// above that (an accented capital, or letters drawn thicker than their face
// when bold is asked of a face without a bold of its own), the text moves
// down just enough to keep that ink inside, as far as the control has room
// below its last line's ink. Labels and text boxes share the rule, so that
// the same text in the same font and place shows at the same height in
// either.
static int firstLineTop(const QFontMetrics& fm, const QString& text, int height, int lines = 1)
{
    if (text.isEmpty())
        return 0;
    const QRect ink = fm.tightBoundingRect(text);
    const int above = -ink.top() - fm.ascent();
    const int below = std::max(0, ink.bottom() + 1);
    const int room = height - (lines - 1) * fm.lineSpacing() - fm.ascent() - below;
    return std::max(0, std::min(above, room));
}

// ---- mouse ----------------------------------------------------------------

using keys::shiftOf;
static int buttonOf(Qt::MouseButton b) { return keys::mouseButtons(b); }
static int buttonsOf(Qt::MouseButtons b) { return keys::mouseButtons(b); }

static int tx(QMouseEvent* e) { return twips::fromPx(e->position().x()); }
static int ty(QMouseEvent* e) { return twips::fromPx(e->position().y()); }

void MouseEvents::pressed(QWidget*, QMouseEvent* e)
{
    down_ = true;
    if (onMouseDown) onMouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), tx(e), ty(e));
}

void MouseEvents::moved(QWidget*, QMouseEvent* e)
{
    if (onMouseMove) onMouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()), tx(e), ty(e));
}

void MouseEvents::released(QWidget* w, QMouseEvent* e)
{
    const bool wasDown = down_;
    down_ = false;
    if (onMouseUp) onMouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), tx(e), ty(e));
    if (wasDown && w->rect().contains(e->position().toPoint()) && onClick)
        onClick();
}

void MouseEvents::doubleClicked(QWidget*, QMouseEvent* e)
{
    // Press, release (click), double click, release: the release that ends a
    // double click raises no second click.
    down_ = false;
    if (onDblClick) onDblClick();
    (void)e;
}

// ---- Label ----------------------------------------------------------------

Label::Label(QWidget* parent) : Ctl<QWidget>(parent)
{
    setMouseTracking(true);
}

void Label::SetCaption(const QString& c)
{
    if (c == caption_) return;
    caption_ = c;
    update();
}

void Label::SetBackColor(const QColor& c) { back_ = c; update(); }
void Label::SetForeColor(const QColor& c) { fore_ = c; update(); }
void Label::SetOpaque(bool on) { opaque_ = on; update(); }
void Label::SetBorderStyle(int single) { border_ = single; update(); }
void Label::SetAlignment(int a) { align_ = a; update(); }

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (opaque_)
        p.fillRect(rect(), back_);
    QRect r = rect();
    if (border_) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    int flags = Qt::AlignTop;
    flags |= align_ == vbCenter ? Qt::AlignHCenter : align_ == vbRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    if (wrap_) flags |= Qt::TextWordWrap;
    // The text is cut at the label's inner edges, not at its own place.
    p.setClipRect(r);
    flags |= Qt::TextDontClip;
    const QFontMetrics fm(font());
    const int lines = wrap_ ? std::max(1, fm.boundingRect(r, flags, caption_).height() / fm.lineSpacing()) : 1;
    r.translate(0, firstLineTop(fm, caption_, r.height(), lines));
    // A letter whose ink overhangs its place (the accent of an Í) keeps it
    // inside the label at the edge the text is aligned to.
    if (!caption_.isEmpty()) {
        if (align_ == vbRightJustify)
            r.setRight(r.right() - std::max(0, -fm.rightBearing(caption_.back())));
        else if (align_ == vbLeftJustify)
            r.setLeft(r.left() + std::max(0, -fm.leftBearing(caption_.front())));
    }
    p.setPen(fore_);
    p.setFont(font());
    p.drawText(r, flags, caption_);
}

// ---- Image ----------------------------------------------------------------

Image::Image(QWidget* parent) : Ctl<QWidget>(parent)
{
    setMouseTracking(true);
}

void Image::SetPicture(const StdPicture& p)
{
    pic_ = p;
    shown_ = QPixmap();
    shownFor_ = QRect();
    applyGeometry();
    update();
}

void Image::SetStretch(bool on)
{
    stretch_ = on;
    applyGeometry();
    update();
}

void Image::SetBorderStyle(int single)
{
    border_ = single;
    update();
}

void Image::applyGeometry()
{
    // At its own size the control takes the size of its picture.
    if (!stretch_ && !pic_.isNull()) {
        w_ = twips::fromPx(pic_.width());
        h_ = twips::fromPx(pic_.height());
    }
    Ctl<QWidget>::applyGeometry();
}

QRect Image::shownPart() const
{
    QRect part = rect();
    QPoint offset(0, 0);   // this control's place in the ancestor reached
    for (const QWidget* w = this; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        part &= QRect(-offset, w->parentWidget()->size());
    }
    return part;
}

void Image::paintEvent(QPaintEvent*)
{
    if (pic_.isNull() && !border_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (pic_.onDemand()) {
        // Read what this drawing needs, once for each size or part shown.
        const qreal dpr = devicePixelRatioF();
        const QRect want = stretch_ ? QRect(QPoint(0, 0), (QSizeF(size()) * dpr).toSize())
                                    : shownPart() & QRect(QPoint(0, 0), pic_.size());
        if (want != shownFor_ || stretch_ != shownStretched_) {
            shown_ = QPixmap();   // let the old pixels go before the new are read
            shown_ = QPixmap::fromImage(stretch_ ? pic_.scaledTo(want.size()) : pic_.region(want));
            if (stretch_)
                shown_.setDevicePixelRatio(dpr);
            shownFor_ = want;
            shownStretched_ = stretch_;
        }
        if (!shown_.isNull()) {
            if (stretch_)
                p.drawPixmap(rect(), shown_);
            else
                p.drawPixmap(shownFor_.topLeft(), shown_);
        }
    } else if (!pic_.isNull()) {
        if (stretch_)
            p.drawPixmap(rect(), pic_.pixmap());
        else
            p.drawPixmap(0, 0, pic_.pixmap());
    }
    if (border_) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---- Shape ----------------------------------------------------------------

Shape::Shape(QWidget* parent) : Ctl<QWidget>(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind_ != Rectangle && kind_ != Square);
    const int bw = borderVisible_ ? std::max(1, borderWidth_) : 0;
    QRectF r = rect();
    if (kind_ == Square || kind_ == Circle || kind_ == RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // The border lies inside the control, as drawn by the original toolkit.
    const QRectF inner = r.adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
    p.setBrush(filled_ ? QBrush(fill_) : Qt::NoBrush);
    if (bw) {
        QPen pen(borderColor_, bw);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    switch (kind_) {
    case Oval:
    case Circle:
        p.drawEllipse(inner);
        break;
    case RoundedRectangle:
    case RoundedSquare: {
        const double rad = std::min(inner.width(), inner.height()) / 8.0;
        p.drawRoundedRect(inner, rad, rad);
        break;
    }
    default:
        p.drawRect(inner);
    }
}

// ---- Line -----------------------------------------------------------------

Line::Line(QWidget* parent) : Ctl<QWidget>(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::SetPoints(int x1, int y1, int x2, int y2)
{
    x1_ = x1; y1_ = y1; x2_ = x2; y2_ = y2;
    applyGeometry();
    update();
}

void Line::applyGeometry()
{
    // The widget covers the line's bounding box plus its pen width.
    const int m = width_ + 1;
    const int px1 = twips::toPx(std::min(x1_, x2_)) - m;
    const int py1 = twips::toPx(std::min(y1_, y2_)) - m;
    const int px2 = twips::toPx(std::max(x1_, x2_)) + m;
    const int py2 = twips::toPx(std::max(y1_, y2_)) + m;
    l_ = std::min(x1_, x2_);
    t_ = std::min(y1_, y2_);
    w_ = std::abs(x2_ - x1_);
    h_ = std::abs(y2_ - y1_);
    setGeometry(px1, py1, px2 - px1, py2 - py1);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, std::max(1, width_));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    const QPoint o = pos();
    p.drawLine(QPointF(twips::toPx(x1_) - o.x(), twips::toPx(y1_) - o.y()),
               QPointF(twips::toPx(x2_) - o.x(), twips::toPx(y2_) - o.y()));
}

// ---- TextBox --------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : Ctl<QLineEdit>(parent)
{
    QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        // A one-line box keeps what comes before a pasted line break, so a
        // value can never carry one.
        const qsizetype cut = t.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
        if (cut >= 0) {
            const QSignalBlocker quiet(this);
            setText(t.left(cut));
        }
        if (onChange) onChange();
    });
    setMouseTracking(true);
    applyStyle();
}

void TextBox::SetMaxLength(int n)
{
    maxLen_ = n;
    setMaxLength(n > 0 ? n : 32767);
}

void TextBox::SetPasswordChar(QChar c)
{
    if (c.isNull()) {
        setEchoMode(QLineEdit::Normal);
        return;
    }
    setEchoMode(QLineEdit::Password);
    setStyleSheet(styleSheet() + QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(c.unicode()));
}

void TextBox::SetBackColor(const QColor& c) { back_ = c; applyStyle(); }
void TextBox::SetForeColor(const QColor& c) { fore_ = c; applyStyle(); }
void TextBox::SetBorderStyle(int single) { border_ = single != 0; applyStyle(); }

void TextBox::SetAlignment(int a)
{
    setAlignment(a == vbCenter ? Qt::AlignHCenter : a == vbRightJustify ? Qt::AlignRight : Qt::AlignLeft);
}

void TextBox::placeText()
{
    // The text's line starts where a label's first line would. The toolkit
    // centres the line between the box's margins and cuts the text there:
    // margins reaching out beyond both edges of the box place the line and
    // leave the text cut by the box's own edges only, as a label's.
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect inner = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    const int line = fontMetrics().height();
    const int top = firstLineTop(fontMetrics(), displayText(), inner.height());
    // The toolkit takes the line's height as this font's or one pixel more
    // (rounded up from its exact height): these margins give the same place
    // for either.
    const int above = inner.height() + line;
    const int below = 2 * top + 2 * line;
    const QMargins m = textMargins();
    if (m.top() != -above || m.bottom() != -below)
        setTextMargins(m.left(), -above, m.right(), -below);
}

void TextBox::paintEvent(QPaintEvent* e)
{
    // The place follows the text shown, however it was set.
    placeText();
    QLineEdit::paintEvent(e);
}

void TextBox::applyStyle()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, back_);
    pal.setColor(QPalette::Text, fore_);
    setPalette(pal);
    setFrame(border_);
}

bool TextBox::event(QEvent* e)
{
    // The window's menu shortcuts come before the box's own editing keys
    // (Ctrl+A runs its menu item rather than selecting the text).
    if (e->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(e)->keyCombination());
        for (QAction* a : window()->actions()) {
            if (a->isEnabled() && a->isVisible() && a->shortcut() == pressed) {
                e->ignore();
                return true;
            }
        }
    }
    return QLineEdit::event(e);
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    int code = keys::virtualKey(e);
    if (onKeyDown && code) {
        onKeyDown(code, keys::shiftState(e));
        if (code == 0) return;
    }
    int ascii = keys::keyAscii(e);
    if (onKeyPress && ascii) {
        const int before = ascii;
        onKeyPress(ascii);
        if (ascii == 0) return;
        if (ascii != before) {
            const QString nt(keys::fromCp1252(ascii));
            QKeyEvent replaced(e->type(), 0, Qt::NoModifier, nt);
            QLineEdit::keyPressEvent(&replaced);
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::inputMethodEvent(QInputMethodEvent* e)
{
    // Characters composed with dead keys arrive here with no key press.
    if (!onKeyPress || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    QString kept;
    for (QChar c : e->commitString()) {
        int ascii = keys::cp1252(c);
        if (ascii < 0) continue;
        onKeyPress(ascii);
        if (ascii != 0) kept.append(keys::fromCp1252(ascii));
    }
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(kept, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void TextBox::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove) onMouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()), tx(e), ty(e));
    QLineEdit::mouseMoveEvent(e);
    // The control takes the move: it never reaches the window beneath.
    e->accept();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    QLineEdit::mouseDoubleClickEvent(e);
    if (onDblClick) onDblClick();
}

// Whether the focus moves within the window (a switch of windows, a menu
// opened or the window disabled or enabled again raise no focus handler).
static bool withinWindow(const QWidget* w, const QFocusEvent* e)
{
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason &&
           !controlchange::switchingWindows(w->window());
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (onGotFocus && withinWindow(this, e)) onGotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (onLostFocus && withinWindow(this, e)) onLostFocus();
}

void TextBox::mousePressEvent(QMouseEvent* e)
{
    down_ = true;
    QLineEdit::mousePressEvent(e);
    if (onMouseDown) onMouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), tx(e), ty(e));
}

void TextBox::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasDown = down_;
    down_ = false;
    QLineEdit::mouseReleaseEvent(e);
    if (onMouseUp) onMouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), tx(e), ty(e));
    if (wasDown && rect().contains(e->position().toPoint()) && onClick)
        onClick();
}

// ---- CommandButton --------------------------------------------------------

CommandButton::CommandButton(QWidget* parent) : Ctl<QPushButton>(parent)
{
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) onClick();
    });
    setMouseTracking(true);
    setAutoDefault(false);
}

void CommandButton::SetBackColor(const QColor& c) { back_ = c; applyStyle(); }
void CommandButton::SetForeColor(const QColor& c) { fore_ = c; applyStyle(); }

namespace {
// The toolkit keeps each icon's drawn forms in a cache of the whole program,
// keyed by the identity of the picture behind the icon, and drops them only
// once the cache is full (megabytes later). A button whose picture is drawn
// anew at every load of its window would leave one more picture behind at
// every load: equal pictures therefore share one pixmap, the first one seen.
QPixmap samePicture(const QPixmap& p)
{
    if (p.isNull())
        return p;
    static std::vector<std::pair<QImage, QPixmap>> seen;
    const QImage img = p.toImage();
    for (const auto& [image, pixmap] : seen)
        if (image == img && pixmap.devicePixelRatio() == p.devicePixelRatio())
            return pixmap;
    seen.emplace_back(img, p);
    return p;
}
} // namespace

void CommandButton::SetPicture(const QPixmap& p)
{
    const QPixmap shown = samePicture(p);
    setIcon(shown.isNull() ? QIcon() : QIcon(shown));
    if (!shown.isNull())
        setIconSize(shown.deviceIndependentSize().toSize());
}

void CommandButton::applyStyle()
{
    QPalette pal = palette();
    if (back_.isValid()) pal.setColor(QPalette::Button, back_);
    if (fore_.isValid()) pal.setColor(QPalette::ButtonText, fore_);
    setPalette(pal);
}

void CommandButton::paintEvent(QPaintEvent* e)
{
    if (!back_.isValid()) {
        QPushButton::paintEvent(e);
        return;
    }
    // The style's own face would shade the colour; the button shows it as set.
    QPainter p(this);
    const QBrush face(back_);
    qDrawWinButton(&p, rect(), palette(), isDown() || isChecked(), &face);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.rect = rect().adjusted(2, 2, -2, -2);
    // A picture larger than the face is cut at the edge.
    p.setClipRect(opt.rect);
    style()->drawControl(QStyle::CE_PushButtonLabel, &opt, &p, this);
    p.setClipping(false);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        focus.backgroundColor = back_;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void CommandButton::keyPressEvent(QKeyEvent* e)
{
    int code = keys::virtualKey(e);
    if (onKeyDown && code) {
        onKeyDown(code, keys::shiftState(e));
        if (code == 0) { e->accept(); return; }
    }
    int ascii = keys::keyAscii(e);
    if (onKeyPress && ascii) {
        onKeyPress(ascii);
        if (ascii == 0) { e->accept(); return; }
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier)) {
        click();
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
    // A key goes to the focused control only: never on to the window.
    e->accept();
}

void CommandButton::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove) onMouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()), tx(e), ty(e));
    QPushButton::mouseMoveEvent(e);
    // The control takes the move: it never reaches the window beneath.
    e->accept();
}

// ---- CheckBox / OptionButton ----------------------------------------------

CheckBox::CheckBox(QWidget* parent) : Ctl<QCheckBox>(parent)
{
    setMouseTracking(true);
    QObject::connect(this, &QCheckBox::toggled, this, [this] {
        if (onClick) onClick();
    });
}

// A check box or option button drawn as a push button, as the platform draws
// one: raised while off; while on, sunken, its face checkered with the light
// edge colour and its caption one pixel down and right. Disabled, the caption
// is engraved; the face and edges keep showing on or off.
static void paintAsPushButton(QAbstractButton* b)
{
    QPainter p(b);
    const QPalette& pal = b->palette();
    const QColor face = pal.color(QPalette::Active, QPalette::Button);
    const bool on = b->isChecked();
    const bool pressed = on || b->isDown();
    QBrush fill(face);
    if (on && !b->isDown()) {
        // On a face that is already light the dots are a shade darker, so
        // that the pattern still shows.
        QColor dot = pal.color(QPalette::Active, QPalette::Light);
        if (std::abs(dot.lightness() - face.lightness()) < 40)
            dot = face.darker(125);
        QPixmap dots(2, 2);
        dots.fill(face);
        QPainter d(&dots);
        d.setPen(dot);
        d.drawPoint(0, 0);
        d.drawPoint(1, 1);
        d.end();
        fill.setTexture(dots);
    }
    p.setBrushOrigin(0, 0);
    qDrawWinButton(&p, b->rect(), pal, pressed, &fill);

    QRect text = b->rect().adjusted(2, 2, -2, -2);
    if (pressed)
        text.translate(1, 1);
    p.setClipRect(b->rect().adjusted(2, 2, -2, -2));
    p.setFont(b->font());
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (b->isEnabled()) {
        p.setPen(pal.color(QPalette::Active, QPalette::WindowText));
        p.drawText(text, flags, b->text());
    } else {
        p.setPen(pal.color(QPalette::Active, QPalette::Light));
        p.drawText(text.translated(1, 1), flags, b->text());
        p.setPen(pal.color(QPalette::Active, QPalette::Dark));
        p.drawText(text, flags, b->text());
    }
    if (b->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(b);
        focus.rect = b->rect().adjusted(3, 3, -3, -3);
        focus.backgroundColor = face;
        b->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, b);
    }
}

void CheckBox::paintEvent(QPaintEvent* e)
{
    if (graphical_)
        paintAsPushButton(this);
    else
        QCheckBox::paintEvent(e);
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    // A graphical one answers over its whole face, like a push button.
    return graphical_ ? rect().contains(pos) : QCheckBox::hitButton(pos);
}

void CheckBox::mouseMoveEvent(QMouseEvent* e)
{
    QCheckBox::mouseMoveEvent(e);
    if (!onMouseMove)
        return; // a box without its own handler lets the move through to the window
    onMouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()), tx(e), ty(e));
    // A box with its own handler takes the move: it never reaches the window beneath.
    e->accept();
}

void CheckBox::SetBackColor(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    // A graphical box shows its back colour on its face.
    if (graphical_)
        pal.setColor(QPalette::Button, c);
    setPalette(pal);
    // Buttons fill with the button colour by default: a box fills with its own.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

void CheckBox::SetForeColor(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

OptionButton::OptionButton(QWidget* parent) : Ctl<QRadioButton>(parent)
{
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            makeGroupTabStop();
        if (on && onClick) onClick();
    });
}

void OptionButton::makeGroupTabStop()
{
    // Qt keeps the Tab stop of a group on the button that last had the focus;
    // here it is on the selected one.
    if (!autoExclusive() || !parentWidget())
        return;
    for (QObject* o : parentWidget()->children()) {
        auto* r = qobject_cast<QRadioButton*>(o);
        if (!r || !r->autoExclusive())
            continue;
        const Qt::FocusPolicy p = r->focusPolicy();
        r->setFocusPolicy(Qt::FocusPolicy(r == this ? (p | Qt::TabFocus) : (p & ~Qt::TabFocus)));
    }
}

void OptionButton::focusInEvent(QFocusEvent* e)
{
    QRadioButton::focusInEvent(e);
    if (isChecked())
        return;
    if (!parentWidget())
        return;
    for (QObject* o : parentWidget()->children())
        if (auto* r = dynamic_cast<OptionButton*>(o); r && r->isChecked()) {
            r->makeGroupTabStop();
            break;
        }
}

void OptionButton::SetBackColor(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Button, c);
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void OptionButton::paintEvent(QPaintEvent* e)
{
    if (graphical_)
        paintAsPushButton(this);
    else
        QRadioButton::paintEvent(e);
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    // A graphical one answers over its whole face, like a push button.
    return graphical_ ? rect().contains(pos) : QRadioButton::hitButton(pos);
}

// ---- lists ----------------------------------------------------------------

namespace {

// Only the left button chooses a row: the others' presses, releases and
// double clicks never reach the rows of a list (where Qt's right press
// moves the current row) nor of a drop-down list's open list (where any
// release chooses the row under the pointer).
class LeftButtonOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton;
        default:
            return false;
        }
    }
};

} // namespace

ListRows::ListRows(QWidget* parent) : Ctl<QListWidget>(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    viewport()->installEventFilter(new LeftButtonOnly(this));
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && !quiet_ && onClick) onClick();
    });
}

void ListRows::focusInEvent(QFocusEvent* e)
{
    // Qt makes the first row current when a list with none takes the focus;
    // the list keeps having no row.
    const bool none = currentRow() < 0;
    const QScopedValueRollback<bool> quiet(quiet_, true);
    QListWidget::focusInEvent(e);
    if (none && currentRow() >= 0)
        setCurrentRow(-1);
}

ComboBox::ComboBox(QWidget* parent) : Ctl<QComboBox>(parent)
{
    QObject::connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int row) {
        if (row >= 0 && onClick) onClick();
    });
    // The wheel gives no focus, so that it reaches only a box already focused.
    setFocusPolicy(Qt::StrongFocus);
    view()->viewport()->installEventFilter(new LeftButtonOnly(this));
}

void ComboBox::wheelEvent(QWheelEvent* e)
{
    if (!hasFocus()) {
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

// ---- Frame ----------------------------------------------------------------

Frame::Frame(QWidget* parent) : Ctl<QFrame>(parent)
{
    setAutoFillBackground(true);
    setMouseTracking(true);
    SetBackColor(back_);
}

void Frame::SetBackColor(const QColor& c)
{
    back_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void Frame::SetBorderStyle(int single)
{
    setFrameStyle(single ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void Frame::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove) onMouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()), tx(e), ty(e));
    QFrame::mouseMoveEvent(e);
    // The control takes the move: it never reaches the window beneath.
    e->accept();
}

// ---- draw order -----------------------------------------------------------

void SetDrawOrder(std::initializer_list<QWidget*> topmostFirst)
{
    // Raising from the bottom up leaves the first of the list on top.
    std::vector<QWidget*> v(topmostFirst);
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if (*it) (*it)->raise();
}
