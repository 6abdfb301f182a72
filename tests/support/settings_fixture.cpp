/*
 * Handles the settings file at ConfRuta() as raw bytes and provides two ways to make saving fail:
 * a folder that cannot be created and a cap on file size that lasts as long as its object.
 */
#include "settings_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

#include "core/basExecute.h"
#include "platform/keys.h"
#include "support/testsupport.h"

namespace conftest {

QByteArray fileBytes()
{
    QFile f(ConfRuta());
    // A file that cannot be opened gives the same result as an empty one; fileExists() tells them
    // apart.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool fileExists()
{
    return QFileInfo(ConfRuta()).isFile();
}

void writeFile(const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(ConfRuta()).absolutePath());
    QFile f(ConfRuta());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray crlf(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += keys::toCp1252(l) + "\r\n";
    return out;
}

QString brokenFolder()
{
    // A plain file takes the parent's place, so no folder can be created beneath it.
    const QString root = testsupport::settingsFolder() + QStringLiteral("-blocked");
    QFile f(root);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write("not a folder");
    return root + QStringLiteral("/pellorin");
}

FileSizeLimit::FileSizeLimit(long bytes)
{
    rlimit lim{};
    getrlimit(RLIMIT_FSIZE, &lim);
    oldCur_ = lim.rlim_cur;
    oldMax_ = lim.rlim_max;
    // By default this signal ends the process; when ignored, the oversized write fails with an
    // error instead.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as it was, so the destructor may raise the soft one again.
    lim.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &lim);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit lim{};
    lim.rlim_cur = static_cast<rlim_t>(oldCur_);
    lim.rlim_max = static_cast<rlim_t>(oldMax_);
    setrlimit(RLIMIT_FSIZE, &lim);
    std::signal(SIGXFSZ, oldHandler_);
}

} // namespace conftest
