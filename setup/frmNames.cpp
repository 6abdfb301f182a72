/*
 * Edits the player names in nine rows that Design builds once and Form_Load fills, shows and fits
 * to the number of players. The boxes are a working copy: focus, ticks and swaps change only the
 * widgets, and cmdOk_Click alone writes the names back to Var. FilaEnfocada ties the colouring
 * together: the focus handler sets it, the hover code and AllGris spare that row, and a tick or a
 * swap sets it to 0, which spares none. The row arrays are indexed from 1, and slot 0 stays null.
 */
#include "setup/frmNames.h"

#include <QPainter>
#include <algorithm>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/program.h"

namespace {
const QString kRounded = QStringLiteral("Arial Rounded MT Bold");
const QColor kGrey = RGB(192, 192, 192);
const QColor kWhite = RGB(255, 255, 255);

// Serves as the placeholder of row i: a box left empty gets this text back, and a box still
// holding it is emptied on focus.
QString defaultName(int i)
{
    return QStringLiteral("JUGADOR %1").arg(i);
}

// The swap button's picture: two arrows, one up and one down.
QPixmap swapPicture()
{
    QPixmap p(QStringLiteral(":/images/swap.png"));
    if (!p.isNull())
        return p;
    // Fallback for when the resource cannot be loaded. A new QPixmap has undefined contents, hence
    // the transparent fill before drawing.
    p = QPixmap(45, 37);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 80, 230));
    g.drawRect(12, 10, 6, 22);
    g.drawPolygon(QPolygon({QPoint(5, 12), QPoint(15, 2), QPoint(25, 12)}));
    g.setBrush(QColor(20, 180, 30));
    g.drawRect(27, 5, 6, 22);
    g.drawPolygon(QPolygon({QPoint(20, 25), QPoint(30, 35), QPoint(40, 25)}));
    return p;
}
} // namespace

frmNames::frmNames() : Form(QStringLiteral("frmNames")) {}

void frmNames::Design()
{
    SetCaption(QStringLiteral("JUGADORES:"));
    SetBackColor(kWhite);
    SetBorderStyle(FixedDialog);
    SetShowInTaskbar(false);
    SetIcon(program::Icon());
    SetStartUpPosition(Manual);
    SetClientSize(4695, 5520 + 495 + 300);
    Move(13005, 2610);
    QWidget* c = Client();

    for (int i = 1; i <= 9; ++i) {
        // The leading :: is needed because the member array Frame hides the type of the same name
        // here.
        auto* row = new ::Frame(c);
        row->setObjectName(QStringLiteral("Frame%1").arg(i));
        row->Move(120, 120 + 600 * (i - 1), 4455, 495);
        row->SetBorderStyle(0);
        row->SetBackColor(RGB(224, 224, 224));
        row->SetVisible(i == 1);
        Frame[i] = row;

        auto* box = new TextBox(row);
        box->setObjectName(QStringLiteral("txtPlayer%1").arg(i));
        box->Move(0, 0, 3975, 495);
        box->SetBackColor(kWhite);
        box->SetForeColor(kGrey);
        box->SetAlignment(vbCenter);
        box->SetFont(GameFont(kRounded, 18));
        box->SetMaxLength(18);
        box->SetText(defaultName(i));
        txtPlayer[i] = box;

        auto* check = new CheckBox(row);
        check->setObjectName(QStringLiteral("Check%1").arg(i));
        check->Move(4110, 120, 255, 255);
        check->SetBackColor(RGB(224, 224, 224));
        Check[i] = check;

        auto* outline = new Shape(row);
        outline->setObjectName(QStringLiteral("shpCheck%1").arg(i));
        outline->Move(3960, 0, 495, 495);
        outline->SetBorderColor(RGB(0, 0, 0));
        shpCheck[i] = outline;
    }

    cmdOk = new CommandButton(c);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->Move(120, 5520, 3975, 495);
    cmdOk->SetCaption(QStringLiteral("GUARDAR"));
    cmdOk->SetBackColor(kWhite);
    cmdOk->SetFont(GameFont(kRounded, 12));

    cmdChange = new CommandButton(c);
    cmdChange->setObjectName(QStringLiteral("cmdChange"));
    cmdChange->Move(4080, 5520, 495, 495);
    cmdChange->SetBackColor(kWhite);
    cmdChange->SetPicture(swapPicture());
    cmdChange->SetToolTipText(QStringLiteral(" Cambiar Posiciones "));

    // Tab order: the name boxes first, then the buttons.
    for (int i = 1; i < 9; ++i)
        QWidget::setTabOrder(txtPlayer[i], txtPlayer[i + 1]);
    QWidget::setTabOrder(txtPlayer[9], cmdOk);
    QWidget::setTabOrder(cmdOk, cmdChange);

    for (int i = 1; i <= 9; ++i) {
        TextBox* box = txtPlayer[i];
        Check[i]->onClick = [this, i] { Check_Click(i); };
        box->onGotFocus = [this, i] { txtPlayer_GotFocus(i); };
        // FilaEnfocada is left alone, so it still names this row when the focus moves on to a
        // button.
        box->onLostFocus = [box, i] {
            box->SetForeColor(kGrey);
            box->SetBackColor(kWhite);
            if (box->Text().isEmpty())
                box->SetText(defaultName(i));
        };
        // No handler runs when the mouse leaves the box; the green is cleared by AllGris once the
        // mouse moves over the form or "GUARDAR".
        box->onMouseMove = [this, box, i](int, int, int, int) {
            cmdOk->SetBackColor(kWhite);
            if (i != FilaEnfocada) {
                box->SetForeColor(kWhite);
                box->SetBackColor(RGB(20, 180, 30));
            }
        };
        box->onDblClick = [box] { box->SetText(QString()); };
        box->onKeyPress = [this, i](int& ascii) {
            if (ascii != 13)
                return;
            ascii = 0;
            // Enter walks down the shown rows and saves from the last: with three players, 1 to 2,
            // 2 to 3, then cmdOk_Click. Testing i < 9 first keeps Frame[i + 1] inside the array.
            if (i < 9 && Frame[i + 1]->Visible())
                txtPlayer[i + 1]->setFocus(Qt::OtherFocusReason);
            else
                cmdOk_Click();
        };
    }
    cmdOk->onMouseMove = [this](int, int, int, int) {
        cmdOk->SetBackColor(RGB(0, 80, 230));
        AllGris();
    };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdChange->onClick = [this] { cmdChange_Click(); };
}

