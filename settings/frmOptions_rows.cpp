// The rows of the settings window: the eleven switches and the rules that tie
// them, the style, theme and name boxes with their checks, the row markers
// that follow the mouse, and the free editor of the settings file's lines.

#include "settings/frmOptions.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include "core/basVariables.h"
#include "core/settingsfile.h"
#include "platform/msgbox.h"

namespace {
const QString kRounded = QStringLiteral("Arial Rounded MT Bold");
const QColor kBlue = RGB(0, 80, 230);
const QColor kWhite = RGB(255, 255, 255);

// The two switch pictures, 33 x 33 pixels: an unticked and a ticked box.
QPixmap casilla(bool ticked)
{
    QPixmap pm(33, 33);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(3.5, 3.5, 26, 26);
    p.setPen(QPen(kBlue, 3));
    p.setBrush(ticked ? QBrush(kBlue) : QBrush(kWhite));
    p.drawRoundedRect(box, 4, 4);
    if (ticked) {
        QPainterPath tick;
        tick.moveTo(9, 17);
        tick.lineTo(14.5, 22.5);
        tick.lineTo(24, 11);
        QPen pen(kWhite, 4);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    return pm;
}

struct Fila {
    int label;            // index of lblOpts
    int section;          // 0 "PERSONAL", 1 "VISUAL", 2 "FUNCIONAL"
    int top;
    const char* caption;
    const char* tip;
    int chk;              // index of imgChk, or -1 for a box
};

const Fila kFilas[] = {
    {0, 0, 0, " Sistema de puntos", " Intenta superarte a ti mismo en un sistema de puntos. ", 0},
    {1, 0, 600, " Modo supervivencia", " Juega ahorcado sin caer en los 0 puntos. ", 1},
    {2, 0, 1200, " Modo contratiempo",
     " Intenta ganar el juego antes de que se termine el tiempo establecido. ", 2},
    {12, 0, 1800, " Contratiempo difícil",
     " ¡Juega más rápido!, el juego sólo te dará 5 segundos por cada letra que esté oculta. ", 10},
    {13, 0, 2400, "", " Jugador Frecuente ", -1},
    {3, 1, 0, " Estilo de diseño", " Número clave del estilo de diseño de las letras. ", -1},
    {4, 1, 600, " Sombreado opaco", " Has opaco o transparente el sombreado de las letras de la frase. ", 3},
    {5, 1, 1200, " Letra blanca", " Has blanca la letra de la frase. ", 4},
    {6, 1, 1800, " Linea blanca", " Has blanca las lineas de la frase. ", 5},
    {7, 1, 2400, " Tamaño real", " Expande o encoge o ten el tamaño real del fondo del juego. ", 6},
    {8, 2, 0, " Sonidos", " Escucha los distintos sonidos que usa Pellorin para divertirse más. ", 7},
    {9, 2, 600, " Frase automática", " El juego te escoge la frase de un tema que jugaste seguido. ", 8},
    {10, 2, 1200, " Animación", " Has que el evento actual del juego se mueva. ", 9},
    {11, 2, 1800, " Número del tema", " Número clave del tema de frase que está seleccionado.  ", -1},
};

// The line names of the free editor, one for each line of the settings file.
const char* const kNombresLinea[16] = {
    "Fondo del juego", "Carpeta del fondo", "Estilo de diseño", "Letra opaca",
    "Letra blanca", "Linea blanca", "Tamaño real", "Sonidos",
    "Frase automática", "Animación", "Número del tema", "Sistema de puntos",
    "M. supervivencia", "M. contratiempo", "Nombre de usuario", "Ocultar menús",
};
} // namespace

void frmOptions::designRows()
{
    QWidget* c = Client();
    const std::array<Frame*, 3> frames{Frame1, Frame2, Frame3};

    // The two pictures' holders, never shown.
    imgCheck0 = new Image(c);
    imgCheck0->setObjectName(QStringLiteral("imgCheck0"));
    imgCheck0->SetStretch(true);
    imgCheck0->Move(0, 0, 375, 375);
    imgCheck0->SetPicture(casilla(false));
    imgCheck0->SetVisible(false);
    imgCheck1 = new Image(c);
    imgCheck1->setObjectName(QStringLiteral("imgCheck1"));
    imgCheck1->SetStretch(true);
    imgCheck1->Move(0, 0, 375, 375);
    imgCheck1->SetPicture(casilla(true));
    imgCheck1->SetVisible(false);

    for (const Fila& f : kFilas) {
        auto* l = new Label(frames[f.section]);
        l->setObjectName(QStringLiteral("lblOpts_%1").arg(f.label));
        l->Move(0, f.top, f.label == 13 ? 4815 : 4335, 495);
        l->SetCaption(QString::fromUtf8(f.caption));
        l->SetToolTipText(QString::fromUtf8(f.tip));
        l->SetForeColor(kWhite);
        l->SetBackColor(kBlue);
        l->SetFont(GameFont(kRounded, 20.25, f.label == 13));
        l->SetWordWrap(false);
        lblOpts[f.label] = l;
        if (f.chk >= 0) {
            auto* img = new Image(frames[f.section]);
            img->setObjectName(QStringLiteral("imgChk_%1").arg(f.chk));
            img->Move(4320, f.top, 495, 495);
            img->SetPicture(imgCheck0->Picture());
            imgChk[f.chk] = img;
        }
    }

    auto box = [&](int index, Frame* parent, int left, int top, int width, const QString& text, int align,
                   int maxLength) {
        auto* t = new TextBox(parent);
        t->setObjectName(QStringLiteral("txtChk_%1").arg(index));
        t->Move(left, top, width, 495);
        t->SetBorderStyle(0);
        t->SetForeColor(kWhite);
        t->SetBackColor(kBlue);
        t->SetFont(GameFont(kRounded, 20.25));
        t->SetAlignment(align);
        t->SetMaxLength(maxLength);
        t->SetText(text);
        txtChk[index] = t;
    };
    box(0, Frame2, 4320, 0, 495, QStringLiteral("1"), vbCenter, 1);
    box(1, Frame3, 4320, 1800, 495, QStringLiteral("1"), vbCenter, 0);
    box(2, Frame1, 120, 2400, 4095, QStringLiteral("JUGADOR"), vbLeftJustify, 18);
    txtChk[2]->SetToolTipText(QStringLiteral(" Jugador Frecuente "));

    // Drawing order in each section: boxes, switches, the marker, the labels.
    for (int s = 0; s < 3; ++s) {
        for (const Fila& f : kFilas)
            if (f.section == s)
                lblOpts[f.label]->lower();
    }
    for (Label* g : {lblG1, lblG2, lblG3})
        g->raise();
    for (Image* img : imgChk)
        img->raise();
    for (TextBox* t : txtChk)
        t->raise();

    // The free editor.
    const QFont small = GameFont(kRounded, 8.25);
    List2 = new ListBox(Frame4);
    List2->setObjectName(QStringLiteral("List2"));
    List2->Move(0, 0, 1815, 2910);
    List2->SetFont(small);
    // No sideways scrolling: a long value is cut at the list's right edge
    // and shown whole in the edit box.
    List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const char* n : kNombresLinea)
        List2->AddItem(QString::fromUtf8(n));
    List1 = new ListBox(Frame4);
    List1->setObjectName(QStringLiteral("List1"));
    List1->Move(1800, 0, 3015, 2910);
    List1->SetFont(small);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtChange = new TextBox(Frame4);
    txtChange->setObjectName(QStringLiteral("txtChange"));
    txtChange->Move(0, 2985, 4815, 270);
    txtChange->SetFont(small);
    txtChange->SetToolTipText(QStringLiteral(" 0 = Desactivado, 1 = Activado, 2 = Alterno "));
}

