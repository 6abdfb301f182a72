// The picture section of the design window: the address bar and its
// go/refresh button, the folder and file lists, the preview, the real-size
// switch, the removal of the picture and "Guardar y cerrar".

#include "settings/frmDiseno.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <stdexcept>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/keys.h"
#include "platform/msgbox.h"

namespace {

const QString kRounded = QStringLiteral("Arial Rounded MT Bold");
const QColor kBlanco(255, 255, 255);
const QColor kRojoClaro(255, 128, 128);

// The root with the platform's own separators, such as "C:\" on Windows or "/" on Linux.
QString raiz()
{
    return QDir::toNativeSeparators(QDir::rootPath());
}

// An arrow pointing right (33 x 33 pixels): go to the typed address.
QPixmap DibujoIr()
{
    // At 96 DPI the 495 twips of cmdGo are 33 pixels, so the drawing fits the button without
    // scaling.
    QPixmap pm(33, 33);
    pm.fill(Qt::transparent);   // the frame Shape6 shows around it
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF flecha;
    // The outline is symmetric about y = 16.5: a shaft from 13 to 20, and a head from 6 to 27 with
    // its tip at x = 29.
    flecha << QPointF(5, 13) << QPointF(17, 13) << QPointF(17, 6) << QPointF(29, 16.5)
           << QPointF(17, 27) << QPointF(17, 20) << QPointF(5, 20);
    p.setPen(QPen(QColor(0, 90, 0), 1.2));
    p.setBrush(QColor(20, 180, 30));
    p.drawPolygon(flecha);
    return pm;
}

// Two arrows circling each other (33 x 33 pixels): read the folder again.
QPixmap DibujoActualizar()
{
    QPixmap pm(33, 33);
    pm.fill(Qt::transparent);   // the frame Shape6 shows around it
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16.5, 16.5);
    const double r = 9.5;
    const QColor tinta(0, 80, 230);
    const QRectF caja(c.x() - r, c.y() - r, 2 * r, 2 * r);
    for (int k = 0; k < 2; ++k) {
        // The arcs run from 30 to 160 degrees and from 210 to 340, leaving two gaps of 50 degrees
        // for the arrowheads.
        const double inicio = 30.0 + 180.0 * k;
        const double arco = 130.0;
        // Set again on each pass, because the head of the previous arrow was drawn without a pen.
        // The flat cap ends the stroke exactly where the head begins.
        p.setPen(QPen(tinta, 3.0, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Qt takes arc angles in sixteenths of a degree, counterclockwise from three o'clock: 30
        // degrees becomes 480 and the span of 130 becomes 2080.
        p.drawArc(caja, int(inicio * 16), int(arco * 16));
        const double fin = (inicio + arco) * M_PI / 180.0;
        // The sine is subtracted because y grows downwards on the pixmap while the arc's angles
        // run counterclockwise.
        const QPointF punta(c.x() + r * std::cos(fin), c.y() - r * std::sin(fin));
        // Unit tangent at the arc's end, in the direction of the sweep. The head reaches 5 pixels
        // ahead along it and 5 to each side along the normal.
        const QPointF dir(-std::sin(fin), -std::cos(fin));
        const QPointF normal(-dir.y(), dir.x());
        QPolygonF cabeza;
        cabeza << punta + dir * 5.0 << punta + normal * 5.0 << punta - normal * 5.0;
        p.setPen(Qt::NoPen);
        p.setBrush(tinta);
        p.drawPolygon(cabeza);
    }
    return pm;
}

} // namespace

// Builds the controls first and connects their handlers last, so filling in the initial values
// runs none of them. Stacking is not decided here: Design sets the draw order once both sections
// exist.
void frmDiseño::designPicture()
{
    QWidget* c = Client();
    const QColor ventana = palette().color(QPalette::Base);
    const QColor resalte = palette().color(QPalette::Highlight);

    shpWeb = new Shape(c);
    shpWeb->setObjectName(QStringLiteral("shpWeb"));
    shpWeb->Move(120, 120, 8175, 495);
    shpWeb->SetFillColor(ventana);

    txtDireccion = new TextBox(c);
    txtDireccion->setObjectName(QStringLiteral("txtDireccion"));
    // The borderless text box lies inside shpWeb and shares its colour, so the two look like one
    // field; cmdGo_Click therefore always recolours them together.
    txtDireccion->Move(240, 130, 7935, 465);
    txtDireccion->SetBorderStyle(0);
    txtDireccion->SetFont(GameFont(kRounded, 18));
    txtDireccion->SetBackColor(ventana);
    txtDireccion->SetText(raiz());
    txtDireccion->SetToolTipText(QStringLiteral(" Barra de Dirección "));

    Shape6 = new Shape(c);
    Shape6->setObjectName(QStringLiteral("Shape6"));
    Shape6->Move(8280, 120, 495, 495);

    imgGo = new ::Image(c);
    imgGo->setObjectName(QStringLiteral("imgGo"));
    imgGo->SetStretch(true);
    // This image and imgAct are hidden stores for the two pictures; cmdGo shows a copy of one or
    // the other.
    imgGo->Move(9000, 120, 495, 495);
    imgGo->SetPicture(DibujoIr());
    imgGo->SetVisible(false);

    imgAct = new ::Image(c);
    imgAct->setObjectName(QStringLiteral("imgAct"));
    imgAct->SetStretch(true);
    imgAct->Move(9000, 720, 495, 495);
    imgAct->SetPicture(DibujoActualizar());
    imgAct->SetVisible(false);

    cmdGo = new ::Image(c);
    cmdGo->setObjectName(QStringLiteral("cmdGo"));
    cmdGo->SetStretch(true);
    cmdGo->Move(8280, 120, 495, 495);
    // Matches the initial ir_ of false, the refresh state.
    cmdGo->SetPicture(imgAct->Picture());

    Dir1 = new DirList(c);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->Move(120, 1320, 2535, 1290);
    Dir1->SetForeColor(RGB(0, 0, 0));

    File1 = new FileList(c);
    File1->setObjectName(QStringLiteral("File1"));
    File1->Move(120, 2640, 2535, 1110);
    File1->SetBackColor(kBlanco);
    File1->SetForeColor(RGB(0, 0, 0));
    File1->SetFont(GameFont(kRounded, 8.25));
    File1->SetPattern(QStringLiteral("*.jpg;*.gif;*.bmp"));

    cmdSize = new CheckBox(c);
    cmdSize->setObjectName(QStringLiteral("cmdSize"));
    cmdSize->Move(2760, 720, 1995, 285);
    cmdSize->SetCaption(QStringLiteral("Tamaño Real"));
    cmdSize->SetFont(GameFont(kRounded, 12));
    cmdSize->SetBackColor(resalte);

    cmdNormal = new ::Label(c);
    cmdNormal->setObjectName(QStringLiteral("cmdNormal"));
    cmdNormal->Move(4800, 720, 1815, 270);
    cmdNormal->SetCaption(QStringLiteral("Quitar imágen"));
    cmdNormal->SetAlignment(vbCenter);
    cmdNormal->SetFont(GameFont(kRounded, 12));
    cmdNormal->SetBackColor(RGB(255, 0, 0));
    cmdNormal->SetOpaque(false);
    cmdNormal->SetBorderStyle(0);
    cmdNormal->SetToolTipText(QStringLiteral(" Quitar Imágen "));

    cmdOk = new CommandButton(c);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->Move(2760, 3120, 6015, 630);
    cmdOk->SetCaption(QStringLiteral("Guardar y cerrar"));
    cmdOk->SetFont(GameFont(kRounded, 14.25));
    cmdOk->SetBackColor(resalte);

    Image1 = new ::Image(c);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetStretch(true);
    // As large as the client area but shifted by 720 twips, so its right and bottom edges fall
    // outside the window.
    Image1->Move(720, 720, 8895, 3855);
    Image1->SetToolTipText(QStringLiteral(" Fondo Del Juego "));

    txtDireccion->onChange = [this] { txtDireccion_Change(); };
    txtDireccion->onDblClick = [this] { txtDireccion_DblClick(); };
    txtDireccion->onKeyPress = [this](int& k) { txtDireccion_KeyPress(k); };
    cmdGo->onMouseDown = [this](int, int, int, int) { cmdGo_MouseDown(); };
    cmdGo->onClick = [this] { cmdGo_Click(); };
    Dir1->onChange = [this] { Dir1_Change(); };
    File1->onClick = [this] { File1_Click(); };
    cmdNormal->onMouseDown = [this](int, int, int, int) { cmdNormal_MouseDown(); };
    cmdNormal->onMouseUp = [this](int, int, int, int) { cmdNormal_MouseUp(); };
    cmdNormal->onClick = [this] { cmdNormal_Click(); };
    cmdSize->onClick = [this] { cmdSize_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
}

// ---- the address bar and its button -------------------------------------------------

void frmDiseño::estadoIr()
{
    // The flag and the picture change together, since cmdGo_Click decides by ir_ what the picture
    // promises.
    ir_ = true;
    cmdGo->SetPicture(imgGo->Picture());
    cmdGo->SetToolTipText(QStringLiteral(" Ir a Esta Dirección "));
}

void frmDiseño::estadoActualizar()
{
    ir_ = false;
    cmdGo->SetPicture(imgAct->Picture());
    cmdGo->SetToolTipText(QStringLiteral(" Actualizar Dirección "));
}

void frmDiseño::txtDireccion_Change()
{
    // The load's own filling leaves the refresh; any later change offers the go.
    if (cargada_)
        estadoIr();
}

void frmDiseño::txtDireccion_DblClick()
{
    txtDireccion->SetText(QString());
}

void frmDiseño::txtDireccion_KeyPress(int& keyAscii)
{
    if (keyAscii == keys::vkReturn) {
        // Clears the key through the reference, so the Return is used up here and not passed on as
        // typed input.
        keyAscii = 0;
        cmdGo_Click();
    }
}

void frmDiseño::cmdGo_MouseDown()
{
    cmdGo->SetBorderStyle(1);
}

// Goes to the typed folder or reads the current one again, depending on ir_. When SetPath throws,
// the rest of the branch is skipped, so a failed go keeps its go state and the typed address can
// be corrected and tried again.
void frmDiseño::cmdGo_Click()
{
    cmdGo->SetBorderStyle(0);
    try {
        if (ir_) {
            Dir1->SetPath(txtDireccion->Text());
            // Read back from the list rather than taken from the text, so the setting holds the
            // path as Dir1 gives it.
            Var.ConfCarpetaFondo = Dir1->Path();
            // Has to follow SetPath: Dir1_Change rewrites the address text, and that change can
            // put the button back in its go state.
            estadoActualizar();
            txtDireccion->SetBackColor(kBlanco);
            shpWeb->SetFillColor(kBlanco);
        } else {
            // Away to the root and back, so that both lists are read again.
            const QString antes = Var.ConfCarpetaFondo;
            Dir1->SetPath(raiz());
            // The folder comes from a copy because the move to the root passes through
            // Dir1_Change, which overwrites Var.ConfCarpetaFondo.
            Dir1->SetPath(antes);
            Var.ConfCarpetaFondo = Dir1->Path();
            estadoActualizar();
        }
    } catch (const std::exception&) {
        // The red stays until a later go succeeds.
        txtDireccion->SetBackColor(kRojoClaro);
        shpWeb->SetFillColor(kRojoClaro);
    }
}

// ---- the lists -------------------------------------------------------------------

void frmDiseño::Dir1_Change()
{
    // Keeps the file list, the saved folder and the address bar on the folder that Dir1 shows,
    // whether it was picked in the list or set by code.
    File1->SetPath(Dir1->Path());
    Var.ConfCarpetaFondo = Dir1->Path();
    txtDireccion->SetText(Var.ConfCarpetaFondo);
    // The caret goes to the end, so the last folders of a long path stay in view.
    txtDireccion->SetSelStart(txtDireccion->Text().size());
}

void frmDiseño::File1_Click()
{
    // A root such as "C:\" already ends in the separator, while "C:\Fotos" needs one before the
    // file name. It is added to the shared setting itself, not to a local copy.
    const QString sep = QDir::separator();
    if (!Var.ConfCarpetaFondo.endsWith(sep))
        Var.ConfCarpetaFondo += sep;
    const QString ruta = Var.ConfCarpetaFondo + File1->FileName();
    StdPicture foto;
    try {
        foto = LoadPicture(ruta);
    } catch (const std::exception&) {
        // Not a picture that can be read: the previous one stays.
        File1->SetBackColor(kRojoClaro);
        // Leaves before anything is assigned, so the preview, both backgrounds and
        // Var.ConfFondoJuego still agree on the old picture.
        return;
    }
    Image1->SetPicture(foto);
    Var.ConfFondoJuego = ruta;
    SetPicture(foto);
    frmPellorin& g = frmPellorin::object();
    // The setting is already stored by now, so a game window that is not loaded only misses the
    // immediate repaint.
    if (g.IsLoaded() && g.imgFondo)
        g.imgFondo->SetPicture(foto);   // stretched or at its own size, as it is
    // Takes away the red of an earlier file that could not be read.
    File1->SetBackColor(kBlanco);
}

// ---- "Quitar imágen" ----------------------------------------------------------------

void frmDiseño::cmdNormal_MouseDown()
{
    cmdNormal->SetBorderStyle(1);
}

void frmDiseño::cmdNormal_MouseUp()
{
    cmdNormal->SetBorderStyle(0);
}

// Undoes what File1_Click sets: the preview, this window's background, the game window's
// background and the saved path are all cleared together.
void frmDiseño::cmdNormal_Click()
{
    cmdNormal->SetBorderStyle(0);
    Image1->SetPicture(StdPicture());
    SetPicture(StdPicture());
    frmPellorin& g = frmPellorin::object();
    if (g.IsLoaded() && g.imgFondo)
        g.imgFondo->SetPicture(StdPicture());
    Var.ConfFondoJuego = QString();
}

// ---- "Tamaño Real" ------------------------------------------------------------------

void frmDiseño::cmdSize_Click()
{
    // Stays null when the game window is not loaded; the setting is then recorded without touching
    // any picture.
    frmPellorin& g = frmPellorin::object();
    ::Image* fondo = g.IsLoaded() ? g.imgFondo : nullptr;
    if (cmdSize->Value() == 1) {
        Var.ConfTamanoReal = true;
        if (fondo)
            fondo->SetStretch(false);
    } else {
        Var.ConfTamanoReal = false;
        if (fondo) {
            // Stretching needs a box to fill, so the size is given again after the picture may
            // have been shown at its own size: 6885 twips high, 459 pixels at 96 DPI, and as wide
            // as the game window.
            fondo->SetStretch(true);
            fondo->SetHeight(6885);
            fondo->SetWidth(g.Width());
        }
    }
}

// ---- "Guardar y cerrar" -------------------------------------------------------------

void frmDiseño::cmdOk_Click()
{
    // The window closes whether or not the save succeeds. The choices already live in Var, so a
    // failure here concerns the settings file and not what the game window shows.
    try {
        ConfSave();   // reports its own failure
        Unload();
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("El diseño no se guardó, para ver la causa vealo en Ayuda."), vbCritical);
        Unload();
    }
}
