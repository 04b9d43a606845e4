// The controls of the "Add Media" window, their design places in twips, the
// layout at any size and the hover reset of its three skin buttons.
#include "library/addmedia/frmAddMedia.h"

#include "skin/Frames.h"
#include "skin/MouseHooks.h"
#include "skin/SkinStyle.h"
#include "skin/Twips.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

namespace corvane::library {

namespace {

// The window's outer size is its client area plus the frame the design
// assumes: 2 pixels of border each side and a 32-pixel caption.
constexpr int kFrameWidthTwips = 60;
// These frame sizes are added to the client size to give the outer size that the design's twip
// values use, and subtracted to get back to the client size.
constexpr int kFrameHeightTwips = 510;
// This is the smallest outer size. At exactly this size Form_Resize puts every control it moves
// back on its design place from buildControls.
constexpr int kMinimumWidthTwips = 7965;
constexpr int kMinimumHeightTwips = 6345;
// This size is in pixels, not twips: it is the client size the window opens at.
constexpr QSize kStartSize(720, 560);

// Each string becomes one row of lstPattern, in this order. The empty strings make blank rows
// between the groups, and passesFormat takes a blank item like ALL FORMATS.
const char* const kPatterns[] = {"ALL FORMATS", "",      "AUDIO FORMATS", "*.mp3",  "*.wma",  "*.wav", "*.mid",
                                 "",            "VIDEO FORMATS", "*.mpg", "*.mpeg", "*.wmv", "*.avi"};

// Gives the widget the object name that the style sheets select on (such as #lblFiles) and returns
// it, so a widget is made and named in one expression.
template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QLabel(caption, parent), name);
}

// These rules are appended after the skin's style sheet, so they take over from equally specific
// skin rules. Each is scoped to the object name frmAddMedia, which buildControls sets.
QString extraStyle()
{
    return QStringLiteral(R"(
QWidget#frmAddMedia QTreeView {
    background: #121721; color: #e6ecf6; border: 1px solid #39445c; border-radius: 3px;
    selection-background-color: #2a7fc0; selection-color: white; outline: none;
}
QWidget#frmAddMedia QGroupBox {
    color: #9fb0cc; font-weight: bold; border: 1px solid #39445c; border-radius: 3px; margin-top: 7px;
    background: #1a2030;
}
QWidget#frmAddMedia QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QWidget#frmAddMedia QPushButton:disabled { color: #7b869c; background: #1f2533; }
QWidget#frmAddMedia QLabel#lblTotalFilesLabel, QWidget#frmAddMedia QLabel#lblFiles { color: #9fb0cc; font-weight: bold; }
)");
}

} // namespace

