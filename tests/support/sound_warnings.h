#pragma once
// Counts the sound player's warnings ("Sound: ...") while installed, passing
// every message on to the handler that was there before.

namespace soundwarnings {
void install();    // starts counting from zero
void uninstall();  // puts the earlier handler back
void reset();
int count();
} // namespace soundwarnings
