#include "platform/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// Menus write their shortcuts with the key names that the game's own texts
// use ("Ctrl+S"), not the toolkit's Spanish spelling ("Control+S").
class KeyNames : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(context, "QShortcut") == 0 && qstrcmp(source, "Ctrl") == 0)
            return QStringLiteral("Ctrl");
        return QString();   // any other text: the toolkit's translation
    }
};
} // namespace

bool translation::InstallSpanish()
{
    static QTranslator* spanish = nullptr;
    if (spanish)
        return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new KeyNames(QCoreApplication::instance()));
    spanish = t;
    return true;
}
