/*
 * Builds the fixed layout of the game window: the menus, the 42-cell board, the theme bar and the
 * two panels of on-screen keys. Design runs the steps in order, first those that create controls
 * and then those that wire handlers to them. The controls are kept in public members, through
 * which the shared routines and the window's other concerns reach them by index or name. Much of
 * what is built here starts hidden or switched off and is brought in during play, for example by
 * FraseTablero. Positions are worked out so that controls sharing a place line up exactly, so a
 * change to one often needs the same change in its partner.
 */
#include "core/frmPellorin.h"

#include "platform/program.h"

namespace {
const QString kRounded = QStringLiteral("Arial Rounded MT Bold");
}

// Creates no controls: the pointers declared in the class stay null until Design has run.
frmPellorin::frmPellorin() : Form(QStringLiteral("frmPellorin")) {}

// The wiring steps follow all the design steps because the controls they attach handlers to must
// exist by then. A new design step belongs before wireKeyboard.
void frmPellorin::Design()
{
    SetCaption(QStringLiteral("PELLORIN"));
    SetIcon(program::Icon());
    SetBorderStyle(FixedSingle);
    SetMinButton(true);
    SetStartUpPosition(CenterScreen);
    SetBackColor(RGB(255, 255, 255));

    designMenus();
    SetClientSize(11535, 4935);
    designBoard();
    designKeyboard();
    designPlay();
    designStartup();
    designAnswer();
    wireKeyboard();
    wireMenus();
    wireHover();
}

void frmPellorin::designBoard()
{
    QWidget* c = Client();
    // Three rows of 14 cells, filled left to right. Cell 16 has column 15 % 14 = 1 and row 15 / 14
    // = 1, which puts it at 3600, 2130.
    for (int i = 1; i <= 42; ++i) {
        const int left = 3000 + 600 * ((i - 1) % 14);
        const int top = 1410 + 720 * ((i - 1) / 14);

        auto* cell = new Label(c);
        cell->setObjectName(QStringLiteral("lblLetter%1").arg(i));
        cell->Move(left, top, 495, 495);
        cell->SetAlignment(vbCenter);
        cell->SetFont(GameFont(kRounded, 20.25, true));
        cell->SetBackColor(RGB(255, 255, 255));
        cell->SetForeColor(RGB(0, 0, 0));
        cell->SetOpaque(true);
        // A cell gets its letter while still hidden, so filling the board gives nothing away;
        // revealing a letter only means making its cell visible.
        cell->SetVisible(false);
        lblLetter[i] = cell;

        auto* line = new Line(c);
        line->setObjectName(QStringLiteral("lnLetter%1").arg(i));
        line->SetBorderWidth(2);
        line->SetBorderColor(RGB(0, 0, 0));
        line->SetPoints(left, top + 480, left + 480, top + 480);
        line->SetVisible(false);
        lnLetter[i] = line;
    }

    lblRe1 = new Label(c);
    lblRe1->setObjectName(QStringLiteral("lblRe1"));
    lblRe1->Move(3000, 840, 1695, 255);
    lblRe1->SetCaption(QStringLiteral("RESPUESTA:"));
    lblRe1->SetForeColor(RGB(192, 0, 0));
    lblRe1->SetOpaque(false);
    lblRe1->SetFont(GameFont(kRounded, 12.75));
    lblRe1->SetVisible(false);

    // Ends at 4680 + 6615 = 11295, the same right edge as the answer box, which opens over this
    // row.
    lblRe2 = new Label(c);
    lblRe2->setObjectName(QStringLiteral("lblRe2"));
    lblRe2->Move(4680, 840, 6615, 255);
    lblRe2->SetForeColor(RGB(192, 0, 0));
    lblRe2->SetOpaque(false);
    lblRe2->SetFont(GameFont(kRounded, 12.75));
    lblRe2->SetWordWrap(false);
    lblRe2->SetVisible(false);

    // Serves as storage: its caption collects the characters played, and TecladoReset reads it to
    // decide which keys to hide.
    txtAlfa = new Label(c);
    txtAlfa->setObjectName(QStringLiteral("txtAlfa"));
    txtAlfa->SetVisible(false);

    lblTime = new Label(c);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->Move(5400, 3840, 855, 495);
    lblTime->SetCaption(QStringLiteral("0"));
    lblTime->SetOpaque(false);
    lblTime->SetAlignment(vbRightJustify);
    lblTime->SetForeColor(RGB(0, 0, 128));
    lblTime->SetFont(GameFont(kRounded, 20.25));
    lblTime->SetToolTipText(QStringLiteral(" Segundos para que se acabe la partida del juego. "));
    lblTime->SetVisible(false);

    List1 = new ListBox(c);
    List1->setObjectName(QStringLiteral("List1"));
    List1->Move(11520, 1560, 495, 300);
    List1->SetFont(GameFont(QStringLiteral("Arial"), 9.75));
    List1->SetVisible(false);

    // The theme bar; the points box at its right end belongs to the play controls.
    shpTheme = new Shape(c);
    shpTheme->setObjectName(QStringLiteral("shpTheme"));
    shpTheme->Move(2880, 4320, 8535, 495);
    shpTheme->SetBorderColor(RGB(0, 0, 0));
    shpTheme->SetFillColor(RGB(0, 80, 230));

    lblTheme = new Label(c);
    lblTheme->setObjectName(QStringLiteral("lblTheme"));
    // Ends at 9135, well short of the bar's right edge at 11415, which leaves room for the points
    // box.
    lblTheme->Move(3000, 4380, 6135, 390);
    lblTheme->SetOpaque(false);
    lblTheme->SetForeColor(RGB(255, 255, 255));
    lblTheme->SetFont(GameFont(kRounded, 15.75));
    lblTheme->SetAlignment(vbLeftJustify);
    lblTheme->SetWordWrap(false);

    // Has the label's rectangle, font and text colour, and the bar's fill as its background, so
    // that swapping label and text box does not shift or recolour the theme.
    txtTheme = new TextBox(c);
    txtTheme->setObjectName(QStringLiteral("txtTheme"));
    txtTheme->Move(3000, 4380, 6135, 390);
    txtTheme->SetBorderStyle(0);
    txtTheme->SetForeColor(RGB(255, 255, 255));
    txtTheme->SetBackColor(RGB(0, 80, 230));
    txtTheme->SetFont(GameFont(kRounded, 15.75));
    txtTheme->SetToolTipText(QStringLiteral(" Tema "));
    txtTheme->SetVisible(false);
    // The filled bar covers the area of both theme controls, so it has to lie behind them or it
    // would hide the text.
    SetDrawOrder({txtTheme, lblTheme, shpTheme});

    // All three start switched off. FraseTablero starts the countdown, and either the sound timer
    // or the opening timer depending on the sound setting.
    tmrOver = new Timer(c, 1000, false);
    tmrSound = new Timer(c, 50, false);
    tmrOpen = new Timer(c, 10, false);
}

