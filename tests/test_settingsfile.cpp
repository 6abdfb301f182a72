// The settings file: what ConfSave writes, how a failing save behaves, and how
// the game window's load reads the file back into the in-memory settings.

#include <QDir>
#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "core/settingsfile.h"
#include "support/settings_fixture.h"
#include "support/testsupport.h"

using Lectura = frmPellorin::LecturaConf;

namespace {

// Every member of ConfValores, for comparing before and after.
QStringList Snapshot()
{
    // The entries stand in the order of the file's lines, so entry n - 1 belongs to line n. An
    // unset style or theme gets a text of its own, which keeps it apart from an empty text and
    // from 0.
    const auto b = [](bool v) { return v ? QStringLiteral("on") : QStringLiteral("off"); };
    return {Var.ConfFondoJuego, Var.ConfCarpetaFondo,
            Var.ConfEstiloDiseno.isUnset() ? QStringLiteral("<unset>") : Var.ConfEstiloDiseno.toText(),
            b(Var.ConfLetraOpaca), b(Var.ConfLetraBlanca), b(Var.ConfLineaBlanca),
            b(Var.ConfTamanoReal), b(Var.ConfSonidos), b(Var.ConfFraseAutomatica),
            b(Var.ConfAnimacion),
            Var.ConfNumeroTema.isUnset() ? QStringLiteral("<unset>") : Var.ConfNumeroTema.toText(),
            b(Var.ConfSistemaPuntos), b(Var.ConfSupervivencia),
            QString::number(Var.ConfContratiempo), Var.ConfNombreUsuario, b(Var.ConfOcultarMenus)};
}

void AllSwitches(bool on)
{
    // Covers the ten on/off settings. ConfContratiempo is left out because it holds a mode from 0
    // to 2, so the tests set it themselves.
    Var.ConfLetraOpaca = Var.ConfLetraBlanca = Var.ConfLineaBlanca = Var.ConfTamanoReal = on;
    Var.ConfSonidos = Var.ConfFraseAutomatica = Var.ConfAnimacion = on;
    Var.ConfSistemaPuntos = Var.ConfSupervivencia = Var.ConfOcultarMenus = on;
}

QList<bool> Switches()
{
    return {Var.ConfLetraOpaca, Var.ConfLetraBlanca, Var.ConfLineaBlanca, Var.ConfTamanoReal,
            Var.ConfSonidos, Var.ConfFraseAutomatica, Var.ConfAnimacion,
            Var.ConfSistemaPuntos, Var.ConfSupervivencia, Var.ConfOcultarMenus};
}

// 16 lines with `text` on line `line` (1-based) and "0" or empty elsewhere.
QStringList Lines16(int line = 0, const QString& text = QString())
{
    QStringList l{QString(), QString(), QStringLiteral("1"),
                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("3"),
                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("ANA"), QStringLiteral("0")};
    if (line >= 1)
        l[line - 1] = text;
    return l;
}

// The game window, loaded, with an empty List1 and the shared state unset,
// so that a test controls exactly what the reading sees.
frmPellorin& Window()
{
    // The window is fetched before Var is cleared, so that whatever its load put into Var is wiped
    // too. Tests have to set their starting values after this call, and a settings file written
    // earlier is gone and has to be written again.
    frmPellorin& f = frmPellorin::instance();
    f.List1->Clear();
    Var = basVariables{};
    QFile::remove(ConfRuta());
    return f;
}

// Writes the file and reads it in one step. Callers prepare Var first, since the point of many
// tests is what a line does to the value already there.
Lectura Read(frmPellorin& f, const QByteArray& bytes)
{
    conftest::writeFile(bytes);
    return f.LeerConfiguracion();
}

} // namespace

