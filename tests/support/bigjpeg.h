#pragma once
// Large JPEG files written without holding their pixels: every 8 x 8 block
// is one flat colour (only its DC coefficient is coded), so a 12000 x 9000
// photo takes a few megabytes on disk and almost no memory to write.

#include <QColor>
#include <QSize>
#include <QString>
#include <functional>

namespace bigjpeg {

// The colour of the block whose top-left pixel is (x, y).
using BlockColour = std::function<QColor(int x, int y)>;

// Four quarters: red top-left, green top-right, blue bottom-left, yellow
// bottom-right (split at the middle, rounded down to a block).
BlockColour quarters(QSize size);
extern const QColor kTopLeft, kTopRight, kBottomLeft, kBottomRight;

// Squares of `side` pixels (a multiple of 8) in the same four colours: the
// square at column c, row r takes the colour of quarter (c % 2, r % 2).
BlockColour squares(int side);

// Baseline: one scan of every block whole. Progressive: the blocks' DC terms
// in a first scan and nothing after it, which decoders take as a picture
// whose detail never came (every block is flat anyway).
enum Kind { Baseline, Progressive };

// Writes a colour JPEG of `size`, without subsampling. False when the file
// cannot be written.
bool write(const QString& path, QSize size, const BlockColour& colour, Kind kind = Baseline);

// A file whose header claims `size` but that holds almost no picture data
// (a decompression bomb's header): a few hundred bytes.
bool writeHeaderOnly(const QString& path, QSize size, Kind kind = Baseline);

} // namespace bigjpeg
