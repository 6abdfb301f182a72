#include "platform/help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>

namespace help {

namespace {
// The one host that serves the game's help.
const char* const kHelpHost = "pellorin.mirante.es";

std::function<bool()> g_check;
std::function<void(const QUrl&)> g_opener;

QString readLine(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.readLine(64)).trimmed();
}
} // namespace

QUrl PageUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QString::fromLatin1(kHelpHost));
    url.setPath(QStringLiteral("/pellorin-help.html"));
    return url;
}

bool NetworkAliveIn(const QString& netRoot)
{
    const QDir dir(netRoot);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& name : names) {
        if (name == QLatin1String("lo"))
            continue;
        const QString state = readLine(dir.filePath(name + QStringLiteral("/operstate")));
        const QString carrier = readLine(dir.filePath(name + QStringLiteral("/carrier")));
        // Some links (tunnels, some virtual devices) report "unknown" while
        // they carry traffic; the carrier settles it.
        if (state == QLatin1String("up") || (state == QLatin1String("unknown") && carrier == QLatin1String("1")))
            return true;
    }
    return false;
}

bool NetworkAlive()
{
    if (g_check)
        return g_check();
    return NetworkAliveIn(QStringLiteral("/sys/class/net"));
}

void OpenPage(const QUrl& url)
{
    if (g_opener) {
        g_opener(url);
        return;
    }
    // Hands the address to the desktop's browser launcher, which returns at once.
    (void)QDesktopServices::openUrl(url);
}

void SetNetworkCheck(std::function<bool()> check)
{
    g_check = std::move(check);
}

void SetOpener(std::function<void(const QUrl&)> opener)
{
    g_opener = std::move(opener);
}

} // namespace help
