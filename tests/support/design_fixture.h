#pragma once
// Helpers for the design window tests: the game window open with its
// background picture, the design window opened as its menu item opens it,
// and a folder of small pictures made for the test.

#include <QSize>
#include <QString>

class frmPellorin;
class frmDiseño;
class FileList;

namespace designfixture {

// Loads and shows the game window, as the menu window leaves it.
frmPellorin& openGame();

// Shows the design window modeless, as "Cambiar diseño" does.
frmDiseño& openDesign();

// A new folder of pictures: "a.jpg" 40 x 30, "B.GIF" 20 x 10, "c.bmp" 12 x 8,
// "broken.jpg" (not a picture), "notes.txt", and a subfolder "sub" holding
// "inner.bmp" 6 x 4. Native separators, no closing separator.
QString makePictures();

// Writes a picture file of one colour in the given format ("JPG", "BMP" or "GIF").
void writePicture(const QString& path, QSize size, const char* format);

// A user's click on the file `name` of the list; the test fails when it is not listed.
void clickFile(FileList* list, const QString& name);

// The folder's path with a closing separator.
QString withSep(const QString& folder);

} // namespace designfixture