// The writing tests fill Var, call ConfSave and compare the bytes of the file or the message
// shown. The reading tests take the window from Window(), put old values into Var, let Read write
// a file and check which of them were replaced and which were kept. ConfDividirLineas, which
// splits the bytes into lines, is tested without a window. All of them share Var and the folder
// set with ConfSetCarpeta, so both are put back before each test.
class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init()
    {
        testsupport::resetProgram();
        // Set again each time because some tests point the folder at a missing or a broken place.
        ConfSetCarpeta(testsupport::settingsFolder());
    }

    // ---- writing -------------------------------------------------------------

    void firstFileOfANewRun()
    {
        Var.ConfSonidos = true; // what the first load switches on
        ConfSave();
        QCOMPARE(conftest::fileBytes(),
                 QByteArray("\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n\r\n0\r\n0\r\n0\r\n\r\n0\r\n"));
        // ConfLinea is indexed by the line number itself, so 8 is the eighth line, the sounds. The
        // sixteenth line is kept apart in ConfLinea16.
        QCOMPARE(Var.ConfLinea[8], QStringLiteral("1"));
        QCOMPARE(Var.ConfLinea16, QStringLiteral("0"));
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());
    }

    void everyLineWrittenAndReadBackByteForByte()
    {
        Var.ConfFondoJuego = QStringLiteral("/home/ana/Imágenes/niño.png");
        Var.ConfCarpetaFondo = QStringLiteral("/home/ana/Imágenes");
        Var.ConfEstiloDiseno = 4;
        Var.ConfLetraOpaca = true;
        Var.ConfLineaBlanca = true;
        Var.ConfSonidos = true;
        Var.ConfAnimacion = true;
        Var.ConfNumeroTema = 23;
        Var.ConfSupervivencia = true;
        Var.ConfContratiempo = 2;
        Var.ConfNombreUsuario = QStringLiteral("MUÑOZ ÁLVARO");
        Var.ConfOcultarMenus = true;
        const QStringList before = Snapshot();

        ConfSave();
        const QByteArray first = conftest::fileBytes();
        // One byte per accented letter, as in code page 1252. A \x escape runs on over every
        // hexadecimal digit that follows, so a changed text must not put a digit or a letter from
        // A to F right behind one.
        QCOMPARE(first, QByteArray("/home/ana/Im\xE1genes/ni\xF1o.png\r\n/home/ana/Im\xE1genes\r\n"
                                   "4\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n23\r\n0\r\n1\r\n2\r\n"
                                   "MU\xD1OZ \xC1LVARO\r\n1\r\n"));
        // The second save replaces the file; had it added to the first, the bytes would have
        // doubled.
        ConfSave();
        QCOMPARE(conftest::fileBytes(), first);
        QCOMPARE(Snapshot(), before); // ConfSave never alters a setting

        // A new run reads back the same settings, and writes the same bytes.
        frmPellorin& f = Window();
        // Window() has removed the file and cleared Var, so everything compared below can only
        // come from these bytes.
        conftest::writeFile(first);
        QCOMPARE(f.LeerConfiguracion(), Lectura::Leida);
        QCOMPARE(Snapshot(), before);
        QCOMPARE(f.List1->ListCount(), 16);
        ConfSave();
        QCOMPARE(conftest::fileBytes(), first);
    }

    void valuesHeldAsText()
    {
        // The settings window stores its boxes' texts as typed.
        Var.ConfEstiloDiseno = QStringLiteral("2");
        Var.ConfNumeroTema = QStringLiteral("7");
        ConfSave();
        // Splitting at the LF leaves the CR at the end of each piece, and the index is one less
        // than the line number: 2 is the style, 10 the theme.
        const QList<QByteArray> lines = conftest::fileBytes().split('\n');
        QCOMPARE(lines[2], QByteArray("2\r"));
        QCOMPARE(lines[10], QByteArray("7\r"));
    }

    void timeModeLine_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("off") << 0 << QByteArray("0\r");
        QTest::newRow("normal") << 1 << QByteArray("1\r");
        QTest::newRow("hard") << 2 << QByteArray("2\r");
        // A mode outside 0 to 2 is written as 0, but the variable keeps it, as the last check of
        // the test shows.
        QTest::newRow("3") << 3 << QByteArray("0\r");
        QTest::newRow("-1") << -1 << QByteArray("0\r");
    }
    void timeModeLine()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, line);
        Var.ConfContratiempo = mode;
        ConfSave();
        QCOMPARE(conftest::fileBytes().split('\n')[13], line);
        QCOMPARE(Var.ConfContratiempo, mode);
    }

    void folderCreatedWhenMissing()
    {
        // Two levels are missing, so creating only the last folder would not be enough.
        const QString folder = testsupport::settingsFolder() + QStringLiteral("/deeper/pellorin");
        ConfSetCarpeta(folder);
        QVERIFY(!QDir(folder).exists());
        ConfSave();
        QVERIFY(QFileInfo(folder + QStringLiteral("/Pellorin4.txt")).isFile());
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());
    }

    void saveThatCannotOpenShowsItsMessageOncePerCall()
    {
        ConfSetCarpeta(conftest::brokenFolder());
        Var.ConfSonidos = true;
        Var.ConfNumeroTema = 5;
        Var.ConfNombreUsuario = QStringLiteral("ANA");
        const QStringList before = Snapshot();
        // The second pass shows that a failed save leaves nothing behind that would silence the
        // message or change a setting the next time.
        for (int call = 1; call <= 2; ++call) {
            ConfSave();
            const auto& shown = testsupport::msgBoxes().shown;
            QCOMPARE(shown.size(), call);
            QCOMPARE(shown.last().prompt, QStringLiteral("No se pudo guardar, intente más tarde."));
            QCOMPARE(shown.last().style, int(vbOKOnly | vbInformation));
            QCOMPARE(shown.last().title, QStringLiteral("Pellorin"));
            QCOMPARE(Snapshot(), before);
        }
        QVERIFY(!conftest::fileExists());
    }

    void saveThatFailsPartWayKeepsThePreviousFile()
    {
        Var.ConfNombreUsuario = QStringLiteral("ANA");
        ConfSave();
        // This complete file has to exist before the limit is set, or there would be nothing for
        // the failed save to keep.
        const QByteArray old = conftest::fileBytes();
        QVERIFY(!old.isEmpty());

        Var.ConfNombreUsuario = QStringLiteral("BEATRIZ DE LA LUZ");
        Var.ConfSonidos = true;
        const QStringList before = Snapshot();
        {
            // Eight bytes are too few for whatever the settings hold, since sixteen line ends
            // alone take 32. The inner block ends the limit before the file is read and saved
            // again.
            conftest::FileSizeLimit limit(8); // the new content cannot be written whole
            ConfSave();
        }
        QCOMPARE(testsupport::msgBoxes().shown.size(), 1);
        QCOMPARE(conftest::fileBytes(), old);
        QCOMPARE(Snapshot(), before);
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(testsupport::settingsFolder()).entryList(QDir::Files),
                 QStringList{QStringLiteral("Pellorin4.txt")});

        // The next save tries again and succeeds.
        ConfSave();
        // Still the one message of the failed save; the successful one adds none.
        QCOMPARE(testsupport::msgBoxes().shown.size(), 1);
        QVERIFY(conftest::fileBytes().contains("BEATRIZ DE LA LUZ\r\n"));
    }

    // ---- splitting into lines ------------------------------------------------

    void lineEndings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // No bytes give no lines, while a single CR LF gives one empty line: the mark ends a line
        // and does not separate two.
        QTest::newRow("empty") << QByteArray() << QStringList{};
        QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{QString()};
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("last without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        // A lone CR ends a line as well, yet the pair CR LF counts once, or "crlf" would get an
        // empty line after each text.
        QTest::newRow("lone cr") << QByteArray("a\rb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone lf") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("blank inside") << QByteArray("a\r\n\r\nc\r\n") << QStringList{"a", "", "c"};
        // Byte 0x80 is the euro sign in code page 1252 but a control character in Latin-1, so this
        // row tells the two apart.
        QTest::newRow("cp1252") << QByteArray("\xD1\xE1\x80\r\n") << QStringList{"Ñá€"};
    }
    void lineEndings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(ConfDividirLineas(bytes), lines);
    }

    // ---- reading at the game window's load ---------------------------------

    void noFileReadsNothing()
    {
        frmPellorin& f = Window();
        Var.ConfEstiloDiseno = 3;
        Var.ConfNumeroTema = 9;
        QCOMPARE(f.LeerConfiguracion(), Lectura::SinArchivo);
        // Without a file even the defaults stay away: the style keeps its 3 and the name stays
        // empty, whereas an empty file gives 0 and "JUGADOR 1".
        QCOMPARE(Var.ConfEstiloDiseno, Variante(3));
        QCOMPARE(Var.ConfNumeroTema, Variante(9));
        QVERIFY(Var.ConfNombreUsuario.isEmpty());
        QCOMPARE(f.List1->ListCount(), 0);
    }

    void readingThatFailsAfterOpening()
    {
        // A file that opens but cannot be read.
        if (!QFile::exists(QStringLiteral("/proc/self/mem")))
            QSKIP("needs /proc/self/mem");
        frmPellorin& f = Window();
        // The link opens like a normal file, but reading from its start fails because nothing is
        // mapped at address zero. It can be made only because Window() removed the old file, as
        // QFile::link does not replace one.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), ConfRuta()));
        Var.ConfEstiloDiseno = 3;
        QCOMPARE(f.LeerConfiguracion(), Lectura::Fallida);
        QCOMPARE(Var.ConfEstiloDiseno, Variante(3));
        QVERIFY(Var.ConfNombreUsuario.isEmpty());
    }

    void shortFilesReadTheMissingLinesAsEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fondo");
        QTest::addColumn<QString>("carpeta");
        QTest::newRow("empty file") << QByteArray() << QString() << QString();
        QTest::newRow("two lines") << QByteArray("/f/a.png\r\n/f\r\n") << "/f/a.png" << "/f";
    }
    void shortFilesReadTheMissingLinesAsEmpty()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fondo);
        QFETCH(QString, carpeta);
        frmPellorin& f = Window();
        // Old values in every kind of setting show the two ways a missing line works: background,
        // folder, style, theme and name are replaced, while the switches and the time mode stay.
        AllSwitches(true);
        Var.ConfContratiempo = 2;
        Var.ConfEstiloDiseno = 2;
        Var.ConfNumeroTema = 5;
        Var.ConfFondoJuego = QStringLiteral("/old.png");
        QCOMPARE(Read(f, bytes), Lectura::Leida);
        QCOMPARE(Var.ConfFondoJuego, fondo);
        QCOMPARE(Var.ConfCarpetaFondo, carpeta);
        QCOMPARE(Var.ConfEstiloDiseno, Variante(0));
        QCOMPARE(Var.ConfNumeroTema.toNumber(), 0.0);
        // An empty line gives the number 0 and not an empty text, which toNumber alone might not
        // tell apart.
        QVERIFY(Var.ConfNumeroTema.isNumber());
        QCOMPARE(Var.ConfNombreUsuario, QStringLiteral("JUGADOR 1"));
        QCOMPARE(Switches(), QList<bool>(10, true));
        QCOMPARE(Var.ConfContratiempo, 2);
    }

    void linesAfterTheSixteenthAreIgnored()
    {
        frmPellorin& f = Window();
        QStringList lines = Lines16(16, QStringLiteral("1"));
        lines << QStringLiteral("1") << QStringLiteral("EXTRA");
        QCOMPARE(Read(f, conftest::crlf(lines)), Lectura::Leida);
        // List1 takes in all 18 lines, the two extra ones included, although only the first
        // sixteen reach the settings. Its index starts at 0, so 17 is the last.
        QCOMPARE(f.List1->ListCount(), 18);
        QCOMPARE(f.List1->List(17), QStringLiteral("EXTRA"));
        QCOMPARE(Var.ConfNombreUsuario, QStringLiteral("ANA"));
        QCOMPARE(Var.ConfLinea16, QStringLiteral("1"));
        QVERIFY(Var.ConfOcultarMenus);
        QCOMPARE(Var.ConfEstiloDiseno, Variante(1));
        QCOMPARE(Var.ConfNumeroTema, Variante(3));
    }

    void switchOnlyByExactlyOne_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("1 switches on") << "1" << false << true;
        QTest::newRow("trailing space") << "1 " << false << false;
        QTest::newRow("leading zero") << "01" << false << false;
        // A 0 does not switch anything off. Reading can only turn a switch on, so one that is on
        // in memory stays on.
        QTest::newRow("0 leaves on") << "0" << true << true;
        QTest::newRow("empty leaves on") << "" << true << true;
        QTest::newRow("0 leaves off") << "0" << false << false;
    }
    void switchOnlyByExactlyOne()
    {
        QFETCH(QString, text);
        QFETCH(bool, before);
        QFETCH(bool, after);
        frmPellorin& f = Window();
        QStringList lines = Lines16();
        // These are the ten switch lines, numbered from 1; the others hold paths, style, theme,
        // time mode and name.
        for (int n : {4, 5, 6, 7, 8, 9, 10, 12, 13, 16})
            lines[n - 1] = text;
        AllSwitches(before);
        QCOMPARE(Read(f, conftest::crlf(lines)), Lectura::Leida);
        QCOMPARE(Switches(), QList<bool>(10, after));
    }

    void eachSwitchLineHasItsOwnSetting()
    {
        const QList<int> lineOf{4, 5, 6, 7, 8, 9, 10, 12, 13, 16};
        for (int k = 0; k < lineOf.size(); ++k) {
            // Cleared on every pass, because reading does not switch anything off and the switches
            // of earlier passes would otherwise still be on.
            frmPellorin& f = Window();
            Read(f, conftest::crlf(Lines16(lineOf[k], QStringLiteral("1"))));
            QList<bool> expected(10, false);
            expected[k] = true;
            QCOMPARE(Switches(), expected);
        }
    }

    void letterStyleLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::newRow("5") << "5" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("x") << "x" << 0;
        QTest::newRow("0") << "0" << 0;
        // The blank before the 2 is enough to make the style 0, unlike the theme line, where " 5"
        // is read as 5.
        QTest::newRow("space 2") << " 2" << 0;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("2") << "2" << 2;
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("4 Tinta Azul") << "4" << 4;
    }
    void letterStyleLine()
    {
        QFETCH(QString, text);
        QFETCH(int, style);
        frmPellorin& f = Window();
        // Starting from 3 shows that an unknown text sets the style to 0 and does not keep the old
        // value.
        Var.ConfEstiloDiseno = 3;
        Read(f, conftest::crlf(Lines16(3, text)));
        QCOMPARE(Var.ConfEstiloDiseno, Variante(style));
    }

    void themeNumberLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("theme");
        QTest::newRow("abc") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        // A number outside 0 to 24 keeps the old 7, while a text without a number, as in "abc",
        // reads as 0.
        QTest::newRow("-3 keeps") << "-3" << 7.0;
        QTest::newRow("12") << "12" << 12.0;
        QTest::newRow("0") << "0" << 0.0;
        QTest::newRow("22") << "22" << 22.0;
        QTest::newRow("24") << "24" << 24.0;
        QTest::newRow("25 keeps") << "25" << 7.0;
        // Too large for a double, so it is treated like any number out of range. Its opposite,
        // 1e-400, is too small to hold and becomes 0, which is in range.
        QTest::newRow("too large keeps") << "1e400" << 7.0;
        QTest::newRow("too large below zero keeps") << "-1e400" << 7.0;
        QTest::newRow("too small reads 0") << "1e-400" << 0.0;
        QTest::newRow("leading number") << "12abc" << 12.0;
        QTest::newRow("leading blank") << " 5" << 5.0;
    }
    void themeNumberLine()
    {
        QFETCH(QString, text);
        QFETCH(double, theme);
        frmPellorin& f = Window();
        // 7 is the result of none of the accepted rows, so finding it afterwards means that the
        // line was passed over.
        Var.ConfNumeroTema = 7;
        Read(f, conftest::crlf(Lines16(11, text)));
        QVERIFY(Var.ConfNumeroTema.isNumber());
        QCOMPARE(Var.ConfNumeroTema.toNumber(), theme);
    }

    void timeModeRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("3 keeps") << "3" << 1 << 1;
        // Only 1 and 2 are taken from the file. A 0 does not switch the time limit off, just as a
        // 0 does not clear a switch.
        QTest::newRow("0 keeps") << "0" << 1 << 1;
        QTest::newRow("0 keeps hard") << "0" << 2 << 2;
        QTest::newRow("1") << "1" << 0 << 1;
        QTest::newRow("2") << "2" << 1 << 2;
    }
    void timeModeRead()
    {
        QFETCH(QString, text);
        QFETCH(int, before);
        QFETCH(int, after);
        frmPellorin& f = Window();
        Var.ConfContratiempo = before;
        Read(f, conftest::crlf(Lines16(14, text)));
        QCOMPARE(Var.ConfContratiempo, after);
    }

    void soundsSwitchedOffByHandStayOnUntilTheNextRun()
    {
        frmPellorin& f = Window();
        Var.ConfSonidos = true;
        Read(f, conftest::crlf(Lines16(8, QStringLiteral("0"))));
        QVERIFY(Var.ConfSonidos);
        ConfSave();
        QCOMPARE(conftest::fileBytes().split('\n')[7], QByteArray("1\r"));
    }
};

// Builds the program's main() around this one class; the include that follows brings in the moc
// code for its slots.
QTEST_MAIN(TestSettingsFile)
#include "test_settingsfile.moc"