void frmOptions::wireRows()
{
    // Which marker a control moves, and to which row.
    auto follow = [this](Label* g, int top) {
        return [this, g, top](int, int, int, int) { moverMarca(g, top); };
    };

    for (const Fila& f : kFilas) {
        Label* l = lblOpts[f.label];
        if (f.label == 13) {
            l->onMouseMove = [this](int, int, int, int) {
                reposoGuardar();
                moverMarca(lblG1, 2400);
            };
        } else {
            l->onMouseMove = [this](int, int, int, int) { reposoGuardar(); };
        }
        if (f.chk < 0)
            continue;
        const int i = f.chk;
        Image* img = imgChk[i];
        Label* g = f.section == 0 ? lblG1 : f.section == 1 ? lblG2 : lblG3;
        const int top = f.top;
        img->onClick = [this, i] { imgChk_Click(i); };
        img->onMouseDown = [img](int, int, int, int) { img->SetBorderStyle(1); };
        img->onMouseUp = [img](int, int, int, int) { img->SetBorderStyle(0); };
        img->onMouseMove = [this, g, top](int, int, int, int) {
            moverMarca(g, top);
            reposoGuardar();
        };
    }

    txtChk[0]->onMouseMove = follow(lblG2, 0);
    txtChk[1]->onMouseMove = follow(lblG3, 1800);
    for (int b : {0, 1}) {
        txtChk[b]->onChange = [this] { revisarCajas(); };
    }

    // The name box: "JUGADOR 1" gives way to typing and comes back when the
    // box is left empty.
    TextBox* nombre = txtChk[2];
    nombre->onGotFocus = [nombre] {
        if (nombre->Text() == QStringLiteral("JUGADOR 1"))
            nombre->SetText(QString());
    };
    nombre->onLostFocus = [nombre] {
        if (nombre->Text().isEmpty())
            nombre->SetText(QStringLiteral("JUGADOR 1"));
    };

    List1->onClick = [this] { filaPulsada(List1, List2); };
    List2->onClick = [this] { filaPulsada(List2, List1); };
    txtChange->onChange = [this] { txtChange_Change(); };
    txtChange->onDblClick = [this] { txtChange->SetText(QString()); };
    txtChange->onKeyPress = [this](int& ascii) {
        if (ascii == 13) {
            ascii = 0;
            lblSave_Click();
        }
    };
}

