// The design window's picture section: the folder and file lists, choosing
// and removing a picture, real size, the address bar with its go and
// refresh, the load with a missing folder, "Guardar y cerrar" and the close.

#include <QtTest>

#include <QDir>
#include <QFile>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/twips.h"
#include "settings/frmDiseno.h"
#include "support/design_fixture.h"
#include "support/settings_fixture.h"
#include "support/testsupport.h"

using designfixture::clickFile;
using designfixture::withSep;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kLightRed(255, 128, 128);
const QColor kBlue(0, 80, 230);
const QColor kGreen(20, 180, 30);

QString root() { return QDir::toNativeSeparators(QDir::rootPath()); }

QStringList rows(const FileList* l)
{
    QStringList r;
    for (int i = 0; i < l->ListCount(); ++i)
        r << l->List(i);
    return r;
}

int rowOf(const DirList* l, const QString& text)
{
    for (int i = 0; i < l->ListCount(); ++i)
        if (l->List(i) == text)
            return i;
    return -1;
}

// A user's double click on a folder of the list.
void openFolder(DirList* l, const QString& name)
{
    const int r = rowOf(l, name);
    QVERIFY2(r >= 0, qPrintable(name));
    l->scrollToItem(l->item(r));
    const QPoint at = l->visualItemRect(l->item(r)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
}

// Types into the address bar and presses Enter.
void typeAddress(frmDiseño& w, const QString& text)
{
    w.txtDireccion->selectAll();
    QTest::keyClick(w.txtDireccion, Qt::Key_Delete);
    QTest::keyClicks(w.txtDireccion, text);
    QTest::keyClick(w.txtDireccion, Qt::Key_Return);
}

QSize sizeOf(const StdPicture& p) { return p.isNull() ? QSize() : p.size(); }

QStringList settingsLines()
{
    return QString::fromLatin1(conftest::fileBytes()).split(QStringLiteral("\r\n"));
}

} // namespace

class TestDesignPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init()
    {
        testsupport::resetProgram();
        designfixture::openGame();
    }

    // The lists show the saved folder: its subfolders and its pictures of
    // the three kinds, whatever the letter case, sorted by name.
    void listsShowTheSavedFolder()
    {
        const QString dir = designfixture::makePictures();
        Var.ConfCarpetaFondo = dir;
        frmDiseño& w = designfixture::openDesign();
        QCOMPARE(w.Dir1->Path(), dir);
        QCOMPARE(w.File1->Path(), dir);
        QCOMPARE(rows(w.File1), QStringList({"a.jpg", "B.GIF", "broken.jpg", "c.bmp"}));
        QVERIFY(rowOf(w.Dir1, QStringLiteral("sub")) > w.Dir1->ListIndex());
        QCOMPARE(w.Dir1->FolderAt(w.Dir1->ListIndex()), dir);
        QCOMPARE(w.Dir1->List(0), root());
        QCOMPARE(w.txtDireccion->Text(), dir);
        QCOMPARE(w.txtDireccion->SelStart(), dir.size());
        QVERIFY(!w.DireccionIr());
        QCOMPARE(w.cmdGo->ToolTipText(), QStringLiteral(" Actualizar Dirección "));
        QCOMPARE(w.File1->ListIndex(), -1);

        // A move of the folder list carries the file list, the saved folder
        // and the address bar along, and offers the go.
        openFolder(w.Dir1, QStringLiteral("sub"));
        const QString sub = withSep(dir) + QStringLiteral("sub");
        QCOMPARE(w.Dir1->Path(), sub);
        QCOMPARE(rows(w.File1), QStringList({"inner.bmp"}));
        QCOMPARE(Var.ConfCarpetaFondo, sub);
        QCOMPARE(w.txtDireccion->Text(), sub);
        QVERIFY(w.DireccionIr());
        QCOMPARE(w.cmdGo->ToolTipText(), QStringLiteral(" Ir a Esta Dirección "));
        QCOMPARE(w.cmdGo->Picture().pixmap().toImage(), w.imgGo->Picture().pixmap().toImage());
    }

    // The first picture chosen adds the closing separator to the saved
    // folder; the picture reaches the preview, the window's own background
    // and the game window at once. A file that is no picture turns the list
    // light red and changes nothing else; the next good one turns it white.
    // The folder list draws its rows 270 twips (18 pixels) high, with small
    // icons whatever size the toolkit would give them, so that it shows five
    // folders; the file list has the same small icons.
    void rowsKeepTheirHeight()
    {
        Var.ConfCarpetaFondo = designfixture::makePictures();
        frmDiseño& w = designfixture::openDesign();
        QCOMPARE(twips::fromPx(w.Dir1->iconSize().height()), 240);
        QCOMPARE(twips::fromPx(w.File1->iconSize().height()), 240);
        QCOMPARE(twips::fromPx(w.Dir1->visualItemRect(w.Dir1->item(0)).height()), 270);
    }

    void choosingAPicture()
    {
        const QString dir = designfixture::makePictures();
        Var.ConfCarpetaFondo = dir;
        frmDiseño& w = designfixture::openDesign();
        frmPellorin& g = frmPellorin::object();

        clickFile(w.File1, QStringLiteral("a.jpg"));
        QCOMPARE(Var.ConfCarpetaFondo, withSep(dir));
        QCOMPARE(Var.ConfFondoJuego, withSep(dir) + QStringLiteral("a.jpg"));
        QCOMPARE(sizeOf(w.Image1->Picture()), QSize(40, 30));
        QCOMPARE(sizeOf(w.Picture()), QSize(40, 30));
        QCOMPARE(sizeOf(g.imgFondo->Picture()), QSize(40, 30));
        QVERIFY(g.imgFondo->Stretch());
        QCOMPARE(g.imgFondo->Width(), 11535);
        QVERIFY(w.Image1->Stretch());
        QCOMPARE(w.File1->BackColor(), kWhite);

        clickFile(w.File1, QStringLiteral("broken.jpg"));
        QCOMPARE(w.File1->BackColor(), kLightRed);
        QCOMPARE(Var.ConfFondoJuego, withSep(dir) + QStringLiteral("a.jpg"));
        QCOMPARE(sizeOf(w.Image1->Picture()), QSize(40, 30));
        QCOMPARE(sizeOf(w.Picture()), QSize(40, 30));
        QCOMPARE(sizeOf(g.imgFondo->Picture()), QSize(40, 30));
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());

        // Only one separator, however many pictures are chosen.
        clickFile(w.File1, QStringLiteral("B.GIF"));
        QCOMPARE(w.File1->BackColor(), kWhite);
        QCOMPARE(Var.ConfFondoJuego, withSep(dir) + QStringLiteral("B.GIF"));
        QCOMPARE(sizeOf(g.imgFondo->Picture()), QSize(20, 10));
        clickFile(w.File1, QStringLiteral("c.bmp"));
        QCOMPARE(Var.ConfFondoJuego, withSep(dir) + QStringLiteral("c.bmp"));
        QCOMPARE(sizeOf(w.Image1->Picture()), QSize(12, 8));
        QCOMPARE(Var.ConfCarpetaFondo, withSep(dir));
    }

    // Only a left click (or the keys) chooses a picture: the Tab that gives
    // the file list the focus and a right click on a file choose none, and
    // "Guardar y cerrar" then keeps the saved picture.
    void onlyAChoiceSetsThePicture_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Tab into the file list") << QStringLiteral("tab");
        QTest::newRow("right click on a file") << QStringLiteral("right");
        QTest::newRow("right double click on a file") << QStringLiteral("right twice");
    }
    void onlyAChoiceSetsThePicture()
    {
        QFETCH(QString, action);
        const QString dir = designfixture::makePictures();
        Var.ConfCarpetaFondo = dir;
        const QString saved = withSep(dir) + QStringLiteral("c.bmp");
        Var.ConfFondoJuego = saved;
        frmDiseño& w = designfixture::openDesign();
        frmPellorin& g = frmPellorin::object();
        QVERIFY(testsupport::showActive(w));
        const QSize shown = sizeOf(g.imgFondo->Picture());

        if (action == QLatin1String("tab")) {
            w.Dir1->SetFocus();
            QTest::keyClick(w.Dir1, Qt::Key_Tab);
            QVERIFY(w.File1->hasFocus());
        } else {
            const QPoint at = w.File1->visualItemRect(w.File1->item(0)).center();
            QCOMPARE(w.File1->List(0), QStringLiteral("a.jpg"));
            if (action == QLatin1String("right"))
                QTest::mouseClick(w.File1->viewport(), Qt::RightButton, {}, at);
            else
                QTest::mouseDClick(w.File1->viewport(), Qt::RightButton, {}, at);
        }
        QCOMPARE(w.File1->ListIndex(), -1);
        QCOMPARE(w.File1->FileName(), QString());
        QCOMPARE(Var.ConfFondoJuego, saved);
        QCOMPARE(sizeOf(g.imgFondo->Picture()), shown);

        QTest::mouseClick(w.cmdOk, Qt::LeftButton);
        QVERIFY(!w.IsLoaded());
        QCOMPARE(settingsLines().value(0), saved);
    }

    // A saved folder with its closing separator opens as that folder; an
    // empty or one-character folder opens the root.
    void savedFolderAtTheLoad_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("pictures");   // the folder of pictures, else the root
        QTest::newRow("closing separator") << QStringLiteral("<dir>/") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("one character") << QStringLiteral("x") << false;
        QTest::newRow("root") << root() << false;
    }
    void savedFolderAtTheLoad()
    {
        QFETCH(QString, saved);
        QFETCH(bool, pictures);
        const QString dir = designfixture::makePictures();
        Var.ConfCarpetaFondo = saved == QStringLiteral("<dir>/") ? withSep(dir) : saved;
        frmDiseño& w = designfixture::openDesign();
        const QString want = pictures ? dir : root();
        QCOMPARE(w.Dir1->Path(), want);
        QCOMPARE(Var.ConfCarpetaFondo, want);
        QCOMPARE(w.txtDireccion->Text(), want);
        QVERIFY(!w.DireccionIr());
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());
    }

    // A saved folder that is gone: the message, the style applied, the bar
    // at the root, no preview; white underlines and real size stay off. The
    // address bar still takes a typed folder afterwards.
    void missingSavedFolder()
    {
        const QString dir = designfixture::makePictures();
        frmPellorin& g = frmPellorin::object();
        g.imgFondo->SetPicture(LoadPicture(withSep(dir) + QStringLiteral("a.jpg")));
        Var.ConfCarpetaFondo = withSep(dir) + QStringLiteral("gone");
        Var.ConfEstiloDiseno = 3;
        Var.ConfLineaBlanca = true;
        Var.ConfTamanoReal = true;
        frmDiseño& w = designfixture::openDesign();

        QCOMPARE(testsupport::msgBoxes().shown.size(), 1);
        const MsgBoxRequest& m = testsupport::msgBoxes().shown.first();
        QCOMPARE(m.prompt, QStringLiteral("Hubo un problema al cargar el diseño de esta ventana."));
        QCOMPARE(m.style, int(vbCritical));
        QVERIFY(w.isVisible());
        QCOMPARE(w.Estilo->ListIndex(), 4);
        QCOMPARE(w.cmdOpaco->Value(), 1);
        QCOMPARE(w.cmdLetter->Value(), 1);
        QCOMPARE(w.cmdWhite->Value(), 0);
        QCOMPARE(w.cmdSize->Value(), 0);
        QVERIFY(Var.ConfLineaBlanca && Var.ConfTamanoReal);
        QCOMPARE(w.txtDireccion->Text(), root());
        QCOMPARE(w.Dir1->Path(), root());
        QCOMPARE(w.File1->Path(), root());
        QVERIFY(w.Image1->Picture().isNull());
        QVERIFY(w.Picture().isNull());

        typeAddress(w, dir);
        QCOMPARE(w.Dir1->Path(), dir);
        QCOMPARE(Var.ConfCarpetaFondo, dir);
        QVERIFY(!w.DireccionIr());
    }

    // A folder that cannot be opened turns the bar light red and leaves the
    // lists, the saved folder and the text; a later good go turns it white.
    // A double click empties the bar and offers the go.
    void addressBarGo()
    {
        const QString dir = designfixture::makePictures();
        Var.ConfCarpetaFondo = dir;
        frmDiseño& w = designfixture::openDesign();
        const QString missing = withSep(dir) + QStringLiteral("nowhere");

        typeAddress(w, missing);
        QCOMPARE(w.txtDireccion->palette().color(QPalette::Base), kLightRed);
        QCOMPARE(w.shpWeb->FillColor(), kLightRed);
        QCOMPARE(w.Dir1->Path(), dir);
        QCOMPARE(w.File1->Path(), dir);
        QCOMPARE(Var.ConfCarpetaFondo, dir);
        QCOMPARE(w.txtDireccion->Text(), missing);   // Enter itself is dropped
        QVERIFY(w.DireccionIr());
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());

        const QString sub = withSep(dir) + QStringLiteral("sub");
        typeAddress(w, sub);
        QCOMPARE(w.txtDireccion->palette().color(QPalette::Base), kWhite);
        QCOMPARE(w.shpWeb->FillColor(), kWhite);
        QCOMPARE(w.Dir1->Path(), sub);
        QCOMPARE(rows(w.File1), QStringList({"inner.bmp"}));
        QCOMPARE(Var.ConfCarpetaFondo, sub);
        QVERIFY(!w.DireccionIr());
        QCOMPARE(w.cmdGo->Picture().pixmap().toImage(), w.imgAct->Picture().pixmap().toImage());

        QTest::mouseDClick(w.txtDireccion, Qt::LeftButton);
        QCOMPARE(w.txtDireccion->Text(), QString());
        QVERIFY(w.DireccionIr());

        // The button shows a border while pressed; its click takes it off.
        QTest::mousePress(w.cmdGo, Qt::LeftButton);
        QCOMPARE(w.cmdGo->BorderStyle(), 1);
        QTest::mouseRelease(w.cmdGo, Qt::LeftButton);
        QCOMPARE(w.cmdGo->BorderStyle(), 0);
        // An empty address is no folder.
        QCOMPARE(w.shpWeb->FillColor(), kLightRed);
        QCOMPARE(w.Dir1->Path(), sub);
    }

    // Refresh reads both lists again; when the folder has gone, the lists
    // and the saved folder end at the root and the go is offered.
    void addressBarRefresh()
    {
        const QString dir = designfixture::makePictures();
        Var.ConfCarpetaFondo = dir;
        frmDiseño& w = designfixture::openDesign();
        designfixture::writePicture(withSep(dir) + QStringLiteral("d.jpg"), QSize(5, 5), "JPG");
        QVERIFY(!rows(w.File1).contains(QStringLiteral("d.jpg")));

        QTest::mouseClick(w.cmdGo, Qt::LeftButton);
        QVERIFY(rows(w.File1).contains(QStringLiteral("d.jpg")));
        QCOMPARE(w.Dir1->Path(), dir);
        QCOMPARE(Var.ConfCarpetaFondo, dir);
        QVERIFY(!w.DireccionIr());
        QCOMPARE(w.cmdGo->ToolTipText(), QStringLiteral(" Actualizar Dirección "));
        QCOMPARE(w.shpWeb->FillColor(), w.palette().color(QPalette::Base));

        QVERIFY(QDir(QDir::fromNativeSeparators(dir)).removeRecursively());
        QTest::mouseClick(w.cmdGo, Qt::LeftButton);
        QCOMPARE(w.shpWeb->FillColor(), kLightRed);
        QCOMPARE(w.Dir1->Path(), root());
        QCOMPARE(Var.ConfCarpetaFondo, root());
        QCOMPARE(w.txtDireccion->Text(), root());
        QVERIFY(w.DireccionIr());
        QCOMPARE(w.cmdGo->BorderStyle(), 0);
    }

    // Real size on: the game window shows the picture at its own size, a
    // picture chosen later too. Off: stretched again, 6885 twips high and as
    // wide as the game window. The preview stays stretched.
    void realSize()
    {
        const QString dir = designfixture::makePictures();
        Var.ConfCarpetaFondo = dir;
        frmDiseño& w = designfixture::openDesign();
        frmPellorin& g = frmPellorin::object();

        QTest::mouseClick(w.cmdSize, Qt::LeftButton);
        QVERIFY(Var.ConfTamanoReal);
        QVERIFY(!g.imgFondo->Stretch());
        clickFile(w.File1, QStringLiteral("a.jpg"));
        QVERIFY(!g.imgFondo->Stretch());
        QCOMPARE(g.imgFondo->Width(), twips::fromPx(40));
        QCOMPARE(g.imgFondo->Height(), twips::fromPx(30));
        QVERIFY(w.Image1->Stretch());
        QCOMPARE(w.Image1->Width(), 8895);

        QTest::mouseClick(w.cmdSize, Qt::LeftButton);
        QVERIFY(!Var.ConfTamanoReal);
        QVERIFY(g.imgFondo->Stretch());
        QCOMPARE(g.imgFondo->Height(), 6885);
        QCOMPARE(g.imgFondo->Width(), g.Width());
        QVERIFY(g.Width() != 11535);
    }

    // The real-size switch comes on at the load when the value is on.
    void realSizeAtTheLoad()
    {
        Var.ConfTamanoReal = true;
        frmDiseño& w = designfixture::openDesign();
        QCOMPARE(w.cmdSize->Value(), 1);
        QVERIFY(!frmPellorin::object().imgFondo->Stretch());
        QCOMPARE(w.cmdSize->palette().color(QPalette::Window), kBlue);
    }

    // "Quitar imágen" empties the three pictures and the path, keeps the
    // folder, and shows a border only while pressed.
    void removingThePicture()
    {
        const QString dir = designfixture::makePictures();
        Var.ConfCarpetaFondo = dir;
        frmDiseño& w = designfixture::openDesign();
        frmPellorin& g = frmPellorin::object();
        clickFile(w.File1, QStringLiteral("a.jpg"));

        QTest::mousePress(w.cmdNormal, Qt::LeftButton);
        QCOMPARE(w.cmdNormal->BorderStyle(), 1);
        QTest::mouseRelease(w.cmdNormal, Qt::LeftButton);
        QCOMPARE(w.cmdNormal->BorderStyle(), 0);
        QVERIFY(w.Image1->Picture().isNull());
        QVERIFY(w.Picture().isNull());
        QVERIFY(g.imgFondo->Picture().isNull());
        QCOMPARE(Var.ConfFondoJuego, QString());
        QCOMPARE(Var.ConfCarpetaFondo, withSep(dir));

        // Again with nothing shown: all stays empty.
        QTest::mouseClick(w.cmdNormal, Qt::LeftButton);
        QVERIFY(g.imgFondo->Picture().isNull());
        QVERIFY(Var.ConfFondoJuego.isEmpty());

        // The file still selected in the list brings the picture back with
        // one more click on it.
        QCOMPARE(w.File1->FileName(), QStringLiteral("a.jpg"));
        clickFile(w.File1, QStringLiteral("a.jpg"));
        QCOMPARE(Var.ConfFondoJuego, withSep(dir) + QStringLiteral("a.jpg"));
        QCOMPARE(sizeOf(w.Image1->Picture()), QSize(40, 30));
        QCOMPARE(sizeOf(g.imgFondo->Picture()), QSize(40, 30));
    }

    // "Guardar y cerrar" writes the whole settings file, closes the window
    // and hands the focus back to the game window.
    void saveAndClose()
    {
        const QString dir = designfixture::makePictures();
        Var.ConfCarpetaFondo = dir;
        Var.ConfSonidos = true;
        frmDiseño& w = designfixture::openDesign();
        QCOMPARE(w.cmdOk->BackColor(), kBlue);
        QCOMPARE(w.shpBar->FillColor(), kBlue);
        clickFile(w.File1, QStringLiteral("B.GIF"));
        w.Estilo->SetListIndex(2);
        QTest::mouseClick(w.cmdWhite, Qt::LeftButton);
        QTest::mouseClick(w.cmdSize, Qt::LeftButton);

        QTest::mouseClick(w.cmdOk, Qt::LeftButton);
        QVERIFY(!w.IsLoaded());
        QVERIFY(!w.isVisible());
        const QStringList lines = settingsLines();
        QCOMPARE(lines.size(), 17);   // 16 lines, each ended by CR LF
        QCOMPARE(lines[0], withSep(dir) + QStringLiteral("B.GIF"));
        QCOMPARE(lines[1], withSep(dir));
        QCOMPARE(lines.mid(2, 6), QStringList({"4", "0", "0", "1", "1", "1"}));
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());
        // The keyboard is handed back to the game window: its focus is on one
        // of its controls (whether the platform has activated it yet is the
        // platform's own business).
        frmPellorin& game = frmPellorin::object();
        QVERIFY(game.focusWidget() && game.focusWidget() != &game);
        QVERIFY(TakesFocusIn(&game, game.focusWidget()));

        // Opened again, it shows the current values and the game window's
        // picture, not a file read again.
        QVERIFY(QFile::remove(QDir::fromNativeSeparators(withSep(dir) + QStringLiteral("B.GIF"))));
        frmDiseño& again = designfixture::openDesign();
        QCOMPARE(again.Estilo->ListIndex(), 2);
        QCOMPARE(again.cmdWhite->Value(), 1);
        QCOMPARE(again.cmdSize->Value(), 1);
        QCOMPARE(sizeOf(again.Image1->Picture()), QSize(20, 10));
        QCOMPARE(sizeOf(again.Picture()), QSize(20, 10));
        QCOMPARE(again.Dir1->Path(), dir);
    }

    // While a phrase window keeps the game window disabled, the save still
    // writes and closes, and the focus stays away from the game window.
    void saveWhileTheGameWindowIsDisabled()
    {
        frmPellorin& g = frmPellorin::object();
        frmDiseño& w = designfixture::openDesign();
        QVERIFY(testsupport::showActive(w));
        g.SetEnabled(false);
        QTest::mouseClick(w.cmdOk, Qt::LeftButton);
        QVERIFY(!w.IsLoaded());
        QVERIFY(conftest::fileExists());
        QTest::qWait(20);
        QVERIFY(QApplication::activeWindow() != &g);
    }

    // A failing write shows the settings writer's own message only, and the
    // window closes all the same.
    void failedSaveStillCloses()
    {
        frmDiseño& w = designfixture::openDesign();
        ConfSetCarpeta(conftest::brokenFolder());
        QTest::mouseClick(w.cmdOk, Qt::LeftButton);
        ConfSetCarpeta(testsupport::settingsFolder());
        QCOMPARE(testsupport::msgBoxes().shown.size(), 1);
        QCOMPARE(testsupport::msgBoxes().shown.first().prompt, QStringLiteral("No se pudo guardar, intente más tarde."));
        QVERIFY(!w.IsLoaded());
    }

    // The close box writes nothing; the choices stay in effect for the run.
    void closeBoxKeepsTheChoices()
    {
        const QString dir = designfixture::makePictures();
        Var.ConfCarpetaFondo = dir;
        ConfSave();
        const QByteArray before = conftest::fileBytes();
        frmDiseño& w = designfixture::openDesign();
        clickFile(w.File1, QStringLiteral("c.bmp"));
        w.Estilo->SetListIndex(3);
        QTest::mouseClick(w.cmdSize, Qt::LeftButton);

        w.close();
        QVERIFY(!w.IsLoaded());
        QCOMPARE(conftest::fileBytes(), before);
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());
        QCOMPARE(Var.ConfFondoJuego, withSep(dir) + QStringLiteral("c.bmp"));
        QCOMPARE(Var.ConfEstiloDiseno, Variante(2));
        QVERIFY(Var.ConfTamanoReal);
        frmPellorin& g = frmPellorin::object();
        QCOMPARE(sizeOf(g.imgFondo->Picture()), QSize(12, 8));
        QVERIFY(!g.imgFondo->Stretch());

        // A later write of the settings file stores them.
        ConfSave();
        QCOMPARE(settingsLines()[0], withSep(dir) + QStringLiteral("c.bmp"));
        QCOMPARE(settingsLines()[2], QStringLiteral("2"));
    }

    // The game window's way out closes the design window with SalidaPorMenu
    // set, leaving the focus alone.
    void closedWithTheGameWindow()
    {
        frmPellorin& g = frmPellorin::object();
        frmDiseño& w = designfixture::openDesign();
        QVERIFY(testsupport::showActive(w));
        // The game window's focus rests on the window itself. Had the close
        // given the game window the focus, its game button would hold it.
        // (Which window the platform activates once this one is gone is the
        // platform's affair: a bare X server activates the one beneath.)
        g.setFocus();
        CerrarDiseno();
        QVERIFY(Var.SalidaPorMenu);
        QVERIFY(!w.IsLoaded());
        QTest::qWait(20);
        QCOMPARE(g.focusWidget(), static_cast<QWidget*>(&g));
        CerrarDiseno();   // closed already: nothing happens
        QVERIFY(!w.IsLoaded());

        // Through "Volver al menú" too.
        Var.SalidaPorMenu = false;
        designfixture::openGame();
        frmDiseño& again = designfixture::openDesign();
        frmPellorin::object().mnuMenuBack->Click();
        QVERIFY(!frmPellorin::object().IsLoaded());
        QVERIFY(!again.IsLoaded());
    }

    // The mouse-over highlights of "Guardar y cerrar" and "Quitar imágen".
    void mouseOverHighlights()
    {
        frmDiseño& w = designfixture::openDesign();
        QVERIFY(testsupport::showActive(w));
        // A move delivered as the pointer would: a control that leaves the
        // event passes it on to its parent.
        auto over = [](QWidget* target, QPoint at = QPoint(3, 3)) {
            QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &e);
        };

        over(w.cmdOk);
        QCOMPARE(w.cmdOk->BackColor(), kGreen);
        over(w.cmdNormal);
        QVERIFY(w.cmdNormal->Opaque());
        QCOMPARE(w.cmdOk->BackColor(), kGreen);
        over(w.txtDireccion);
        QVERIFY(!w.cmdNormal->Opaque());
        QCOMPARE(w.cmdOk->BackColor(), kGreen);

        for (QWidget* t : std::initializer_list<QWidget*>{w.Image1, w.Dir1->viewport(), w.File1->viewport(), w.Label[3], w.cmdLetter}) {
            over(w.cmdNormal);
            over(w.cmdOk);
            over(t, QPoint(t->width() / 2, t->height() / 2));
            QVERIFY2(!w.cmdNormal->Opaque(), qPrintable(t->objectName()));
            QCOMPARE(w.cmdOk->BackColor(), kBlue);
        }

        // The window's own surface (the strip above the preview) also takes
        // the pressed border off "Quitar imágen".
        over(w.cmdNormal);
        w.cmdNormal->SetBorderStyle(1);
        over(w.cmdOk);
        over(w.Client(), QPoint(twips::toPx(60), twips::toPx(1000)));
        QCOMPARE(w.cmdNormal->BorderStyle(), 0);
        QVERIFY(!w.cmdNormal->Opaque());
        QCOMPARE(w.cmdOk->BackColor(), kBlue);

        // The style list has no highlight.
        over(w.cmdOk);
        over(w.Estilo);
        QCOMPARE(w.cmdOk->BackColor(), kGreen);
    }
};

QTEST_MAIN(TestDesignPicture)
#include "test_design_picture.moc"
