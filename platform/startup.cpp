#include "platform/startup.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>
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

// The style's standard light palette, as the toolkit gives it where no
// desktop theme speaks (a desktop theme's palette takes the style's standard
// one's place), with every colour set, so that none of them comes from the
// theme when the toolkit fills in the colours an application palette leaves
// unset.
QPalette lightPalette()
{
    const QColor back(239, 239, 239);
    const QColor light = back.lighter(150);
    const QColor mid = back.darker(130);
    const QColor dark = back.darker(150);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);
    QPalette standard(Qt::black, back, light, dark, mid, Qt::black, Qt::white);
    standard.setBrush(QPalette::Midlight, mid.lighter(110));
    standard.setBrush(QPalette::Button, back);
    standard.setBrush(QPalette::Shadow, shadow);
    standard.setBrush(QPalette::HighlightedText, Qt::white);
    standard.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    standard.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    standard.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    standard.setBrush(QPalette::Disabled, QPalette::Base, back);
    standard.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    standard.setBrush(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    standard.setBrush(QPalette::Active, QPalette::Highlight, QColor(48, 140, 198));
    standard.setBrush(QPalette::Inactive, QPalette::Highlight, QColor(48, 140, 198));
    standard.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    standard.setBrush(QPalette::PlaceholderText, placeholder);
    QPalette all;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            all.setBrush(g, r, standard.brush(g, r));
        }
    return all;
}

void installLook()
{
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
    const QPalette light = lightPalette();
    QApplication::setPalette(light);
    QToolTip::setPalette(light);
    const QFont font = interfaceFont();
    QApplication::setFont(font);
    for (const char* cls : kThemedClasses) {
        QApplication::setPalette(light, cls);
        QApplication::setFont(font, cls);
    }
}

// A desktop theme that changes while the program runs (dark mode switched
// on) hands its palette and fonts to the application again: the look is put
// back once the change has gone through.
class KeepLook : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::ThemeChange && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                installLook();
                pending_ = false;
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool pending_ = false;
};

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
    static KeepLook* keeper = nullptr;
    if (!keeper) {
        keeper = new KeepLook(qApp);
        qApp->installEventFilter(keeper);
    }
    installFontSubstitutes();
    static bool told = false;
    if (const QString missing = fontface::missingNotice(); !missing.isEmpty() && !told) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        told = true;
    }
    translation::InstallSpanish();
}
