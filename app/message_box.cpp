/*
 * Delivers a message through the first outlet that applies: the installed hook, standard error
 * when there is no display, or a modal box.
 */
#include "app/message_box.h"

#include <QMessageBox>
#include <cstdio>
#include <string>

#include "app/display.h"
#include "platform/cp1252.h"
#include "platform/qt_print/qt_text.h"
#include "resources/printmod_strings.h"

namespace {
// The static is created at first use, so a hook can be set at any point of the start-up.
MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}
}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }

void WriteMessageLine(std::string_view text) {
  std::string line = platform::Cp1252ToUtf8(printmod_strings::kAppTitle) + ": " + platform::Cp1252ToUtf8(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void ShowMessageBox(std::string_view text) { ShowMessageBox(text, false); }

void ShowMessageBox(std::string_view text, bool stop) {
  // A hook receives the text alone; the caption and the stop flag do not reach it.
  if (Hook()) {
    Hook()(text);
    return;
  }
  if (PlatformHasNoDisplay()) {
    WriteMessageLine(text);
    return;
  }
  QMessageBox box(stop ? QMessageBox::Critical : QMessageBox::NoIcon, qt_print::FromCp1252(printmod_strings::kAppTitle),
                  qt_print::FromCp1252(text), QMessageBox::Ok);
  box.exec();
}

std::string MessageWithName(std::string_view format, const std::string& name) {
  std::string text(format);
  // Just the first "%s" is replaced, and a format without one comes back unchanged.
  std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, name);
  return text;
}
