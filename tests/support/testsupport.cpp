#include "testsupport.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/help.h"
#include "platform/timer.h"
#include "platform/startup.h"

namespace testsupport {

static QTemporaryDir& tempRoot()
{
    static QTemporaryDir dir;
    return dir;
}

QString settingsFolder()
{
    return tempRoot().path() + QStringLiteral("/config");
}

MsgBoxLog& msgBoxes()
{
    static MsgBoxLog log;
    return log;
}

HelpLog& helpLog()
{
    static HelpLog log;
    return log;
}

static void installHelpStandIns()
{
    help::SetNetworkCheck([] { return helpLog().networkUp; });
    help::SetOpener([](const QUrl& u) { helpLog().opened.append(u); });
    SetAboutResponder([](const AboutRequest& r) { helpLog().aboutBoxes.append(r); });
}

void initApplication()
{
    const QString root = tempRoot().path();
    QDir().mkpath(root + QStringLiteral("/runtime"));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/runtime")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/xdg-config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    // The program's own start-up, as the program runs it.
    startup::Install();
    Clock::UseManual(true);
    parkPointer();
    QDir().mkpath(settingsFolder());
    ConfSetCarpeta(settingsFolder());
    SetMsgBoxResponder([](const MsgBoxRequest& r) {
        MsgBoxLog& log = msgBoxes();
        log.shown.append(r);
        if (log.whileShown)
            log.whileShown(r);
        if (!log.answers.isEmpty())
            return log.answers.takeFirst();
        return (r.style & 0x0F) == vbYesNo ? int(vbYes) : int(vbOK);
    });
    installHelpStandIns();
}

void parkPointer()
{
    // The bottom right corner of the screen: no window of the game is
    // centred so large that it reaches there.
    if (QScreen* s = QGuiApplication::primaryScreen())
        QCursor::setPos(s->geometry().bottomRight());
    QApplication::processEvents();
}

bool showActive(Form& w)
{
    w.Show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        return false;
    if (QApplication::activeWindow() == &w)
        return true;
    // Some platforms (offscreen since Qt 6.8) keep a window they activated as
    // their focus window after it was hidden: shown again, asking for it
    // changes nothing there, and the application is left with no active
    // window. A passing activation of another window gives the platform a
    // change to report.
    QWindow other;
    other.setFlags(Qt::Tool | Qt::FramelessWindowHint);
    other.setGeometry(QRect(w.geometry().topLeft(), QSize(1, 1)));
    other.show();
    other.requestActivate();
    if (!QTest::qWaitForWindowActive(&other))
        return false;
    w.activateWindow();
    return QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; });
}

void layPhrase(const QString& frase)
{
    Var.FraseSecreta = frase;
    // "HOLA MUNDO" has 10 characters and one space, which makes 9 letter cells.
    Var.FraseLetras = frase.size() - frase.count(QLatin1Char(' '));
    Var.JuegoTerminado = false;
    FraseTablero();
}

void resetProgram()
{
    for (Form* f : Form::LoadedForms()) {
        f->setEnabled(true);
        // Close without asking: the program's end does the same.
        f->hide();
    }
    // Unload from the last loaded to the first, skipping every question.
    Var.SalidaPorMenu = true;
    const auto forms = Form::LoadedForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        (*it)->Unload();
    QApplication::processEvents();
    // processEvents() leaves objects given to deleteLater() waiting, so they are deleted here
    // before the shared state is replaced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Var = basVariables{};
    Form::ResetProgramEnded();
    msgBoxes() = MsgBoxLog{};
    helpLog() = HelpLog{};
    installHelpStandIns();
    QDir(settingsFolder()).removeRecursively();
    QDir().mkpath(settingsFolder());
}

} // namespace testsupport
