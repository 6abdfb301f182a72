#pragma once
// The about box: a modal box over its owner window with the application's
// title, an icon and a further text (lines broken by CR LF). Tests install a
// responder that receives the request in place of the box.

#include <QIcon>
#include <QString>
#include <functional>

class QWidget;

struct AboutRequest {
    QWidget* owner = nullptr;
    QString title;
    QString text;
    QIcon icon;
};

// Shows the box, modal to its owner, and returns when it is closed.
void ShowAbout(QWidget* owner, const QString& title, const QString& text, const QIcon& icon);

// Replaces the real box (nullptr puts it back).
void SetAboutResponder(std::function<void(const AboutRequest&)> responder);
