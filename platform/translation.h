#pragma once
// The toolkit's own texts (the text boxes' right-button menu and the like)
// in Spanish, as the rest of the game.

namespace translation {

// Loads the toolkit's Spanish translation into the application, once; call
// it after the application object exists and before the first window.
// False when the translation is not installed (the texts stay in English).
bool InstallSpanish();

} // namespace translation
