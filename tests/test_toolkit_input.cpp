// The window toolkit layer's input rules, on small windows of their own:
// close requests to a disabled window, the unload's cancel, where the focus
// goes when its holder is hidden or disabled and when a window is enabled
// again, the mouse move of a control that comes under a still pointer, and
// timers on the real clock.

#include <QtTest>

#include <QElapsedTimer>
#include <algorithm>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "support/testsupport.h"
#include "support/windows_input.h"

namespace {

// A text box or label that records the mouse moves it gets.
struct Moves {
    int count = 0;
    QPoint at;
};

class frmInput : public Form {
public:
    explicit frmInput(const QString& name) : Form(name) {}

    // Focus: three boxes, the second inside a panel, and a label.
    TextBox* txtA = nullptr;
    Frame* pnl = nullptr;
    TextBox* txtB = nullptr;
    TextBox* txtC = nullptr;
    // Pointer: A at rest, B drawn over A (hidden), C and D elsewhere.
    Label* lblA = nullptr;
    Label* lblB = nullptr;
    Label* lblC = nullptr;
    Label* lblD = nullptr;
    QMap<QString, Moves> moves;
    QStringList log;
    Timer* tmr = nullptr;
    int cancelQuery = 0;
    int cancelUnload = 0;
    QList<int> keyPresses;

protected:
    void Design() override
    {
        SetClientSize(9000, 4500);
        QWidget* c = Client();
        txtA = new TextBox(c);
        txtA->setObjectName(QStringLiteral("txtA"));
        txtA->Move(300, 300, 2000, 400);
        pnl = new Frame(c);
        pnl->setObjectName(QStringLiteral("pnl"));
        pnl->Move(300, 900, 2400, 800);
        txtB = new TextBox(pnl);
        txtB->setObjectName(QStringLiteral("txtB"));
        txtB->Move(150, 150, 2000, 400);
        txtC = new TextBox(c);
        txtC->setObjectName(QStringLiteral("txtC"));
        txtC->Move(300, 2000, 2000, 400);

        lblA = label("lblA", 4500, 300);
        lblB = label("lblB", 4500, 300);
        lblB->SetVisible(false);
        lblC = label("lblC", 4500, 2400);
        lblD = label("lblD", 7000, 2400);
        SetDrawOrder({lblB, lblA});

        tmr = new Timer(c, 100, false);
        tmr->onTimer = [this] { log << QStringLiteral("tick"); };
    }
    void Form_QueryUnload(int& cancel, int mode) override
    {
        log << QStringLiteral("query %1").arg(mode);
        cancel = cancelQuery;
    }
    void Form_Unload(int& cancel) override
    {
        log << QStringLiteral("unload");
        cancel = cancelUnload;
    }
    void Form_KeyPress(int& k) override { keyPresses << k; }

private:
    Label* label(const char* name, int left, int top)
    {
        auto* l = new Label(Client());
        l->setObjectName(QString::fromLatin1(name));
        l->Move(left, top, 1500, 1200);
        l->onMouseMove = [this, l](int, int, int x, int y) {
            Moves& m = moves[l->objectName()];
            ++m.count;
            m.at = QPoint(twips::toPx(x), twips::toPx(y));
        };
        l->onMouseDown = [this, l](int, int, int, int) { log << QStringLiteral("press ") + l->objectName(); };
        return l;
    }
};

frmInput& probe()
{
    static frmInput* f = new frmInput(QStringLiteral("frmInput"));
    f->Load();
    return *f;
}

// A second window, to take the activation away from the first.
frmInput& other()
{
    static frmInput* f = new frmInput(QStringLiteral("frmOther"));
    f->Load();
    return *f;
}

QWidget* control(frmInput& f, const QString& name)
{
    if (name == QLatin1String("window"))
        return &f;
    if (name.isEmpty())
        return nullptr;
    return f.findChild<QWidget*>(name);
}

} // namespace

class TestToolkitInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init()
    {
        for (frmInput* f : {&probe(), &other()}) {
            f->SetEnabled(true);
            f->cancelQuery = f->cancelUnload = 0;
            f->Unload();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::parkPointer();
        probe().log.clear();
    }

    // ---- close requests ------------------------------------------------------

    // The close box (or Alt+F4) is input: a disabled window takes none, and
    // takes it again once enabled. Code may still unload it.
    void closeRequestToADisabledWindow_data()
    {
        QTest::addColumn<bool>("disable");
        QTest::addColumn<bool>("enableAgain");
        QTest::addColumn<bool>("controlDisabled");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("enabled") << false << false << false << QStringList({"query 0", "unload"});
        QTest::newRow("disabled") << true << false << false << QStringList();
        QTest::newRow("enabled again") << true << true << false << QStringList({"query 0", "unload"});
        QTest::newRow("only a control disabled") << false << false << true << QStringList({"query 0", "unload"});
    }
    void closeRequestToADisabledWindow()
    {
        QFETCH(bool, disable);
        QFETCH(bool, enableAgain);
        QFETCH(bool, controlDisabled);
        QFETCH(QStringList, log);
        frmInput& f = probe();
        f.Show();
        if (disable)
            f.SetEnabled(false);
        if (enableAgain)
            f.SetEnabled(true);
        if (controlDisabled)
            f.txtA->SetEnabled(false);
        f.close();
        QCOMPARE(f.log, log);
        QCOMPARE(f.IsLoaded(), log.isEmpty());
        QCOMPARE(f.isVisible(), log.isEmpty());
        if (f.IsLoaded()) {
            QVERIFY(f.Unload()); // from code
            QCOMPARE(f.log, QStringList({"query 1", "unload"}));
        }
    }

    // ---- the unload's cancel --------------------------------------------------

    // A cancel in the query stops the unload before Form_Unload runs; a cancel
    // in Form_Unload stops it too. Either way the window stays as it was:
    // loaded, shown, its timers running.
    void cancelledUnloadLeavesTheWindowAsItWas_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::addColumn<int>("cancelQuery");
        QTest::addColumn<int>("cancelUnload");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("close box, query cancels") << true << 1 << 0 << QStringList({"query 0"});
        QTest::newRow("code, query cancels") << false << 1 << 0 << QStringList({"query 1"});
        QTest::newRow("close box, unload cancels") << true << 0 << 1 << QStringList({"query 0", "unload"});
        QTest::newRow("code, unload cancels") << false << 0 << 1 << QStringList({"query 1", "unload"});
        QTest::newRow("close box, no cancel") << true << 0 << 0 << QStringList({"query 0", "unload"});
    }
    void cancelledUnloadLeavesTheWindowAsItWas()
    {
        QFETCH(bool, byCloseBox);
        QFETCH(int, cancelQuery);
        QFETCH(int, cancelUnload);
        QFETCH(QStringList, log);
        frmInput& f = probe();
        f.Show();
        f.tmr->SetEnabled(true);
        Timer* t = f.tmr;
        f.cancelQuery = cancelQuery;
        f.cancelUnload = cancelUnload;
        if (byCloseBox)
            f.close();
        else
            QCOMPARE(f.Unload(), !(cancelQuery || cancelUnload));
        QCOMPARE(f.log, log);
        const bool kept = cancelQuery || cancelUnload;
        QCOMPARE(f.IsLoaded(), kept);
        QCOMPARE(f.isVisible(), kept);
        QCOMPARE(t->Enabled(), kept);
        f.log.clear();
        Clock::Advance(100);
        QCOMPARE(f.log, kept ? QStringList({"tick"}) : QStringList());
    }

    // ---- the focus of a hidden or disabled control ----------------------------

    // The control holding the focus is hidden or disabled, itself or through
    // its panel: the focus passes to the next control in tab order that can
    // take it, else to the window itself, whose key handler then gets the keys.
    // The same holds while the window is not the active one.
    void focusLeavesAHiddenOrDisabledControl_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("change");   // "hide" or "disable" of `target`
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("hiddenFirst");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("focus");
        const QStringList none;
        QTest::newRow("hidden: the next") << "txtA" << "hide" << "txtA" << none << true << "txtB";
        QTest::newRow("disabled: the next") << "txtA" << "disable" << "txtA" << none << true << "txtB";
        QTest::newRow("panel hidden: past the panel") << "txtB" << "hide" << "pnl" << none << true << "txtC";
        QTest::newRow("panel disabled: past the panel") << "txtB" << "disable" << "pnl" << none << true << "txtC";
        QTest::newRow("the last: round to the first") << "txtC" << "hide" << "txtC" << none << true << "txtA";
        QTest::newRow("none can take it: the window") << "txtA" << "hide" << "txtA" << QStringList({"pnl", "txtC"})
                                                      << true << "window";
        QTest::newRow("disabled, none can: the window") << "txtA" << "disable" << "txtA"
                                                        << QStringList({"pnl", "txtC"}) << true << "window";
        QTest::newRow("another control hidden: stays") << "txtA" << "hide" << "txtC" << none << true << "txtA";
        QTest::newRow("inactive window: the next") << "txtA" << "hide" << "txtA" << none << false << "txtB";
        QTest::newRow("inactive, none can: the window") << "txtA" << "hide" << "txtA" << QStringList({"pnl", "txtC"})
                                                        << false << "window";
    }
    void focusLeavesAHiddenOrDisabledControl()
    {
        QFETCH(QString, holder);
        QFETCH(QString, change);
        QFETCH(QString, target);
        QFETCH(QStringList, hiddenFirst);
        QFETCH(bool, active);
        QFETCH(QString, focus);
        frmInput& f = probe();
        QVERIFY(testsupport::showActive(f));
        for (const QString& name : hiddenFirst)
            control(f, name)->setVisible(false);
        control(f, holder)->setFocus();
        QCOMPARE(f.focusWidget(), control(f, holder));
        if (!active)
            QVERIFY(testsupport::showActive(other()));

        QWidget* t = control(f, target);
        if (auto* box = dynamic_cast<TextBox*>(t))
            change == QLatin1String("hide") ? box->SetVisible(false) : box->SetEnabled(false);
        else
            change == QLatin1String("hide") ? f.pnl->SetVisible(false) : f.pnl->SetEnabled(false);
        QCOMPARE(f.focusWidget(), control(f, focus));

        if (focus == QLatin1String("window")) {
            if (!active)
                QVERIFY(testsupport::showActive(f));
            QCOMPARE(f.focusWidget(), static_cast<QWidget*>(&f));
            QTest::keyClick(&f, Qt::Key_5);
            QCOMPARE(f.keyPresses, QList<int>({'5'}));
            f.keyPresses.clear();
        }
    }

    // ---- the focus of a window enabled again ----------------------------------

    // A window disabled and enabled again, then given the focus, hands it to
    // the control that held it when it was disabled; when that control can no
    // longer take it, to the next one, else to the window itself. A window
    // whose focus was on no control gives it to its first control.
    void focusComesBackToItsHolder_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("meanwhile");   // hidden or disabled while the window is disabled
        QTest::addColumn<bool>("disableIt");
        QTest::addColumn<QStringList>("hiddenFirst");
        QTest::addColumn<QString>("focus");
        const QStringList none;
        QTest::newRow("back to its holder") << "txtB" << "" << false << none << "txtB";
        QTest::newRow("holder hidden meanwhile: the next") << "txtB" << "txtB" << false << none << "txtC";
        QTest::newRow("holder disabled meanwhile: the next") << "txtB" << "txtB" << true << none << "txtC";
        QTest::newRow("its panel hidden meanwhile") << "txtB" << "pnl" << false << none << "txtC";
        QTest::newRow("none can take it: the window") << "txtA" << "txtA" << false << QStringList({"pnl", "txtC"})
                                                      << "window";
        QTest::newRow("no control held it: the first") << "window" << "" << false << none << "txtA";
    }
    void focusComesBackToItsHolder()
    {
        QFETCH(QString, holder);
        QFETCH(QString, meanwhile);
        QFETCH(bool, disableIt);
        QFETCH(QStringList, hiddenFirst);
        QFETCH(QString, focus);
        frmInput& f = probe();
        QVERIFY(testsupport::showActive(f));
        for (const QString& name : hiddenFirst)
            control(f, name)->setVisible(false);
        control(f, holder)->setFocus();

        // Another window opens and disables this one, as a dialog-like window does.
        frmInput& o = other();
        QVERIFY(testsupport::showActive(o));
        f.SetEnabled(false);
        if (QWidget* w = control(f, meanwhile)) {
            if (auto* box = dynamic_cast<TextBox*>(w))
                disableIt ? box->SetEnabled(false) : box->SetVisible(false);
            else
                disableIt ? f.pnl->SetEnabled(false) : f.pnl->SetVisible(false);
        }
        // It closes: the window is enabled again and given the focus.
        f.SetEnabled(true);
        QVERIFY(o.Unload());
        f.activateWindow();
        f.FocusWindow();
        QCOMPARE(f.focusWidget(), control(f, focus));
        QVERIFY(testsupport::showActive(f));
        QCOMPARE(f.focusWidget(), control(f, focus));
    }

    // ---- a control that comes under a still pointer ---------------------------

    // A control shown, hidden or moved under a still pointer: the control now
    // under the pointer gets one mouse move at the pointer's position. Nothing
    // when what lies under the pointer stays as it was, or the window is
    // disabled.
    void controlUnderAStillPointerGetsAMove_data()
    {
        QTest::addColumn<QString>("pointerOn");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("gets");   // the control that gets the move; empty for none
        QTest::newRow("shown under it") << "lblA" << "show B" << "lblB";
        QTest::newRow("hidden from under it") << "lblB" << "hide B" << "lblA";
        QTest::newRow("moved under it") << "lblA" << "move C onto A" << "lblC";
        QTest::newRow("moved from under it") << "lblC" << "move C away" << "lblD";
        QTest::newRow("several changes, one move") << "lblA" << "show B, hide A, move C onto A" << "lblB";
        QTest::newRow("shown elsewhere") << "lblA" << "show D" << "";
        QTest::newRow("disabled window") << "lblA" << "disable, show B" << "";
    }
    void controlUnderAStillPointerGetsAMove()
    {
        QFETCH(QString, pointerOn);
        QFETCH(QString, change);
        QFETCH(QString, gets);
        frmInput& f = probe();
        QVERIFY(testsupport::showActive(f));
        if (pointerOn == QLatin1String("lblB"))
            f.lblB->SetVisible(true);
        if (change == QLatin1String("move C away")) {
            f.lblC->Move(f.lblD->Left(), f.lblD->Top());
            f.lblC->raise();
        }
        if (change == QLatin1String("show D"))
            f.lblD->SetVisible(false);
        QApplication::processEvents();
        wintest::pointerTo(control(f, pointerOn), QPoint(10, 50));
        const QPoint pointer = QCursor::pos();
        QVERIFY(f.moves.value(pointerOn).count >= 1); // the real move
        f.moves.clear();

        if (change == QLatin1String("show B")) {
            f.lblB->SetVisible(true);
        } else if (change == QLatin1String("hide B")) {
            f.lblB->SetVisible(false);
        } else if (change == QLatin1String("move C onto A")) {
            f.lblC->Move(f.lblA->Left(), f.lblA->Top());
            f.lblC->raise();
        } else if (change == QLatin1String("move C away")) {
            f.lblC->Move(300, 3000);
        } else if (change == QLatin1String("show B, hide A, move C onto A")) {
            f.lblB->SetVisible(true);
            f.lblA->SetVisible(false);
            f.lblC->Move(f.lblA->Left(), f.lblA->Top());
            f.lblC->lower();
        } else if (change == QLatin1String("show D")) {
            f.lblD->SetVisible(true);
        } else if (change == QLatin1String("disable, show B")) {
            f.SetEnabled(false);
            f.lblB->SetVisible(true);
        }
        QApplication::processEvents();
        QApplication::processEvents();
        f.SetEnabled(true);

        int total = 0;
        for (const Moves& m : f.moves)
            total += m.count;
        QCOMPARE(total, gets.isEmpty() ? 0 : 1);
        if (!gets.isEmpty()) {
            QCOMPARE(f.moves.value(gets).count, 1);
            QCOMPARE(f.moves.value(gets).at, control(f, gets)->mapFromGlobal(pointer));
        }
        testsupport::parkPointer();
    }

    // The move that a change owes comes before a press that follows at once.
    void pendingMoveComesBeforeAPress()
    {
        frmInput& f = probe();
        QVERIFY(testsupport::showActive(f));
        wintest::pointerTo(f.lblA);
        f.moves.clear();
        f.lblB->SetVisible(true);
        QTest::mousePress(f.lblB, Qt::LeftButton, {}, f.lblB->mapFromGlobal(QCursor::pos()));
        QCOMPARE(f.moves.value(QStringLiteral("lblB")).count, 1);
        QCOMPARE(f.log, QStringList({"press lblB"}));
        QTest::mouseRelease(f.lblB, Qt::LeftButton, {}, f.lblB->mapFromGlobal(QCursor::pos()));
        QApplication::processEvents();
        QCOMPARE(f.moves.value(QStringLiteral("lblB")).count, 1);
        f.lblB->SetVisible(false);
        testsupport::parkPointer();
    }

    // ---- the real clock -------------------------------------------------------

    // A timer on Qt's event loop ticks at its interval: never before it, and
    // not markedly after it. A loaded machine delays single ticks; the median
    // gap between ticks stays near the interval, where a timer running at
    // half speed would show twice the interval.
    void timerOnTheRealClockTicksAtItsInterval()
    {
        constexpr int interval = 100;
        constexpr int ticks = 10;
        Clock::UseManual(false);
        QObject owner;
        Timer t(&owner, interval, false);
        QList<qint64> at;
        QElapsedTimer clock;
        QEventLoop loop;
        t.onTimer = [&] {
            at << clock.nsecsElapsed() / 1000000;
            if (at.size() == ticks)
                loop.quit();
        };
        QTimer::singleShot(20 * interval * ticks, &loop, &QEventLoop::quit); // gives up
        clock.start();
        t.SetEnabled(true);
        loop.exec();
        t.SetEnabled(false);
        Clock::UseManual(true);

        QCOMPARE(at.size(), ticks);
        QVERIFY2(at.first() >= interval - 1, qPrintable(QStringLiteral("first tick at %1 ms").arg(at.first())));
        QVERIFY2(at.last() >= ticks * interval - 1, qPrintable(QStringLiteral("last tick at %1 ms").arg(at.last())));
        QList<qint64> gaps;
        for (int i = 1; i < at.size(); ++i)
            gaps << at[i] - at[i - 1];
        std::sort(gaps.begin(), gaps.end());
        const qint64 median = gaps[gaps.size() / 2];
        QVERIFY2(median >= interval * 8 / 10 && median <= interval * 3 / 2,
                 qPrintable(QStringLiteral("median gap %1 ms").arg(median)));
    }
};

QTEST_MAIN(TestToolkitInput)
#include "test_toolkit_input.moc"
