#pragma once
// Modal message boxes with the program's title, an icon and OK or Yes/No.
// Tests may install a responder that answers in place of a person.

#include <QString>
#include <functional>

enum MsgBoxStyle {
    vbOKOnly = 0, vbYesNo = 4,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64
};
enum MsgBoxResult { vbOK = 1, vbYes = 6, vbNo = 7 };

struct MsgBoxRequest {
    QString prompt;
    int style = 0;
    QString title;
};

// Shows the box and returns the answer. An empty title gives the program's title.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// Replaces the real boxes (nullptr puts them back).
void SetMsgBoxResponder(std::function<int(const MsgBoxRequest&)> responder);
