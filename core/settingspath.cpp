// Where the settings file lives: "Pellorin4.txt" in the user's configuration
// folder for the game (for example ~/.config/pellorin/Pellorin4.txt).

#include "core/basExecute.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString g_carpeta;
}

void ConfSetCarpeta(const QString& folder)
{
    g_carpeta = folder;
}

QString ConfRuta()
{
    QString folder = g_carpeta;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/pellorin");
    return QDir(folder).filePath(QStringLiteral("Pellorin4.txt"));
}