void frmPellorin::designKeyboard()
{
    QWidget* c = Client();
    Frame1 = new Frame(c);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Starts 15 units above the bottom of the 4935-high client area and reaches down to 5895, so
    // the keys come into view only once the window has grown taller.
    Frame1->Move(120, 4920, 11295, 975);
    Frame1->SetBorderStyle(0);
    Frame1->SetBackColor(RGB(0, 0, 0));
    Frame1->SetVisible(false);

    frmeNumbers = new Frame(c);
    frmeNumbers->setObjectName(QStringLiteral("frmeNumbers"));
    // Shares the letter panel's right edge, 3000 + 8415 = 120 + 11295 = 11415, and covers its
    // upper row from the E key onwards while shown.
    frmeNumbers->Move(3000, 4920, 8415, 495);
    frmeNumbers->SetBorderStyle(0);
    frmeNumbers->SetBackColor(RGB(0, 0, 0));
    frmeNumbers->SetVisible(false);

    struct KeyPlace { QWidget* panel; int left, top, width; QString caption; };
    // Maps a key number to its panel, place and caption. The numbering for 1 to 37 must agree with
    // keyOf, or TecladoReset would hide the wrong keys. Keys are 735 wide but 720 apart, so
    // neighbouring outlines overlap by 15 and look like a single line.
    auto place = [&](int i) -> KeyPlace {
        if (i >= 1 && i <= 14) return {Frame1, 720 * (i - 1), 0, 735, QChar(u'A' + (i - 1))};
        if (i == 15) return {Frame1, 0, 480, 735, QStringLiteral("Ñ")};
        if (i >= 16 && i <= 27) return {Frame1, 720 * (i - 15), 480, 735, QChar(u'O' + (i - 16))};
        if (i >= 28 && i <= 36) return {frmeNumbers, 720 * (i - 28), 0, 735, QChar(u'1' + (i - 28))};
        if (i == 37) return {frmeNumbers, 720 * 9, 0, 735, QStringLiteral("0")};
        if (i == 38) return {Frame1, 10080, 0, 1215, QStringLiteral("123")};
        if (i == 39) return {Frame1, 9360, 480, 1935, QStringLiteral("Escribir")};
        // Only key 0 gets here. Its left edge in the window is 3000 + 7200 = 10200, the same as
        // 120 + 10080 for key 38, so "x" lies exactly over "123".
        return {frmeNumbers, 7200, 0, 1215, QStringLiteral("x")};
    };
    for (int i = 0; i <= 39; ++i) {
        const KeyPlace p = place(i);
        auto* key = new Label(p.panel);
        key->setObjectName(QStringLiteral("cmd%1").arg(i));
        key->Move(p.left, p.top, p.width, 495);
        key->SetCaption(p.caption);
        key->SetAlignment(vbCenter);
        key->SetFont(GameFont(kRounded, 20.25));
        key->SetForeColor(RGB(0, 0, 0));
        key->SetBackColor(i == 0 ? RGB(255, 192, 192) : RGB(255, 255, 255));
        key->SetOpaque(true);
        key->SetBorderStyle(0);
        cmd[i] = key;

        // The outline is a separate control, so hiding a played key's label leaves its frame
        // standing.
        auto* outline = new Shape(p.panel);
        outline->setObjectName(QStringLiteral("shpKey%1").arg(i));
        outline->Move(p.left, p.top, p.width, 495);
        outline->SetBorderColor(RGB(0, 0, 0));
        outline->SetBorderWidth(1);
        outline->raise();
        shpKey[i] = outline;
    }
    // The number bar lies above the letter panel.
    frmeNumbers->raise();
}

