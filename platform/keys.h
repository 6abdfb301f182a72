#pragma once
// Key codes as the game's handlers expect them: Windows virtual-key codes for
// key-down, Windows-1252 character codes for key-press, and the shift state
// as a bit set (1 Shift, 2 Ctrl, 4 Alt). All translation from Qt happens here.

#include <QChar>
#include <Qt>
#include <QString>

class QKeyEvent;

namespace keys {

enum Shift { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

enum Vk {
    vkBack = 8, vkTab = 9, vkReturn = 13, vkShift = 16, vkControl = 17, vkMenu = 18,
    vkPause = 19, vkCapital = 20, vkEscape = 27, vkSpace = 32, vkPrior = 33, vkNext = 34,
    vkEnd = 35, vkHome = 36, vkLeft = 37, vkUp = 38, vkRight = 39, vkDown = 40,
    vkInsert = 45, vkDelete = 46, vkApps = 93, vkNumpad0 = 96, vkF1 = 112, vkF2 = 113,
    vkF3 = 114, vkOem3 = 192
};

// The virtual-key code of a key event (0 when it has none).
int virtualKey(const QKeyEvent* e);

// The character code that a key press carries, as on Windows: a printable
// character in Windows-1252, Backspace 8, Tab 9, Enter 13, Escape 27, Ctrl
// with a letter its control code (Ctrl+A 1 to Ctrl+Z 26), Ctrl with [ \ ] ^ _
// 27 to 31. 0 for a key that types no character: Delete (whose text Qt gives
// as DEL), arrows, function keys, a character the code page lacks.
int keyAscii(const QKeyEvent* e);

// The shift state of a key event.
int shiftState(const QKeyEvent* e);

// The shift state of a set of modifiers.
int shiftOf(Qt::KeyboardModifiers m);

// Mouse buttons as the handlers see them: 1 left, 2 right, 4 middle, added.
int mouseButtons(Qt::MouseButtons b);

// The Windows-1252 code of a character, or -1 when it has none.
int cp1252(QChar c);

// The character of a Windows-1252 code (0..255).
QChar fromCp1252(int code);

// Text <-> Windows-1252 bytes (characters without a code become '?').
QByteArray toCp1252(const QString& s);
QString fromCp1252(const QByteArray& bytes);

} // namespace keys
