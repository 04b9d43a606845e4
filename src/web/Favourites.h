#pragma once

#include "web/FavouritesTable.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

class QListWidget;
class QListWidgetItem;

namespace corvane::web {

class WebPart;
class frmAdd;

// The favourites panel at work: the two views of tblFavs (grouped, where
// one group at a time unfolds, and flat), a favourite's address to the
// address bar on a click and opened in a new tab on a double-click, the
// panel opened and closed, the add-favourite dialog (frmAdd) for the page
// shown or a dropped file, and deleting favourites and groups. Every line
// of a view keeps the key of its row, so a click, a double-click and a
// delete act on exactly that row.
class Favourites : public QObject {
public:
    explicit Favourites(WebPart& web);
    ~Favourites() override;

    // What a line of a view is (Qt::UserRole), and its row's key
    // (Qt::UserRole + 1; none for the heading lines).
    enum class Line { Heading, Group, Favourite };
    static constexpr int kLineRole = Qt::UserRole;
    static constexpr int kKeyRole = Qt::UserRole + 1;

    // The flat view is the one chosen.
    bool FlatFavouritesShown = false;

    // Reads the favourites again; the lists are left as they are.
    void LoadFavs();
    // Refills both views (the grouped one folded) and the dialog's groups.
    void populatefavs();
    // The rows as last read.
    const QList<FavouriteRow>& rows() const { return rows_; }

    void lstFavs_Click();
    void lstFavsAlt_Click();
    void lstFavs_DblClick();
    void lstFavsAlt_DblClick();
    // Enter in the flat view: the favourite's address goes through the
    // address bar as Enter there does.
    void lstFavsAlt_KeyDown(int KeyCode, int Shift);
    void imgViewOver_Click();
    void cmdFavs_Click();
    void imgAddOver_Click();
    void imgdeleteover_Click();
    void DeleteFav();
    void DeleteFavGroup();
    void mnuRemoveFav_Click();
    void mnuRemoveFavGroup_Click() { DeleteFavGroup(); }
    // View > "Favourites": only opens the panel.
    void mnuViewFavs_Click();
    // Files dropped on either view: a picture or a page opens the dialog
    // with its path as the address.
    void dropFiles(const QStringList& paths);

    // The dialog, made on first use (again after its close box unloaded it).
    frmAdd& dialog();
    bool dialogLoaded() const { return !dialog_.isNull(); }
    // The dialog's close box has unloaded it: the next use makes another.
    void dialogUnloaded(const frmAdd* gone);
    // The favourites file, opened on first use. Raises data::DataError when
    // the window has none.
    FavouritesTable& table();

    // Writes for the dialog: a favourite, a group, a group's deletion. Each
    // rereads the rows.
    void addFavourite(const QString& GroupName, const QString& name, const QString& URL);
    void addGroup(const QString& GroupName);
    void deleteGroup(const QString& GroupName);

    // The group names for the dialog's list, in the lists' order.
    QStringList groupNames() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The grouped view with one group unfolded (none: folded).
    void fillGroupedView(const std::optional<QString>& unfolded);
    void fillFlatView();
    // The selected line of a view; nullptr for none.
    static QListWidgetItem* selected(const QListWidget* view);
    static Line lineOf(const QListWidgetItem* item);
    // The row of a favourite line, read afresh.
    std::optional<FavouriteRow> favouriteOf(const QListWidgetItem* item);
    // Puts the favourite's address into both address boxes.
    void showAddress(const QListWidgetItem* item);
    // Opens the favourite in a new tab, as a typed address opens.
    void open(const QListWidgetItem* item);
    QListWidget* visibleView() const;

    WebPart& web_;
    QList<FavouriteRow> rows_;
    std::unique_ptr<FavouritesTable> table_;
    QPointer<frmAdd> dialog_;
};

} // namespace corvane::web