void frmAddMedia::buildControls()
{
    // The object name is set before the style sheet so that the QWidget#frmAddMedia selectors
    // match this window.
    setObjectName(QStringLiteral("frmAddMedia"));
    setWindowTitle(QStringLiteral("Add Media"));
    setStyleSheet(skin::styleSheet(QStringLiteral("frmAddMedia")) + extraStyle());
    // The minimum is a client size: the outer minimum less the frame, 7965 − 60 = 7905 wide by
    // 6345 − 510 = 5835 tall, in twips.
    setMinimumSize(skin::toPixels(kMinimumWidthTwips - kFrameWidthTwips),
                   skin::toPixels(kMinimumHeightTwips - kFrameHeightTwips));

    imgBG = new skin::SkinImage(this, QStringLiteral("imgBG"), QStringLiteral("bg.png"));
    imgBG->setScaledContents(true);

    Drive1 = named(new QComboBox(this), "Drive1");
    Dir1 = named(new QTreeView(this), "Dir1");
    folders_ = new QFileSystemModel(this);
    // The model holds folders and drives only, without the . and .. entries. It is rooted at / so
    // that it starts loading from there.
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders_->setRootPath(QStringLiteral("/"));
    Dir1->setModel(folders_);
    // Keeps only column 0, the name, and hides the size, type and date columns.
    for (int column = 1; column < folders_->columnCount(); ++column)
        Dir1->hideColumn(column);
    Dir1->setHeaderHidden(true);
    Dir1->setRootIndex(folders_->index(QStringLiteral("/")));

    lstPattern = named(new QListWidget(this), "lstPattern");
    for (const char* pattern : kPatterns)
        lstPattern->addItem(QLatin1String(pattern));

    cmdGetFiles = named(new QPushButton(QStringLiteral("Get Files In Directory"), this), "cmdGetFiles");
    lblTotalFilesLabel = label(this, "lblTotalFilesLabel", QStringLiteral("Total files:"));
    lblTotalFiles = label(this, "lblTotalFiles", QStringLiteral("0"));

    fraSearch = named(new QGroupBox(QStringLiteral("Searching Directory"), this), "fraSearch");
    // lblDirectory is a child of the frame, so its twip place below is measured from fraSearch's
    // corner. The frame starts hidden.
    lblDirectory = label(fraSearch, "lblDirectory", QString());
    fraSearch->hide();

    lblFiles = label(this, "lblFiles", QStringLiteral("Files:"));
    lstFiles = named(new QListView(this), "lstFiles");
    // The view reads the files model directly. Uniform item sizes let it skip measuring each row
    // of a long list, and having no edit trigger keeps the rows read-only.
    lstFiles->setModel(&files);
    lstFiles->setUniformItemSizes(true);
    lstFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);

    fraControls = skin::makeFrame(this, "fraControls");
    imgControlsBG = new skin::SkinImage(fraControls, QStringLiteral("imgControlsBG"), QStringLiteral("controls_bg.png"));
    imgControlsBG->setScaledContents(true);
    const auto reset = [this] { NoMouseOvers(); };
    addAll = skin::SkinButton(fraControls, QStringLiteral("imgAddAll"), QStringLiteral("imgAddAllOver"),
                              QStringLiteral("addfolder"), skin::Hover::ResetFirst, reset, QStringLiteral("add folder"));
    add = skin::SkinButton(fraControls, QStringLiteral("imgAdd"), QStringLiteral("imgAddOver"), QStringLiteral("addfile"),
                           skin::Hover::ResetFirst, reset, QStringLiteral("add file"));
    back = skin::SkinButton(fraControls, QStringLiteral("imgBack"), QStringLiteral("imgBackOver"),
                            QStringLiteral("addcancel"), skin::Hover::ResetFirst, reset, QStringLiteral("cancel"));
    // The three hover images are registered together so that hovers_.hideAll in NoMouseOvers can
    // hide all of them at once.
    hovers_.add({addAll.over, add.over, back.over});

    // Design places, in twips.
    using skin::setTwipRect;
    // The numbers are the left edge, top, width and height in twips, measured within the parent.
    // Form_Resize later moves or resizes some of these controls.
    setTwipRect(Drive1, {240, 120, 3735, 330});
    setTwipRect(Dir1, {240, 510, 3735, 1500});
    setTwipRect(lstPattern, {4095, 120, 3630, 1890});
    setTwipRect(cmdGetFiles, {240, 2100, 3735, 375});
    setTwipRect(lblTotalFilesLabel, {4095, 2160, 1035, 255});
    setTwipRect(lblTotalFiles, {5160, 2160, 2565, 255});
    setTwipRect(fraSearch, {240, 2535, 7485, 600});
    setTwipRect(lblDirectory, {120, 270, 7245, 255});
    setTwipRect(lblFiles, {240, 3195, 1035, 255});
    setTwipRect(lstFiles, {240, 3450, 7485, 1455});
    setTwipRect(fraControls, {240, 4905, 2520, 720});
    setTwipRect(imgControlsBG, {0, 0, 2520, 720});
    setTwipRect(addAll.plain, {120, 30, 675, 675});
    setTwipRect(add.plain, {930, 30, 675, 675});
    setTwipRect(back.plain, {1740, 30, 675, 675});
    // Each hover image takes its plain image's rect, so it lies exactly over the plain image.
    for (const skin::SkinButton* button : {&addAll, &add, &back})
        setTwipRect(button->over, skin::twipRect(button->plain));
    resize(kStartSize);
}

