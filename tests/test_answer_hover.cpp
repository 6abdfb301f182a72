// Hover colours of the game window (bars, game button, resting shades of the
// keys) and the in-place edit of the theme caption.

#include <QtTest>

#include <QApplication>
#include <QMouseEvent>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/twips.h"
#include "support/testsupport.h"

namespace {

// Compared exactly. The hover green and the green of a won game are different colours, so a test
// can tell a lit bar from an outcome.
const QColor kBlue(0, 80, 230);
const QColor kGreen(20, 180, 30);
const QColor kWinGreen(0, 192, 0);
const QColor kLossRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// A mouse move at a point of the widget, delivered as the pointer would:
// a widget that leaves the event passes it on to its parent.
void moveOver(QWidget* w, QPoint pos = QPoint())
{
    // QPoint() is (0, 0) and counts as null, so the default argument stands for the centre.
    if (pos.isNull())
        pos = w->rect().center();
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A mouse move at a point of the window's client area, given in twips, to
// whatever control lies there (shapes and lines let it through).
void moveAt(frmPellorin& f, int x, int y)
{
    const QPoint p(twips::toPx(x), twips::toPx(y));
    QWidget* w = f.Client()->childAt(p);
    if (!w)
        w = f.Client();
    // The event needs the point in the control's own coordinates, while childAt() worked in those
    // of the client area.
    moveOver(w, w->mapFrom(f.Client(), p));
}

// Places of the window by name.
void moveTo(frmPellorin& f, const QString& place)
{
    // The two places given by coordinates have no control of their own to aim at. An unknown name
    // marks the case as failed, but QFAIL returns from this helper only.
    if (place == QLatin1String("background")) moveAt(f, 2820, 3000);
    else if (place == QLatin1String("theme")) moveOver(f.lblTheme);
    else if (place == QLatin1String("edge")) moveAt(f, 2940, 4600);   // the bar's rim, beside the caption
    else if (place == QLatin1String("score")) moveOver(f.lblScore);
    else if (place == QLatin1String("answer")) moveOver(f.txtWord);
    else QFAIL(qPrintable(QStringLiteral("no place ") + place));
}

// When the parts disagree the result is an invalid QColor, which equals none of the expected
// colours, so the caller's comparison fails. lblScore may be null and is then left out.
QColor themeColour(frmPellorin& f)
{
    // The four controls of the bar always agree.
    const QColor c = f.txtTheme->BackColor();
    if (f.lblTheme->BackColor() != c || f.shpTheme->FillColor() != c || (f.lblScore && f.lblScore->BackColor() != c))
        return QColor();
    return c;
}

// The bar colours as the load and every new game leave them, or as a won
// or lost game leaves them.
void colourBars(frmPellorin& f, const QColor& theme)
{
    f.txtTheme->SetBackColor(theme);
    f.lblTheme->SetBackColor(theme);
    f.shpTheme->SetFillColor(theme);
    if (f.lblScore) f.lblScore->SetBackColor(theme);
    // Blue whatever the theme is: an outcome's colour goes to the theme bar alone.
    if (f.lblPlayer1) f.lblPlayer1->SetBackColor(kBlue);
    if (f.lblPlayer2) f.lblPlayer2->SetBackColor(kBlue);
}

} // namespace

// Sends mouse moves to the controls and compares background colours afterwards, then edits the
// theme caption with real clicks and keys. shown() gives the active window with blue bars; a case
// that needs an outcome's colour paints the bars again and sets Var.JuegoTerminado to match. The
// moves are sent events, so the real pointer stays parked and does not disturb the colours.
class TestHover : public QObject {
    Q_OBJECT

    static frmPellorin& shown()
    {
        frmPellorin& f = frmPellorin::instance();
        if (!testsupport::showActive(f))
            qWarning("game window not active");
        // Painted after the window is shown, so that a case starts from blue whatever the showing
        // did to the bars.
        colourBars(f, kBlue);
        return f;
    }

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init() { testsupport::resetProgram(); }

