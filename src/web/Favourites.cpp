/*
 * Runs the favourites panel: two list views of the favourites table, the add and delete dialog,
 * and the panel's opening and closing. LoadFavs copies the table's rows into rows_, from which
 * fillGroupedView builds the grouped view (groups, with one group's favourites unfolded) and
 * fillFlatView the flat one. Every click, key, double click and drop on the views reaches a
 * handler through core::skipOnError. Each list line carries its kind and row key, and favouriteOf
 * reads a favourite's row back from the table by that key. Changes go through the table and are
 * followed by a fresh LoadFavs.
 */
#include "web/Favourites.h"

#include "core/DroppedFiles.h"
#include "core/ErrorStyle.h"
#include "core/Links.h"
#include "data/DataError.h"
#include "platform/desktop/Dialogs.h"
#include "skin/Twips.h"
#include "web/WebPart.h"
#include "web/frmAdd.h"

#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <algorithm>

namespace corvane::web {

namespace {
constexpr int kEnter = 13;
// Stored before each favourite's name; the grouped view trims the name and adds two blanks back,
// so "  - News" reads the same in both views.
const QString kFavouritePrefix = QStringLiteral("  - ");
const QString kAllFavourites = QStringLiteral("  [All Favourites]");
const QString kFavouriteGroups = QStringLiteral("  [Favourite Groups]");

// Lists order texts without regard to case; texts equal but for case in
// exact order, and equal texts by their rows' keys.
bool listedBefore(const QString& a, qint64 aKey, const QString& b, qint64 bKey)
{
    // E.g. "apple" and "Apple" fold equal, so the exact compare puts "Apple" first ("A" sorts
    // before "a"); two rows both named "Apple" go by ID.
    if (const int folded = QString::compare(a, b, Qt::CaseInsensitive); folded != 0)
        return folded < 0;
    if (const int exact = QString::compare(a, b, Qt::CaseSensitive); exact != 0)
        return exact < 0;
    return aKey < bKey;
}

// The rows that pass the test, in the lists' order of `text`.
template <class Keep, class Text>
QList<FavouriteRow> sortedRows(const QList<FavouriteRow>& rows, Keep keep, Text text)
{
    QList<FavouriteRow> kept;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept), keep);
    std::stable_sort(kept.begin(), kept.end(), [&](const FavouriteRow& a, const FavouriteRow& b) {
        return listedBefore(text(a), a.ID, text(b), b.ID);
    });
    return kept;
}

QList<FavouriteRow> groupsOf(const QList<FavouriteRow>& rows)
{
    return sortedRows(rows, [](const FavouriteRow& r) { return r.isGroup(); },
                      [](const FavouriteRow& r) { return r.GroupName; });
}

// Each line records its kind under kLineRole and, except headings, its row key under kKeyRole; the
// item joins the view through its parent argument.
void addLine(QListWidget* view, const QString& text, Favourites::Line line, std::optional<qint64> key = {})
{
    auto* item = new QListWidgetItem(text, view);
    item->setData(Favourites::kLineRole, static_cast<int>(line));
    if (key)
        item->setData(Favourites::kKeyRole, *key);
}

// A dropped file the dialog takes as an address: a picture or a page.
bool isFavouriteFile(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : path.mid(dot + 1).toLower();
    static const QStringList taken = {QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("jpeg"),
                                      QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("htm"),
                                      QStringLiteral("html")};
    return taken.contains(extension);
}
} // namespace

Favourites::Favourites(WebPart& web) : web_(web)
{
    FavouritesPanel& panel = web_.favourites;
    // Wraps each handler in skipOnError; with the sender as context, the connection goes when that
    // widget is destroyed.
    const auto on = [](auto* sender, auto signal, auto action) {
        QObject::connect(sender, signal, sender, [action] { core::skipOnError(action); });
    };
    on(panel.lstFavs, &QListWidget::itemClicked, [this] { lstFavs_Click(); });
    on(panel.lstFavsAlt, &QListWidget::itemClicked, [this] { lstFavsAlt_Click(); });
    on(panel.lstFavs, &QListWidget::itemDoubleClicked, [this] { lstFavs_DblClick(); });
    on(panel.lstFavsAlt, &QListWidget::itemDoubleClicked, [this] { lstFavsAlt_DblClick(); });
    panel.lstFavs->movedByKey = [this] { core::skipOnError([&] { lstFavs_Click(); }); };
    panel.lstFavsAlt->movedByKey = [this] { core::skipOnError([&] { lstFavsAlt_Click(); }); };
    on(panel.cmdFavs, &QPushButton::clicked, [this] { cmdFavs_Click(); });
    on(panel.add.over, &skin::SkinImage::clicked, [this] { imgAddOver_Click(); });
    on(panel.remove.over, &skin::SkinImage::clicked, [this] { imgdeleteover_Click(); });
    on(panel.view.over, &skin::SkinImage::clicked, [this] { imgViewOver_Click(); });
    // lstFavsAlt is filtered for Enter; drag and drop events go to each view's viewport, so the
    // filter is installed there.
    panel.lstFavsAlt->installEventFilter(this);
    for (QListWidget* view : {static_cast<QListWidget*>(panel.lstFavs), static_cast<QListWidget*>(panel.lstFavsAlt)}) {
        view->setAcceptDrops(true);
        view->viewport()->installEventFilter(this);
    }
}

