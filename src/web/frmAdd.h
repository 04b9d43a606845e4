#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace corvane::skin {
class SkinImage;
}

namespace corvane::web {

class Favourites;

// The add-favourite dialog: files a page under a group, creates a group, or
// deletes one. Two modes: adding (the whole window) and deleting a group
// (the group list and its buttons only). While it shows, the main window is
// blocked (it is window-modal) but keeps its look. Its own buttons hide it;
// the close box unloads it and the next use makes it anew.
class frmAdd : public QWidget {
    Q_OBJECT
public:
    frmAdd(Favourites& favourites, QWidget* mainWindow);

    // The two modes; a mode stays until the next one is set.
    void setAddMode();
    void setDeleteGroupMode();
    bool deleteGroupMode() const;

    // The dialog comes up over the main window: its lists are filled
    // (Form_Activate), then it shows, window-modal. While the main window is
    // hidden (its load) it is only filled.
    void showOverMainWindow();
    // The group list is refilled with the favourites lists.
    void Form_Activate();

    void cmdAdd_Click();
    void cmdNew_Click();
    void cmdDelete_Click();
    void cmdDelete2_Click() { cmdDelete_Click(); }
    void cmdCancel_Click();
    void cmdCancel2_Click() { cmdCancel_Click(); }
    // A run of slashes at the end of the address is cut to two.
    void txtURL_Change();

    // The selected group's name; empty when none is selected.
    QString selectedGroup() const;
    // Puts a group name into the group list in its sorted place.
    void addGroup(const QString& GroupName);

    skin::SkinImage* imgBG = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* lstGroup = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdCancel2 = nullptr;
    QPushButton* cmdDelete2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtURL = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAdd = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireControls();
    void setClientHeight(int twips);
    // Back to the main window: the grouped view's click, then hidden.
    void backToMainWindow();

    Favourites& favourites_;
};

} // namespace corvane::web
