#include "app/message_box.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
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
  if (Hook()) {
    Hook()(text);
    return;
  }
  if (PlatformHasNoDisplay()) {
    WriteMessageLine(text);
    return;
  }
  MessageBoxOnScreen(text, stop)->exec();
}

std::unique_ptr<QMessageBox> MessageBoxOnScreen(std::string_view text, bool stop) {
  const QString caption = platform::qt_print::FromCp1252(printmod_strings::kAppTitle);
  auto box = std::make_unique<QMessageBox>(stop ? QMessageBox::Critical : QMessageBox::NoIcon, caption,
                                           platform::qt_print::FromCp1252(text), QMessageBox::Ok);
  // A short text would make the box narrower than its caption, which the
  // title bar then cuts: the box keeps room for the caption (in a title font
  // up to a quarter wider than the box's own) beside the title bar's icon
  // and buttons.
  constexpr int kTitleBarControls = 160;
  const int captionWidth = box->fontMetrics().horizontalAdvance(caption) * 5 / 4 + kTitleBarControls;
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
  return box;
}

std::string MessageWithName(std::string_view format, const std::string& name) {
  std::string text(format);
  std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, platform::FileNameToCp1252(name));
  return text;
}
