// The window toolkit layer between windows, on small windows of their own:
// a closed window takes no more input, a window disabled and enabled again
// keeps its focus quietly, a message box and a closing window give the
// activation back, a window that appears under a still pointer gives its
// control a move, Enter presses a focused button, Tab enters an option group
// at its selected button, and what an X desktop learns of a window without
// a task-bar button.

#include <QtTest>

#include <QMessageBox>
#include <QWindow>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "platform/x11props.h"
#include "support/testsupport.h"

namespace {

class frmProbe : public Form {
public:
    explicit frmProbe(const QString& name) : Form(name) {}

    TextBox* txtA = nullptr;
    CommandButton* cmdGo = nullptr;
    Frame* fraGroup = nullptr;
    OptionButton* optA = nullptr;
    OptionButton* optB = nullptr;
    OptionButton* optC = nullptr;
    TextBox* txtB = nullptr;
    Label* lblHot = nullptr;
    Timer* tmr = nullptr;
    QStringList log;
    // A handler that unloads the window as it runs (the key, click or tick
    // that closes it).
    bool unloadOnKey = false;

protected:
    void Design() override
    {
        SetClientSize(9000, 4500);
        QWidget* c = Client();
        txtA = new TextBox(c);
        txtA->setObjectName(QStringLiteral("txtA"));
        txtA->Move(300, 300, 2000, 400);
        txtA->onGotFocus = [this] { log << QStringLiteral("txtA got focus"); };
        txtA->onLostFocus = [this] { log << QStringLiteral("txtA lost focus"); };
        txtA->onKeyPress = [this](int& k) { log << QStringLiteral("txtA key %1").arg(k); };
        cmdGo = new CommandButton(c);
        cmdGo->setObjectName(QStringLiteral("cmdGo"));
        cmdGo->Move(300, 900, 1500, 450);
        cmdGo->onClick = [this] { log << QStringLiteral("cmdGo click"); };
        fraGroup = new ::Frame(c);
        fraGroup->setObjectName(QStringLiteral("fraGroup"));
        fraGroup->Move(300, 1500, 5000, 500);
        optA = option("optA", 0);
        optB = option("optB", 1600);
        optC = option("optC", 3200);
        txtB = new TextBox(c);
        txtB->setObjectName(QStringLiteral("txtB"));
        txtB->Move(300, 2200, 2000, 400);
        lblHot = new Label(c);
        lblHot->setObjectName(QStringLiteral("lblHot"));
        lblHot->Move(6000, 300, 2000, 1500);
        lblHot->onMouseMove = [this](int, int, int, int) { log << QStringLiteral("lblHot move"); };
        lblHot->onClick = [this] { log << QStringLiteral("lblHot click"); };
        tmr = new Timer(c, 100, false);
        tmr->onTimer = [this] { log << QStringLiteral("tick"); };
    }
    void Form_KeyPress(int& k) override
    {
        log << QStringLiteral("window key %1").arg(k);
        if (unloadOnKey)
            Unload();
    }
    void Form_MouseMove(int, int, int, int) override { log << QStringLiteral("window move"); }
    void Form_Click() override { log << QStringLiteral("window click"); }

private:
    OptionButton* option(const char* name, int left)
    {
        auto* o = new OptionButton(fraGroup);
        o->setObjectName(QString::fromLatin1(name));
        o->SetCaption(QString::fromLatin1(name));
        o->Move(left, 50, 1500, 400);
        return o;
    }
};

frmProbe& probe()
{
    static frmProbe* f = new frmProbe(QStringLiteral("frmProbe"));
    f->Load();
    return *f;
}

frmProbe& other()
{
    static frmProbe* f = new frmProbe(QStringLiteral("frmOther"));
    f->Load();
    return *f;
}

// Closes the next real message box with its first button once it is up,
// then runs `after`.
void answerNextBox(std::function<void()> after)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, after] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            box->buttons().first()->click();
            after();
        }
    });
    poll->start();
}

} // namespace

class TestToolkitWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init()
    {
        for (frmProbe* f : {&probe(), &other()}) {
            f->SetEnabled(true);
            f->unloadOnKey = false;
            f->Unload();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::parkPointer();
    }

    // ---- a closed window ------------------------------------------------------

    // Whatever was queued for a window or its controls when it unloaded
    // reaches none of its handlers, whether its controls are already gone or
    // not; a key goes to whatever holds the keyboard now.
    void noInputAfterTheUnload_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("controlsGone");
        for (const char* input : {"key to the window", "key to a control", "click on a control", "click on the window",
                                  "mouse move", "focus in", "paint", "timer tick"})
            for (bool gone : {false, true})
                QTest::addRow("%s, controls %s", input, gone ? "gone" : "still there")
                    << QString::fromLatin1(input) << gone;
    }
    void noInputAfterTheUnload()
    {
        QFETCH(QString, input);
        QFETCH(bool, controlsGone);
        frmProbe& o = other();
        QVERIFY(testsupport::showActive(o));
        o.txtA->SetFocus();
        frmProbe& f = probe();
        QVERIFY(testsupport::showActive(f));
        f.tmr->SetEnabled(true);
        QPointer<QWidget> box = f.txtA;
        QPointer<QWidget> hot = f.lblHot;
        QPointer<QWidget> client = f.Client();

        // It closes; the other window takes the keyboard.
        QVERIFY(f.Unload());
        o.activateWindow();
        // The platform's answer may take a while on X; the event loop's own
        // waits would also delete the controls, so the events are taken here.
        for (QDeadlineTimer until(5000); QApplication::activeWindow() != &o && !until.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&o));
        if (controlsGone)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(box.isNull(), controlsGone);
        f.log.clear();
        o.log.clear();

        // What the platform had queued for it: to its controls while they
        // live, else to the window itself.
        auto target = [&f](QWidget* w) { return w ? w : static_cast<QWidget*>(&f); };
        const QPointF at(5, 5);
        auto mouse = [&](QEvent::Type t, QWidget* on, Qt::MouseButtons held) {
            QCoreApplication::postEvent(on, new QMouseEvent(t, at, on->mapToGlobal(at), t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                                            held, Qt::NoModifier));
        };
        if (input == QLatin1String("key to the window") || input == QLatin1String("key to a control")) {
            QWidget* on = input == QLatin1String("key to a control") ? target(box) : &f;
            QCoreApplication::postEvent(on, new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5")));
            QCoreApplication::postEvent(on, new QKeyEvent(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5")));
        } else if (input.startsWith(QLatin1String("click"))) {
            QWidget* on = target(input == QLatin1String("click on a control") ? hot : client);
            mouse(QEvent::MouseButtonPress, on, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, on, Qt::NoButton);
        } else if (input == QLatin1String("mouse move")) {
            mouse(QEvent::MouseMove, target(hot), Qt::NoButton);
            mouse(QEvent::MouseMove, target(client), Qt::NoButton);
        } else if (input == QLatin1String("focus in")) {
            QCoreApplication::postEvent(target(box), new QFocusEvent(QEvent::FocusIn, Qt::TabFocusReason));
            QCoreApplication::postEvent(target(box), new QFocusEvent(QEvent::FocusOut, Qt::TabFocusReason));
        } else if (input == QLatin1String("paint")) {
            QCoreApplication::postEvent(target(hot), new QPaintEvent(QRect(0, 0, 10, 10)));
        } else if (input == QLatin1String("timer tick")) {
            Clock::Advance(1000);
        }
        QCoreApplication::processEvents();
        QCOMPARE(f.log, QStringList());
        if (input.startsWith(QLatin1String("key")))
            QCOMPARE(o.log, QStringList({QStringLiteral("txtA key 53")}));
        else
            QCOMPARE(o.log, QStringList());
    }

    // Two keys typed quickly: the first closes the window from its own key
    // handler; the second, already queued for it, goes to the window that is
    // active now, once the closed window's controls are gone.
    void secondKeyGoesToTheNextWindow()
    {
        frmProbe& f = probe();
        frmProbe& o = other();
        QVERIFY(testsupport::showActive(f));
        f.setFocus();
        f.unloadOnKey = true;
        o.Show();
        o.setFocus();
        f.log.clear();
        QTest::keyClick(&f, Qt::Key_5);
        QVERIFY(!f.IsLoaded());
        QVERIFY(testsupport::showActive(o));
        o.setFocus();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::keyClick(&f, Qt::Key_6);
        QCOMPARE(f.log, QStringList({QStringLiteral("window key 53")}));
        QCOMPARE(o.log, QStringList({QStringLiteral("window key 54")}));
    }

    // ---- disabled and enabled again --------------------------------------------

    // Disabled, the window's text box loses the focus with no lost focus;
    // enabled again, it takes it back with no got focus, and typing goes on in it.
    void disablingKeepsTheFocusQuiet()
    {
        frmProbe& f = probe();
        QVERIFY(testsupport::showActive(f));
        f.txtA->SetFocus();
        f.log.clear();
        frmProbe& o = other();
        QVERIFY(testsupport::showActive(o));
        f.SetEnabled(false);
        f.SetEnabled(true);
        QVERIFY(testsupport::showActive(f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtA));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::NoModifier);
        QCOMPARE(f.log, QStringList({QStringLiteral("txtA key 120")}));
        QCOMPARE(f.txtA->Text(), QStringLiteral("x"));

        // The window disabled while it is still the active one, as a window
        // it opens disables it.
        f.log.clear();
        f.SetEnabled(false);
        f.SetEnabled(true);
        f.Activate();
        QCOMPARE(f.log, QStringList());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtA));
    }

    // ---- activation given back -------------------------------------------------

    // After a message box the window that was active when it opened is active
    // again, its focus on the same control, whatever the platform activated
    // meanwhile; with a real box and with an answered one.
    void messageBoxGivesTheActivationBack_data()
    {
        QTest::addColumn<bool>("realBox");
        QTest::newRow("real box") << true;
        QTest::newRow("answered box") << false;
    }
    void messageBoxGivesTheActivationBack()
    {
        QFETCH(bool, realBox);
        frmProbe& o = other();
        QVERIFY(testsupport::showActive(o));
        frmProbe& f = probe();
        QVERIFY(testsupport::showActive(f));
        f.txtB->SetFocus();
        // The platform hands the activation to the other window as the box
        // goes (a window manager that passes over a tool window).
        testsupport::msgBoxes().whileShown = [&o](const MsgBoxRequest&) { Form::requestActivation(&o); };
        if (realBox) {
            SetMsgBoxResponder(nullptr);
            answerNextBox([&o] { Form::requestActivation(&o); });
        }
        MsgBox(QStringLiteral("¿Seguro?"));
        if (realBox)
            testsupport::initApplication();
        // What the platform does as the box goes has arrived by now.
        QTest::qWait(200);
        QCOMPARE(QGuiApplication::focusWindow(), f.windowHandle());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtB));
    }

    // Activate makes the window the active one with the focus on the control
    // that held it; a window not shown is left alone.
    void activateHandsTheKeyboardBack()
    {
        frmProbe& f = probe();
        QVERIFY(testsupport::showActive(f));
        f.txtB->SetFocus();
        frmProbe& o = other();
        QVERIFY(testsupport::showActive(o));
        f.Activate();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtB));
        o.Hide();
        o.Activate();
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&f));
    }

    // ---- a window under a still pointer ----------------------------------------

    // Shown under the pointer, the window's control there gets one mouse move
    // (Qt sends it an enter only), however the showing and activating come.
    void windowShownUnderTheStillPointer()
    {
        frmProbe& f = probe();
        f.Show();
        f.Hide();
        QCursor::setPos(f.lblHot->mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        f.log.clear();
        QVERIFY(testsupport::showActive(f));
        QTRY_VERIFY(f.log.contains(QStringLiteral("lblHot move")));
        QTest::qWait(20);
        QCOMPARE(f.log.count(QStringLiteral("lblHot move")), 1);
        testsupport::parkPointer();
    }

    // ---- Enter on a button -----------------------------------------------------

    // Enter and the keypad's Enter press the focused button once, as Space
    // does; with Ctrl or Alt they do not.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 1;
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
        QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << 0;
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, clicks);
        frmProbe& f = probe();
        QVERIFY(testsupport::showActive(f));
        f.cmdGo->SetFocus();
        f.log.clear();
        QTest::keyClick(f.cmdGo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.log.count(QStringLiteral("cmdGo click")), clicks);

        // A key handler that takes the Enter keeps it.
        f.log.clear();
        f.cmdGo->onKeyPress = [](int& k) { k = 0; };
        QTest::keyClick(f.cmdGo, Qt::Key_Return);
        QCOMPARE(f.log, QStringList());
    }

    // ---- Tab into an option group ----------------------------------------------

    // Tab and Shift+Tab enter the group at its selected button and leave it
    // at once; with none selected, at the first reached. The arrow keys move
    // within it.
    void tabEntersAGroupAtItsSelectedButton_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("forward, middle selected") << "optB" << "cmdGo" << true << QStringList({"optB", "txtB"});
        QTest::newRow("forward, last selected") << "optC" << "cmdGo" << true << QStringList({"optC", "txtB"});
        QTest::newRow("back, first selected") << "optA" << "txtB" << false << QStringList({"optA", "cmdGo"});
        QTest::newRow("forward, none selected") << "" << "cmdGo" << true << QStringList({"optA", "txtB"});
    }
    void tabEntersAGroupAtItsSelectedButton()
    {
        QFETCH(QString, selected);
        QFETCH(QString, from);
        QFETCH(bool, forward);
        QFETCH(QStringList, stops);
        frmProbe& f = probe();
        QVERIFY(testsupport::showActive(f));
        if (!selected.isEmpty())
            f.findChild<QRadioButton*>(selected)->setChecked(true);
        f.findChild<QWidget*>(from)->setFocus(Qt::OtherFocusReason);
        for (const QString& stop : stops) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            QVERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->objectName(), stop);
            if (stop.startsWith(QLatin1String("opt")) && !selected.isEmpty())
                QVERIFY(f.findChild<QRadioButton*>(stop)->isChecked());
        }
    }

    void arrowsMoveWithinTheGroup()
    {
        frmProbe& f = probe();
        QVERIFY(testsupport::showActive(f));
        f.optA->SetValue(true);
        f.optA->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.optA, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.optB));
        QVERIFY(f.optB->Value());
    }

    // ---- what the desktop learns -----------------------------------------------

    // A window without a task-bar button is transient for the window that
    // was active when it opened, and tells the desktop to leave it off the
    // task bar and the pager before it is on the screen; a window with one
    // is transient for none.
    void windowWithoutATaskbarButtonBelongsToItsOpener()
    {
        frmProbe& f = probe();
        QVERIFY(testsupport::showActive(f));
        frmProbe& o = other();
        o.SetShowInTaskbar(false);
        QStringList statesAtShow;
        unsigned long transientAtShow = 0;
        auto probeShow = [&] {
            statesAtShow = x11props::netWmState(&o);
            transientAtShow = x11props::transientFor(&o);
        };
        o.Show();
        probeShow();
        QCOMPARE(o.windowHandle()->transientParent(), f.windowHandle());
        QVERIFY(!f.windowHandle()->transientParent());
        o.Unload();
        o.SetShowInTaskbar(true);
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the desktop's properties are read on X only");
        QVERIFY(statesAtShow.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
        QVERIFY(statesAtShow.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER")));
        QCOMPARE(transientAtShow, x11props::windowId(&f));
        QVERIFY(!x11props::netWmState(&f).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
    }

    // The platform activating a disabled window (a window manager does as a
    // box over the window shown from it closes, or at a click on it) hands
    // the activation on to the window shown from it or owned by it; enabled,
    // the window keeps what it was given.
    void disabledWindowPassesTheActivationOn_data()
    {
        QTest::addColumn<bool>("owned");
        QTest::newRow("shown from it, no task-bar button") << false;
        QTest::newRow("owned by it") << true;
    }
    void disabledWindowPassesTheActivationOn()
    {
        QFETCH(bool, owned);
        frmProbe& f = probe();
        QVERIFY(testsupport::showActive(f));
        frmProbe& o = other();
        if (owned)
            o.SetOwnerForm(&f);
        else
            o.SetShowInTaskbar(false);
        o.Show();
        QTRY_COMPARE(QGuiApplication::focusWindow(), o.windowHandle());
        o.txtB->SetFocus();
        f.SetEnabled(false);
        f.windowHandle()->requestActivate();
        QTest::qWait(100);
        QCOMPARE(QGuiApplication::focusWindow(), o.windowHandle());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(o.txtB));
        f.SetEnabled(true);
        f.windowHandle()->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), f.windowHandle());
        QTest::qWait(50);
        QCOMPARE(QGuiApplication::focusWindow(), f.windowHandle());
        o.Unload();
        o.SetOwnerForm(nullptr);
        o.SetShowInTaskbar(true);
    }

    // Shown while a window of the same caption is on the screen, a window
    // tells the desktop a caption that differs unseen (so that none numbers
    // it), and its own once the other has gone.
    void equalCaptionsWhileBothAreShown()
    {
        frmProbe& f = probe();
        frmProbe& o = other();
        f.SetCaption(QStringLiteral("PRUEBA"));
        o.SetCaption(QStringLiteral("PRUEBA"));
        QVERIFY(testsupport::showActive(f));
        o.Show();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            f.Unload();
            QSKIP("the desktop's properties are read on X only");
        }
        QCOMPARE(x11props::netWmName(&f), QStringLiteral("PRUEBA"));
        const QString aside = x11props::netWmName(&o);
        QVERIFY(aside != QStringLiteral("PRUEBA"));
        QVERIFY(aside.startsWith(QStringLiteral("PRUEBA")));
        QCOMPARE(o.Caption(), QStringLiteral("PRUEBA"));
        QVERIFY(f.Unload());
        QTRY_COMPARE(x11props::netWmName(&o), QStringLiteral("PRUEBA"));
    }
};

QTEST_MAIN(TestToolkitWindows)
#include "test_toolkit_windows.moc"
