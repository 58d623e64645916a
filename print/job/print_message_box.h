#pragma once
// The message box of the print code: the print job's, through its host, and
// the layout routes'. printmod puts its own box here at start-up; until then a
// message goes to standard error.
#include <functional>
#include <string_view>

// Shows `text` (Windows-1252) in a message box; `stop` asks for the stop icon.
using PrintMessageBox = std::function<void(std::string_view text, bool stop)>;

// The one message box of the program's print code.
PrintMessageBox& PrintMessageBoxHook();

void ShowPrintMessage(std::string_view text, bool stop = false);
