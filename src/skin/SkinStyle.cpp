/*
 * Builds the Qt style sheet for the skinned windows. Nearly every rule is scoped to descendants of
 * a widget named WindowSurface, and that name is swapped for the caller's surface at the end, so
 * one text serves the main window and the dialogs. The menu bar rules are unscoped and reach every
 * menu bar under the widget the sheet is set on.
 */
#include "skin/SkinStyle.h"

namespace corvane::skin {

QString styleSheet(const QString& surface)
{
    // Selectors with [skinRole=...] match the value of a dynamic property.
    // corvane--skin--PictureBox is the namespaced class name with -- in place of ::, as Qt style
    // sheets require. Object-name selectors such as #lblTrack and #txtAddress tie a rule to a
    // single control.
    QString sheet = QStringLiteral(R"(
QMenuBar { background: #1b2130; color: #dfe6f2; }
QMenuBar::item:selected { background: #2a7fc0; color: white; }
QWidget#WindowSurface QLabel { color: #dfe6f2; }
QWidget#WindowSurface QListView, QWidget#WindowSurface QListWidget {
    background: #121721; color: #e6ecf6; border: 1px solid #39445c; border-radius: 3px;
    selection-background-color: #2a7fc0; selection-color: white; outline: none;
}
QWidget#WindowSurface QListView::item:hover, QWidget#WindowSurface QListWidget::item:hover { background: #1f2a3d; }
QWidget#WindowSurface QLineEdit {
    background: #0f131b; color: #eef3fb; border: 1px solid #3a465f; border-radius: 3px; padding: 0 3px;
    selection-background-color: #2a7fc0;
}
QWidget#WindowSurface QLineEdit:disabled { color: #7b869c; background: #161b25; }
QWidget#WindowSurface QLineEdit#txtAddress { border: none; background: #0f131b; }
QWidget#WindowSurface QComboBox {
    background: #0f131b; color: #eef3fb; border: 1px solid #3a465f; border-radius: 3px; padding: 0 4px;
}
QWidget#WindowSurface QComboBox QAbstractItemView {
    background: #121721; color: #e6ecf6; selection-background-color: #2a7fc0;
}
QWidget#WindowSurface QPushButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a5875, stop:1 #272f42);
    color: #e9eff8; border: 1px solid #0b0e15; border-radius: 3px;
}
QWidget#WindowSurface QPushButton:hover { background: #2a7fc0; }
QWidget#WindowSurface QLabel[skinRole="link"] { color: #7fc9f2; }
QWidget#WindowSurface QLabel[skinRole="closeBox"] {
    color: #dfe6f2; font-weight: bold; background: transparent;
}
QWidget#WindowSurface QLabel[skinRole="closeBox"]:hover { color: #ff8a7a; }
QWidget#WindowSurface QLabel[skinRole="thumb"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9fe0ff, stop:1 #2a7fc0);
    border: 1px solid #0b0e15; border-radius: 2px;
}
QWidget#WindowSurface QLabel[skinRole="marker"] { background: #f6c94a; }
QWidget#WindowSurface QLabel[skinRole="splitter"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1a2030, stop:0.5 #4a5875, stop:1 #1a2030);
}
QWidget#WindowSurface QFrame[skinRole="line"] { background: #6c7a96; }
QWidget#WindowSurface QFrame[skinRole="task"] { background: #1a2030; border: 1px solid #39445c; }
QWidget#WindowSurface QFrame#PageDialog { background: #1a2030; border: 1px solid #6c7a96; border-radius: 3px; }
QWidget#WindowSurface QLabel#lblMute { color: #ff8a7a; font-weight: bold; background: transparent; }
QWidget#WindowSurface QLabel#lblRunningTime { color: #9fe0ff; font-family: "DejaVu Sans Mono"; }
QWidget#WindowSurface QLabel#lblTrack { color: #f2f6fc; font-weight: bold; }
QWidget#WindowSurface QLabel#lblSearchCaption { color: #9fb0cc; font-weight: bold; }
QWidget#WindowSurface QLabel#lblFavs { color: #9fb0cc; font-weight: bold; }
corvane--skin--PictureBox#picTrackTitle, corvane--skin--PictureBox#picRunningTime {
    background: #0b0f16; border: 1px solid #39445c; border-radius: 3px;
}
corvane--skin--PictureBox#picSongProgress, corvane--skin--PictureBox#picSpeed {
    background: #10141d; border: 1px solid #39445c; border-radius: 3px;
}
)");
    // Replaces every #WindowSurface, so for a surface "Dlg" the rule QWidget#WindowSurface QLabel
    // becomes QWidget#Dlg QLabel. The default argument leaves the text unchanged.
    return sheet.replace(QStringLiteral("#WindowSurface"), QLatin1Char('#') + surface);
}

} // namespace corvane::skin
