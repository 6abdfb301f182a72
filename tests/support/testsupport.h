#pragma once
// Shared set-up for the window tests: a private settings folder, a fake clock,
// scripted answers to message boxes and a clean shared state between cases.

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>

#include <QUrl>

#include "platform/about.h"
#include "platform/msgbox.h"

class Form;

namespace testsupport {

// Call once from initTestCase(): private XDG folders, fonts, manual clock,
// the pointer parked away from every window.
void initApplication();

// Puts the pointer where it lies over no window, so that controls shown or
// moved meanwhile get no mouse move from it.
void parkPointer();

// Unloads every window and puts the shared state back to unset.
void resetProgram();

// Lays a phrase on the loaded game window as a phrase window's OK does before
// it runs FraseTablero: the phrase, its letter cells, a game running.
void layPhrase(const QString& frase = QStringLiteral("HOLA MUNDO"));

// The folder the settings file is written to during the tests.
QString settingsFolder();

// Message boxes: every box shown is recorded; the next answers come from the
// queue (vbOK for an OK box, vbYes otherwise, when the queue is empty).
struct MsgBoxLog {
    QList<MsgBoxRequest> shown;
    QList<int> answers;
    // Runs while a box is up, before it is answered (what the timers do
    // meanwhile, for example).
    std::function<void(const MsgBoxRequest&)> whileShown;
};
MsgBoxLog& msgBoxes();

// The online help and the about box never reach a browser or a real box in
// the tests: every page opened and every about box asked for is recorded
// here. The network counts as down unless `networkUp` is set.
struct HelpLog {
    bool networkUp = false;
    QList<QUrl> opened;
    QList<AboutRequest> aboutBoxes;
};
HelpLog& helpLog();

// Shows the window and makes it the active one, so that its controls take
// the focus (the offscreen platform may leave a window shown again inactive).
bool showActive(Form& w);

} // namespace testsupport
