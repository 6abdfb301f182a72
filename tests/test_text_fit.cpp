// How texts show in every window: every control of every window drawn with
// the tallest and deepest characters its font has, the toolkit's own texts
// in Spanish, switches drawn as push buttons that show on and off, and the
// captions whose letters are bold.

#include <QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <memory>

#include "core/basVariables.h"
#include "core/frmPellorin.h"
#include "platform/controls.h"
#include "platform/fontface.h"
#include "platform/form.h"
#include "settings/frmDiseno.h"
#include "settings/frmOptions.h"
#include "setup/frmInicio.h"
#include "setup/frmMenu.h"
#include "setup/frmNames.h"
#include "setup/frmWord1.h"
#include "setup/frmWord2.h"
#include "support/play_fixture.h"
#include "support/testsupport.h"

namespace {

// The characters that reach highest (accented capitals) and lowest (tails
// and descenders), one at a time so that each fits the narrowest control.
const QStringList kWorst = {QStringLiteral("Á"), QStringLiteral("É"), QStringLiteral("Í"), QStringLiteral("Ó"),
                            QStringLiteral("Ú"), QStringLiteral("Ü"), QStringLiteral("Ñ"), QStringLiteral("Q"),
                            QStringLiteral(","), QStringLiteral(";"), QStringLiteral("g"), QStringLiteral("j"),
                            QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("y")};

// Pixels that differ between two pictures of the same control: the ink of
// the text that one of them shows.
// The pale edges that antialiasing leaves count when they carry a tenth of
// the strongest difference.
QRect inkBetween(const QImage& a, const QImage& b)
{
    auto diff = [&](int x, int y) {
        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
        return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    };
    int strongest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            strongest = std::max(strongest, diff(x, y));
    QRect ink;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (diff(x, y) > std::max(8, strongest / 10))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The ink of a text drawn in the font, black on white, with room all round.
QRect unclippedInk(const QFont& font, const QString& text)
{
    const QFontMetrics fm(font);
    const int side = 4 * fm.height();
    QImage blank(side, side, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage drawn = blank;
    QPainter p(&drawn);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(fm.height(), 2 * fm.height(), text);
    p.end();
    return inkBetween(drawn, blank);
}

// A control drawn over magenta, which differs from every text colour of the
// game, so that the ink of a transparent label shows too.
QImage picture(QWidget* w)
{
    QImage img(w->size(), QImage::Format_RGB32);
    img.fill(QColor(255, 0, 255));
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// Shows a text in a control as the program would (without raising its
// handlers), runs the check and puts the control back.
void withText(QWidget* w, const QString& text, const std::function<void()>& check)
{
    const QSignalBlocker quiet(w);
    if (auto* l = dynamic_cast<Label*>(w)) {
        const QString was = l->Caption();
        l->SetCaption(text);
        check();
        l->SetCaption(was);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const QString was = e->text();
        const int maxLen = e->maxLength();
        e->setMaxLength(32767);
        e->setText(text);
        e->setCursorPosition(0);
        check();
        e->setText(was);
        e->setMaxLength(maxLen);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const int was = c->currentIndex();
        c->insertItem(0, text);
        c->setCurrentIndex(0);
        check();
        c->removeItem(0);
        c->setCurrentIndex(was);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->insertItem(0, text);
        list->scrollToTop();
        check();
        delete list->takeItem(0);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString was = b->text();
        b->setText(text);
        check();
        b->setText(was);
    }
}

// Labels that never carry a caption: the strip along the game window's
// bottom edge, the player bar's end cap, and the settings window's bar under
// the name box and section markers.
const QStringList kNoCaption = {QStringLiteral("lblWindow"), QStringLiteral("lblPlayer2"),
                                QStringLiteral("lblOpts_13"), QStringLiteral("lblG1"),
                                QStringLiteral("lblG2"), QStringLiteral("lblG3")};

bool showsText(QWidget* w)
{
    // A bare tick box (the players window's swap marks) has no caption.
    if (auto* tick = qobject_cast<QCheckBox*>(w); tick && tick->text().isEmpty())
        return false;
    if (kNoCaption.contains(w->objectName())) {
        const auto* l = dynamic_cast<Label*>(w);
        return l && !l->Caption().isEmpty();
    }
    return dynamic_cast<Label*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QListWidget*>(w) || qobject_cast<QAbstractButton*>(w);
}

// A control's faults: each worst character whose drawn ink comes out smaller
// than the font's own ink for it, that is, cut by the control's edges.
QStringList cutCharacters(QWidget* w)
{
    QStringList cut;
    QImage blank;
    withText(w, QString(), [&] { blank = picture(w); });
    for (const QString& one : kWorst) {
        // An italic letter within a word: its slant may lean over the space
        // beside it.
        const QString ch = w->font().italic() ? QLatin1Char(' ') + one + QLatin1Char(' ') : one;
        QRect expected, ink;
        withText(w, ch, [&] {
            // A masked box shows its masking character instead.
            const auto* box = qobject_cast<QLineEdit*>(w);
            expected = unclippedInk(w->font(), box ? box->displayText() : ch);
            ink = inkBetween(picture(w), blank);
        });
        // One pixel of slack for the edges that antialiasing leaves pale.
        if (ink.height() < expected.height() - 1 || ink.width() < expected.width() - 1)
            cut << QStringLiteral("%1 (ink %2x%3 of %4x%5)")
                       .arg(one)
                       .arg(ink.width())
                       .arg(ink.height())
                       .arg(expected.width())
                       .arg(expected.height());
    }
    return cut;
}

// The text that a control shows of its own, for the controls whose text
// must fit them whole (a text box scrolls a long text, a list and a
// drop-down list cut a long row, by design).
QString ownCaption(QWidget* w)
{
    if (auto* l = dynamic_cast<Label*>(w))
        return l->Caption();
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->icon().isNull())
        return QString(b->text()).remove(QLatin1Char('&'));
    return QString();
}

// Whether the control's own caption shows whole: its ink as large as the
// ink of the same text drawn with room all round (wrapped at the label's
// width where it wraps).
QString cutCaption(QWidget* w)
{
    const QString text = ownCaption(w);
    if (text.trimmed().isEmpty())
        return QString();
    QRect expected;
    if (auto* l = dynamic_cast<Label*>(w); l && l->WordWrap()) {
        const int side = l->height() * 4 + 200;
        QImage blank(l->width() + 200, side, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QImage drawn = blank;
        QPainter p(&drawn);
        p.setFont(l->font());
        p.setPen(Qt::black);
        p.drawText(QRect(100, 100, l->width() - 2 * l->BorderStyle(), side - 200), Qt::TextWordWrap, text);
        p.end();
        expected = inkBetween(drawn, blank);
    } else {
        expected = unclippedInk(w->font(), text);
    }
    QImage blank;
    withText(w, QString(), [&] { blank = picture(w); });
    QRect ink;
    withText(w, text, [&] { ink = inkBetween(picture(w), blank); });
    if (ink.height() >= expected.height() - 1 && ink.width() >= expected.width() - 1)
        return QString();
    return QStringLiteral("\"%1\" (ink %2x%3 of %4x%5)")
        .arg(text)
        .arg(ink.width())
        .arg(ink.height())
        .arg(expected.width())
        .arg(expected.height());
}

QStringList cutTexts(Form& window)
{
    QStringList faults;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // The toolkit's own parts (a menu bar's overflow button) show no text of the game.
        if (!showsText(w) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A list's own parts (its scroll bars) come with the list.
        if (qobject_cast<QAbstractButton*>(w) && qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget()))
            continue;
        QStringList cut = cutCharacters(w);
        if (const QString caption = cutCaption(w); !caption.isEmpty())
            cut << caption;
        if (!cut.isEmpty())
            faults << QStringLiteral("%1 %2 (%3x%4 px, %5 pt): %6")
                          .arg(window.objectName(), w->objectName(), QString::number(w->width()),
                               QString::number(w->height()), QString::number(w->font().pointSizeF()),
                               cut.join(QStringLiteral(", ")));
    }
    return faults;
}

// The texts of a text box's right-button menu, without their access keys and
// shortcuts.
QStringList menuTexts(QLineEdit* box)
{
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    return texts;
}

// How a switch drawn as a push button looks: whether its face is checkered
// (beside the caption, where only the face shows) and whether its top edge
// is darker than its bottom edge (sunken).
struct SwitchLook {
    bool checkered = false;
    bool sunken = false;
};

SwitchLook lookOf(QWidget* w)
{
    const QImage img = picture(w);
    int alternations = 0, pairs = 0;
    for (int y = 4; y < img.height() - 4; ++y)
        for (int x = 4; x < 12; ++x, ++pairs)
            if (img.pixel(x, y) != img.pixel(x + 1, y))
                ++alternations;
    const int mid = img.width() / 2;
    return {alternations * 2 > pairs, qGray(img.pixel(mid, 0)) < qGray(img.pixel(mid, img.height() - 1))};
}

// Ink of a word in a font: how heavy it is drawn.
int weightOf(const QFont& font)
{
    QImage img(400, 80, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(10, 60, QStringLiteral("JUGANDO 78"));
    p.end();
    long ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink += 255 - qGray(img.pixel(x, y));
    return int(ink / 255);
}

// How many separate pieces of solid ink a letter drawn in the font shows: two
// for an i whose dot stands apart from its stem, one where they touch.
int inkPieces(const QFont& font, const QString& letter)
{
    const QFontMetrics fm(font);
    QImage img(4 * fm.height(), 3 * fm.height(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(fm.height(), 2 * fm.height(), letter);
    p.end();
    const int w = img.width(), h = img.height();
    auto solid = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && qGray(img.pixel(x, y)) < 128; };
    QList<bool> seen(w * h, false);
    int pieces = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!solid(x, y) || seen[y * w + x])
                continue;
            ++pieces;
            QList<QPoint> todo{QPoint(x, y)};
            seen[y * w + x] = true;
            while (!todo.isEmpty()) {
                const QPoint at = todo.takeLast();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = at.x() + dx, ny = at.y() + dy;
                        if (solid(nx, ny) && !seen[ny * w + nx]) {
                            seen[ny * w + nx] = true;
                            todo.append(QPoint(nx, ny));
                        }
                    }
            }
        }
    return pieces;
}

// The rows of a control that the ink of a text shown in it covers, from the
// control's top.
QPair<int, int> inkRows(QWidget* w, const QString& text)
{
    QImage blank, drawn;
    withText(w, QString(), [&] { blank = picture(w); });
    withText(w, text, [&] { drawn = picture(w); });
    const QRect ink = inkBetween(drawn, blank);
    return {ink.top(), ink.bottom()};
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initApplication(); }
    void init() { testsupport::resetProgram(); }
    void cleanup() { testsupport::resetProgram(); }

    void everyControlOfEveryWindowShowsItsTallestAndDeepestCharacters()
    {
        // The game window as a solo game with points and a time limit shows
        // it (points box, countdown), then every window it opens.
        Var.ConfSistemaPuntos = true;
        Var.ConfContratiempo = 1;
        playfixture::setPlayers(1);
        frmPellorin& game = playfixture::openWindow();
        playfixture::startGame(QStringLiteral("QUESADILLAS QUERETARO"));
        game.lblRe1->SetVisible(true);
        game.lblRe2->SetVisible(true);

        QStringList faults = cutTexts(game);
        faults += cutTexts(frmWord2::instance());
        frmWord2::instance().Unload();
        faults += cutTexts(frmNames::instance());
        frmNames::instance().Unload();
        faults += cutTexts(frmDiseño::instance());
        frmDiseño::instance().Unload();
        game.Unload();

        playfixture::setPlayers(3);
        playfixture::openWindow();
        faults += cutTexts(frmWord1::instance());
        frmWord1::instance().Unload();
        frmPellorin::instance().Unload();

        faults += cutTexts(frmOptions::instance());
        frmOptions::instance().Unload();
        faults += cutTexts(frmMenu::instance());
        frmMenu::instance().Unload();
        faults += cutTexts(frmInicio::instance());
        frmInicio::instance().Unload();

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Small rounded texts (the file list, the free editor's names) keep the
    // dots of i and j and the two dots of ü apart from their stems.
    void dotsStayApartFromTheirStems()
    {
        const QList<QPair<QString, int>> letters = {
            {QStringLiteral("i"), 2}, {QStringLiteral("j"), 2}, {QStringLiteral("í"), 2}, {QStringLiteral("ü"), 3}};
        QStringList fused;
        for (double points : {8.25, 11.25, 12.0}) {
            const QFont font = GameFont(QStringLiteral("Arial Rounded MT Bold"), points);
            for (const auto& [letter, pieces] : letters)
                if (inkPieces(font, letter) != pieces)
                    fused << QStringLiteral("%1 at %2 pt").arg(letter).arg(points);
        }
        QVERIFY2(fused.isEmpty(), qPrintable(fused.join(QStringLiteral(", "))));
    }

    // A label and a text box in the same font, place and size show the same
    // text on the same baseline.
    void labelsAndTextBoxesShareTheirBaseline()
    {
        frmPellorin& game = playfixture::openWindow();
        frmMenu& menu = frmMenu::instance();
        menu.Show();
        frmOptions& options = frmOptions::instance();
        options.Show();
        struct Pair {
            QString what;
            QWidget* label;
            QWidget* box;
            QString text;
        };
        const QList<Pair> pairs = {
            {QStringLiteral("menu tile and digit box"), menu.cmdOption1, menu.cmdOption3, QStringLiteral("3")},
            {QStringLiteral("theme caption and its box"), game.lblTheme, game.txtTheme, QStringLiteral("CANCIONES")},
            {QStringLiteral("theme caption and its box, accented"), game.lblTheme, game.txtTheme,
             QStringLiteral("ÁRBOLES")},
            {QStringLiteral("style row and its number"), options.lblOpts[3], options.txtChk[0], QStringLiteral("7")},
            {QStringLiteral("theme row and its number"), options.lblOpts[11], options.txtChk[1], QStringLiteral("12")},
        };
        for (const Pair& p : pairs) {
            QVERIFY2(p.label->y() == p.box->y() && p.label->height() == p.box->height() &&
                         p.label->font() == p.box->font(),
                     qPrintable(p.what + QStringLiteral(": not a pair")));
            const QPair<int, int> inLabel = inkRows(p.label, p.text);
            const QPair<int, int> inBox = inkRows(p.box, p.text);
            QVERIFY2(std::abs(inLabel.first - inBox.first) <= 1 && std::abs(inLabel.second - inBox.second) <= 1,
                     qPrintable(QStringLiteral("%1: rows %2-%3 in the label, %4-%5 in the box")
                                    .arg(p.what)
                                    .arg(inLabel.first)
                                    .arg(inLabel.second)
                                    .arg(inBox.first)
                                    .arg(inBox.second)));
        }
        options.Unload();
        menu.Unload();
    }

    // Run with the look-alike hidden, the fallback stands in and says which
    // package is missing; otherwise the look-alike is drawn.
    void roundedTextsUseTheFaceThatIsThere()
    {
        const bool fallback = qEnvironmentVariableIsSet("PELLORIN_TEST_FALLBACK");
        const QString notice = fontface::missingNotice();
        QCOMPARE(notice.isEmpty(), !fallback);
        if (fallback)
            QVERIFY2(notice.contains(QLatin1String("fonts-quicksand")), qPrintable(notice));
        QVERIFY(fontface::installRounded());
        QCOMPARE(QFontInfo(GameFont(QStringLiteral("Arial Rounded MT Bold"), 12)).family(), fontface::roundedFamily());
    }

    void toolkitTextsOfTheTextBoxesAreSpanish()
    {
        playfixture::setPlayers(3);
        frmPellorin& game = playfixture::openWindow();
        const QStringList spanish = {QStringLiteral("Deshacer"), QStringLiteral("Rehacer"),
                                     QStringLiteral("Cortar"), QStringLiteral("Copiar"),
                                     QStringLiteral("Pegar"), QStringLiteral("Borrar"),
                                     QStringLiteral("Seleccionar todo")};
        const QList<QPair<QString, QLineEdit*>> boxes = {
            {QStringLiteral("answer"), game.txtWord},
            {QStringLiteral("theme"), game.txtTheme},
            {QStringLiteral("phrase"), frmWord1::instance().txtWord},
            {QStringLiteral("phrase theme"), frmWord1::instance().txtTheme},
            {QStringLiteral("name"), frmNames::instance().txtPlayer[1]},
            {QStringLiteral("address bar"), frmDiseño::instance().txtDireccion},
            {QStringLiteral("settings name"), frmOptions::instance().findChild<QLineEdit*>()},
        };
        for (const auto& [what, box] : boxes) {
            QVERIFY2(box, qPrintable(what));
            QCOMPARE(menuTexts(box), spanish);
        }
    }

    // The menus' shortcuts keep the key names of the game's texts.
    void menuShortcutsReadCtrl()
    {
        frmPellorin& game = playfixture::openWindow();
        const QList<QPair<MenuItem*, QString>> items = {
            {game.mnuSounds, QStringLiteral("Ctrl+S")}, {game.mnuMenuAuto, QStringLiteral("Ctrl+A")},
            {game.mnuNames, QStringLiteral("Ctrl+J")}, {game.mnuMenuNew, QStringLiteral("F2")},
        };
        for (const auto& [item, text] : items)
            QCOMPARE(item->Action()->shortcut().toString(QKeySequence::NativeText), text);
    }

    // Right-button menus name their keys by the usual short Spanish names
    // (the text boxes' Redo is Ctrl+Shift+Z on X).
    void keyNamesAreTheShortSpanishOnes_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("redo") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << QStringLiteral("Ctrl+Mayús+Z");
        QTest::newRow("delete") << QKeySequence(Qt::Key_Delete) << QStringLiteral("Supr");
        QTest::newRow("insert") << QKeySequence(Qt::SHIFT | Qt::Key_Insert) << QStringLiteral("Mayús+Insert");
        QTest::newRow("escape") << QKeySequence(Qt::Key_Escape) << QStringLiteral("Esc");
        QTest::newRow("return") << QKeySequence(Qt::ALT | Qt::Key_Return) << QStringLiteral("Alt+Intro");
        QTest::newRow("pages") << QKeySequence(Qt::CTRL | Qt::Key_PageUp) << QStringLiteral("Ctrl+Re Pág");
        QTest::newRow("back space") << QKeySequence(Qt::CTRL | Qt::Key_Backspace) << QStringLiteral("Ctrl+Retroceso");
    }
    void keyNamesAreTheShortSpanishOnes()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, text);
        QCOMPARE(keys.toString(QKeySequence::NativeText), text);
    }

