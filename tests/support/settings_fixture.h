#pragma once
// Helpers for tests of the settings file. They work on the file at ConfRuta(),
// which testsupport::initApplication() points at a private temporary folder.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace conftest {

// The settings file's bytes (empty when it is missing), and whether it exists.
QByteArray fileBytes();
bool fileExists();

// Writes the settings file with exactly these bytes.
void writeFile(const QByteArray& bytes);

// These lines, each ended by CR LF, in Windows-1252.
QByteArray crlf(const QStringList& lines);

// A folder that can never be created: its parent is a regular file. Point
// ConfSetCarpeta at it to make every save fail, even when run as root.
QString brokenFolder();

// While alive, no file of this process may grow beyond `bytes` (writes past
// it fail instead of raising a signal): a way to make a save fail part-way
// that works as root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long oldCur_ = 0;
    unsigned long oldMax_ = 0;
    void (*oldHandler_)(int) = nullptr;
};

} // namespace conftest
