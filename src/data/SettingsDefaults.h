#pragma once

#include <QString>
#include <vector>

namespace corvane::data {

struct ShippedSetting {
    int id;
    QString text;
};

// The twenty settings rows that ship in dbHistory.mdb (HistoryType
// "Settings"). Which row means what is documented in docs/ARCHITECTURE.md.
inline const std::vector<ShippedSetting>& shippedSettings()
{
    static const std::vector<ShippedSetting> rows = {
        {1, "False"},  // repeat
        {2, "False"},  // shuffle
        {3, "60"},     // auto-refresh period, seconds
        {4, "Broad"},  // library search mode
        {5, "0"},      // last clean-up: 0 = stamp it at the first load
        {6, "0"},      // last playlist back-up: likewise
        {7, "True"},   // music tab selected
        {8, "True"},   // scrolling title
        {9, "True"},   // Save_Settings
        {10, "True"},  // Open_Home_Pages
        {11, "False"}, // Allow_MSN_Name
        {12, "False"}, // Allow_MSN_Custom
        {13, "False"}, // Save_MSN_names
        {14, "True"},  // multiple users: the log-in form is shown
        {15, "True"},  // Auto_Login
        {16, "True"},  // Save_History
        {17, "True"},  // Allow_Search
        {18, "True"},  // Allow_Open_File
        {19, "True"},  // Include_Sub_Folders
        {20, "False"}, // Show_Activation
    };
    return rows;
}

} // namespace corvane::data
