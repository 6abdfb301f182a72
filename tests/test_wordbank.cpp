// The word bank: sizes, theme names, the phrases of every theme, and the
// storage form of all 480 entries checked against the row layout rule.

#include <QSet>
#include <QtTest>

#include "core/basExecute.h"
#include "core/basVariables.h"
#include "core/basWords.h"
#include "support/settings_fixture.h"
#include "support/testsupport.h"

namespace {

// The phrase as the row layout puts its words: one space between words, and
// a word that would not end within its row starts on the next row's first
// cell. A first word longer than a row simply runs on.
QString LayOut(const QStringList& words)
{
    QString out;
    for (const QString& w : words) {
        // The first word goes in as it stands at index 0, with no row check, so PAQUICEFALOSAURIO
        // keeps its 17 letters in one run across the row end. An empty word list gives an empty
        // string.
        if (out.isEmpty()) {
            out = w;
            continue;
        }
        qsizetype start = out.size() + 1;
        // Both indices are 0-based, so dividing by 14 gives the row of the word's first and last
        // letter. After "CHILES EN" (9 characters) NOGADA would take 10 to 15, rows 0 and 1, so
        // its start moves to 14. After "GARFIELD Y SUS" AMIGOS takes 15 to 20, all in row 1, and
        // stays.
        if (start / 14 != (start + w.size() - 1) / 14)
            start = (start / 14 + 1) * 14;
        // The start only ever moves forward, so there is at least one space here; for NOGADA it is
        // 14 - 9 = 5.
        out += QString(start - out.size(), QLatin1Char(' ')) + w;
    }
    return out;
}

// Fills the shared Var with theme n and returns a copy, so a list taken earlier survives the next
// fill. Var keeps the new theme number afterwards. Pass 1 to 24: other numbers leave the previous
// fill in place, and the list would belong to another theme.
QStringList Theme(int n)
{
    Var.ConfNumeroTema = n;
    BancoFrases();
    return QStringList(Var.FraseTema.begin(), Var.FraseTema.end());
}

} // namespace

