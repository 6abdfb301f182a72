// Key presses carry only the characters a key types on Windows: a key with
// no character (Delete among them, whatever text Qt gives it) raises no key
// press, on a text box, a button or the window itself, and a text box then
// edits with it as a text box does. A character composed of several keys (a
// dead accent, a Compose sequence, an input method) comes as one key press.

#include <QtTest>

#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "support/testsupport.h"

namespace {

// A small window: a text box and a button that record their key presses,
// and the window's own key press for keys that reach it.
class frmKeys : public Form {
public:
    frmKeys() : Form(QStringLiteral("frmKeys")) {}

    TextBox* txt = nullptr;
    CommandButton* cmd = nullptr;
    CheckBox* chk = nullptr;
    OptionButton* opt = nullptr;
    ListBox* lst = nullptr;
    QList<int> pressed;

protected:
    void Design() override
    {
        SetClientSize(4500, 1500);
        txt = new TextBox(Client());
        txt->Move(120, 120, 3000, 400);
        txt->onKeyPress = [this](int& a) { pressed << a; };
        cmd = new CommandButton(Client());
        cmd->Move(120, 720, 1500, 400);
        cmd->onKeyPress = [this](int& a) { pressed << a; };
        chk = new CheckBox(Client());
        chk->Move(1800, 720, 1200, 300);
        opt = new OptionButton(Client());
        opt->Move(3000, 720, 1200, 300);
        lst = new ListBox(Client());
        lst->Move(3300, 120, 1100, 500);
        lst->AddItem(QStringLiteral("ÁRBOL"));
    }
    void Form_KeyPress(int& a) override { pressed << a; }
};

frmKeys& window()
{
    static frmKeys* f = new frmKeys();
    f->Load();
    return *f;
}

// A key as the platform delivers it: its key, modifiers and text.
void press(QWidget* w, int key, int mods, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key(key), text, Qt::KeyboardModifiers(mods));
}

// The key presses that reach a control, as their character codes.
class PressLog : public QObject {
public:
    QList<int> codes;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            codes << keys::keyAscii(static_cast<QKeyEvent*>(e));
        return false;
    }
};

// What a dead key then a letter, a Compose sequence or an input method
// hands the focused control: the composed text, with no key.
void commit(const QString& text)
{
    QInputMethodEvent e;
    e.setCommitString(text);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &e);
}

// Whether the focused control tells the platform that it takes composed
// text (without it Qt composes nothing for it).
bool takesComposedText()
{
    QInputMethodQueryEvent q(Qt::ImEnabled);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &q);
    return q.value(Qt::ImEnabled).toBool();
}

} // namespace

