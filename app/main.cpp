#include <QApplication>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/program.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(program::Title());
    installFontSubstitutes();
    Form::SetQuitOnLastUnload(true);
    return 0;
}
