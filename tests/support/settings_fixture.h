#pragma once
// A private settings folder for a test, and a recorder of message boxes.
// Create one at the start of a test: it points the settings file at a fresh
// temporary folder, puts the in-memory settings back to unset and answers
// every message box with OK while recording it. Its destructor undoes both.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/msgbox.h"

class SettingsFixture {
public:
    SettingsFixture();
    ~SettingsFixture();
    SettingsFixture(const SettingsFixture&) = delete;
    SettingsFixture& operator=(const SettingsFixture&) = delete;

    // The temporary folder that holds the settings file.
    QString folder() const { return dir_.path(); }
    // The settings file's full path.
    QString path() const;

    // The file's bytes (empty when missing), and whether it exists.
    QByteArray bytes() const;
    bool exists() const;

    // Writes the file as given (bytes verbatim), or as these lines each
    // ended by CR LF in Windows-1252.
    void write(const QByteArray& bytes) const;
    void writeLines(const QStringList& lines) const;

    // The message boxes shown since the fixture was made (or last cleared).
    QList<MsgBoxRequest> boxes;

private:
    QTemporaryDir dir_;
};

// Puts every settings value and line text of the shared state back to unset.
void ResetConfValores();
