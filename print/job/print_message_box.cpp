/*
 * Sends each message of the print code to the installed hook, or to standard error while none is
 * set.
 */
#include "print/job/print_message_box.h"

#include <cstdio>

PrintMessageBox& PrintMessageBoxHook() {
  static PrintMessageBox hook;
  return hook;
}

void ShowPrintMessage(std::string_view text, bool stop) {
  if (const PrintMessageBox& hook = PrintMessageBoxHook()) {
    hook(text, stop);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}