void frmPellorin::designMenus()
{
    mnuMenu = AddMenu(QStringLiteral("mnuMenu"), QStringLiteral("Menu"));
    mnuMenuNew = AddItem(mnuMenu, QStringLiteral("mnuMenuNew"), QStringLiteral("Nuevo juego"), QKeySequence(Qt::Key_F2));
    mnuMenuNew->SetEnabled(false);
    mnuReBoot = AddItem(mnuMenu, QStringLiteral("mnuReBoot"), QStringLiteral("Reiniciar"), QKeySequence(Qt::Key_F3));
    mnuScore = AddItem(mnuMenu, QStringLiteral("mnuScore"), QStringLiteral("Borrar puntos"));
    mnuScore->SetVisible(false);
    mnuMenuBack = AddItem(mnuMenu, QStringLiteral("mnuMenuBack"), QStringLiteral("Volver al menú"));
    AddSeparator(mnuMenu);
    mnuMenuExit = AddItem(mnuMenu, QStringLiteral("mnuMenuExit"), QStringLiteral("Salir"));

    mnuOptions = AddMenu(QStringLiteral("mnuOptions"), QStringLiteral("Opciones"));
    mnuSounds = AddItem(mnuOptions, QStringLiteral("mnuSounds"), QStringLiteral("Mostrar sonidos"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuMenuAuto = AddItem(mnuOptions, QStringLiteral("mnuMenuAuto"), QStringLiteral("Frase automática"), QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuMenuTime = AddItem(mnuOptions, QStringLiteral("mnuMenuTime"), QStringLiteral("Estado animado"));
    AddSeparator(mnuOptions);
    mnuNames = AddItem(mnuOptions, QStringLiteral("mnuNames"), QStringLiteral("Editar jugadores"), QKeySequence(Qt::CTRL | Qt::Key_J));
    mnuMenuColors = AddItem(mnuOptions, QStringLiteral("mnuMenuColors"), QStringLiteral("Cambiar diseño"));
    // These are the three items whose marks MenuChecks copies to the pop-up menu.
    for (MenuItem* m : {mnuSounds, mnuMenuAuto, mnuMenuTime})
        m->SetChecked(false);

    mnuHelp = AddMenu(QStringLiteral("mnuHelp"), QStringLiteral("Ayuda"));
    mnuHelpAyuda = AddItem(mnuHelp, QStringLiteral("mnuHelpAyuda"), QStringLiteral("Ver la Ayuda"), QKeySequence(Qt::Key_F1));
    AddSeparator(mnuHelp);
    mnuHelpAbout = AddItem(mnuHelp, QStringLiteral("mnuHelpAbout"), QStringLiteral("Acerca de Pellorin"));

    // Only ever shown as a pop-up menu.
    mnuPop = AddMenu(QStringLiteral("mnuPop"), QStringLiteral("Pop"));
    mnuPop->SetVisible(false);
    // The empty entry at 0 lets captions and Pop share the same index. The order matters beyond
    // the looks: MenuChecks addresses 5, 6 and 7 by number, so an item inserted earlier means
    // renumbering there too.
    const char* captions[11] = {nullptr, "Ocultar barra de menús", "Nuevo juego", "Reiniciar", "Volver al menú",
                                "Mostrar sonidos", "Frase automática", "Estado animado", "Editar jugadores",
                                "Cambiar diseño", "Salir"};
    for (int i = 1; i <= 10; ++i) {
        Pop[i] = AddItem(mnuPop, QStringLiteral("Pop%1").arg(i), QString::fromUtf8(captions[i]));
        // Separators after these items give the groups 1, 2 to 4, 5 to 7, 8 to 9, and 10.
        if (i == 1 || i == 4 || i == 7 || i == 9)
            AddSeparator(mnuPop);
    }
    // Starts the pop-up marks equal to those of mnuSounds, mnuMenuAuto and mnuMenuTime; after a
    // change in the menu bar they agree again only once MenuChecks has run.
    for (int i : {5, 6, 7})
        Pop[i]->SetChecked(false);
}
