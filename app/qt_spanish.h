#pragma once
// The texts of Qt's own dialogs and buttons (file and print dialogs, OK) in
// Spanish, like the rest of the program, where Qt's translations are
// installed. Call once the Qt application exists.
void InstallSpanishQtTexts();