bool frmOptions::Marcado(int index) const
{
    return imgChk[index]->Picture().cacheKey() == imgCheck1->Picture().cacheKey();
}

void frmOptions::marcar(int index, bool on)
{
    imgChk[index]->SetPicture(on ? imgCheck1->Picture() : imgCheck0->Picture());
}

void frmOptions::imgChk_Click(int index)
{
    // 1. Opaque shading and white letters belong to the style unless it is free.
    if ((index == 3 || index == 4) && txtChk[0]->Text() != QStringLiteral("0")) {
        MsgBox(QStringLiteral("Lo siento, pero para cambiar estas opciones debe tener el diseño en estilo libre."),
               vbOKOnly | vbExclamation);
        return;
    }
    // 2. Toggle.
    marcar(index, !Marcado(index));
    // 3. Survival needs the points system; the hard time mode needs the time mode.
    if (!Marcado(0))
        marcar(1, false);
    if (!Marcado(2))
        marcar(10, false);
    // 4.
    reposoGuardar();
}

void frmOptions::ponerTexto(int box, const QString& text)
{
    TextBox* t = txtChk[box];
    const QString before = t->Text();
    t->SetText(text);
    if (t->Text() == before)
        revisarCajas();
}

void frmOptions::revisarCajas()
{
    // 1. The style locks opaque shading and white letters as it draws them.
    const QString estilo = txtChk[0]->Text();
    if (estilo == QStringLiteral("1") || estilo == QStringLiteral("4")) {
        marcar(3, false);
        marcar(4, false);
    } else if (estilo == QStringLiteral("2")) {
        marcar(3, true);
        marcar(4, false);
    } else if (estilo == QStringLiteral("3")) {
        marcar(3, true);
        marcar(4, true);
    } else if (!estilo.isEmpty() && estilo != QStringLiteral("0")) {
        MsgBox(QStringLiteral("No existen más estilos en los diseños."), vbOKOnly | vbExclamation);
        txtChk[0]->SetText(QStringLiteral("4"));
    }

    // 2. No theme above the bank's last.
    if (ConfValorNumerico(txtChk[1]->Text()) > Var.TotalTemas) {
        MsgBox(QStringLiteral("No existen más temas para jugar."), vbOKOnly | vbExclamation);
        txtChk[1]->SetText(QString::number(Var.TotalTemas));
    }
}

void frmOptions::moverMarca(Label* g, int top)
{
    g->SetTop(top);
}

void frmOptions::filaPulsada(ListBox* clicked, ListBox* twin)
{
    // Selecting the twin row from here answers nothing more.
    if (intercambio_)
        return;
    const int row = clicked->ListIndex();
    // A row the other list lacks can be seen but not edited.
    if (row < 0 || row >= twin->ListCount())
        return;
    intercambio_ = true;
    twin->SetListIndex(row);
    FilaActual = row;
    txtChange->SetText(List1->List(row));
    intercambio_ = false;
}

void frmOptions::txtChange_Change()
{
    // The current row follows the edit box at every keystroke.
    if (FilaActual < 0 || FilaActual >= List1->ListCount())
        return;
    List1->SetList(FilaActual, txtChange->Text());
    List1->SetListIndex(FilaActual);
}
