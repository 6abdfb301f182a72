/*
 * Turns a click or a digit key into a player count and starts the game with it. Hovering is
 * handled by mouse moves alone: the handlers set colours, gear picture and legend anew, so leaving
 * a tile shows up as a move over something else. Clicks and keys meet in the cmdOption handlers,
 * which write JugadoresEnJuego and VariosJugadores to Var; Ok derives the other counts from these,
 * shows the game window and unloads this one. The gear opens the settings instead and makes no
 * choice.
 */
#include "setup/frmMenu.h"

#include <QApplication>
#include <QPalette>

#include "core/basVariables.h"
#include "settings/frmOptions.h"
#include "core/frmPellorin.h"
#include "platform/program.h"

namespace {
const QString kRounded = QStringLiteral("Arial Rounded MT Bold");
const QColor kBlue = RGB(0, 80, 230);
const QColor kGreen = RGB(20, 180, 30);
const QColor kRed = RGB(240, 40, 40);

Label* tile(QWidget* parent, const char* name, int left, const QString& caption)
{
    auto* l = new Label(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->Move(left, 600, 1095, 1095);
    l->SetCaption(caption);
    l->SetAlignment(vbCenter);
    l->SetForeColor(RGB(255, 255, 255));
    l->SetBackColor(QApplication::palette().color(QPalette::Highlight));
    l->SetFont(GameFont(kRounded, 45));
    return l;
}
} // namespace

frmMenu::frmMenu() : Form(QStringLiteral("frmMenu")) {}

void frmMenu::Design()
{
    SetCaption(QStringLiteral("PELLORIN"));
    SetBackColor(RGB(255, 255, 255));
    SetBorderStyle(FixedSingle);
    SetMinButton(true);
    SetIcon(program::Icon());
    SetStartUpPosition(CenterScreen);
    SetClientSize(5190, 2415);
    QWidget* c = Client();
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);

    lblMenu = new Label(c);
    lblMenu->setObjectName(QStringLiteral("lblMenu"));
    lblMenu->Move(240, 120, 4695, 495);
    lblMenu->SetCaption(QStringLiteral("¿Cuántos jugadores jugarán?"));
    lblMenu->SetOpaque(false);
    lblMenu->SetForeColor(RGB(0, 0, 0));
    lblMenu->SetAlignment(vbCenter);
    lblMenu->SetFont(GameFont(kRounded, 15.75));

    cmdOption1 = tile(c, "cmdOption1", 240, QStringLiteral("1"));
    cmdOption2 = tile(c, "cmdOption2", 1440, QStringLiteral("2"));
    // Same place and size as cmdOption3 below; the handlers show one of the two and hide the
    // other.
    lblMask = tile(c, "lblMask", 2640, QStringLiteral("+"));

    cmdOption3 = new TextBox(c);
    cmdOption3->setObjectName(QStringLiteral("cmdOption3"));
    cmdOption3->Move(2640, 600, 1095, 1095);
    cmdOption3->SetBorderStyle(0);
    cmdOption3->SetForeColor(RGB(255, 255, 255));
    cmdOption3->SetBackColor(highlight);
    cmdOption3->SetAlignment(vbCenter);
    cmdOption3->SetFont(GameFont(kRounded, 45));
    cmdOption3->SetMaxLength(1);
    cmdOption3->SetVisible(false);

    cmdOption5 = new Image(c);
    cmdOption5->setObjectName(QStringLiteral("cmdOption5"));
    cmdOption5->SetStretch(true);
    cmdOption5->Move(3840, 600, 1095, 1095);

    // imgGear1 and imgGear2 stay hidden and serve as picture stores: cmdOption5 gets its picture
    // from one or the other.
    imgGear1 = new Image(c);
    imgGear1->setObjectName(QStringLiteral("imgGear1"));
    imgGear1->SetStretch(true);
    imgGear1->Move(0, 0, 255, 255);
    imgGear1->SetPicture(QPixmap(QStringLiteral(":/images/gear1.png")));
    imgGear1->SetVisible(false);

    imgGear2 = new Image(c);
    imgGear2->setObjectName(QStringLiteral("imgGear2"));
    imgGear2->SetStretch(true);
    imgGear2->Move(0, 240, 255, 255);
    imgGear2->SetPicture(QPixmap(QStringLiteral(":/images/gear2.png")));
    imgGear2->SetVisible(false);

