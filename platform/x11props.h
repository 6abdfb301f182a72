#pragma once
// What an X desktop learns of a window beyond what Qt tells it. Each call
// does nothing where the program does not run on X.

#include <QString>
#include <QStringList>

class QWidget;

namespace x11props {

// Keeps the window off the task bar and the pager: set before it is shown
// (the window manager reads it as the window is mapped).
void setSkipTaskbar(QWidget* window);

// Two windows of one caption on the screen at once: a window manager may
// number the newcomer ("CAPTION <2>") and keep the number after the other
// has gone. The newcomer, before it is shown, tells the window manager a
// caption that differs unseen; once the other has gone, its own again.
void setCaptionAside(QWidget* window);
void renewCaption(QWidget* window);

// What the window manager made of the window: its states (atom names of
// _NET_WM_STATE), the caption it shows (_NET_WM_VISIBLE_NAME, empty when it
// shows the caption as is) and the window it is transient for (0 for none).
QStringList netWmState(const QWidget* window);
QString visibleName(const QWidget* window);
QString netWmName(const QWidget* window);
unsigned long transientFor(const QWidget* window);
unsigned long windowId(const QWidget* window);

} // namespace x11props
