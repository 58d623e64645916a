#pragma once
// printmod's message boxes: an OK button, no icon, the application title as
// caption.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QMessageBox;

// Shows the text (Windows-1252) and returns when it is acknowledged. Without
// a display it writes "<caption>: <text>" as one UTF-8 line to standard error
// and returns at once, so that a run without a screen never waits for a click.
void ShowMessageBox(std::string_view text);
// The same with the stop icon when `stop` is set.
void ShowMessageBox(std::string_view text, bool stop);

// The box that ShowMessageBox shows on a display, not yet shown: wide enough
// for its caption, however short its text.
std::unique_ptr<QMessageBox> MessageBoxOnScreen(std::string_view text, bool stop = false);

// Writes "<caption>: <text>" as one UTF-8 line to standard error, as a
// message box does without a display.
void WriteMessageLine(std::string_view text);

// A message text with the file name (as the file system holds it) put in
// place of its "%s", as Windows-1252.
std::string MessageWithName(std::string_view format, const std::string& name);

// Takes every message box in place of the screen and standard error (tests
// catch the boxes a command shows); an empty hook restores the boxes.
using MessageBoxHook = std::function<void(std::string_view text)>;
void SetMessageBoxHook(MessageBoxHook hook);
