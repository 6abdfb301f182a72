// The settings window itself: its design, its load (which reads the settings
// file), the section switch, the two saves, the unload and the save label.

#include "settings/frmOptions.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/basWords.h"
#include "core/settingsfile.h"
#include "platform/msgbox.h"
#include "setup/frmMenu.h"

namespace {
const QString kRounded = QStringLiteral("Arial Rounded MT Bold");
const QColor kBlue = RGB(0, 80, 230);
const QColor kGreen = RGB(20, 180, 30);
const QColor kRedLibre = RGB(230, 40, 40);
const QColor kMarker = RGB(240, 40, 40);
const QColor kWhite = RGB(255, 255, 255);

// Where the window's inner area opens on the screen.
constexpr int kInnerLeft = 11610;
constexpr int kInnerTop = 5190;

Frame* sectionFrame(QWidget* parent, const char* name)
{
    auto* f = new Frame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->Move(1920, 120, 4815, 3255);
    f->SetBackColor(kWhite);
    f->SetBorderStyle(0);
    return f;
}

Label* marker(Frame* parent, const char* name)
{
    auto* l = new Label(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->Move(4200, 0, 135, 495);
    l->SetBackColor(kMarker);
    return l;
}
} // namespace

frmOptions::frmOptions() : Form(QStringLiteral("frmOptions")) {}

void frmOptions::Design()
{
    SetCaption(QStringLiteral("CONFIGURACIÓN"));
    SetBackColor(kWhite);
    SetMinButton(false);
    SetShowInTaskbar(false);
    SetBorderStyle(FixedDialog);
    SetClientSize(6855, 4110);
    SetStartUpPosition(Manual);
    MoveInner(kInnerLeft, kInnerTop);
    QWidget* c = Client();

    lstOptions = new ListBox(c);
    lstOptions->setObjectName(QStringLiteral("lstOptions"));
    lstOptions->Move(120, 120, 1695, 3270);
    lstOptions->SetFont(GameFont(kRounded, 12));
    for (const char* row : {"PERSONAL", "VISUAL", "FUNCIONAL", "LIBRE"})
        lstOptions->AddItem(QString::fromUtf8(row));
    // A move over the list is the list's own: it never reaches the window.
    lstOptions->setAttribute(Qt::WA_NoMousePropagation);

    Frame1 = sectionFrame(c, "Frame1");
    Frame2 = sectionFrame(c, "Frame2");
    Frame3 = sectionFrame(c, "Frame3");
    Frame4 = sectionFrame(c, "Frame4");

    lblSave = new Label(c);
    lblSave->setObjectName(QStringLiteral("lblSave"));
    lblSave->Move(120, 3480, 6615, 495);
    lblSave->SetCaption(QStringLiteral("Guardar y cerrar   "));
    lblSave->SetAlignment(vbRightJustify);
    lblSave->SetForeColor(kWhite);
    lblSave->SetBackColor(kBlue);
    lblSave->SetFont(GameFont(kRounded, 20.25));
    lblSave->SetWordWrap(false);

    lblG1 = marker(Frame1, "lblG1");
    lblG2 = marker(Frame2, "lblG2");
    lblG3 = marker(Frame3, "lblG3");

    designRows();

    lstOptions->onClick = [this] { lstOptions_Click(); };
    lblSave->onClick = [this] { lblSave_Click(); };
    lblSave->onMouseDown = [this](int, int, int, int) { lblSave->SetBorderStyle(1); };
    lblSave->onMouseUp = [this](int, int, int, int) { lblSave->SetBorderStyle(0); };
    lblSave->onMouseMove = [this](int, int, int, int) { lblSave->SetBackColor(kGreen); };
    wireRows();
}

QColor frmOptions::colorReposo() const
{
    return Var.SeccionOpciones == 3 ? kRedLibre : kBlue;
}

void frmOptions::reposoGuardar()
{
    lblSave->SetBackColor(colorReposo());
}

void frmOptions::Form_Load()
{
    // 1. The theme box's limit holds whether or not the file can be read.
    BancoMedidas();
    FilaActual = 0;

    // 2. The remembered section (its frame is shown by the list's click).
    lstOptions->SetListIndex(Var.SeccionOpciones);

    // 3-5. Every switch off; the rest colours.
    for (int i = 0; i <= 10; ++i)
        imgChk[i]->SetPicture(imgCheck0->Picture());
    reposoGuardar();
    for (Label* g : {lblG1, lblG2, lblG3})
        g->SetBackColor(kMarker);
    for (TextBox* t : txtChk)
        t->SetBackColor(kBlue);
    for (Label* l : lblOpts)
        l->SetBackColor(kBlue);

    // 6. Every line of the file into the free editor. With no file the
    // window shows the sounds on and its design texts, and says nothing.
    QFile f(ConfRuta());
    if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly)) {
        marcar(7, true);
        return;
    }
    try {
        const QByteArray bytes = f.readAll();
        if (f.error() != QFileDevice::NoError)
            throw std::runtime_error("the settings file cannot be read");
        f.close();
        for (const QString& linea : ConfDividirLineas(bytes))
            List1->AddItem(linea);

        // 7. Texts by position; a missing line reads as empty.
        Var.ConfFondoJuego = List1->List(0);
        Var.ConfCarpetaFondo = List1->List(1);
        for (int n = 4; n <= 14; ++n)
            Var.ConfLinea[n] = List1->List(n - 1);
        Var.ConfNombreUsuario = List1->List(14);

        // 8. The style (its first character); the box checks run.
        ponerTexto(0, List1->List(2));

        // 9. Lines 4 to 10.
        const QString uno = QStringLiteral("1");
        struct { int line; int chk; bool* setting; } const lineas[] = {
            {4, 3, &Var.ConfLetraOpaca},     {5, 4, &Var.ConfLetraBlanca},
            {6, 5, &Var.ConfLineaBlanca},    {7, 6, &Var.ConfTamanoReal},
            {8, 7, &Var.ConfSonidos},        {9, 8, &Var.ConfFraseAutomatica},
            {10, 9, &Var.ConfAnimacion},
        };
        for (const auto& l : lineas) {
            if (Var.ConfLinea[l.line] == uno) {
                marcar(l.chk, true);
                *l.setting = true;
            }
        }

        // 10. The theme number; the box checks run again, so a style 1 to 4
        // has the last word on the two switches it locks.
        ponerTexto(1, Var.ConfLinea[11]);

        // 11. Points, survival and time mode.
        if (Var.ConfLinea[12] == uno) {
            marcar(0, true);
            Var.ConfSistemaPuntos = true;
        }
        if (Var.ConfLinea[13] == uno) {
            marcar(1, true);
            Var.ConfSupervivencia = true;
        }
        if (Var.ConfLinea[14] == uno) {
            marcar(2, true);
            Var.ConfContratiempo = 1;
        } else if (Var.ConfLinea[14] == QStringLiteral("2")) {
            marcar(2, true);
            marcar(10, true);
            Var.ConfContratiempo = 2;
        }

        // 12. The hidden menu bar.
        if (List1->List(15) == uno)
            Var.ConfOcultarMenus = true;

        // 13. The name (at most 18 characters).
        txtChk[2]->SetText(Var.ConfNombreUsuario);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Hubo una falla al cargar la configuración, tenga cuidado de no dar en guardar sin revisar."),
               vbOKOnly | vbCritical);
    }
}

