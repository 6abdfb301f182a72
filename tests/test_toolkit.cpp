// The window toolkit layer: events raised by code, mouse and keys on real
// widgets, timers, message boxes and the key code mapping.

#include <QtTest>

#include <QKeyEvent>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/msgbox.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "support/testsupport.h"

namespace {

// A small window with one control of each kind the tests need.
class frmProbe : public Form {
public:
    frmProbe() : Form(QStringLiteral("frmProbe")) {}

    // These pointers stay null until Design runs, and each run of Design points them at new
    // objects. Fetch a control again after a reload instead of keeping a pointer from before it.
    Label* lbl = nullptr;
    Shape* shp = nullptr;
    CheckBox* chk = nullptr;
    OptionButton* opt1 = nullptr;
    OptionButton* opt2 = nullptr;
    TextBox* txt = nullptr;
    ListBox* lst = nullptr;
    Timer* tmr = nullptr;
    // Handlers append here in the order they run, so one comparison checks which events came, how
    // often and in what order. The list belongs to the form, not to a control, so it outlives an
    // unload.
    QStringList events;
    int cancelUnload = 0;
    int loads = 0;
    int keyDowns = 0;

protected:
    void Design() override
    {
        SetClientSize(6000, 4000);
        QWidget* c = Client();
        lbl = new Label(c);
        lbl->Move(300, 300, 1500, 600);
        lbl->onClick = [this] { events << QStringLiteral("click"); };
        lbl->onDblClick = [this] { events << QStringLiteral("dbl"); };
        shp = new Shape(c);
        shp->Move(300, 300, 1500, 600);
        shp->raise(); // drawn over the label, yet the label takes the mouse
        chk = new CheckBox(c);
        chk->Move(300, 1200, 1500, 300);
        chk->onClick = [this] { events << QStringLiteral("chk"); };
        opt1 = new OptionButton(c);
        opt1->Move(300, 1600, 1500, 300);
        opt1->onClick = [this] { events << QStringLiteral("opt1"); };
        // No handler here: a click raised by this button leaves no entry in the list.
        opt2 = new OptionButton(c);
        opt2->Move(300, 2000, 1500, 300);
        txt = new TextBox(c);
        txt->Move(2400, 300, 3000, 400);
        txt->onChange = [this] { events << QStringLiteral("change"); };
        lst = new ListBox(c);
        lst->Move(2400, 1200, 3000, 1500);
        lst->onClick = [this] { events << QStringLiteral("list"); };
        tmr = new Timer(c, 300, false);
        tmr->onTimer = [this] { events << QStringLiteral("tick"); };
    }
    void Form_Load() override { ++loads; }
    // The test picks the answer through cancelUnload; a nonzero value makes Unload return false
    // and leaves the window loaded.
    void Form_Unload(int& cancel) override { cancel = cancelUnload; }
    void Form_KeyDown(int&, int) override { ++keyDowns; }
};

// One window serves the whole run and is never deleted. Load is called at each access, so a test
// that has unloaded the window gets it back loaded by calling this again.
frmProbe& probe()
{
    static frmProbe* f = new frmProbe();
    f->Load();
    return *f;
}

} // namespace

