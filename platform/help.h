#pragma once
// The online help: whether a network connection is up, and the help page
// opened in the user's web browser. Tests replace both the check and the
// opener, so no test depends on the machine's network or starts a browser.

#include <QUrl>
#include <functional>

namespace help {

// The address of the help page (HTTP, at the root of the help host).
QUrl PageUrl();

// Whether a network connection is up: some interface other than the loopback
// is up with a carrier (read from the system's own state).
bool NetworkAlive();

// Opens the page in the user's default browser. Returns at once; a browser
// that cannot be started is not reported.
void OpenPage(const QUrl& url);

// Replacements for tests (an empty function puts the system's back).
void SetNetworkCheck(std::function<bool()> check);
void SetOpener(std::function<void(const QUrl&)> opener);

// The system's own check over a sysfs-like folder of interfaces
// (<root>/<name>/operstate and carrier); exposed for tests.
bool NetworkAliveIn(const QString& netRoot);

} // namespace help
