#pragma once
// Helpers for the design window tests: the game window open with its
// background picture, the design window opened as its menu item opens it,
// and a folder of small pictures made for the test.

#include <QSize>
#include <QString>

class frmPellorin;
class frmDiseño;

namespace designfixture {

// Loads and shows the game window. Where the start-up concern does not
// design the background picture `imgFondo`, a stand-in with its design
// values (0,0, 11535 x 6015 twips, stretched, beneath every control) is added.
frmPellorin& openGame();

// Shows the design window modeless, as "Cambiar diseño" does.
frmDiseño& openDesign();

// A new folder of pictures: "a.jpg" 40 x 30, "B.GIF" 20 x 10, "c.bmp" 12 x 8,
// "broken.jpg" (not a picture), "notes.txt", and a subfolder "sub" holding
// "inner.bmp" 6 x 4. Native separators, no closing separator.
QString makePictures();

// Writes a picture file of one colour in the given format ("JPG", "BMP" or "GIF").
void writePicture(const QString& path, QSize size, const char* format);

// The folder's path with a closing separator.
QString withSep(const QString& folder);

} // namespace designfixture
