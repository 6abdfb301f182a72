/*
 * Packs its arguments into one request, then takes one of two paths. An installed responder gets
 * the request and no widget is created; otherwise a dialog is built on the stack and run in a
 * nested event loop. The responder is shared by the whole program and stays until replaced.
 */
#include "platform/about.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
std::function<void(const AboutRequest&)> g_responder;
}

void SetAboutResponder(std::function<void(const AboutRequest&)> responder)
{
    g_responder = std::move(responder);
}

void ShowAbout(QWidget* owner, const QString& title, const QString& text, const QIcon& icon)
{
    const AboutRequest req{owner, title, text, icon};
    if (g_responder) {
        g_responder(req);
        return;
    }

    QDialog box(owner);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setWindowTitle(QStringLiteral("Acerca de %1").arg(title));
    box.setWindowIcon(icon);
    // With no owner there is no window to block, so the box blocks the whole application.
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);

    // Children belong to the box and are destroyed with it on return.
    auto* iconLabel = new QLabel(&box);
    if (!icon.isNull())
        iconLabel->setPixmap(icon.pixmap(48, 48));
    auto* heading = new QLabel(title, &box);
    QFont f = heading->font();
    f.setBold(true);
    // Scales the label's own size: 10 points become 13.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* body = new QLabel(shown, &box);
    // Stops the label from reading text that looks like markup as rich text.
    body->setTextFormat(Qt::PlainText);

    auto* texts = new QVBoxLayout;
    texts->addWidget(heading);
    texts->addWidget(body);
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(iconLabel, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(&box);
    QPushButton* ok = buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    // Accepting ends the exec() below.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    auto* layout = new QVBoxLayout(&box);
    layout->addLayout(top);
    layout->addWidget(buttons);
    box.exec();
}