class TestToolkitKeyPress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testsupport::initApplication();
        QVERIFY(testsupport::showActive(window()));
    }

    // Each key goes to the text box, to the button and to the window with no
    // control focused; each raises the same key press, or none.
    void keyPressCarriesOnlyWindowsCharacters_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ascii");   // 0: no key press
        const int ctrl = Qt::ControlModifier;
        const int pad = Qt::KeypadModifier;
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << QStringLiteral("a") << 97;
        QTest::newRow("Ñ") << int(Qt::Key_Ntilde) << int(Qt::ShiftModifier) << QStringLiteral("Ñ") << 209;
        QTest::newRow("digit") << int(Qt::Key_7) << 0 << QStringLiteral("7") << 55;
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << QStringLiteral(" ") << 32;
        QTest::newRow("€") << int(Qt::Key_unknown) << 0 << QStringLiteral("€") << 128;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << QStringLiteral("\b") << 8;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << QStringLiteral("\r") << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << pad << QStringLiteral("\r") << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << QStringLiteral("\x1b") << 27;
        QTest::newRow("Ctrl+A as X gives it") << int(Qt::Key_A) << ctrl << QStringLiteral("\x01") << 1;
        QTest::newRow("Ctrl+Z with its letter") << int(Qt::Key_Z) << ctrl << QStringLiteral("z") << 26;
        QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft) << ctrl << QStringLiteral("\x1b") << 27;
        QTest::newRow("Delete as X gives it") << int(Qt::Key_Delete) << 0 << QStringLiteral("\x7f") << 0;
        QTest::newRow("Delete without text") << int(Qt::Key_Delete) << 0 << QString() << 0;
        QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << pad << QStringLiteral("\x7f") << 0;
        QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << ctrl << QStringLiteral("\x7f") << 0;
        QTest::newRow("a lone control code") << int(Qt::Key_unknown) << 0 << QStringLiteral("\x07") << 0;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << QString() << 0;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << QString() << 0;
        QTest::newRow("F2") << int(Qt::Key_F2) << 0 << QString() << 0;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << QString() << 0;
        QTest::newRow("no code page character") << int(Qt::Key_unknown) << 0 << QStringLiteral("ā") << 0;
    }
    void keyPressCarriesOnlyWindowsCharacters()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, text);
        QFETCH(int, ascii);
        frmKeys& f = window();
        const QList<int> expected = ascii ? QList<int>{ascii} : QList<int>{};

        f.txt->SetText(QString());
        f.txt->SetFocus();
        f.pressed.clear();
        press(f.txt, key, mods, text);
        QCOMPARE(f.pressed, expected);

        f.cmd->SetFocus();
        f.pressed.clear();
        press(f.cmd, key, mods, text);
        QCOMPARE(f.pressed, expected);

        // No control holds the focus: the window's own handler gets the key.
        f.cmd->clearFocus();
        f.setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&f));
        f.pressed.clear();
        press(&f, key, mods, text);
        QCOMPARE(f.pressed, expected);
    }

    // Every control that takes keys, and the window with none focused, gets a
    // composed character as one key press of its code; a text box also types it.
    void composedCharacterIsOneKeyPress_data()
    {
        QTest::addColumn<QString>("target");
        for (const char* t : {"window", "button", "check box", "option button", "list", "text box"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void composedCharacterIsOneKeyPress()
    {
        QFETCH(QString, target);
        frmKeys& f = window();
        f.txt->SetText(QString());
        QWidget* w = target == "window" ? static_cast<QWidget*>(&f)
                   : target == "button" ? static_cast<QWidget*>(f.cmd)
                   : target == "check box" ? static_cast<QWidget*>(f.chk)
                   : target == "option button" ? static_cast<QWidget*>(f.opt)
                   : target == "list" ? static_cast<QWidget*>(f.lst)
                                      : static_cast<QWidget*>(f.txt);
        if (w == &f) {
            f.cmd->clearFocus();
            f.setFocus(Qt::OtherFocusReason);
        } else {
            w->setFocus(Qt::OtherFocusReason);
        }
        QCOMPARE(QGuiApplication::focusObject(), static_cast<QObject*>(w));
        QVERIFY(takesComposedText());

        PressLog log;
        w->installEventFilter(&log);
        f.pressed.clear();
        commit(QStringLiteral("ñ"));
        commit(QStringLiteral("á"));
        commit(QString()); // a sequence under way: nothing yet
        w->removeEventFilter(&log);
        const QList<int> codes{241, 225};
        if (w != f.txt)
            QCOMPARE(log.codes, codes);
        if (w == &f || w == f.cmd || w == f.txt)
            QCOMPARE(f.pressed, codes);
        else
            QVERIFY(f.pressed.isEmpty()); // a control's key, not the window's
        if (w == f.txt)
            QCOMPARE(f.txt->Text(), QStringLiteral("ñá"));
        QVERIFY(!f.chk->isChecked());
        QVERIFY(!f.opt->isChecked());
    }

    // A box whose key filter drops every character it does not know (as the
    // answer box does) still edits with the keys that type none.
    void keysWithoutACharacterEditAFilteredBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << QStringLiteral("\x7f") << "abd";
        QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << int(Qt::KeypadModifier) << QStringLiteral("\x7f") << "abd";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << QStringLiteral("\b") << "acd";
        QTest::newRow("Home only moves") << int(Qt::Key_Home) << 0 << QString() << "abcd";
    }
    void keysWithoutACharacterEditAFilteredBox()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, text);
        QFETCH(QString, left);
        frmKeys& f = window();
        f.txt->onKeyPress = [](int& a) {
            if (a != 8 && !(a >= 'a' && a <= 'z'))
                a = 0;
        };
        f.txt->SetText(QString());
        f.txt->SetFocus();
        QTest::keyClicks(f.txt, QStringLiteral("abcd"));
        QTest::keyClick(f.txt, Qt::Key_Left);
        QTest::keyClick(f.txt, Qt::Key_Left);
        press(f.txt, key, mods, text);
        QCOMPARE(f.txt->Text(), left);
        f.txt->onKeyPress = [p = &f](int& a) { p->pressed << a; };
    }
};

QTEST_MAIN(TestToolkitKeyPress)
#include "test_toolkit_keypress.moc"