// Qt Test runs the slots in declaration order, and Var is not reset between them. The first two
// tests need a Var that no bank call has filled yet, so new tests belong after them.
class TestWordBank : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init()
    {
        // Set again before each test because themeNamesInPlaceWhenTheSaveFails switches to the
        // broken folder.
        ConfSetCarpeta(testsupport::settingsFolder());
        testsupport::msgBoxes() = testsupport::MsgBoxLog{};
    }

    void sizesUnsetUntilFirstCall()
    {
        QCOMPARE(Var.TotalTemas, 0);
        // The second round shows that a repeated call sets the same sizes again and does not add
        // to them.
        for (int round = 0; round < 2; ++round) {
            BancoMedidas();
            QCOMPARE(Var.DobleFrases, 40);
            QCOMPARE(Var.DobleTemas, 48);
            QCOMPARE(Var.TotalTemas, 24);
        }
    }

    void firstFillWithHiddenThemeLeavesSlotsEmpty()
    {
        // Theme 0 fills nothing, so the slots are empty only while no real theme has been loaded
        // before this test.
        Var.ConfNumeroTema = 0;
        BancoFrases();
        for (const QString& p : Var.FraseTema)
            QVERIFY(p.isEmpty());
    }

    void themeNamesAndOneSave()
    {
        // With no file beforehand, the bytes read below must come from the save made by
        // BancoTemas.
        QVERIFY(!conftest::fileExists());
        Var.ConfNumeroTema = 22;
        BancoTemas();
        QCOMPARE(Var.NombreTema[1], QStringLiteral("COMIDA MEXICANA"));
        QCOMPARE(Var.NombreTema[3], QStringLiteral("ESCUELA U OBJETO DE S/CLASES"));
        QCOMPARE(Var.NombreTema[6], QStringLiteral("CUENTO O FÁBULA"));
        QCOMPARE(Var.NombreTema[10], QStringLiteral("ROPA O ACCESORIO"));
        QCOMPARE(Var.NombreTema[12], QStringLiteral("PAÍS DEL MUNDO"));
        QCOMPARE(Var.NombreTema[17], QStringLiteral("ELEMENTOS O PARTE DE UNA CASA"));
        QCOMPARE(Var.NombreTema[19], QStringLiteral("GÉNERO MUSICAL"));
        QCOMPARE(Var.NombreTema[22], QStringLiteral("MATEMÁTICAS"));
        QCOMPARE(Var.NombreTema[23], QStringLiteral("ASTRONOMÍA"));
        QCOMPARE(Var.NombreTema[24], QStringLiteral("DINOSAURIO"));
        QVERIFY(Var.NombreTema[0].isEmpty());
        // Name 17 reaches the limit exactly, with 29 characters.
        for (int n = 1; n <= 24; ++n)
            QVERIFY(Var.NombreTema[n].size() <= 29);
        // The settings file was written, with the theme number on line 11.
        const QList<QByteArray> lines = conftest::fileBytes().split('\n');
        // Splitting gives one piece more than there are line feeds, so 17 pieces mean 16 of them.
        // The carriage return stays at the end of each piece, hence "22\r" below.
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines[10], QByteArray("22\r"));
        QVERIFY(testsupport::msgBoxes().shown.isEmpty());
    }

    void themeNamesInPlaceWhenTheSaveFails()
    {
        ConfSetCarpeta(conftest::brokenFolder());
        // Clears the names left by the test before, so that the last name can only come from this
        // call.
        Var.NombreTema.fill(QString());
        BancoTemas();
        QCOMPARE(Var.NombreTema[24], QStringLiteral("DINOSAURIO"));
        QCOMPARE(testsupport::msgBoxes().shown.size(), 1);
    }

    void phrasesOfChosenTheme_data()
    {
        QTest::addColumn<Variante>("tema");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("frase");
        QTest::newRow("1 first") << Variante(1) << 0 << "CHALUPAS";
        QTest::newRow("1 second") << Variante(1) << 1 << "CHILES EN     NOGADA";
        QTest::newRow("1 last") << Variante(1) << 19 << "QUESADILLAS";
        // The theme number may also arrive as text or as a whole real number, and picks the same
        // theme as the integer.
        QTest::newRow("text 24") << Variante("24") << 10 << "PAQUICEFALOSAURIO";
        QTest::newRow("real 3.0") << Variante(3.0) << 16 << "BAÑO";
        QTest::newRow("text 6") << Variante("6") << 19 << "ALICIA EN EL  PAIS DE LAS   MARAVILLAS";
        QTest::newRow("6 sevens") << Variante(6) << 6 << "EL LOBO Y LOS 7 CABRITOS";
        QTest::newRow("8 three rows") << Variante(8) << 10 << "EL MOTOR DE   COMBUSTION    INTERNA";
        QTest::newRow("4 row end") << Variante(4) << 16 << "GARFIELD Y SUS AMIGOS";
        QTest::newRow("16 shortest") << Variante(16) << 17 << "HP";
        QTest::newRow("22 last") << Variante(22) << 19 << "DIVISION";
    }
    void phrasesOfChosenTheme()
    {
        QFETCH(Variante, tema);
        QFETCH(int, index);
        QFETCH(QString, frase);
        Var.ConfNumeroTema = tema;
        BancoFrases();
        QCOMPARE(Var.FraseTema[index], frase);
    }

    void otherValuesLeaveTheLastFill_data()
    {
        QTest::addColumn<Variante>("tema");
        QTest::newRow("0") << Variante(0);
        QTest::newRow("unset") << Variante();
        QTest::newRow("25") << Variante(25);
        QTest::newRow("-1") << Variante(-1);
        // A fraction is not cut to 2 or rounded to 3; either would replace the fill of theme 5.
        QTest::newRow("2.5") << Variante(2.5);
        QTest::newRow("text 2.5") << Variante("2.5");
        QTest::newRow("text abc") << Variante("abc");
        QTest::newRow("empty text") << Variante("");
    }
    void otherValuesLeaveTheLastFill()
    {
        QFETCH(Variante, tema);
        // A known fill comes first, since the check is that all 20 phrases stay unchanged.
        const QStringList five = Theme(5);
        QCOMPARE(five.first(), QStringLiteral("YOSHI"));
        QCOMPARE(five.last(), QStringLiteral("BANJO"));
        Var.ConfNumeroTema = tema;
        BancoFrases();
        QCOMPARE(QStringList(Var.FraseTema.begin(), Var.FraseTema.end()), five);
    }

    // Every entry of the bank in its storage form.
    void storageFormOfEveryPhrase()
    {
        QHash<QString, QList<int>> themesOf;
        int entries = 0;
        for (int n = 1; n <= 24; ++n) {
            const QStringList phrases = Theme(n);
            // No phrase repeats within a theme, so a phrase listed twice in themesOf comes from
            // two different themes.
            QCOMPARE(QSet<QString>(phrases.begin(), phrases.end()).size(), 20);
            for (int i = 0; i < 20; ++i) {
                const QString& p = phrases[i];
                const QString where = QStringLiteral("theme %1 phrase %2 \"%3\"").arg(n).arg(i).arg(p);
                ++entries;
                themesOf[p].append(n);
                QVERIFY2(p.size() >= 2 && p.size() <= 38, qPrintable(where));
                QVERIFY2(!p.startsWith(u' ') && !p.endsWith(u' '), qPrintable(where));
                for (QChar c : p) {
                    // Phrases carry no accents, unlike the theme names; Ñ is the one letter
                    // outside A to Z.
                    const bool ok = (c >= u'A' && c <= u'Z') || c == u'Ñ' || c == u'3'
                                    || c == u'7' || c == u' ';
                    QVERIFY2(ok, qPrintable(where));
                }
                const QStringList words = p.split(u' ', Qt::SkipEmptyParts);
                // Splitting drops the runs of spaces, so LayOut has to rebuild the exact padding
                // from the words alone.
                QVERIFY2(LayOut(words) == p, qPrintable(where + QStringLiteral(" laid out as \"")
                                                         + LayOut(words) + u'"'));
                // Each word within one row, the one word longer than a row excepted.
                qsizetype at = 0;
                for (const QString& w : words) {
                    // The search resumes after the previous word, so a short word such as EL is
                    // not found again inside an earlier one.
                    at = p.indexOf(w, at);
                    if (w != QStringLiteral("PAQUICEFALOSAURIO"))
                        QVERIFY2(at / 14 == (at + w.size() - 1) / 14, qPrintable(where));
                    at += w.size();
                }
            }
        }
        QCOMPARE(entries, 480);
        // Three phrases occur in two themes each, so 480 entries give 477 different texts.
        QCOMPARE(themesOf.size(), 477);
        QMap<QString, QList<int>> repeated;
        for (auto it = themesOf.cbegin(); it != themesOf.cend(); ++it)
            if (it.value().size() > 1)
                repeated.insert(it.key(), it.value());
        // The theme numbers are in ascending order because the loop above visits the themes from 1
        // to 24.
        QMap<QString, QList<int>> expected{
            {QStringLiteral("PATIO"), {3, 17}},
            {QStringLiteral("BAÑO"), {3, 17}},
            {QStringLiteral("BANJO"), {5, 18}},
        };
        QCOMPARE(repeated, expected);
    }

    void layoutExamples()
    {
        // Cells are 1-based in play; here index = cell - 1.
        const QString chiles = Theme(1)[1];
        QCOMPARE(chiles.left(9), QStringLiteral("CHILES EN"));
        QCOMPARE(chiles.mid(9, 5), QStringLiteral("     "));
        QCOMPARE(chiles.mid(14), QStringLiteral("NOGADA"));

        const QString garfield = Theme(4)[16];
        QCOMPARE(garfield.left(14), QStringLiteral("GARFIELD Y SUS"));
        // The 14 characters fill the first row, so the separating space falls on the first cell of
        // the second row and AMIGOS starts on its second cell.
        QCOMPARE(garfield.at(14), QChar(u' '));
        QCOMPARE(garfield.mid(15), QStringLiteral("AMIGOS"));

        const QString alicia = Theme(6)[19];
        QCOMPARE(alicia.size(), 38);
        // The 9 spaces are four single ones inside the rows plus 2 and 3 of padding at the row
        // ends.
        QCOMPARE(alicia.size() - alicia.count(u' '), 29);
        QVERIFY(alicia.mid(0).startsWith(QStringLiteral("ALICIA EN EL")));
        QVERIFY(alicia.mid(14).startsWith(QStringLiteral("PAIS DE LAS")));
        QCOMPARE(alicia.mid(28), QStringLiteral("MARAVILLAS"));

        const QString motor = Theme(8)[10];
        QCOMPARE(motor.mid(14, 10), QStringLiteral("COMBUSTION"));
        QCOMPARE(motor.mid(28), QStringLiteral("INTERNA"));

        QCOMPARE(Theme(24)[10].left(14), QStringLiteral("PAQUICEFALOSAU"));
    }
};

QTEST_MAIN(TestWordBank)
#include "test_wordbank.moc"