    lblLeyend = new Label(c);
    lblLeyend->setObjectName(QStringLiteral("lblLeyend"));
    lblLeyend->Move(240, 1800, 4695, 375);
    lblLeyend->SetCaption(QStringLiteral("BIENVENIDOS"));
    lblLeyend->SetAlignment(vbCenter);
    lblLeyend->SetForeColor(RGB(255, 255, 255));
    lblLeyend->SetBackColor(highlight);
    lblLeyend->SetFont(GameFont(kRounded, 15));

    // The digit box lies under the "+" tile until the mouse reaches it.
    SetDrawOrder({lblMask, cmdOption3});

    // ---- mouse: tiles under the mouse, pressed and released -----------------
    lblMenu->onMouseMove = [this](int, int, int, int) {
        restTiles();
        lblLeyend->SetCaption(QStringLiteral("BIENVENIDOS"));
        showMask();
    };
    cmdOption1->onMouseMove = [this](int, int, int, int) {
        cmdOption1->SetBackColor(kGreen);
        cmdOption2->SetBackColor(kBlue);
        cmdOption5->SetPicture(imgGear1->Picture());
        lblLeyend->SetCaption(QStringLiteral("Juega Solo."));
        showMask();
    };
    cmdOption2->onMouseMove = [this](int, int, int, int) {
        cmdOption1->SetBackColor(kRed);
        cmdOption2->SetBackColor(kGreen);
        cmdOption5->SetPicture(imgGear1->Picture());
        lblLeyend->SetCaption(QStringLiteral("Juega con 1 amigo."));
        showMask();
    };
    // Swaps the tile for the digit box under the mouse. Later moves there go to cmdOption3, which
    // sets the legend.
    lblMask->onMouseMove = [this](int, int, int, int) {
        cmdOption1->SetBackColor(kRed);
        cmdOption2->SetBackColor(kBlue);
        cmdOption5->SetPicture(imgGear1->Picture());
        lblMask->SetVisible(false);
        cmdOption3->SetVisible(true);
    };
    cmdOption3->onMouseMove = [this](int, int, int, int) {
        lblLeyend->SetCaption(QStringLiteral("Juega con varios amigos."));
        // An empty box gets 3, the first count without a tile of its own, so that a click right
        // away is a valid choice. A digit typed before is kept.
        if (cmdOption3->Text().isEmpty())
            cmdOption3->SetText(QStringLiteral("3"));
        cmdOption3->SetSelStart(1);
    };
    cmdOption5->onMouseMove = [this](int, int, int, int) {
        cmdOption1->SetBackColor(kRed);
        cmdOption2->SetBackColor(kBlue);
        cmdOption5->SetPicture(imgGear2->Picture());
        lblLeyend->SetCaption(QStringLiteral("Configuración."));
        showMask();
    };

    for (Label* t : {cmdOption1, cmdOption2}) {
        // t is captured by value: the loop variable is gone when the mouse is pressed, and a
        // reference to it would dangle.
        t->onMouseDown = [t](int, int, int, int) {
            t->SetBorderStyle(1);
            t->SetBackColor(kGreen);
        };
    }
    cmdOption1->onMouseUp = [this](int, int, int, int) {
        cmdOption1->SetBorderStyle(0);
        cmdOption1->SetBackColor(kRed);
    };
    cmdOption2->onMouseUp = [this](int, int, int, int) {
        cmdOption2->SetBorderStyle(0);
        cmdOption2->SetBackColor(kBlue);
    };
    cmdOption3->onMouseDown = [this](int, int, int, int) {
        cmdOption3->SetBorderStyle(1);
        cmdOption3->SetBackColor(kGreen);
    };
    cmdOption3->onMouseUp = [this](int, int, int, int) {
        cmdOption3->SetBorderStyle(0);
        cmdOption3->SetBackColor(kBlue);
    };
    cmdOption5->onMouseDown = [this](int, int, int, int) {
        cmdOption5->SetBorderStyle(1);
        cmdOption5->SetPicture(imgGear2->Picture());
    };
    cmdOption5->onMouseUp = [this](int, int, int, int) {
        cmdOption5->SetBorderStyle(0);
        cmdOption5->SetPicture(imgGear1->Picture());
    };

    // ---- choices -------------------------------------------------------------
    cmdOption1->onClick = [this] { cmdOption1_Click(); };
    cmdOption2->onClick = [this] { cmdOption2_Click(); };
    cmdOption3->onClick = [this] { cmdOption3_Click(); };
    // A click that reaches the "+" tile itself uses whatever the hidden box holds; while that is
    // empty, cmdOption3_Click starts nothing.
    lblMask->onClick = [this] { cmdOption3_Click(); };
    cmdOption5->onClick = [this] { cmdOption5_Click(); };

