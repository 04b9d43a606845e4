#pragma once

// Puts one user into the program folder's login file, remembered and signed
// in automatically, so the program starts straight into the main window.
void addAutomaticUser();

// The main window is up, enabled, after the splash.
bool mainWindowShown();
