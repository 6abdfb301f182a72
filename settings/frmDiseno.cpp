// The design window itself: its design, its load, its close and the
// mouse-over highlights of "Guardar y cerrar" and "Quitar imágen".

#include "settings/frmDiseno.h"

#include <QDir>
#include <stdexcept>

#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/msgbox.h"
#include "platform/program.h"

namespace {
const QColor kAzul(0, 80, 230);
const QColor kVerde(20, 180, 30);
} // namespace

frmDiseño::frmDiseño() : Form(QStringLiteral("frmDiseño")) {}

void frmDiseño::Design()
{
    SetCaption(QStringLiteral("ESCOJA UN DISEÑO:"));
    SetIcon(program::Icon());
    SetBorderStyle(FixedSingle);
    SetMinButton(true);
    SetShowInTaskbar(true);
    SetStartUpPosition(CenterScreen);
    SetBackColor(RGB(255, 255, 255));
    SetClientSize(8895, 3855);

    // The window's own background picture: drawn at its own size, it takes
    // no mouse events, so they reach the window's surface.
    fondo_ = new ::Image(Client());
    fondo_->setObjectName(QStringLiteral("Picture"));
    fondo_->Move(0, 0, 0, 0);
    fondo_->SetStretch(false);
    fondo_->setAttribute(Qt::WA_TransparentForMouseEvents);

    designStyles();
    designPicture();

    // The lines over the sample cells; the shapes behind the controls that
    // stand on them; the preview behind every control; the window's own
    // picture beneath it all.
    SetDrawOrder({Line[1], Line[2], Line[3], Line[4], Line[5], Line[6],
                  Label[1], Label[2], Label[3], Label[4], Label[5], Label[6],
                  cmdOpaco, cmdLetter, cmdWhite, Estilo, cmdSize, cmdNormal, cmdGo, txtDireccion,
                  Dir1, File1, cmdOk, imgGo, imgAct,
                  shpMarco3, shpMarco2, Shape6, shpBar, shpWeb, Image1, fondo_});

    wireHover();
}

const StdPicture& frmDiseño::Picture() const
{
    static const StdPicture none;
    return IsLoaded() && fondo_ ? fondo_->Picture() : none;
}

void frmDiseño::SetPicture(const StdPicture& p)
{
    if (IsLoaded() && fondo_)
        fondo_->SetPicture(p);
}

void frmDiseño::Form_Load()
{
    // 1. The blue of the bar, the save button and the real-size switch.
    cmdOk->SetBackColor(kAzul);
    shpBar->SetFillColor(kAzul);
    cmdSize->SetBackColor(kAzul);

    // 2. The address bar is not filled yet; the button offers a refresh.
    cargada_ = false;
    estadoActualizar();

    try {
        // 3. The row of the current style, which applies it.
        const Variante& e = Var.ConfEstiloDiseno;
        const int row = e.equals(1) ? 1 : e.equals(2) ? 3 : e.equals(3) ? 4 : e.equals(4) ? 2 : 0;
        Estilo->SetListIndex(row);

        // 4. The lists at the saved folder (the root when there is none).
        const QString& carpeta = Var.ConfCarpetaFondo;
        Dir1->SetPath(carpeta.size() <= 1 ? QDir::toNativeSeparators(QDir::rootPath()) : carpeta);

        // 5. The address bar.
        txtDireccion->SetText(Var.ConfCarpetaFondo);
        txtDireccion->SetSelStart(txtDireccion->Text().size());
        cargada_ = true;

        // 6. The preview and the window's own background show the game
        // window's current picture.
        StdPicture actual;
        const frmPellorin& g = frmPellorin::object();
        if (g.IsLoaded() && g.imgFondo)
            actual = g.imgFondo->Picture();
        Image1->SetPicture(actual);
        SetPicture(actual);

        // 7. The switches that are on.
        if (Var.ConfLetraOpaca) cmdOpaco->SetValue(1);
        if (Var.ConfLetraBlanca) cmdLetter->SetValue(1);
        if (Var.ConfLineaBlanca) cmdWhite->SetValue(1);
        if (Var.ConfTamanoReal) cmdSize->SetValue(1);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Hubo un problema al cargar el diseño de esta ventana."), vbCritical);
        // The load is over: from here on a typed address offers the go.
        cargada_ = true;
    }
}

void frmDiseño::Form_Unload(int&)
{
    // Back to the game window, unless it is closing through its menu or
    // cannot take the focus (a phrase window or the players window holds it).
    if (Var.SalidaPorMenu)
        return;
    frmPellorin& g = frmPellorin::object();
    if (g.IsLoaded() && CanTakeFocus(&g))
        g.Activate();
}

void CerrarDiseno()
{
    Var.SalidaPorMenu = true;
    frmDiseño& w = frmDiseño::object();
    if (w.IsLoaded())
        w.Unload();
}

// ---- mouse-over highlights --------------------------------------------------------

void frmDiseño::okAzul()
{
    cmdOk->SetBackColor(kAzul);
}

void frmDiseño::quitarTransparente()
{
    cmdNormal->SetOpaque(false);
}

void frmDiseño::Form_MouseMove(int, int, int, int)
{
    okAzul();
    quitarTransparente();
    cmdNormal->SetBorderStyle(0);
}

void frmDiseño::wireHover()
{
    cmdOk->onMouseMove = [this](int, int, int, int) {
        cmdOk->SetBackColor(kVerde);
        quitarTransparente();
    };
    cmdNormal->onMouseMove = [this](int, int, int, int) { cmdNormal->SetOpaque(true); };

    auto azul = [this](int, int, int, int) {
        okAzul();
        quitarTransparente();
    };
    Image1->onMouseMove = azul;
    Dir1->onMouseMove = azul;
    File1->onMouseMove = azul;
    for (int n = 1; n <= 6; ++n)
        Label[n]->onMouseMove = azul;
    cmdOpaco->onMouseMove = azul;
    cmdLetter->onMouseMove = azul;
    cmdWhite->onMouseMove = azul;

    auto transparente = [this](int, int, int, int) { quitarTransparente(); };
    txtDireccion->onMouseMove = transparente;
    cmdGo->onMouseMove = transparente;
    cmdSize->onMouseMove = transparente;

    // The style list has no highlight, and its moves stop there.
    Estilo->setAttribute(Qt::WA_NoMousePropagation);
}