void frmOptions::lstOptions_Click()
{
    try {
        // 1. The current row's value into the edit box.
        txtChange->SetText(List1->List(FilaActual));

        // 2. The section's frame, the save label's colour, the section.
        const int row = lstOptions->ListIndex();
        if (row < 0 || row > 3)
            return;
        const std::array<Frame*, 4> frames{Frame1, Frame2, Frame3, Frame4};
        for (int i = 0; i < 4; ++i)
            frames[i]->SetVisible(i == row);
        Var.SeccionOpciones = row;
        reposoGuardar();
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Un error no permite abrir esta sección, cierre y vuelva abrir la ventana."),
               vbOKOnly | vbInformation);
    }
}

void frmOptions::lblSave_Click()
{
    // The section on show alone decides which save runs.
    if (Var.SeccionOpciones == 3)
        AltSave2();
    else
        AltSave1();
}

void frmOptions::AltSave1()
{
    // 1. Everything off; what is ticked comes back on below.
    Var.ConfSistemaPuntos = false;
    Var.ConfSupervivencia = false;
    Var.ConfLetraOpaca = false;
    Var.ConfLetraBlanca = false;
    Var.ConfLineaBlanca = false;
    Var.ConfTamanoReal = false;
    Var.ConfSonidos = false;
    Var.ConfFraseAutomatica = false;
    Var.ConfAnimacion = false;
    Var.ConfContratiempo = 0;

    // 2-3. The style and the theme, as shown.
    if (txtChk[0]->Text().isEmpty())
        ponerTexto(0, QStringLiteral("0"));
    if (txtChk[1]->Text().isEmpty())
        ponerTexto(1, QStringLiteral("0"));
    Var.ConfEstiloDiseno = txtChk[0]->Text();
    Var.ConfNumeroTema = txtChk[1]->Text();

    // 4. The ticks.
    if (Marcado(0)) Var.ConfSistemaPuntos = true;
    if (Marcado(1)) Var.ConfSupervivencia = true;
    if (Marcado(2)) Var.ConfContratiempo = Marcado(10) ? 2 : 1;
    if (Marcado(3)) Var.ConfLetraOpaca = true;
    if (Marcado(4)) Var.ConfLetraBlanca = true;
    if (Marcado(5)) Var.ConfLineaBlanca = true;
    if (Marcado(6)) Var.ConfTamanoReal = true;
    if (Marcado(7)) Var.ConfSonidos = true;
    if (Marcado(8)) Var.ConfFraseAutomatica = true;
    if (Marcado(9)) Var.ConfAnimacion = true;

    // 5. The name.
    if (txtChk[2]->Text().isEmpty())
        txtChk[2]->SetText(QStringLiteral("JUGADOR 1"));
    Var.ConfNombreUsuario = txtChk[2]->Text();

    // 6-7.
    ConfSave();
    Unload();
}

void frmOptions::AltSave2()
{
    // The rows exactly as shown, as many lines as there are rows; the
    // in-memory settings are left alone.
    QStringList filas;
    for (int i = 0; i < List1->ListCount(); ++i)
        filas.append(List1->List(i));
    if (!ConfEscribir(ConfContenido(filas)))
        MsgBox(QStringLiteral("No se pudo guardar, intente más tarde."), vbOKOnly | vbInformation);
    Unload();
}

void frmOptions::Form_Unload(int& /*cancel*/)
{
    frmMenu& menu = frmMenu::object();
    menu.SetEnabled(true);
    menu.Activate();
}

void frmOptions::Form_MouseMove(int, int, int, int)
{
    reposoGuardar();
}
