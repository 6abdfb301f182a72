#include "platform/startup.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>

#include "platform/controls.h"
#include "platform/fontface.h"
#include "platform/program.h"
#include "platform/translation.h"

namespace {

// The classes whose palette and font a desktop theme sets apart from the
// application's own.
const char* const kThemedClasses[] = {
    "QAbstractButton", "QAbstractItemView", "QAbstractSpinBox", "QCheckBox", "QComboBox", "QComboMenuItem",
    "QDockWidgetTitle", "QGroupBox", "QHeaderView", "QLabel", "QLineEdit", "QListBox", "QListView",
    "QMdiSubWindowTitleBar", "QMenu", "QMenuBar", "QMessageBox", "QMessageBoxLabel", "QMiniFont",
    "QPushButton", "QRadioButton", "QSmallFont", "QStatusBar", "QTabBar", "QTextControl", "QTextEdit",
    "QTipLabel", "QToolButton", "QTreeView", "QWorkspaceTitleBar"};

// The toolkit's own texts (menu bar, menus, message boxes, tool tips, the
// standard lists) in one face and size, the toolkit's plain look: small
// enough for the menu bar's fixed height.
QFont interfaceFont()
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(9);
    return f;
}

void installLook()
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    const QPalette light = QApplication::style()->standardPalette();
    QApplication::setPalette(light);
    const QFont font = interfaceFont();
    QApplication::setFont(font);
    for (const char* cls : kThemedClasses) {
        QApplication::setPalette(light, cls);
        QApplication::setFont(font, cls);
    }
}

} // namespace

QByteArray startup::PlatformFor(const QProcessEnvironment& env)
{
    if (!env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return QByteArray();
    if (env.value(QStringLiteral("DISPLAY")).isEmpty())
        return QByteArray();
    return QByteArrayLiteral("xcb");
}

void startup::ChoosePlatform()
{
    const QByteArray platform = PlatformFor(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

void startup::Install()
{
    QApplication::setApplicationName(QStringLiteral("pellorin"));
    QApplication::setWindowIcon(program::Icon());
    installLook();
    installFontSubstitutes();
    static bool told = false;
    if (const QString missing = fontface::missingNotice(); !missing.isEmpty() && !told) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        told = true;
    }
    translation::InstallSpanish();
}
