/*
 * Ties each menu entry to one QAction and keeps the entry's own state beside it, so the setters
 * write both. A trigger from the user passes through the constructor's lambda to Click(), which
 * code may also call directly.
 */
#include "platform/menu.h"

#include <QAction>
#include <QMenu>

#include "platform/form.h"

MenuItem::MenuItem(Form* form, const QString& name, const QString& caption, MenuItem* parent)
    : QObject(form), form_(form), parent_(parent), caption_(caption)
{
    setObjectName(name);
    action_ = new QAction(caption, this);
    action_->setObjectName(name);
    action_->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action_, &QAction::triggered, this, [this] {
        // A disabled window takes no keys, its shortcuts included.
        if (form_->isEnabled() && enabled_)
            Click();
    });
}

MenuItem::~MenuItem()
{
    // The QMenu is made without a parent, so it is deleted here; the action is a child of this
    // item and goes with it.
    delete menu_;
}

QMenu* MenuItem::Menu()
{
    // Made on the first call, so an item never asked for its menu stays a plain action.
    if (!menu_) {
        menu_ = new QMenu(caption_);
        action_->setMenu(menu_);
    }
    return menu_;
}

void MenuItem::SetCaption(const QString& c)
{
    caption_ = c;
    action_->setText(c);
    if (menu_) menu_->setTitle(c);
}

void MenuItem::SetChecked(bool on)
{
    checked_ = on;
    // Only a checked item shows a mark; an unchecked one shows nothing.
    action_->setCheckable(on);
    action_->setChecked(on);
}

void MenuItem::SetEnabled(bool on)
{
    enabled_ = on;
    action_->setEnabled(on);
}

void MenuItem::SetVisible(bool on)
{
    visible_ = on;
    // Flag and action are both set before the form is told, so it finds the new state.
    action_->setVisible(on);
    if (IsTopLevel())
        form_->UpdateMenuBar();
}

void MenuItem::SetShortcut(const QKeySequence& k)
{
    action_->setShortcut(k);
}
