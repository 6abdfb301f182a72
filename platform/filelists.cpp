/*
 * Fills two list widgets from the file system: one shows a chain of folders with its subfolders,
 * the other the files of one folder that match a pattern. Both hold a path that has passed
 * CarpetaLegible, and each change of path or pattern ends in read(), which builds the rows again
 * from nothing. The rows are rebuilt with quiet_ set, so the current row can be moved there
 * without counting as a user's selection. In the folder list each row carries its full path and
 * depth as item data; user moves go from the row through FolderAt to SetPath, which validates,
 * reads and only then raises onChange.
 */
#include "platform/filelists.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyledItemDelegate>

#include "platform/keys.h"
#include "platform/twips.h"

namespace {

constexpr int kFolderRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;

// Draws each row indented by its depth below the root.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        // Only the left edge moves, so the row keeps its right edge and the highlight starts at
        // the indent too.
        o.rect.adjust(indent(index), 0, 0, 0);
        QStyledItemDelegate::paint(p, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.rwidth() += indent(index);
        return s;
    }

private:
    // 150 twips are 10 pixels at 96 DPI, so a row at level 3 starts 30 pixels in. A row without a
    // level counts as 0.
    static int indent(const QModelIndex& index) { return index.data(kLevelRole).toInt() * twips::toPx(150); }
};

int buttonsOf(Qt::MouseButtons b) { return keys::mouseButtons(b); }
using keys::shiftOf;

// Small icons (16 pixels at 96 DPI), whatever size the toolkit's style would
// choose: the rows keep the same height on every release of it.
void setSmallIcons(QListWidget* l)
{
    const int side = twips::toPx(240);
    l->setIconSize(QSize(side, side));
}

void setColour(QWidget* w, QPalette::ColorRole role, const QColor& c)
{
    // Starts from the widget's present palette so that the other colour roles survive the change.
    QPalette pal = w->palette();
    pal.setColor(role, c);
    w->setPalette(pal);
}

} // namespace

QString CarpetaLegible(const QString& path)
{
    const QString p = QDir::fromNativeSeparators(path);
    // Must come before the path is made absolute: an empty path would otherwise resolve to the
    // current folder and be accepted.
    if (p.isEmpty())
        throw PathError(path);
    // With /home/ana as the current folder, "../luis/" becomes /home/luis.
    const QString clean = QDir::cleanPath(QDir::current().absoluteFilePath(p));
    const QFileInfo info(clean);
    if (!info.isDir() || !QDir(clean).isReadable())
        throw PathError(path);
    return QDir::toNativeSeparators(clean);
}

// ---- DirList --------------------------------------------------------------

DirList::DirList(QWidget* parent) : ListRows(parent)
{
    setItemDelegate(new IndentDelegate(this));
    setSmallIcons(this);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    path_ = CarpetaLegible(QDir::rootPath());
    read();
}

void DirList::SetPath(const QString& path)
{
    // Throws before the assignment, so a bad path leaves both path_ and the rows untouched.
    path_ = CarpetaLegible(path);
    read();
    if (onChange) onChange();
}

QString DirList::FolderAt(int row) const
{
    return (row >= 0 && row < count()) ? item(row)->data(kFolderRole).toString() : QString();
}

void DirList::SetForeColor(const QColor& c)
{
    setColour(this, QPalette::Text, c);
}

