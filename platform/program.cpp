#include "platform/program.h"

#include <QFile>

namespace program {

QString Title()
{
    return QStringLiteral("Pellorin");
}

int VersionMajor()
{
    return PELLORIN_VERSION_MAJOR;
}

int VersionMinor()
{
    return PELLORIN_VERSION_MINOR;
}

QIcon Icon()
{
    // One picture per size, so that the title bar and the task bar each get
    // a drawing made for them rather than a scaled one.
    static const QIcon icon = [] {
        QIcon i;
        for (const char* path : {":/images/pellorin_16.png", ":/images/pellorin_32.png",
                                 ":/images/pellorin_48.png", ":/images/pellorin.png"})
            if (QFile::exists(QString::fromLatin1(path)))
                i.addFile(QString::fromLatin1(path));
        return i;
    }();
    return icon;
}

} // namespace program
