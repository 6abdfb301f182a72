// Guessing, strikes, outcome, gallows figure, points, new game and players:
// the design of their controls and the wiring of their events.

#include "core/frmPellorin.h"

#include <QFile>
#include <QGuiApplication>
#include <QPalette>

namespace {
const QString kRounded = QStringLiteral("Arial Rounded MT Bold");

// Read from the palette at the moment of the call, so it serves as a starting colour only;
// BotonNuevo later paints the bars RGB(0, 80, 230), the blue that the hover code recognises.
QColor systemHighlight()
{
    return QGuiApplication::palette().color(QPalette::Highlight);
}

// The last argument sets whether the line shows from the start; the pieces passed false wait for
// other code to reveal them.
Line* newLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, const QColor& color, int width,
              bool visible)
{
    auto* l = new Line(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->SetBorderColor(color);
    l->SetBorderWidth(width);
    l->SetPoints(x1, y1, x2, y2);
    l->SetVisible(visible);
    return l;
}

// Sets a black border and no fill, so a caller that wants a filled shape sets the colour itself.
Shape* newRect(QWidget* parent, const char* name, int left, int top, int width, int height, int borderWidth)
{
    auto* s = new Shape(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->Move(left, top, width, height);
    s->SetBorderColor(RGB(0, 0, 0));
    s->SetBorderWidth(borderWidth);
    return s;
}
} // namespace

// Creates the play controls and connects their events. lblTime, tmrOver, mnuMenuNew and mnuScore
// are used here without being created, so they must exist beforehand. Later code relies on the
// captions and visibility set here.
void frmPellorin::designPlay()
{
    QWidget* c = Client();

    // ---- strike boxes, each under its black frame ------------------------------
    static const char* const tips[8] = {" Primer Error ", " Segundo Error ", " Tercer Error ", " Cuarto Error ",
                                        " Quinto Error ", " Sexto Error ", " Séptimo Error ", " Octavo Error "};
    // Holds the addresses of the eight named members, so the loop can store each new frame in its
    // own field.
    Shape** frames[8] = {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5, &Shape6, &Shape7, &Shape8};
    for (int n = 1; n <= 8; ++n) {
        // Boxes are 735 wide but 720 apart, so neighbours overlap by 15 and their borders fall
        // together: box 1 starts at 120, box 2 at 840 and box 8 at 5160. Box 8 ends at 5895, which
        // overlaps the player bar at 5880 by the same 15.
        const int left = 120 + 720 * (n - 1);
        auto* box = new Label(c);
        box->setObjectName(QStringLiteral("lblStrike%1").arg(n));
        box->Move(left, 120, 735, 495);
        box->SetAlignment(vbCenter);
        box->SetForeColor(RGB(255, 255, 255));
        box->SetBackColor(systemHighlight());
        box->SetOpaque(true);
        box->SetFont(GameFont(kRounded, 20.25));
        // Tips count from 0 and boxes from 1. The text holds accented letters, hence the UTF-8
        // conversion.
        box->SetToolTipText(QString::fromUtf8(tips[n - 1]));
        lblStrike[n] = box;

        Shape* frame = newRect(c, "", left, 120, 735, 495, 1);
        frame->setObjectName(QStringLiteral("Shape%1").arg(n));
        *frames[n - 1] = frame;
    }
    // Starts switched off. BotonIntro and BotonStrike enable it after lighting the boxes, and its
    // handler switches it off again, so each light lasts one interval.
    tmrStrike = new Timer(c, 400, false);
    tmrStrike->onTimer = [this] { tmrStrike_Timer(); };

    // ---- player bar --------------------------------------------------------------
    lblPlayer1 = new Label(c);
    lblPlayer1->setObjectName(QStringLiteral("lblPlayer1"));
    lblPlayer1->Move(5880, 120, 5295, 495);
    lblPlayer1->SetAlignment(vbRightJustify);
    lblPlayer1->SetForeColor(RGB(255, 255, 255));
    lblPlayer1->SetBackColor(systemHighlight());
    lblPlayer1->SetFont(GameFont(kRounded, 20.25));
    lblPlayer1->SetWordWrap(false);
    lblPlayer1->onClick = [this] { lblPlayer1_Click(); };
    lblPlayer1->onDblClick = [this] { lblPlayer1_DblClick(); };

    lblPlayer2 = new Label(c);
    lblPlayer2->setObjectName(QStringLiteral("lblPlayer2"));
    // Starts 15 before the right edge of lblPlayer1 (5880 + 5295 = 11175) and ends at 11415,
    // exactly where the surrounding shpPlayer ends.
    lblPlayer2->Move(11160, 120, 255, 495);
    lblPlayer2->SetForeColor(RGB(255, 255, 255));
    lblPlayer2->SetBackColor(systemHighlight());
    lblPlayer2->SetFont(GameFont(kRounded, 20.25, true));
    lblPlayer2->SetToolTipText(QStringLiteral(" Puntos "));
    // A click on the points does the same as a click on the name; only the name has a double
    // click.
    lblPlayer2->onClick = [this] { lblPlayer1_Click(); };

    shpPlayer = newRect(c, "shpPlayer", 5880, 120, 5535, 495, 1);
    SetDrawOrder({shpPlayer, lblPlayer1, lblPlayer2});

    // ---- game button, status caption, countdown and its animation -------------------
    cmdGame = new CommandButton(c);
    cmdGame->setObjectName(QStringLiteral("cmdGame"));
    // The caption is more than a label: cmdGame_Click compares it with "JUGAR" and "NUEVO JUEGO"
    // to decide what a click does, so a changed wording must be changed there too.
    cmdGame->SetCaption(QStringLiteral("JUGAR"));
    cmdGame->SetBackColor(RGB(255, 255, 255));
    cmdGame->Move(8280, 3840, 3060, 420);
    cmdGame->SetFont(GameFont(kRounded, 12));
    cmdGame->onClick = [this] { cmdGame_Click(); };

    lblGame = new Label(c);
    lblGame->setObjectName(QStringLiteral("lblGame"));
    // Must be one of the texts listed in tmrSusp_Timer, which finds its next step by matching the
    // current caption.
    lblGame->SetCaption(QStringLiteral("NUEVO JUEGO >>>"));
    lblGame->SetOpaque(false);
    lblGame->SetForeColor(RGB(0, 0, 128));
    lblGame->Move(3000, 3840, 4335, 495);
    QFont italic = GameFont(kRounded, 20.25);
    italic.setItalic(true);
    lblGame->SetFont(italic);
    lblGame->SetWordWrap(false);
    // The seconds left are shown over the status caption.
    lblTime->raise();

    tmrOver->onTimer = [this] { tmrOver_Timer(); };
    // Runs from the start, unlike the strike and score timers, and keeps the status caption moving
    // between games as well as during them.
    tmrSusp = new Timer(c, 500, true);
    tmrSusp->onTimer = [this] { tmrSusp_Timer(); };

    // ---- points box ----------------------------------------------------------------
    shpScore = newRect(c, "shpScore", 9240, 4320, 2175, 495, 1);
    shpScore->SetVisible(false);
    lblScore = new Label(c);
    lblScore->setObjectName(QStringLiteral("lblScore"));
    // Leaves a margin of 120 on both sides of the frame: the frame spans 9240 to 11415, the label
    // 9360 to 11295.
    lblScore->Move(9360, 4320, 1935, 495);
    lblScore->SetAlignment(vbRightJustify);
    lblScore->SetForeColor(RGB(255, 255, 255));
    lblScore->SetBackColor(systemHighlight());
    lblScore->SetFont(GameFont(kRounded, 20.25));
    lblScore->SetToolTipText(QStringLiteral(" Puntos "));
    lblScore->SetVisible(false);
    SetDrawOrder({shpScore, lblScore});
    tmrScore = new Timer(c, 1, false);
    tmrScore->onTimer = [this] { tmrScore_Timer(); };

    // ---- the gallows figure ----------------------------------------------------------
    lblMono = new Label(c);
    lblMono->setObjectName(QStringLiteral("lblMono"));
    // Same rectangle as Shape16, so this transparent label gives the whole drawing one tooltip
    // and, through wireHover, one mouse-move handler.
    lblMono->Move(120, 720, 2655, 4095);
    lblMono->SetOpaque(false);
    lblMono->SetToolTipText(QStringLiteral(" El Ahorcado "));

    Shape16 = newRect(c, "Shape16", 120, 720, 2655, 4095, 1);
    Shape12 = newRect(c, "Shape12", 120, 4440, 2655, 375, 1);
    Shape12->SetFillColor(RGB(64, 0, 0));
    // The base and the upright Palo1 both end at 4575 (4320 + 255 and 960 + 3615), so move them
    // together.
    Plataforma = newRect(c, "Plataforma", 240, 4320, 2415, 255, 2);
    Plataforma->SetFillColor(RGB(128, 64, 0));
    Palo1 = newRect(c, "Palo1", 720, 960, 135, 3615, 2);
    Palo1->SetFillColor(RGB(64, 0, 0));
    Palo2 = newRect(c, "Palo2", 720, 840, 1575, 135, 2);
    Palo2->SetFillColor(RGB(64, 0, 0));
    lnPalo1 = newLine(c, "lnPalo1", 840, 1435, 1320, 945, RGB(64, 0, 0), 7, true);
    Line7 = newLine(c, "Line7", 1230, 945, 840, 1340, RGB(0, 0, 0), 2, true);
    Line9 = newLine(c, "Line9", 840, 1520, 1400, 960, RGB(0, 0, 0), 2, true);
    // The rope shows from the start. It ends at 1560, inside the head circle that begins at 1440,
    // so no gap appears once the head is shown.
    LnSoga1 = newLine(c, "LnSoga1", 1800, 840, 1800, 1560, RGB(192, 192, 0), 5, true);
    LnSoga2 = newLine(c, "LnSoga2", 1740, 2040, 1860, 2040, RGB(192, 192, 0), 7, false);

    // The parts of the figure start hidden, matching the state mnuMenuNew_Click restores for each
    // new game. A part added here needs hiding there too.
    prt1 = newRect(c, "prt1", 1440, 1440, 735, 615, 3);
    prt1->SetShape(Shape::Circle);
    prt1->SetFillColor(RGB(255, 255, 255));
    prt1->SetVisible(false);
    prt2 = newLine(c, "prt2", 1800, 2040, 1800, 2880, RGB(0, 0, 0), 3, false);
    // The arms mirror each other about x = 1800, ending at 1560 and 2040; the legs do the same at
    // 1680 and 1920.
    prt3 = newLine(c, "prt3", 1800, 2040, 1560, 3000, RGB(0, 0, 0), 3, false);
    prt4 = newLine(c, "prt4", 1800, 2040, 2040, 3000, RGB(0, 0, 0), 3, false);
    prt5 = newLine(c, "prt5", 1800, 2760, 1680, 3960, RGB(0, 0, 0), 3, false);
    prt6 = newLine(c, "prt6", 1800, 2760, 1920, 3960, RGB(0, 0, 0), 3, false);

    prt7 = new Label(c);
    prt7->setObjectName(QStringLiteral("prt7"));
    prt7->Move(1680, 1560, 495, 375);
    prt7->SetOpaque(false);
    prt7->SetAlignment(vbCenter);
    prt7->SetForeColor(RGB(0, 0, 0));
    prt7->SetFont(GameFont(QStringLiteral("Comic Sans MS"), 12, true));
    prt7->SetWordWrap(false);
    // mnuMenuNew_Click writes this same text back, so keep the two strings equal.
    prt7->SetCaption(QStringLiteral("- -"));
    prt7->SetVisible(false);

    // Left visible, as the new-game reset also shows it. It stands between the feet, which end at
    // 3960, and the base, whose top is at 4320.
    prt8 = newRect(c, "prt8", 1560, 3960, 495, 375, 2);
    prt8->SetFillColor(RGB(192, 64, 0));

    prt9 = new Image(c);
    prt9->setObjectName(QStringLiteral("prt9"));
    prt9->SetStretch(true);
    prt9->Move(1560, 1800, 480, 480);
    const QString mouth = QStringLiteral(":/images/mouth.png");
    // Without the resource the image simply stays without a picture.
    if (QFile::exists(mouth))
        prt9->SetPicture(QPixmap(mouth));
    prt9->SetVisible(false);

    Line4 = newLine(c, "Line4", 1560, 1680, 1560, 1440, RGB(0, 0, 128), 2, false);
    Line5 = newLine(c, "Line5", 1620, 1380, 1620, 1620, RGB(0, 0, 128), 2, false);
    Line6 = newLine(c, "Line6", 1680, 1560, 1680, 1320, RGB(0, 0, 128), 2, false);

    // The pieces overlap, so their place in this list matters. Every piece of the drawing is
    // named, and a new one has to be inserted at its proper depth.
    SetDrawOrder({lblMono, prt9, Plataforma, Shape12, Shape16, prt8, prt7, Line4, Line6, Line5, prt1, LnSoga2,
                  prt3, prt4, prt2, prt6, prt5, LnSoga1, Palo2, Palo1, lnPalo1, Line7, Line9});

    // ---- menu items of the game ------------------------------------------------------
    mnuMenuNew->onClick = [this] { mnuMenuNew_Click(); };
    mnuScore->onClick = [this] { mnuScore_Click(); };
}
