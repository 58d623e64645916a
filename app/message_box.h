#pragma once
// printmod's message boxes: an OK button, no icon, the application title as
// caption.
#include <functional>
#include <string>
#include <string_view>

// Shows the text (Windows-1252) and returns when it is acknowledged. Without
// a display it writes "<caption>: <text>" as one UTF-8 line to standard error
// and returns at once, so that a run without a screen never waits for a click.
void ShowMessageBox(std::string_view text);
// The same with the stop icon when `stop` is set.
void ShowMessageBox(std::string_view text, bool stop);

// Writes "<caption>: <text>" as one UTF-8 line to standard error, as a
// message box does without a display.
void WriteMessageLine(std::string_view text);

// A message text with the name put in place of its "%s".
std::string MessageWithName(std::string_view format, const std::string& name);

// Takes every message box in place of the screen and standard error (tests
// catch the boxes a command shows); an empty hook restores the boxes.
using MessageBoxHook = std::function<void(std::string_view text)>;
void SetMessageBoxHook(MessageBoxHook hook);
