#pragma once
// The program's start-up: what runs before the application object exists
// and what the application needs before its first window. The program and
// the tests' set-up both go through here.

#include <QByteArray>
#include <QProcessEnvironment>

namespace startup {

// The platform plugin to ask for in this environment, or empty to leave the
// toolkit's own choice: X where the user set no platform and an X display is
// there (a Wayland session with its X server), so that windows keep the
// places the game gives them. A platform the user set stands, and so does a
// session with Wayland alone.
QByteArray PlatformFor(const QProcessEnvironment& env);

// Applies PlatformFor to the process's environment; call before the
// application object is made.
void ChoosePlatform();

// Names the application, gives it its icon, its look whatever the desktop
// (one style, its standard light palette, fixed faces for the toolkit's own
// texts), the game's fonts and the toolkit's Spanish texts. Call after the
// application object exists and before the first window; calling it again
// puts the look back.
void Install();

} // namespace startup