    void firstMoveGivesTheKeysTheirShades()
    {
        frmPellorin& f = shown();
        // The grey shade is not there from the start: the key is white until the first move over
        // the window.
        QCOMPARE(f.cmd[5]->BackColor(), kWhite);
        moveTo(f, QStringLiteral("background"));

        // The rows include keys on both sides of a change of shade, such as 15 and 16, 27 and 28,
        // or 37 and 38, where a wrong range limit would show.
        const struct { int key; QColor colour; } rows[] = {
            {0, QColor(255, 192, 192)}, {1, QColor(224, 224, 224)}, {2, kWhite},
            {5, QColor(224, 224, 224)}, {9, QColor(224, 224, 224)}, {14, kWhite},
            {15, kWhite}, {16, QColor(224, 224, 224)}, {22, QColor(224, 224, 224)},
            {27, kWhite}, {28, QColor(192, 192, 192)}, {37, QColor(192, 192, 192)},
            {38, QColor(224, 224, 224)}, {39, QColor(224, 224, 224)},
        };
        for (const auto& r : rows)
            QVERIFY2(f.cmd[r.key]->BackColor() == r.colour, qPrintable(QStringLiteral("key %1").arg(r.key)));

        // A key lit by its own hover returns to its shade on the next move elsewhere.
        f.cmd[5]->SetBackColor(QColor(230, 40, 40));
        // Key 5 rests in grey and key 2 in white, so the checks below show that a key gets its own
        // shade back and not one common to all.
        f.cmd[2]->SetBackColor(kBlue);
        moveTo(f, QStringLiteral("theme"));
        QCOMPARE(f.cmd[5]->BackColor(), QColor(224, 224, 224));
        QCOMPARE(f.cmd[2]->BackColor(), kWhite);
    }

    void themeBar_data()
    {
        QTest::addColumn<QColor>("start");        // blue during a game, or the outcome's colour
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QColor>("end");
        const QStringList theme{QStringLiteral("theme")};
        QTest::newRow("caption lights the bar") << kBlue << theme << kGreen;
        QTest::newRow("background puts it out") << kBlue << (theme + QStringList{"background"}) << kBlue;
        // The rim belongs to a shape, which lets the move through to the client area, so it puts
        // the bar out although it looks like part of it.
        QTest::newRow("the bar's rim is background") << kBlue << (theme + QStringList{"edge"}) << kBlue;
        QTest::newRow("the answer box changes nothing") << kBlue << (theme + QStringList{"answer"}) << kGreen;
        QTest::newRow("caption to points box stays lit") << kBlue << (theme + QStringList{"score"}) << kGreen;
        // The points box counts as part of the bar: alone it lights it, and leaving it for the
        // background puts it out.
        QTest::newRow("points box then background") << kBlue << QStringList{"score", "background"} << kBlue;
        // After a game the colour shows the outcome, so hovering must neither light the bar nor
        // turn it blue on leaving.
        QTest::newRow("won keeps win green") << kWinGreen << (theme + QStringList{"background"}) << kWinGreen;
        QTest::newRow("won, points box") << kWinGreen << QStringList{"score"} << kWinGreen;
        QTest::newRow("lost keeps loss red") << kLossRed << (theme + QStringList{"background"}) << kLossRed;
    }
    void themeBar()
    {
        QFETCH(QColor, start);
        QFETCH(QStringList, path);
        QFETCH(QColor, end);
        frmPellorin& f = shown();
        colourBars(f, start);
        // A start other than blue is an outcome's colour, which goes with a finished game.
        Var.JuegoTerminado = start != kBlue;
        // txtWord can be hovered only while its box is open, so it is opened before the path is
        // walked.
        if (path.contains(QStringLiteral("answer")))
            f.BotonRespuesta();
        for (const QString& place : path)
            moveTo(f, place);
        // Only the colour after the last place is checked, not those on the way.
        QCOMPARE(themeColour(f), end);
    }

    // The edit box takes the caption's place after a click, so it has to light the bar as the
    // caption does, and the background has to put it out again.
    void themeEditBoxLightsTheBar()
    {
        frmPellorin& f = shown();
        QTest::mouseClick(f.lblTheme, Qt::LeftButton);
        QVERIFY(f.txtTheme->Visible());
        moveOver(f.txtTheme);
        QCOMPARE(themeColour(f), kGreen);
        moveTo(f, QStringLiteral("background"));
        QCOMPARE(themeColour(f), kBlue);
    }

    void playerBar_data()
    {
        QTest::addColumn<bool>("over");
        QTest::addColumn<QColor>("afterLeaving");
        QTest::newRow("before any game") << false << kBlue;
        // Once a game is over, leaving does not put the player bars out; they stay green.
        QTest::newRow("after a game, until the next") << true << kGreen;
    }
    void playerBar()
    {
        QFETCH(bool, over);
        QFETCH(QColor, afterLeaving);
        frmPellorin& f = shown();
        Var.JuegoTerminado = over;
        // The move goes to one label, yet both must change.
        moveOver(f.lblPlayer2);
        QCOMPARE(f.lblPlayer1->BackColor(), kGreen);
        QCOMPARE(f.lblPlayer2->BackColor(), kGreen);
        moveTo(f, QStringLiteral("background"));
        QCOMPARE(f.lblPlayer1->BackColor(), afterLeaving);
        QCOMPARE(f.lblPlayer2->BackColor(), afterLeaving);
    }

