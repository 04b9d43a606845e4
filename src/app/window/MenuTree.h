#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;

namespace corvane::app {

// The main window's menus: the menu bar and the pop-up menus, every entry
// under its own name. An entry is disabled until the work behind it is
// there; each subsystem connects and enables its own entries.
class MenuTree {
public:
    explicit MenuTree(QMainWindow& window);

    // The entry or menu of that name; throws std::out_of_range for another.
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;
    const QHash<QString, QAction*>& actions() const { return actions_; }

    struct Entry;

private:
    void build(QMenu* menu, const QList<Entry>& entries);

    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
};

} // namespace corvane::app
