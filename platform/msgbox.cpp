#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/form.h"
#include "platform/program.h"

namespace {
std::function<int(const MsgBoxRequest&)> g_responder;
}

void SetMsgBoxResponder(std::function<int(const MsgBoxRequest&)> responder)
{
    g_responder = std::move(responder);
}

namespace {
// The window that was active when a box opened gets the activation back
// when it closes, its focus on the control that held it. Window managers
// pass over windows without a task-bar button when they choose where the
// focus goes, and with none the focus would go nowhere.
class GiveBackActivation {
public:
    GiveBackActivation() : window_(QApplication::activeWindow()) {}
    ~GiveBackActivation()
    {
        QWidget* w = window_;
        if (!w || !w->isVisible())
            return;
        if (Form* f = dynamic_cast<Form*>(w))
            f->Activate();
        else
            Form::requestActivation(w);
    }

    QWidget* window() const { return window_; }

private:
    QPointer<QWidget> window_;
};
} // namespace

int MsgBox(const QString& prompt, int style, const QString& title)
{
    MsgBoxRequest req{prompt, style, title.isEmpty() ? program::Title() : title};
    const GiveBackActivation giveBack;
    if (g_responder)
        return g_responder(req);

    QMessageBox box(giveBack.window());
    box.setWindowTitle(req.title);
    box.setText(prompt);
    box.setWindowIcon(program::Icon());
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    if ((style & 0x0F) == vbYesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        return box.clickedButton() == yes ? vbYes : (box.clickedButton() == no ? vbNo : vbNo);
    }
    QPushButton* ok = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.exec();
    return vbOK;
}