void DirList::read()
{
    // Reading the folder anew is no selection.
    const QScopedValueRollback<bool> quiet(quiet_, true);
    const QString here = QDir::fromNativeSeparators(path_);
    // The root and each folder down to the current one.
    QStringList chain;
    // Climbs from the current folder and prepends, so /home/ana gives "/", "/home", "/home/ana".
    for (QDir d(here);; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int level = 0;
    for (const QString& f : chain) {
        const QFileInfo fi(f);
        // The root has no file name, so its row shows the path itself.
        const QString name = QDir(f).isRoot() ? QDir::toNativeSeparators(f) : fi.fileName();
        auto* it = new QListWidgetItem(open, name, this);
        it->setData(kFolderRole, QDir::toNativeSeparators(f));
        it->setData(kLevelRole, level++);
    }
    // Taken before the subfolders are added, while the current folder is still the last row. The
    // loop has also left level one deeper: three folders in the chain have levels 0 to 2, row 2 is
    // current and subfolders get level 3.
    const int current = count() - 1;
    const QDir dir(here);
    // Hidden folders are left out, but unreadable ones are listed; moving to one of those ends in
    // the PathError that moveTo catches.
    const QStringList subs =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& s : subs) {
        auto* it = new QListWidgetItem(closed, s, this);
        it->setData(kFolderRole, QDir::toNativeSeparators(dir.absoluteFilePath(s)));
        it->setData(kLevelRole, level);
    }
    setCurrentRow(current);
}

void DirList::moveTo(int row)
{
    // A copy of the path, needed because SetPath deletes the items it came from.
    const QString target = FolderAt(row);
    if (target.isEmpty())
        return;
    try {
        SetPath(target);
    } catch (const PathError&) {
        // A folder that went away or cannot be read: the list stays.
    }
}

void DirList::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        moveTo(currentRow());
        e->accept();
        return;
    }
    ListRows::keyPressEvent(e);
}

void DirList::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove) onMouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()),
                                 twips::fromPx(e->position().x()), twips::fromPx(e->position().y()));
    QListWidget::mouseMoveEvent(e);
    // Set after the base handler, so the move does not go on to the parent widget whatever that
    // handler decided.
    e->accept();
}

void DirList::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click moves to the folder under the pointer.
    const QModelIndex at = indexAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && at.isValid()) {
        moveTo(at.row());
        e->accept();
        return;
    }
    ListRows::mouseDoubleClickEvent(e);
}

// ---- FileList -------------------------------------------------------------

FileList::FileList(QWidget* parent) : ListRows(parent)
{
    setSmallIcons(this);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    SetBackColor(back_);
    path_ = CarpetaLegible(QDir::rootPath());
    read();
}

void FileList::SetPath(const QString& path)
{
    path_ = CarpetaLegible(path);
    read();
}

void FileList::SetPattern(const QString& pattern)
{
    pattern_ = pattern;
    read();
}

void FileList::Refresh()
{
    read();
}

QString FileList::FileName() const
{
    return List(currentRow());
}

void FileList::SetBackColor(const QColor& c)
{
    back_ = c;
    setColour(this, QPalette::Base, c);
}

void FileList::SetForeColor(const QColor& c)
{
    setColour(this, QPalette::Text, c);
}

void FileList::read()
{
    const QScopedValueRollback<bool> quiet(quiet_, true);
    clear();
    // "*.jpg;;*.gif" gives two filters. An empty pattern gives none, and then every file that is
    // not hidden is listed.
    const QStringList filters = pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QDir dir(QDir::fromNativeSeparators(path_));
    addItems(dir.entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase));
    // No file stays selected after a read, even when the same name is listed again.
    setCurrentRow(-1);
}

void FileList::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove) onMouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()),
                                 twips::fromPx(e->position().x()), twips::fromPx(e->position().y()));
    QListWidget::mouseMoveEvent(e);
    e->accept();
}

void FileList::mousePressEvent(QMouseEvent* e)
{
    // A click on the row already selected selects nothing new, yet it is a
    // click on that file all the same.
    const int before = currentRow();
    const QModelIndex at = indexAt(e->position().toPoint());
    ListRows::mousePressEvent(e);
    // Fires only when the press changed nothing. With row 2 current, a click on row 2 raises
    // onClick here; a click on row 5 does not, as that is a new selection, which ListRows reports.
    if (e->button() == Qt::LeftButton && at.isValid() && at.row() == before && currentRow() == before
        && onClick)
        onClick();
}