Favourites::~Favourites()
{
    // dialog_ is null once the dialog has gone (dialogUnloaded), and delete of a null pointer does
    // nothing.
    delete dialog_.data();
}

FavouritesTable& Favourites::table()
{
    // The table is opened on first use and opened again whenever the window's favourites file
    // changes; with no file it throws DataError.
    const QString file = core::call(web_.window.favouritesFile);
    if (file.isEmpty())
        throw data::DataError(QStringLiteral("the favourites file is not open"));
    if (!table_ || table_->file() != file)
        table_ = std::make_unique<FavouritesTable>(file);
    return *table_;
}

void Favourites::LoadFavs()
{
    // rows_ is the snapshot the views and groupNames read; it is set only here.
    rows_ = table().rows();
}

QStringList Favourites::groupNames() const
{
    QStringList names;
    for (const FavouriteRow& group : groupsOf(rows_))
        names << group.GroupName;
    return names;
}

void Favourites::populatefavs()
{
    core::skipOnError([&] { LoadFavs(); });
    fillGroupedView(std::nullopt);
    fillFlatView();
    // An open dialog gets its group list refilled with the sorted names.
    if (dialog_) {
        dialog_->lstGroup->clear();
        for (const QString& name : groupNames())
            dialog_->addGroup(name);
    }
}

void Favourites::fillGroupedView(const std::optional<QString>& unfolded)
{
    QListWidget* view = web_.favourites.lstFavs;
    view->clear();
    addLine(view, kAllFavourites, Line::Heading);
    const QList<FavouriteRow> groups = groupsOf(rows_);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const FavouriteRow& group = groups[i];
        addLine(view, group.GroupName, Line::Group, group.ID);
        // A group's favourites follow the last of its lines (a name may
        // have been given to more than one group row).
        const bool last = i + 1 == groups.size() || groups[i + 1].GroupName != group.GroupName;
        // E.g. with group rows "Music" (3), "Music" (7) and "News", unfolding "Music" gives:
        // heading, Music, Music, its favourites, News.
        if (!unfolded || group.GroupName != *unfolded || !last)
            continue;
        // Members are this group's non-group rows, sorted by name and shown trimmed after two
        // blanks.
        const QList<FavouriteRow> members = sortedRows(
            rows_, [&](const FavouriteRow& r) { return !r.isGroup() && r.GroupName == group.GroupName; },
            [](const FavouriteRow& r) { return r.FriendName; });
        for (const FavouriteRow& favourite : members)
            addLine(view, QStringLiteral("  ") + favourite.FriendName.trimmed(), Line::Favourite, favourite.ID);
    }
}

void Favourites::fillFlatView()
{
    QListWidget* view = web_.favourites.lstFavsAlt;
    view->clear();
    addLine(view, kFavouriteGroups, Line::Heading);
    // The flat view keeps the table's row order, unsorted; its heading line switches back to the
    // grouped view when clicked.
    for (const FavouriteRow& row : rows_)
        if (!row.isGroup())
            addLine(view, row.FriendName, Line::Favourite, row.ID);
}

