// The controls of the preferences dialog, placed in twips as designed: the
// page buttons along the top and the three pages stacked at one place.
#include "app/preferences/frmInfo.h"
#include "core/ErrorStyle.h"
#include "skin/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace corvane::app {

namespace {

using skin::TwipRect;

// The pages share one place; the dialog keeps a margin of 120 twips.
constexpr int kMargin = 120;
// Left, top, width and height in twips, the order every TwipRect here uses; all three pages share
// this rect, and fitToText may only widen it.
constexpr TwipRect kPage{120, 480, 5055, 6975};
constexpr int kButtonHeight = 375;
constexpr int kBoxHeight = 330;

// Names the widget and places it, then returns the same pointer with its own type, so callers can
// keep it as a QCheckBox, QPushButton and so on.
template <class Widget>
Widget* placed(Widget* widget, const char* name, const TwipRect& rect)
{
    widget->setObjectName(QLatin1String(name));
    skin::setTwipRect(widget, rect);
    return widget;
}

// The box runs from its left edge to kMargin short of the page's right edge: at left 240 the width
// is 5055 - 240 - 120 = 4695.
QCheckBox* checkBox(QWidget* page, const char* name, const char* caption, int left, int top)
{
    return placed(new QCheckBox(QString::fromUtf8(caption), page), name,
                  {left, top, kPage.width - left - kMargin, kBoxHeight});
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, const TwipRect& rect)
{
    return placed(new QPushButton(QString::fromUtf8(caption), parent), name, rect);
}

// Plain text keeps captions from being read as rich text. A wrapped label sits at the top of its
// rect, while a single line is centred vertically. No object name is set.
QLabel* label(QWidget* page, const char* caption, const TwipRect& rect, bool wrap = false)
{
    auto* text = new QLabel(QString::fromUtf8(caption), page);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(wrap);
    text->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    skin::setTwipRect(text, rect);
    return text;
}

// Each page gets the same kPage rect, so the three frames lie on top of one another.
QFrame* page(QWidget* dialog, const char* name)
{
    auto* frame = placed(new QFrame(dialog), name, kPage);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

} // namespace

void frmInfo::buildControls()
{
    // The page buttons' design places are 1635 wide with gaps of 75; fitToText recomputes them
    // from the final page width.
    cmdOptions = button(this, "cmdOptions", "Options", {120, 60, 1635, kButtonHeight});
    cmdHistory = button(this, "cmdHistory", "History", {1830, 60, 1635, kButtonHeight});
    cmdBackingUp = button(this, "cmdBackingUp", "Back Up", {3540, 60, 1635, kButtonHeight});
    fraOptions = page(this, "fraOptions");
    fraMisc = page(this, "fraMisc");
    fraBackUp = page(this, "fraBackUp");
    // The pages are filled before fitToText, which measures their children, and before the
    // connections below, which use members the build functions set.
    buildOptions();
    buildMisc();
    buildBackUp();
    fitToText();

    core::connectAtEdge(cmdOptions, &QPushButton::clicked, this, &frmInfo::cmdOptions_Click);
    core::connectAtEdge(cmdHistory, &QPushButton::clicked, this, &frmInfo::cmdHistory_Click);
    core::connectAtEdge(cmdBackingUp, &QPushButton::clicked, this, &frmInfo::cmdBackingUp_Click);
    core::connectAtEdge(chkMSN, &QCheckBox::toggled, this, &frmInfo::chkMSN_Click);
    core::connectAtEdge(chkCustom, &QCheckBox::toggled, this, &frmInfo::chkCustom_Click);
    core::connectAtEdge(chkMultiLogin, &QCheckBox::toggled, this, &frmInfo::chkMultiLogin_Click);
    core::connectAtEdge(cmdNewUser, &QPushButton::clicked, this, &frmInfo::cmdNewUser_Click);
    core::connectAtEdge(cmdApply, &QPushButton::clicked, this, &frmInfo::cmdApply_Click);
    core::connectAtEdge(cmdDeleteHistory, &QPushButton::clicked, this, &frmInfo::cmdDeleteHistory_Click);
    core::connectAtEdge(cmdEmpty, &QPushButton::clicked, this, &frmInfo::cmdEmpty_Click);
    core::connectAtEdge(cmdReset, &QPushButton::clicked, this, &frmInfo::cmdReset_Click);
    core::connectAtEdge(cmdAddMedia, &QPushButton::clicked, this, &frmInfo::cmdAddMedia_Click);
    core::connectAtEdge(cmdBackUpAll, &QPushButton::clicked, this, &frmInfo::cmdBackUpAll_Click);
    core::connectAtEdge(cmdBackUp, &QPushButton::clicked, this, &frmInfo::cmdBackUp_Click);
    // Events of the playlist and the folder box pass through this dialog's eventFilter before they
    // reach those widgets.
    lstEditPlayList->installEventFilter(this);
    txtBackFolder->installEventFilter(this);
}

void frmInfo::buildOptions()
{
    QFrame* p = fraOptions;
    // Lefts of 240, 600 and 960 indent a box under the one it depends on. cmdNewUser,
    // chkAutoLogin, chkCustom and chkSaveMSN start disabled below.
    chkMultiLogin = checkBox(p, "chkMultiLogin", "Allow multiple logins", 240, 480);
    cmdNewUser = button(p, "cmdNewUser", "Create New User", {600, 840, 1815, kButtonHeight});
    chkAutoLogin = checkBox(p, "chkAutoLogin", "Use auto-logins (hotmail + myspace)", 600, 1380);
    chkHomePages = checkBox(p, "chkHomePages", "Open home pages on startup", 240, 1800);
    chkHistory = checkBox(p, "chkHistory", "Save history", 240, 2280);
    chkSettings = checkBox(p, "chkSettings", "Save settings on log out and close", 240, 2760);
    chkGoogle = checkBox(p, "chkGoogle", "Allow quick Google searching on address bar", 240, 3240);
    chkFile = checkBox(p, "chkFile", "Allow file open on address bar", 240, 3720);
    chkMSN = checkBox(p, "chkMSN", "Show \"What I'm listening to\" on MSN", 240, 4200);
    chkCustom = checkBox(p, "chkCustom", "Allow custom MSN message", 600, 4680);
    chkSaveMSN = checkBox(p, "chkSaveMSN", "Save MSN custom messages", 960, 5160);
    chkSubFolders = checkBox(p, "chkSubFolders", "Include sub-folders when adding new media.", 240, 5640);
    cmdApply = button(p, "cmdApply", "Apply", {3600, 6480, 1335, kButtonHeight});
    // The dependent controls wait for the box above them.
    for (QWidget* dependent : std::initializer_list<QWidget*>{cmdNewUser, chkAutoLogin, chkCustom, chkSaveMSN})
        dependent->setEnabled(false);
}

void frmInfo::buildMisc()
{
    // button points at the frmInfo member the loop fills, so one loop creates and stores all four
    // buttons.
    struct Row {
        QPushButton** button;
        const char* name;
        const char* caption;
        const char* explanation;
    } rows[] = {
        {&cmdDeleteHistory, "cmdDeleteHistory", "Delete History", "Click here to delete the history."},
        {&cmdEmpty, "cmdEmpty", "Empty Library", "Click here to empty your media library."},
        {&cmdReset, "cmdReset", "Reset Play Count", "Click here to reset the play count on all your media files."},
        {&cmdAddMedia, "cmdAddMedia", "Add Media", "Click here to add media to your library."},
    };
    // Each row is 840 twips below the last, giving tops of 480, 1320, 2160 and 3000. The 615-high
    // wrapped text leaves 225 twips before the next row.
    int top = 480;
    for (const Row& row : rows) {
        label(fraMisc, row.explanation, {240, top, 2895, 615}, true);
        *row.button = button(fraMisc, row.name, row.caption, {3255, top, 1680, kButtonHeight});
        top += 840;
    }
}

void frmInfo::buildBackUp()
{
    QFrame* p = fraBackUp;
    label(p, "Backup folder:", {240, 480, 4695, 255});
    txtBackFolder = placed(new QLineEdit(p), "txtBackFolder", {240, 735, 4695, 345});
    label(p, "Play list to backup:", {240, 1200, 4695, 255});
    lstEditPlayList = placed(new QListWidget(p), "lstEditPlayList", {240, 1455, 4695, 2655});
    cmdBackUpAll = button(p, "cmdBackUpAll", "Back up", {240, 4230, 1575, kButtonHeight});
    cmdBackUp = button(p, "cmdBackUp", "Back Up All", {1935, 4230, 1575, kButtonHeight});
    label(p, "Last play list backup was:", {240, 4815, 2520, 255});
    // label() sets no object name, so this label alone is named here and kept in a member.
    lblLastBackup = label(p, "", {2760, 4815, 2175, 255});
    lblLastBackup->setObjectName(QStringLiteral("lblLastBackup"));
    label(p,
          "This lets you backup all your play lists to a folder. If you ever want to re-make the play list you "
          "can just open the play list mpl file with Corvane and the play list wil be created.",
          {240, 5310, 4695, 1215}, true);
}

// A font wider than the design's widens the pages: no caption is cut.
void frmInfo::fitToText()
{
    // The width starts at the design width and only grows; controls are never narrowed.
    int pageWidth = kPage.width;
    for (QFrame* frame : {fraOptions, fraMisc, fraBackUp})
        for (auto* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* text = qobject_cast<QLabel*>(control);
            // A wrapped label breaks its lines within the width it has, so its one-line size hint
            // would widen the page for nothing.
            if (text && text->wordWrap())
                continue;
            const skin::TwipRect rect = skin::twipRect(control);
            // The pixel size hint is converted to twips so it can be compared with the stored
            // rect.
            const int needed = control->sizeHint().width() * skin::kTwipsPerPixel;
            if (needed > rect.width) {
                skin::setTwipRect(control, {rect.left, rect.top, needed, rect.height});
                // The page must hold the control plus the right margin: a checkbox at 240 that
                // needs 5000 twips makes the page 240 + 5000 + 120 = 5360.
                pageWidth = qMax(pageWidth, rect.left + needed + kMargin);
            }
        }
    // All pages take one width, so the stacked frames stay aligned whichever one is shown.
    for (QFrame* frame : {fraOptions, fraMisc, fraBackUp})
        skin::setTwipRect(frame, {kPage.left, kPage.top, pageWidth, kPage.height});
    // The page buttons share the width along the top.
    const int gap = 75;
    // With the design width of 5055, (5055 - 150) / 3 = 1635, which gives lefts of 120, 1830 and
    // 3540, the places buildControls set.
    const int buttonWidth = (pageWidth - 2 * gap) / 3;
    int left = kPage.left;
    for (QPushButton* pageButton : {cmdOptions, cmdHistory, cmdBackingUp}) {
        skin::setTwipRect(pageButton, {left, 60, buttonWidth, kButtonHeight});
        left += buttonWidth + gap;
    }
    // The dialog is the page plus its margins in twips. It is fixed in pixels, so it can't be
    // resized away from what fitToText measured.
    const skin::TwipRect all{0, 0, kPage.left + pageWidth + kMargin, kPage.bottom() + kMargin};
    setFixedSize(skin::toPixels(all).size());
}

} // namespace corvane::app