// Must run after buildControls: it connects to widgets made there, and Dir1's selection model
// exists only after setModel has been called.
void frmAddMedia::wireControls()
{
    const auto reset = [this] { NoMouseOvers(); };
    // Moving the mouse over the controls' background or over the file list hides any hover image
    // that is still lit.
    skin::onMouseMove(imgControlsBG, reset);
    skin::onMouseMove(lstFiles, reset);
    connect(addAll.over, &skin::SkinImage::clicked, this, [this] { imgAddAllOver_Click(); });
    connect(add.over, &skin::SkinImage::clicked, this, [this] { imgAddOver_Click(); });
    connect(back.over, &skin::SkinImage::clicked, this, [this] { imgBackOver_Click(); });
    connect(cmdGetFiles, &QPushButton::clicked, this, [this] { cmdGetFiles_Click(); });
    connect(&tmrSearch, &QTimer::timeout, this, [this] { tmrSearch_Timer(); });
    // activated fires only when the user picks an entry, not when code changes the combo's current
    // index.
    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
    // The folders are read in the background: the chosen one stays in view.
    connect(folders_, &QFileSystemModel::directoryLoaded, this, [this] {
        // Rows appear only when their folder finishes loading, so the current folder is scrolled
        // into view again after each load.
        if (Dir1->currentIndex().isValid())
            Dir1->scrollTo(Dir1->currentIndex());
    });
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        // An invalid current index leaves dir1Path_ holding the last folder picked.
        if (current.isValid())
            dir1Path_ = folders_->filePath(current);
    });
    // Events for these four controls pass through this window's eventFilter first.
    for (QWidget* control : std::initializer_list<QWidget*>{Drive1, lstPattern, Dir1, lstFiles})
        control->installEventFilter(this);
}

// Hides every hover image registered in buildControls, then shows the plain images of addAll and
// back.
void frmAddMedia::NoMouseOvers()
{
    hovers_.hideAll();
    addAll.plain->show();
    back.plain->show();
}

// Works in the outer form's twips: the client size in pixels times twips per pixel, plus the
// frame. Below the minimum, both sides are raised to it and the window is resized; the layout
// below then uses the raised values.
void frmAddMedia::Form_Resize()
{
    using skin::TwipRect;
    const QSize client = size();
    int formWidth = client.width() * skin::kTwipsPerPixel + kFrameWidthTwips;
    int formHeight = client.height() * skin::kTwipsPerPixel + kFrameHeightTwips;
    if (formHeight < kMinimumHeightTwips || formWidth < kMinimumWidthTwips) {
        formHeight = std::max(formHeight, kMinimumHeightTwips);
        formWidth = std::max(formWidth, kMinimumWidthTwips);
        resize(skin::toPixels(formWidth - kFrameWidthTwips), skin::toPixels(formHeight - kFrameHeightTwips));
    }

    TwipRect search = skin::twipRect(fraSearch);
    // At the minimum width, 7965 − 480 = 7485, which is the design width, leaving 240 on each
    // side.
    search.width = formWidth - 480;
    skin::setTwipRect(fraSearch, search);
    TwipRect directory = skin::twipRect(lblDirectory);
    // The label is 240 narrower than its frame: it starts 120 in and leaves 120 on the right.
    directory.width = search.width - 240;
    skin::setTwipRect(lblDirectory, directory);
    TwipRect filesCaption = skin::twipRect(lblFiles);
    // At the design sizes this gives 2535 + 600 + 60 = 3195, lblFiles' design top.
    filesCaption.top = search.top + search.height + 60;
    skin::setTwipRect(lblFiles, filesCaption);
    skin::setTwipRect(imgBG, {0, 0, formWidth, formHeight});
    TwipRect controls = skin::twipRect(fraControls);
    // The controls frame sits above a bottom band as tall as itself. At 6345 tall this gives 6345
    // − 2 × 720 = 4905, the design top.
    controls.top = formHeight - 2 * controls.height;
    skin::setTwipRect(fraControls, controls);
    TwipRect list = skin::twipRect(lstFiles);
    list.top = filesCaption.top + filesCaption.height;
    list.width = formWidth - 480;
    // The list fills down to the top of that band. At the minimum height, 6345 − 3450 − 1440 =
    // 1455, its design height; max keeps the height from going negative.
    list.height = std::max(0, formHeight - list.top - 2 * controls.height);
    skin::setTwipRect(lstFiles, list);
}

} // namespace corvane::library
