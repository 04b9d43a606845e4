#pragma once

#include "skin/SkinButton.h"

#include <functional>

class QComboBox;
class QLineEdit;

namespace corvane::web {

// The address bar along the top of the main window: back and forward, the
// mode list, the address box over the history combo box, the timed refresh
// with its tick box and period, and the help button below.
class AddressBar {
public:
    AddressBar(QWidget* surface, const std::function<void()>& reset);

    skin::SkinButton back;    // imgBack / imgBackOver
    skin::SkinButton forward; // imgForward / imgForwardOver
    QComboBox* cmbType;
    QComboBox* cmbAddress;
    QLineEdit* txtAddress;
    skin::SkinImage* imgCheck;
    skin::SkinImage* imgCheckChecked;
    skin::SkinImage* lblRefresh1;
    skin::SkinImage* lblRefresh2;
    QLineEdit* txtRefresh;
    skin::SkinImage* imgHelp;

    // Spaces the caption "Auto ... every ... seconds" so that its gaps hold
    // the "refresh" label and the period box, whatever the font.
    void fitRefreshCaption();
};

} // namespace corvane::web