class TestToolkit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    // Gives each test a freshly loaded window. The cancel flag is cleared first, since a 1 left by
    // an earlier test would stop the unload. Deferred deletions are then delivered at once instead
    // of waiting for the event loop, and the list is cleared last, so nothing logged during the
    // unload and reload reaches the test. The counters loads and keyDowns are not reset.
    void init()
    {
        frmProbe& f = probe();
        f.cancelUnload = 0;
        f.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        probe().events.clear();
    }

    // The check box is disabled, yet setting its value still logs a click. Adding the two items
    // logs nothing; only selecting index 1 does, so exactly four entries are expected.
    void codeRaisesTheEventsAUserWould()
    {
        frmProbe& f = probe();
        f.chk->SetEnabled(false);
        f.chk->SetValue(1);
        f.chk->SetValue(1); // no change, no click
        f.opt1->SetValue(true);
        f.txt->SetText(QStringLiteral("hola"));
        f.lst->AddItem(QStringLiteral("uno"));
        f.lst->AddItem(QStringLiteral("dos"));
        f.lst->SetListIndex(1);
        QCOMPARE(f.events, QStringList({"chk", "opt1", "change", "list"}));
    }

    void maximumLengthCutsTextSetFromCode()
    {
        frmProbe& f = probe();
        f.txt->SetMaxLength(5);
        f.txt->SetText(QStringLiteral("ABCDEFGH"));
        QCOMPARE(f.txt->Text(), QStringLiteral("ABCDE"));
    }

    void labelClickComesBeforeDoubleClickAndShapesLetTheMouseThrough()
    {
        frmProbe& f = probe();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The label starts at pixel (20, 20), so its point (10, 10) is (30, 30) in the client
        // area. The shape covers the same rectangle from above, and childAt would return it if it
        // took the mouse.
        const QPoint at = f.lbl->mapTo(f.Client(), QPoint(10, 10));
        QCOMPARE(f.Client()->childAt(at), static_cast<QWidget*>(f.lbl));
        QTest::mouseClick(f.lbl, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseDClick(f.lbl, Qt::LeftButton, {}, QPoint(10, 10));
        // Only the first two entries are compared; whatever the double click logs after them is
        // left open.
        QCOMPARE(f.events.mid(0, 2), QStringList({"click", "dbl"}));
    }

    void disabledWindowIgnoresMouseAndKeys()
    {
        frmProbe& f = probe();
        f.Show();
        f.SetEnabled(false);
        QTest::mouseClick(f.lbl, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(&f, Qt::Key_A);
        QVERIFY(f.events.isEmpty());
        // This count runs over the whole test run, so a test whose keys reach the form's handler
        // has to stand after this one.
        QCOMPARE(f.keyDowns, 0);
        // The window is shared and init does not enable it, so the test does so itself.
        f.SetEnabled(true);
    }

    void timerTicksOneIntervalAfterEnablingAndStopsWithItsWindow()
    {
        frmProbe& f = probe();
        f.tmr->SetEnabled(true);
        // The interval is 300: nothing at 299, the first tick at 300, the second at 600 while the
        // window is disabled. The 900 after the unload would hold three more ticks, but the count
        // stays at 2.
        Clock::Advance(299);
        QVERIFY(f.events.isEmpty());
        Clock::Advance(1);
        QCOMPARE(f.events, QStringList({"tick"}));
        f.SetEnabled(false); // a disabled window's timers go on
        Clock::Advance(300);
        QCOMPARE(f.events.size(), 2);
        f.SetEnabled(true);
        Timer* t = f.tmr;
        f.Unload();
        QVERIFY(!t->Enabled());
        Clock::Advance(900);
        QCOMPARE(f.events.size(), 2);
    }

    void unloadMayCancelAndLoadRunsAtEveryCreation()
    {
        frmProbe& f = probe();
        // Every test's init adds loads, so the check is made against the count at this point and
        // not against a fixed number.
        const int loads = f.loads;
        f.cancelUnload = 1;
        QVERIFY(!f.Unload());
        QVERIFY(f.IsLoaded());
        f.cancelUnload = 0;
        QVERIFY(f.Unload());
        QVERIFY(!f.IsLoaded());
        probe();
        QCOMPARE(f.loads, loads + 1);
    }

    void twipsFollowTheLogicalResolution()
    {
        // 1440 twips to the inch at 96 pixels to the inch gives 15. So 3000 / 15 = 200, 33 * 15 =
        // 495, and the label's 300, 300, 1500, 600 become 20, 20, 100, 40.
        QCOMPARE(twips::perPixel(), 15.0);
        QCOMPARE(twips::toPx(3000), 200);
        QCOMPARE(twips::fromPx(33), 495);
        frmProbe& f = probe();
        QCOMPARE(f.lbl->geometry(), QRect(20, 20, 100, 40));
    }

    // The shift column adds 1 for Shift, 2 for Ctrl and 4 for Alt, so Ctrl+Shift is 3. A code of
    // -1 marks a key without a character; those rows have an empty text.
    void keyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("code");
        QTest::newRow("ñ") << int(Qt::Key_Ntilde) << 0 << QStringLiteral("ñ") << 192 << 0 << 241;
        QTest::newRow("Ñ") << int(Qt::Key_Ntilde) << int(Qt::ShiftModifier) << QStringLiteral("Ñ") << 192 << 1 << 209;
        QTest::newRow("F2") << int(Qt::Key_F2) << 0 << QString() << 113 << 0 << -1;
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier) << QStringLiteral("\x13") << 83 << 2 << 19;
        QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier) << QString() << 83 << 3 << -1;
        QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::AltModifier) << QString() << 18 << 4 << -1;
        QTest::newRow("menu key") << int(Qt::Key_Menu) << 0 << QString() << 93 << 0 << -1;
        QTest::newRow("!") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << QStringLiteral("!") << 49 << 1 << 33;
        // No key is known here, so the virtual key is 0, but the character still maps. Its code
        // 128 differs from its Unicode value, which a plain cast would give.
        QTest::newRow("€") << int(Qt::Key_unknown) << 0 << QStringLiteral("€") << 0 << 0 << 128;
    }
    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, text);
        QFETCH(int, vk);
        QFETCH(int, shift);
        QFETCH(int, code);
        QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods), text);
        QCOMPARE(keys::virtualKey(&e), vk);
        QCOMPARE(keys::shiftState(&e), shift);
        // The guard also keeps text[0] from being read on an empty string. The character is
        // checked in both directions.
        if (code >= 0) {
            QCOMPARE(keys::cp1252(text[0]), code);
            QCOMPARE(keys::fromCp1252(code), text[0]);
        }
    }

    void keyPressHandlerMayReplaceOrDropTheCharacter()
    {
        frmProbe& f = probe();
        f.Show();
        f.txt->setFocus();
        // The handler changes the code through its reference: 'a' (97) becomes 65, 'x' becomes 0
        // and is dropped, 'b' (98) becomes 66, which leaves "AB".
        f.txt->onKeyPress = [](int& a) {
            if (a == 'x') a = 0;
            else if (a >= 'a' && a <= 'z') a -= 32;
        };
        QTest::keyClicks(f.txt, QStringLiteral("axb"));
        QCOMPARE(f.txt->Text(), QStringLiteral("AB"));
        f.txt->onKeyPress = nullptr;
    }

    // A button with a back colour shows exactly that colour on its face,
    // pressed or not; its edge stays within two pixels of the border.
    void coloredButtonShowsItsOwnColour()
    {
        frmProbe& f = probe();
        auto* cmd = new CommandButton(f.Client());
        cmd->Move(300, 2600, 1500, 420);
        cmd->SetBackColor(RGB(0, 80, 230));
        f.Show();
        // The button is 28 pixels high, so this is (4, 14): past the two pixels left to the edge.
        const QPoint inside(4, cmd->height() / 2);
        QCOMPARE(cmd->grab().toImage().pixelColor(inside), RGB(0, 80, 230));
        cmd->setDown(true);
        QCOMPARE(cmd->grab().toImage().pixelColor(inside), RGB(0, 80, 230));
        cmd->setDown(false);
        cmd->SetEnabled(false);
        QCOMPARE(cmd->grab().toImage().pixelColor(inside), RGB(0, 80, 230));
        delete cmd;
    }

    // A window draws its button's picture afresh at every load. The toolkit
    // keeps what it has drawn of a picture for the whole run, one entry per
    // pixmap: every load must show the same pixmap, or each leaves one more.
    void buttonPictureDrawnAtEveryLoadIsKeptOnce()
    {
        QList<qint64> shown;
        for (int load = 0; load < 3; ++load) {
            frmProbe& f = probe();
            // A new pixmap has a cache key of its own, so equal keys across the loads can only
            // come from the toolkit reusing an earlier one with the same content.
            QPixmap drawn(45, 37);
            drawn.fill(RGB(0, 80, 230));
            auto* cmd = new CommandButton(f.Client());
            cmd->Move(300, 2600, 1500, 900);
            // White differs from the picture's colour, so the centre pixel proves that the picture
            // was drawn and not just the face.
            cmd->SetBackColor(RGB(255, 255, 255));
            cmd->SetPicture(drawn);
            f.Show();
            const QImage face = cmd->grab().toImage();
            QCOMPARE(face.pixelColor(face.rect().center()), RGB(0, 80, 230));
            QCOMPARE(cmd->iconSize(), QSize(45, 37));
            shown << cmd->icon().pixmap(cmd->iconSize()).cacheKey();
            QVERIFY(f.Unload());
            // The loop does not return to the event loop between loads, so the old window's
            // deferred deletions are delivered here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(shown, QList<qint64>(3, shown.first()));
    }

    void oneLineBoxKeepsWhatComesBeforeALineBreak()
    {
        frmProbe& f = probe();
        f.events.clear();
        // The text is cut before the "\r", and the cut must not raise a second change.
        f.txt->SetText(QStringLiteral("uno\r\ndos"));
        QCOMPARE(f.txt->Text(), QStringLiteral("uno"));
        QCOMPARE(f.events, QStringList({"change"}));
    }

    void menuShortcutsComeBeforeTheBoxsOwnKeys()
    {
        frmProbe& f = probe();
        f.Show();
        f.activateWindow();
        MenuItem* menu = f.AddMenu(QStringLiteral("mnuProbe"), QStringLiteral("Probe"));
        MenuItem* item = f.AddItem(menu, QStringLiteral("mnuAuto"), QStringLiteral("Auto"),
                                   QKeySequence(Qt::CTRL | Qt::Key_A));
        int runs = 0;
        // The handler holds a reference to the local counter, so the item must not be clicked once
        // this test has returned.
        item->onClick = [&] { ++runs; };
        f.txt->SetText(QStringLiteral("hola"));
        f.txt->setFocus();
        // Ctrl+A in a text box normally selects everything. Starting with no selection lets the
        // check below show that the box did not act on the key as well.
        f.txt->deselect();
        QTest::keyClick(f.txt, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(runs, 1);
        QVERIFY(!f.txt->hasSelectedText());
        // Editing keys that no menu item claims stay with the box.
        QTest::keyClick(f.txt, Qt::Key_Home);
        // Home puts the cursor before "hola", so Shift+End has text to select.
        QTest::keyClick(f.txt, Qt::Key_End, Qt::ShiftModifier);
        QVERIFY(f.txt->hasSelectedText());
    }

    void messageBoxesAnswerWithTheProgramsTitle()
    {
        // One answer is queued, for the first box. The second has only an OK button and is
        // expected to return vbOK without one.
        testsupport::msgBoxes().answers = {vbNo};
        QCOMPARE(MsgBox(QStringLiteral("¿Seguro?"), vbYesNo | vbQuestion), int(vbNo));
        const MsgBoxRequest r = testsupport::msgBoxes().shown.last();
        QCOMPARE(r.title, QStringLiteral("Pellorin"));
        QCOMPARE(r.style, vbYesNo | vbQuestion);
        QCOMPARE(MsgBox(QStringLiteral("x"), vbOKOnly, QStringLiteral("Otro")), int(vbOK));
        QCOMPARE(testsupport::msgBoxes().shown.last().title, QStringLiteral("Otro"));
    }
};

// The class is declared in a .cpp with Q_OBJECT, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestToolkit)
#include "test_toolkit.moc"
