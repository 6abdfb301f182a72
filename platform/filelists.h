#pragma once
// A folder list and a file list, read synchronously from the file system.
// Paths use the platform's own separators; the root of the file system is
// what a drive's root was to the game ("C:\" becomes "/").
//
// Setting a path from code reads the folder anew and raises the same event
// a user's move raises (onChange for the folder list). A folder that cannot
// be opened throws PathError and leaves the list as it was.

#include <QColor>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

#include "platform/controls.h"

struct PathError : std::runtime_error {
    explicit PathError(const QString& path)
        : std::runtime_error("the folder cannot be opened: " + path.toStdString()) {}
};

// The folder's full path in the platform's separators, without a closing
// separator except for the root; relative paths count from the current
// folder. Throws PathError when it names no folder that can be read.
QString CarpetaLegible(const QString& path);

// The list of folders: the root and every folder above the current one,
// the current one (selected), then its subfolders. Selecting a row moves
// the highlight and raises onClick (see ListRows); a double click or Enter
// on a row moves to that folder.
class DirList : public ListRows {
public:
    explicit DirList(QWidget* parent);

    QString Path() const { return path_; }
    void SetPath(const QString& path);   // throws PathError
    // The folder each row stands for.
    QString FolderAt(int row) const;
    void SetForeColor(const QColor& c);

    std::function<void()> onChange;
    std::function<void(int button, int shift, int x, int y)> onMouseMove;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void read();
    void moveTo(int row);   // a user's move; a folder that cannot be opened is ignored
    QString path_;
};

// The list of files of one folder whose names match a pattern such as
// "*.jpg;*.gif;*.bmp" (letter case ignored), sorted by name. Selecting a row,
// by the user or from code, raises onClick (see ListRows); so does a user's
// left click on the row that is already selected.
class FileList : public ListRows {
public:
    explicit FileList(QWidget* parent);

    QString Path() const { return path_; }
    void SetPath(const QString& path);   // throws PathError; clears the selection
    QString Pattern() const { return pattern_; }
    void SetPattern(const QString& pattern);
    void Refresh();
    // The selected file's name, empty while no row is selected.
    QString FileName() const;
    QColor BackColor() const { return back_; }
    void SetBackColor(const QColor& c);
    void SetForeColor(const QColor& c);

    std::function<void(int button, int shift, int x, int y)> onMouseMove;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void read();
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    QColor back_{255, 255, 255};
};
