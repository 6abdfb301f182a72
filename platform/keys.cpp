/*
 * Translates Qt key and mouse events into the numeric codes the window handlers take, and text to
 * and from Windows-1252. One key press is read twice: virtualKey names the key and keyAscii the
 * character it types, so a press can yield both, one or neither, and Form skips the handler whose
 * code is 0. Both character directions share one table for 0x80 to 0x9F, which keeps them inverse
 * to each other. Nothing here keeps state between calls.
 */
#include "platform/keys.h"

#include <QKeyEvent>

namespace keys {

namespace {

// Windows-1252 0x80..0x9F; 0 where the code page leaves a hole.
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

} // namespace

int cp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // U+20AC matches entry 0 and gives 0x80; U+0081 falls on a hole and gives 0x81; U+0080 matches
    // nothing and gives -1, since its slot belongs to the euro sign. NUL has already returned, so
    // it cannot match a zero entry.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i))
            return 0x80 + i; // a hole of the code page stands for itself
    return -1;
}

QChar fromCp1252(int code)
{
    // Keeps the table index in range for any int: 256 wraps to 0 and -1 becomes 0xFF.
    code &= 0xFF;
    if (code >= 0x80 && code < 0xA0)
        return kHigh[code - 0x80] ? QChar(kHigh[code - 0x80]) : QChar(code);
    return QChar(code);
}

QByteArray toCp1252(const QString& s)
{
    QByteArray out;
    out.reserve(s.size());
    for (QChar c : s) {
        const int code = cp1252(c);
        // One byte per UTF-16 unit, so a character outside the BMP becomes two question marks.
        out.append(code < 0 ? '?' : static_cast<char>(code));
    }
    return out;
}

QString fromCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(fromCp1252(static_cast<unsigned char>(b)));
    return out;
}

int shiftOf(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier) s |= ShiftMask;
    if (m & Qt::ControlModifier) s |= CtrlMask;
    if (m & Qt::AltModifier) s |= AltMask;
    return s;
}

int mouseButtons(Qt::MouseButtons b)
{
    // Buttons add up: left and right held during a move give 3.
    int r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

int shiftState(const QKeyEvent* e)
{
    int s = shiftOf(e->modifiers());
    // A modifier key's own press counts in its state, as on Windows.
    if (e->type() == QEvent::KeyPress) {
        if (e->key() == Qt::Key_Shift) s |= ShiftMask;
        if (e->key() == Qt::Key_Control) s |= CtrlMask;
        if (e->key() == Qt::Key_Alt) s |= AltMask;
    }
    return s;
}

int keyAscii(const QKeyEvent* e)
{
    // These keys are settled before modifiers and text are looked at, so Ctrl+Backspace still
    // gives 8.
    switch (e->key()) {
    case Qt::Key_Backspace: return vkBack;
    case Qt::Key_Tab: case Qt::Key_Backtab: return vkTab;
    case Qt::Key_Return: case Qt::Key_Enter: return vkReturn;
    case Qt::Key_Escape: return vkEscape;
    case Qt::Key_Delete: return 0;
    default: break;
    }
    const Qt::KeyboardModifiers m = e->modifiers();
    // Ctrl together with Alt is how Windows reports AltGr, which types ordinary characters, so
    // that pair is not taken as Ctrl.
    const bool ctrl = (m & Qt::ControlModifier) && !(m & Qt::AltModifier);
    // Qt may give Ctrl+letter its letter as text; Windows gives the control code.
    if (ctrl && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    const QString t = e->text();
    // Rejects empty text as well as a surrogate pair.
    if (t.size() != 1)
        return 0;
    const int code = cp1252(t[0]);
    // Covers both -1, no code in the page, and NUL.
    if (code == 0x7F || code <= 0)
        return 0;
    // The other control codes come only from Ctrl with a key.
    if (code < 0x20 && !ctrl)
        return 0;
    return code;
}

int virtualKey(const QKeyEvent* e)
{
    const int k = e->key();
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    // Keypad 5 gives 96 + 5 = 101, the main row's 5 gives 53.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? vkNumpad0 + (k - Qt::Key_0) : k;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k; // the same codes as Windows, 0x41..0x5A
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return vkF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vkBack;
    // Qt reports Shift+Tab as Backtab; both share one code, and the shift state tells them apart.
    case Qt::Key_Tab: case Qt::Key_Backtab: return vkTab;
    case Qt::Key_Return: case Qt::Key_Enter: return vkReturn;
    case Qt::Key_Shift: return vkShift;
    case Qt::Key_Control: return vkControl;
    case Qt::Key_Alt: case Qt::Key_AltGr: return vkMenu;
    case Qt::Key_Pause: return vkPause;
    case Qt::Key_CapsLock: return vkCapital;
    case Qt::Key_Escape: return vkEscape;
    case Qt::Key_Space: return vkSpace;
    case Qt::Key_PageUp: return vkPrior;
    case Qt::Key_PageDown: return vkNext;
    case Qt::Key_End: return vkEnd;
    case Qt::Key_Home: return vkHome;
    case Qt::Key_Left: return vkLeft;
    case Qt::Key_Up: return vkUp;
    case Qt::Key_Right: return vkRight;
    case Qt::Key_Down: return vkDown;
    case Qt::Key_Insert: return vkInsert;
    case Qt::Key_Delete: return vkDelete;
    case Qt::Key_Menu: return vkApps;
    case Qt::Key_Ntilde: return vkOem3; // the Ñ key of a Spanish keyboard
    case Qt::Key_Exclam: return '1'; // Shift+1 on both US and Spanish layouts
    default: return 0;
    }
}

} // namespace keys
