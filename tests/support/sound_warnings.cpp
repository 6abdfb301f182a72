/*
 * Counts warnings whose text begins with "Sound:" through a message handler placed in front of the
 * earlier one, so install() must come before uninstall().
 */
#include "support/sound_warnings.h"

#include <QString>
#include <QtGlobal>

namespace soundwarnings {
namespace {
QtMessageHandler gPrevious = nullptr;
int gCount = 0;

void countWarnings(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (type == QtWarningMsg && msg.startsWith(QLatin1String("Sound:")))
        ++gCount;
    if (gPrevious)
        gPrevious(type, ctx, msg);
}
} // namespace

void install()
{
    // Zeroed before the handler goes in.
    gCount = 0;
    gPrevious = qInstallMessageHandler(countWarnings);
}
void uninstall() { qInstallMessageHandler(gPrevious); }
void reset() { gCount = 0; }
int count() { return gCount; }
} // namespace soundwarnings
