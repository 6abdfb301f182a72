#pragma once
// Characters made of several keys: a dead accent then a letter, a Compose
// sequence, or what an input method (IBus and the like) commits. Qt hands
// such a character only to a control that takes input-method text, and as
// text, not as a key. Every window of the game and every control of it that
// takes keys gets it here as one key press of that character, as the
// original platform gave it; the dead key itself raises nothing. Text boxes
// take the composed text on their own path, as they edit with it.

class QWidget;

namespace composedkeys {

// Installs the rule for the whole program; once is enough, more is harmless.
void install();

// Whether `w` takes composed characters as key presses under the rule.
bool takesComposedAsKeys(const QWidget* w);

} // namespace composedkeys