    // Keys in the digit box: a digit replaces its text, "0" opens the settings.
    cmdOption3->onKeyPress = [this](int& ascii) {
        if (ascii >= '1' && ascii <= '9') {
            cmdOption3->SetText(QString(QChar(ascii)));
            cmdOption3->SetSelStart(1);
            ascii = 0;
        } else if (ascii == '0') {
            cmdOption5_Click();
            ascii = 0;
        }
    };
}

void frmMenu::Form_Load()
{
    Var.SalidaPorMenu = false;
    // Starting colours; the first mouse move over the window repaints the two number tiles.
    // cmdOption3 is green already, as the mouse is over it when it appears.
    cmdOption1->SetBackColor(RGB(230, 40, 40));
    cmdOption2->SetBackColor(kBlue);
    cmdOption3->SetBackColor(kGreen);
    cmdOption5->SetPicture(imgGear1->Picture());
    lblMask->SetBackColor(kBlue);
    lblLeyend->SetBackColor(RGB(0, 120, 250));
}

void frmMenu::restTiles()
{
    cmdOption1->SetBackColor(kRed);
    cmdOption2->SetBackColor(kBlue);
    cmdOption5->SetPicture(imgGear1->Picture());
}

// Leaves the digit in the box, so it is there again when the mouse comes back.
void frmMenu::showMask()
{
    lblMask->SetVisible(true);
    cmdOption3->SetVisible(false);
}

// The space between the tiles belongs to the form, so a move here ends a hover. Unlike the handler
// of lblMenu, it clears the legend.
void frmMenu::Form_MouseMove(int, int, int, int)
{
    restTiles();
    lblLeyend->SetCaption(QString());
    showMask();
}

// A digit from 1 to 9 passes the range check in cmdOption3_Click, so the key starts the game at
// once: 4 sets four players, 1 the solo game.
void frmMenu::Form_KeyPress(int& keyAscii)
{
    if (keyAscii >= '1' && keyAscii <= '9') {
        cmdOption3->SetText(QString(QChar(keyAscii)));
        cmdOption3_Click();
    } else if (keyAscii == '0') {
        cmdOption5_Click();
        keyAscii = 0;
    }
}

void frmMenu::cmdOption1_Click()
{
    cmdOption1->SetBorderStyle(0);
    Var.VariosJugadores = false;
    Var.JugadoresEnJuego = 1;
    Ok();
}

void frmMenu::cmdOption2_Click()
{
    cmdOption2->SetBorderStyle(0);
    Var.VariosJugadores = true;
    Var.JugadoresEnJuego = 2;
    Ok();
}

void frmMenu::cmdOption3_Click()
{
    cmdOption3->SetBorderStyle(0);
    bool ok = false;
    // toInt reports failure for blank or non-digit text; that and "0" end as n = 0, and the click
    // starts nothing. The limit is 9 because the player names run from 1 to 9.
    int n = cmdOption3->Text().trimmed().toInt(&ok);
    if (!ok)
        n = 0;
    if (n >= 1 && n < 10) {
        Var.JugadoresEnJuego = n;
        Var.VariosJugadores = n != 1;
        Ok();
    }
}

void frmMenu::cmdOption5_Click()
{
    // The settings window opens, and the menu window waits disabled until it
    // closes. A failure on the way leaves the menu window usable.
    try {
        frmOptions::instance().Show();
        // Comes after Show so that an exception there skips it; disabling first would leave the
        // menu locked with no settings window to close.
        SetEnabled(false);
    } catch (...) {
    }
}

// Needs JugadoresEnJuego and VariosJugadores set. For 4 players JugadoresElegidos becomes 4 and
// JugadoresSinEscritor 3, the count frmWord1 switches to when the writer of the phrase sits out; a
// solo game gives 1 and 0.
void frmMenu::Ok()
{
    Var.JugadorTurno = 1;
    // The click handlers set 1 to 9; since Ok is public, a count of 0 falls back to the solo game.
    if (Var.JugadoresEnJuego == 0) {
        Var.VariosJugadores = false;
        Var.JugadoresEnJuego = 1;
    }
    Var.JugadoresElegidos = Var.JugadoresEnJuego;
    Var.JugadoresSinEscritor = Var.JugadoresEnJuego - 1;
    frmPellorin::instance().Show();
    Unload();
}
