#pragma once

#include <QString>

namespace corvane::skin {

// The look of the skinned windows' standard controls (lists, boxes, labels,
// buttons), matching the pictures of images/. `surface` names the widget
// whose controls wear it: the main window's client area, or a dialog.
QString styleSheet(const QString& surface = QStringLiteral("WindowSurface"));

} // namespace corvane::skin
