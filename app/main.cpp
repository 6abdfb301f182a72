#include <QApplication>

#include "core/frmPellorin.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/program.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pellorin"));
    QApplication::setApplicationDisplayName(program::Title());
    QApplication::setWindowIcon(program::Icon());
    installFontSubstitutes();
    Form::SetQuitOnLastUnload(true);

    frmPellorin::instance().Show();
    return app.exec();
}
