#pragma once
// A menu or menu item. A shortcut runs the click only while the item is
// enabled; Click() from code runs it whatever the state.

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class Form;

class MenuItem : public QObject {
public:
    MenuItem(Form* form, const QString& name, const QString& caption, MenuItem* parent);
    ~MenuItem() override;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& c);
    bool Checked() const { return checked_; }
    void SetChecked(bool on);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    void SetShortcut(const QKeySequence& k);

    std::function<void()> onClick;
    void Click() { if (onClick) onClick(); }

    bool IsTopLevel() const { return parent_ == nullptr; }
    QMenu* Menu();        // the menu of a top-level item or a submenu
    QAction* Action() const { return action_; }

private:
    friend class Form;
    Form* form_;
    MenuItem* parent_;
    QString caption_;
    bool checked_ = false, enabled_ = true, visible_ = true;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
};
