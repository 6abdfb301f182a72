#pragma once
// Facts about the program itself: its title, version and icon.

#include <QIcon>
#include <QString>

namespace program {

QString Title();          // "Pellorin"
int VersionMajor();
int VersionMinor();
QIcon Icon();             // the window icon, ":/images/pellorin.png" and its smaller sizes

} // namespace program