QListWidgetItem* Favourites::selected(const QListWidget* view)
{
    const QList<QListWidgetItem*> items = view->selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

Favourites::Line Favourites::lineOf(const QListWidgetItem* item)
{
    // A missing item counts as a heading, so a view with nothing selected is never taken for a
    // favourite.
    return item ? static_cast<Line>(item->data(kLineRole).toInt()) : Line::Heading;
}

std::optional<FavouriteRow> Favourites::favouriteOf(const QListWidgetItem* item)
{
    if (!item || lineOf(item) != Line::Favourite)
        return std::nullopt;
    // The row is read back from the table by key rather than from rows_; null when the line is no
    // favourite, the row is gone or it is a group.
    std::optional<FavouriteRow> row = table().row(item->data(kKeyRole).toLongLong());
    if (row && row->isGroup())
        return std::nullopt;
    return row;
}

void Favourites::showAddress(const QListWidgetItem* item)
{
    // Shows the address in both boxes without opening it; open() below puts it in the combo and
    // runs cmdGo.
    if (const std::optional<FavouriteRow> row = favouriteOf(item)) {
        web_.cmbAddress->setEditText(row->URL);
        web_.txtAddress->setText(row->URL);
    }
}

void Favourites::open(const QListWidgetItem* item)
{
    if (const std::optional<FavouriteRow> row = favouriteOf(item)) {
        web_.cmbAddress->setEditText(row->URL);
        web_.cmdGo();
    }
}

void Favourites::lstFavs_Click()
{
    QListWidget* view = web_.favourites.lstFavs;
    const QListWidgetItem* item = selected(view);
    if (view->count() == 0 || !item)
        return;
    switch (lineOf(item)) {
    case Line::Heading:
        imgViewOver_Click();
        break;
    case Line::Favourite:
        showAddress(item);
        break;
    case Line::Group: {
        // The group's line stays chosen, so the keys go on from it.
        const int row = view->row(item);
        const QString group = item->text();
        // Reloads and rebuilds with only this group unfolded; the rebuild's clear() drops the
        // selection, so the row is set again after.
        LoadFavs();
        fillGroupedView(group);
        view->setCurrentRow(row);
        break;
    }
    }
}

void Favourites::lstFavsAlt_Click()
{
    const QListWidgetItem* item = selected(web_.favourites.lstFavsAlt);
    if (!item)
        return;
    if (lineOf(item) == Line::Heading)
        imgViewOver_Click();
    else
        showAddress(item);
}

void Favourites::lstFavs_DblClick()
{
    open(selected(web_.favourites.lstFavs));
}

void Favourites::lstFavsAlt_DblClick()
{
    open(selected(web_.favourites.lstFavsAlt));
}

void Favourites::lstFavsAlt_KeyDown(int KeyCode, int /*Shift*/)
{
    // Enter runs the address bar's Enter even when no favourite is selected; the combo's text is
    // then used as it stands.
    if (KeyCode != kEnter)
        return;
    if (const std::optional<FavouriteRow> row = favouriteOf(selected(web_.favourites.lstFavsAlt)))
        web_.cmbAddress->setEditText(row->URL);
    web_.cmbAddress_KeyDown(kEnter, 0);
}

void Favourites::imgViewOver_Click()
{
    FavouritesPanel& panel = web_.favourites;
    // Toggles between the views; FlatFavouritesShown records the choice so cmdFavs_Click shows the
    // same view when the panel opens again.
    FlatFavouritesShown = panel.lstFavsAlt->isHidden();
    panel.lstFavsAlt->setVisible(FlatFavouritesShown);
    panel.lstFavs->setVisible(!FlatFavouritesShown);
    web_.txtAddress->setFocus();
}

void Favourites::cmdFavs_Click()
{
    FavouritesPanel& panel = web_.favourites;
    // The button moves between 2760 twips (panel open) and 120 twips (closed); Form_Resize then
    // lays the window out again.
    skin::TwipRect button = skin::twipRect(panel.cmdFavs);
    if (!panel.isOpen()) {
        // If the video is shown, opening the panel calls showVideoArea(true); closing always calls
        // showVideoArea(false).
        if (core::call(web_.window.videoShown))
            core::call(web_.window.showVideoArea, true);
        panel.cmdFavs->setText(QStringLiteral("<"));
        button.left = 2760;
        panel.lblFavs->show();
        panel.fraFavs->show();
        panel.lstFavsAlt->setVisible(FlatFavouritesShown);
        panel.lstFavs->setVisible(!FlatFavouritesShown);
    } else {
        panel.cmdFavs->setText(QStringLiteral(">"));
        button.left = 120;
        core::call(web_.window.showVideoArea, false);
        for (QWidget* control : std::initializer_list<QWidget*>{panel.lblFavs, panel.fraFavs, panel.lstFavsAlt,
                                                                panel.lstFavs})
            control->hide();
    }
    skin::setTwipRect(panel.cmdFavs, button);
    core::call(web_.window.Form_Resize);
}

void Favourites::mnuViewFavs_Click()
{
    if (!web_.favourites.isOpen())
        cmdFavs_Click();
}

void Favourites::imgAddOver_Click()
{
    frmAdd& add = dialog();
    add.setAddMode();
    // The dialog starts filled with the current tab's name and address.
    const int current = web_.tabs.currentbrowser;
    add.txtName->setText(web_.tabs.LocationName(current));
    add.txtURL->setText(web_.tabs.LocationURL(current));
    add.showOverMainWindow();
}

void Favourites::imgdeleteover_Click()
{
    FavouritesPanel& panel = web_.favourites;
    // A favourite line selected in either view means DeleteFav, which then takes the selection of
    // whichever view is shown; otherwise the group dialog opens.
    if (lineOf(selected(panel.lstFavs)) == Line::Favourite || lineOf(selected(panel.lstFavsAlt)) == Line::Favourite)
        DeleteFav();
    else
        DeleteFavGroup();
    web_.txtAddress->setFocus();
}

QListWidget* Favourites::visibleView() const
{
    FavouritesPanel& panel = web_.favourites;
    return panel.lstFavsAlt->isHidden() ? static_cast<QListWidget*>(panel.lstFavs) : panel.lstFavsAlt;
}

void Favourites::DeleteFav()
{
    const int answer = platform::MsgBox(QStringLiteral("Are you sure you want to delete the favourite?"),
                                        platform::Msg::YesNo, QStringLiteral("Delete Favourite"), web_.window.window);
    if (answer == platform::Msg::Yes)
        core::skipOnError([&] {
            if (const std::optional<FavouriteRow> row = favouriteOf(selected(visibleView())))
                table().remove(row->ID);
        });
    // The views are refilled whatever the answer.
    populatefavs();
}

void Favourites::DeleteFavGroup()
{
    frmAdd& add = dialog();
    add.setDeleteGroupMode();
    add.showOverMainWindow();
}

void Favourites::mnuRemoveFav_Click()
{
    FavouritesPanel& panel = web_.favourites;
    // Warns only when neither view has a selected line; a selected heading still counts.
    if (!selected(panel.lstFavs) && !selected(panel.lstFavsAlt)) {
        platform::MsgBox(QStringLiteral("No favourite selected to delete"), platform::Msg::OKOnly, QString(),
                         web_.window.window);
        return;
    }
    DeleteFav();
}

void Favourites::dropFiles(const QStringList& paths)
{
    // Only pictures and pages are taken; each sets the one dialog's address, so with several the
    // last path stays.
    for (const QString& path : paths) {
        if (!isFavouriteFile(path))
            continue;
        frmAdd& add = dialog();
        add.txtURL->setText(path);
        add.showOverMainWindow();
    }
}

void Favourites::dialogUnloaded(const frmAdd* gone)
{
    // Clears dialog_ only when the dialog going away is the current one, so a newer dialog is
    // kept.
    if (dialog_ == gone)
        dialog_ = nullptr;
}

frmAdd& Favourites::dialog()
{
    // Made once, with the main window as parent, and started in add mode; later calls return the
    // same dialog.
    if (!dialog_) {
        dialog_ = new frmAdd(*this, web_.window.window);
        dialog_->setAddMode();
    }
    return *dialog_;
}

void Favourites::addFavourite(const QString& GroupName, const QString& name, const QString& URL)
{
    // The name is stored with the "  - " prefix; rows_ is then reloaded, but the views are not
    // rebuilt here.
    table().add(GroupName, kFavouritePrefix + name, URL);
    LoadFavs();
}

void Favourites::addGroup(const QString& GroupName)
{
    // A group is stored as a row whose name and address are single blanks.
    table().add(GroupName, QStringLiteral(" "), QStringLiteral(" "));
    LoadFavs();
}

void Favourites::deleteGroup(const QString& GroupName)
{
    table().removeGroup(GroupName);
    LoadFavs();
}

bool Favourites::eventFilter(QObject* watched, QEvent* event)
{
    FavouritesPanel& panel = web_.favourites;
    // Only Enter is taken on lstFavsAlt; other keys go on to the list.
    if (watched == panel.lstFavsAlt && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        core::skipOnError([&] { lstFavsAlt_KeyDown(kEnter, 0); });
        return true;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto& drag = static_cast<QDragMoveEvent&>(*event);
        // Drags without URLs are left to the list's own handling.
        if (!drag.mimeData()->hasUrls())
            return false;
        drag.acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        // The drop is accepted and consumed whether or not any file was taken.
        const QStringList paths = core::droppedFiles(*drop.mimeData());
        core::skipOnError([&] { dropFiles(paths); });
        drop.acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

} // namespace corvane::web
