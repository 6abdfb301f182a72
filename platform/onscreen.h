#pragma once
// A window is on the screen once the platform has exposed it (drawn it), which
// may come well after its show: a window manager may map it late, a desktop
// may start its X server only when the first window asks for it.

#include <functional>

class QObject;
class QWidget;

namespace onscreen {

// Runs `run` once, when `window` is first exposed after this call, or when
// `fallbackMs` have passed on the game's clock without that. The watch lives
// under `owner` and ends with it (unrun).
void whenExposed(QWidget* window, QObject* owner, int fallbackMs, std::function<void()> run);

} // namespace onscreen
