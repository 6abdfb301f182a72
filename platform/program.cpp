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
    static const QIcon icon = [] {
        for (const char* path : {":/images/pellorin.ico", ":/images/pellorin.png"})
            if (QFile::exists(QString::fromLatin1(path)))
                return QIcon(QString::fromLatin1(path));
        return QIcon();
    }();
    return icon;
}

} // namespace program