    void switchesDrawnAsPushButtonsShowOnAndOff()
    {
        playfixture::setPlayers(3);
        playfixture::openWindow();
        frmDiseño& design = frmDiseño::instance();
        frmWord1& phrase = frmWord1::instance();
        const QList<QAbstractButton*> switches = {design.cmdOpaco, design.cmdLetter, design.cmdWhite,
                                                  phrase.Option1, phrase.Option2};
        for (QAbstractButton* b : switches) {
            const QSignalBlocker quiet(b);
            // An option button alone, so that it can be set off by itself.
            const bool exclusive = b->autoExclusive();
            b->setAutoExclusive(false);
            for (bool enabled : {true, false}) {
                b->setEnabled(enabled);
                b->setChecked(false);
                const SwitchLook off = lookOf(b);
                b->setChecked(true);
                const SwitchLook on = lookOf(b);
                const QString what = b->text() + (enabled ? QStringLiteral(" enabled") : QStringLiteral(" disabled"));
                QVERIFY2(!off.checkered && !off.sunken, qPrintable(what + QStringLiteral(": off looks pressed")));
                QVERIFY2(on.checkered && on.sunken, qPrintable(what + QStringLiteral(": on looks raised")));
            }
            b->setEnabled(true);
            b->setAutoExclusive(exclusive);
        }
    }

    void onlyTheCaptionsThatAreBoldAreDrawnBold()
    {
        playfixture::setPlayers(1);
        frmPellorin& game = playfixture::openWindow();
        const QList<QPair<QWidget*, bool>> captions = {
            {game.lblLetter[1], true}, {game.lblPlayer2, true}, {game.txtWord, true},
            {game.lblTime, false}, {game.lblGame, false}, {game.lblRe1, false}, {game.lblRe2, false},
            {game.lblTheme, false}, {game.txtTheme, false}, {game.cmd[1], false}, {game.lblPlayer1, false},
            {frmNames::instance().txtPlayer[1], false}, {frmMenu::instance().lblMenu, false},
        };
        for (const auto& [w, bold] : captions)
            QVERIFY2(w->font().bold() == bold, qPrintable(w->objectName()));
        // Bold is drawn plainly heavier than the plain face of the same size.
        const QFont plain = game.lblTime->font();
        QFont bold = plain;
        bold.setBold(true);
        QVERIFY(weightOf(bold) > weightOf(plain) * 1.15);
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
