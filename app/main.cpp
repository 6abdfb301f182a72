#include <QApplication>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/program.h"
#include "platform/translation.h"
#include "setup/frmInicio.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pellorin"));
    QApplication::setWindowIcon(program::Icon());
    installFontSubstitutes();
    translation::InstallSpanish();
    Form::SetQuitOnLastUnload(true);

    // The splash window starts the program and hands over to the menu.
    frmInicio::instance().Show();
    return app.exec();
}
