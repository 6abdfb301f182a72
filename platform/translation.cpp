#include "platform/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// Menus write their shortcuts with the usual short Spanish key names, those
// of the game's own texts ("Ctrl+S", "Ctrl+Mayús+Z", "Supr"), not the
// toolkit's long spelling ("Control+S", "Ctrl+Mayúsculas+Z", "Suprimir").
struct KeyName {
    const char* key;
    const char* shortName;
};
const KeyName kKeyNames[] = {
    {"Ctrl", "Ctrl"},           {"Shift", "Mayús"},          {"Alt", "Alt"},
    {"Del", "Supr"},            {"Ins", "Insert"},           {"Esc", "Esc"},
    {"Tab", "Tab"},             {"Backtab", "Tab"},          {"Backspace", "Retroceso"},
    {"Return", "Intro"},        {"Enter", "Intro"},          {"Space", "Espacio"},
    {"Home", "Inicio"},         {"End", "Fin"},              {"PgUp", "Re Pág"},
    {"PgDown", "Av Pág"},       {"Print", "Impr Pant"},      {"Pause", "Pausa"},
    {"CapsLock", "Bloq Mayús"}, {"NumLock", "Bloq Num"},     {"ScrollLock", "Bloq Despl"},
};

class KeyNames : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(context, "QShortcut") == 0)
            for (const KeyName& k : kKeyNames)
                if (qstrcmp(source, k.key) == 0)
                    return QString::fromUtf8(k.shortName);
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