    // Here the pointer leaves for another control instead of the background, which must restore
    // the button too.
    void gameButton()
    {
        frmPellorin& f = shown();
        moveOver(f.cmdGame);
        QCOMPARE(f.cmdGame->BackColor(), kBlue);
        moveTo(f, QStringLiteral("theme"));
        QCOMPARE(f.cmdGame->BackColor(), kWhite);
    }

    void bankThemeIsNotEditable_data()
    {
        QTest::addColumn<bool>("azar");
        QTest::addColumn<bool>("opens");
        QTest::newRow("drawn from the bank") << true << false;
        QTest::newRow("typed by a player") << false << true;
    }
    void bankThemeIsNotEditable()
    {
        QFETCH(bool, azar);
        QFETCH(bool, opens);
        frmPellorin& f = shown();
        Var.ModoAlAzar = azar;
        f.lblTheme->SetCaption(QStringLiteral("ANIMALES"));
        QTest::mouseClick(f.lblTheme, Qt::LeftButton);
        QCOMPARE(f.txtTheme->Visible(), opens);
        QCOMPARE(f.txtTheme->hasFocus(), opens);
        // Opening the box copies the caption to Var.TemaTexto at once, before any key. When the
        // box stays shut, the text remains empty as the reset left it.
        QCOMPARE(Var.TemaTexto, opens ? QStringLiteral("ANIMALES") : QString());
    }

    // Follows the two copies of the theme. Var.TemaTexto changes with the typing, while the
    // caption waits until the box closes, by Return or by losing the focus.
    void editTheCaptionInPlace()
    {
        frmPellorin& f = shown();
        // The phrase holds A, E and S, three of the letters typed below, so keys wrongly taken as
        // guesses would reveal cells.
        Var.FraseSecreta = QStringLiteral("ANIMALES");
        Var.FraseLetras = 8;
        FraseTablero();
        f.lblTheme->SetCaption(QStringLiteral("ANIMALES"));

        QTest::mouseClick(f.lblTheme, Qt::LeftButton);
        QCOMPARE(f.txtTheme->Text(), QStringLiteral("ANIMALES"));
        // Ctrl+A belongs to "Frase automática": select with the arrows.
        QTest::keyClick(f.txtTheme, Qt::Key_Home);
        // Selects the whole text from the start, so that the first letter typed replaces it.
        QTest::keyClick(f.txtTheme, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(f.txtTheme, QStringLiteral("AVES"));
        QCOMPARE(Var.TemaTexto, QStringLiteral("AVES"));
        // Typed into the box, the letters are no guesses.
        for (int i = 1; i <= 8; ++i)
            QVERIFY(!f.lblLetter[i]->Visible());
        QCOMPARE(f.lblTheme->Caption(), QStringLiteral("ANIMALES"));

        QTest::keyClick(f.txtTheme, Qt::Key_Return);
        QVERIFY(!f.txtTheme->Visible());
        QCOMPARE(f.lblTheme->Caption(), QStringLiteral("AVES"));
        QCOMPARE(Var.TemaTexto, QStringLiteral("AVES"));

        // Leaving the box by moving the focus elsewhere keeps the edit too.
        QTest::mouseClick(f.lblTheme, Qt::LeftButton);
        // Nothing is selected this time, so the words are added to "AVES".
        QTest::keyClicks(f.txtTheme, QStringLiteral(" DE PRESA"));
        f.cmdGame->setFocus(Qt::OtherFocusReason);
        QVERIFY(!f.txtTheme->Visible());
        QCOMPARE(f.lblTheme->Caption(), QStringLiteral("AVES DE PRESA"));
        QCOMPARE(Var.TemaTexto, QStringLiteral("AVES DE PRESA"));
    }

    // The double click empties the edit box and Var.TemaTexto together; the caption becomes empty
    // only when the focus moves on and the box closes.
    void doubleClickEmptiesTheTheme()
    {
        frmPellorin& f = shown();
        f.lblTheme->SetCaption(QStringLiteral("MI TEMA"));
        QTest::mouseClick(f.lblTheme, Qt::LeftButton);
        QTest::mouseDClick(f.txtTheme, Qt::LeftButton);
        QCOMPARE(f.txtTheme->Text(), QString());
        QCOMPARE(Var.TemaTexto, QString());
        f.cmdGame->setFocus(Qt::OtherFocusReason);
        QVERIFY(!f.txtTheme->Visible());
        QCOMPARE(f.lblTheme->Caption(), QString());
    }
};

QTEST_MAIN(TestHover)
#include "test_answer_hover.moc"
