#include <QApplication>

#include "platform/form.h"
#include "platform/startup.h"
#include "setup/frmInicio.h"

int main(int argc, char** argv)
{
    startup::ChoosePlatform();
    QApplication app(argc, argv);
    startup::Install();
    Form::SetQuitOnLastUnload(true);

    // The splash window starts the program and hands over to the menu.
    frmInicio::instance().Show();
    return app.exec();
}
