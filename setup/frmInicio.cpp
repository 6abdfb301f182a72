/*
 * Builds the splash card and animates it with timers. Form_Load resets shared game state in Var,
 * then waits for the card to be drawn before it enables the fade (Timer1) and the bars (Timer2),
 * which run independently of each other. Only the bars lead onward: when they are done, Timer2
 * enables Timer3, whose tick shows the menu and unloads the card. If Timer2 were stopped early,
 * the menu would not open.
 */
#include "setup/frmInicio.h"

#include <QFontMetrics>

#include "core/basVariables.h"
#include "platform/onscreen.h"
#include "platform/program.h"
#include "setup/frmMenu.h"

namespace {
// How long the card waits to be drawn before it starts all the same.
constexpr int kExposeWaitMs = 3000;
} // namespace

frmInicio::frmInicio() : Form(QStringLiteral("frmInicio")) {}

void frmInicio::Design()
{
    SetBorderStyle(Borderless);
    SetShowInTaskbar(false);
    SetStartUpPosition(CenterScreen);
    SetIcon(program::Icon());
    SetCaption(program::Title());
    SetBackColor(RGB(255, 255, 255));
    SetClientSize(7815, 4455);
    QWidget* c = Client();

    Image1 = new Image(c);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetStretch(true);
    Image1->Move(1200, 480, 1815, 1815);
    Image1->SetPicture(QPixmap(QStringLiteral(":/images/logo.png")));

    Shape3 = new Shape(c);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->Move(960, 3240, 15, 495);
    Shape3->SetFillColor(RGB(0, 0, 255));
    Shape3->SetBorderColor(RGB(0, 0, 255));
    Shape3->SetVisible(false);

    Shape4 = new Shape(c);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->Move(0, 0, 7815, 4455);
    Shape4->SetBorderColor(c->palette().color(QPalette::WindowText));
    Shape4->SetFilled(false);

    lblWord = new Label(c);
    lblWord->setObjectName(QStringLiteral("lblWord"));
    lblWord->SetCaption(QStringLiteral("PELLORIN"));
    lblWord->SetOpaque(false);
    // White on the white card, so the title cannot be seen until Timer1 darkens it.
    lblWord->SetForeColor(RGB(255, 255, 255));
    lblWord->SetFont(GameFont(QStringLiteral("Arial Rounded MT Bold"), 21.75));
    lblWord->SetWordWrap(false);
    {
        // The label sizes itself to its text.
        const QFontMetrics fm(lblWord->font());
        lblWord->Move(1200, 2400, twips::fromPx(fm.horizontalAdvance(lblWord->Caption()) + 2),
                      twips::fromPx(fm.height()));
    }

    Shape2 = new Shape(c);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->Move(480, 0, 495, 15);
    Shape2->SetFillColor(RGB(0, 255, 0));
    Shape2->SetBorderColor(RGB(0, 255, 0));

    Shape1 = new Shape(c);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->Move(7800, 3240, 15, 495);
    Shape1->SetFillColor(RGB(255, 0, 0));
    Shape1->SetBorderColor(RGB(255, 0, 0));

    SetDrawOrder({Image1, Shape3, Shape4, lblWord, Shape2, Shape1});

    // The fade and the bars start when the card is on the screen (Form_Load).
    Timer1 = new Timer(c, 30, false);
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer2 = new Timer(c, 30, false);
    Timer2->onTimer = [this] { Timer2_Timer(); };
    Timer3 = new Timer(c, 500, false);
    Timer3->onTimer = [this] { Timer3_Timer(); };
}

void frmInicio::Form_Load()
{
    Var.PuntosOtorgados = false;
    Var.SeccionOpciones = 2;
    // Slots count from 1. The text has to match defaultName() in frmNames.cpp, which treats it as
    // a placeholder.
    for (int i = 1; i <= 9; ++i)
        Var.NombreJugador[i] = QStringLiteral("JUGADOR %1").arg(i);
    Desvanecer = 250;
    // The animation and the hand-over run from the moment the card is drawn,
    // which may be well after its show; a card never drawn starts anyway.
    onscreen::whenExposed(this, Client(), kExposeWaitMs, [this] {
        Timer1->SetEnabled(true);
        Timer2->SetEnabled(true);
    });
}

void frmInicio::Timer1_Timer()
{
    // Steps of 10 bring 250 down to 0 (black) on tick 25, and tick 26 stops the timer. Without the
    // lower bound the level would go negative.
    if (Desvanecer > 250 || Desvanecer <= 0) {
        Timer1->SetEnabled(false);
        return;
    }
    Desvanecer -= 10;
    lblWord->SetForeColor(RGB(Desvanecer, Desvanecer, Desvanecer));
}

void frmInicio::Timer2_Timer()
{
    // The height grows from 15 to 4815 in 40 steps of 120, past the card's 4455; tick 41 starts
    // the hand-over.
    if (Shape2->Height() >= 4815) {
        Timer2->SetEnabled(false);
        Timer3->SetEnabled(true);
        return;
    }
    Shape2->SetHeight(Shape2->Height() + 120);
    // Left and width change by the same 200, so the right edge stays at 7815 while the bar grows.
    Shape1->Move(Shape1->Left() - 200, Shape1->Top(), Shape1->Width() + 200, Shape1->Height());
    // Left falls in this range on ticks 35 (800) and 36 (600), as the bar reaches the vertical
    // one; the second pass sets the same values again. A step larger than 480 could jump over the
    // range.
    if (Shape1->Left() >= 480 && Shape1->Left() <= 960) {
        Shape3->Move(Shape2->Left(), Shape3->Top(), Shape2->Width(), Shape3->Height());
        Shape3->SetVisible(true);
        for (Shape* s : {Shape2, Shape1}) {
            s->SetFillColor(RGB(0, 80, 230));
            s->SetBorderColor(RGB(0, 80, 230));
        }
    }
}

void frmInicio::Timer3_Timer()
{
    frmMenu::instance().Show();
    Unload();
}
