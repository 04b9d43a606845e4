#pragma once

#include <QString>

namespace corvane::skin {

// The look of the skinned windows' standard controls (lists, boxes, labels,
// buttons), matching the pictures of images/.
QString styleSheet();

} // namespace corvane::skin