void frmNames::Form_Load()
{
    FilaEnfocada = 0;
    // Row 1 has two possible sources, and cmdOk_Click makes the same choice when storing. An empty
    // NombreJugador entry leaves the default from Design in its box.
    if (!Var.NombreJugador[1].isEmpty())
        txtPlayer[1]->SetText(Var.VariosJugadores ? Var.NombreJugador[1] : Var.ConfNombreUsuario);
    for (int i = 2; i <= 9; ++i)
        if (!Var.NombreJugador[i].isEmpty())
            txtPlayer[i]->SetText(Var.NombreJugador[i]);

    // The buttons sit where the next row would start: 120 + 600 = 720 for one row, 2520 for four,
    // 5520 for nine. The clamp keeps the count within the rows that exist.
    int top = 720;
    if (Var.VariosJugadores) {
        const int shown = std::clamp(Var.JugadoresEnJuego, 1, 9);
        for (int i = 1; i <= shown; ++i)
            Frame[i]->SetVisible(true);
        top = 120 + 600 * shown;
    }
    cmdOk->SetTop(top);
    cmdChange->SetTop(top);
    SetHeight(top + 1215);

    // Row 1 holds the focus when the window opens.
    txtPlayer[1]->setFocus(Qt::OtherFocusReason);
    // Called directly because setFocus may deliver no focus event before the window is shown. A
    // later event only repeats the same settings.
    txtPlayer_GotFocus(1);
}

void frmNames::txtPlayer_GotFocus(int i)
{
    TextBox* box = txtPlayer[i];
    FilaEnfocada = i;
    box->SetForeColor(kWhite);
    box->SetBackColor(RGB(0, 80, 230));
    // Compares with this row's own default only, so "JUGADOR 3" swapped into row 1 is kept like a
    // typed name.
    if (box->Text() == defaultName(i))
        box->SetText(QString());
}

void frmNames::Form_Unload(int&)
{
    frmPellorin& game = frmPellorin::object();
    if (!game.IsLoaded())
        return;
    // Enabled before it is activated, since a disabled window cannot take the focus.
    game.SetEnabled(true);
    game.Activate();
}

void frmNames::Form_MouseMove(int, int, int, int)
{
    cmdOk->SetBackColor(kWhite);
    AllGris();
}

void frmNames::AllGris()
{
    for (int i = 1; i <= 9; ++i) {
        if (i == FilaEnfocada)
            continue;
        txtPlayer[i]->SetForeColor(kGrey);
        txtPlayer[i]->SetBackColor(kWhite);
    }
}

// Keeps at most two ticks, which cmdChange_Click relies on. The count stops at the third tick, but
// the box undone is the one just clicked: with 2 and 5 ticked, a click on 1 reaches three at k = 5
// and unticks 1.
void frmNames::Check_Click(int i)
{
    FilaEnfocada = 0;
    int ticked = 0;
    for (int k = 1; k <= 9; ++k) {
        ticked += Check[k]->Value();
        if (ticked == 3) {
            Check[i]->SetValue(0);
            break;
        }
    }
}

void frmNames::cmdChange_Click()
{
    FilaEnfocada = 0;
    int first = 0, last = 0;
    for (int k = 1; k <= 9; ++k) {
        if (Check[k]->Value()) {
            if (!first)
                first = k;
            last = k;
        }
    }
    // No tick leaves first at 0, and a single tick makes first equal last; neither gives a pair to
    // swap.
    if (!first || first == last)
        return;
    const QString t = txtPlayer[first]->Text();
    txtPlayer[first]->SetText(txtPlayer[last]->Text());
    txtPlayer[last]->SetText(t);
}

void frmNames::cmdOk_Click()
{
    if (Var.VariosJugadores)
        Var.NombreJugador[1] = txtPlayer[1]->Text();
    else
        Var.ConfNombreUsuario = txtPlayer[1]->Text();
    // Hidden rows are stored too, with the text Design or Form_Load put in them.
    for (int i = 2; i <= 9; ++i)
        Var.NombreJugador[i] = txtPlayer[i]->Text();
    // Both calls follow the assignments, so they run with the new names already in Var.
    JugadorActual();
    ConfSave();
    Unload();
}
