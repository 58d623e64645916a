#include "tests/support/print_queue.h"

#include <pwd.h>
#include <unistd.h>

#include "engine/check_util.h"
#include "engine/declaration_id_scheme.h"
#include "tests/support/run_program.h"

bool TestQueueReady() {
  static const bool ready = [] {
    const std::string queue(kTestQueue);
    const std::string printer = CommandOutput("lpstat -p " + queue + " 2>/dev/null");
    const std::string accepting = CommandOutput("lpstat -a " + queue + " 2>/dev/null");
    return printer.find("enabled") != std::string::npos && printer.find("disabled") == std::string::npos &&
           accepting.find("not accepting") == std::string::npos && accepting.find("accepting") != std::string::npos;
  }();
  return ready;
}

std::string NoTestQueueMessage() {
  return "no print queue " + std::string(kTestQueue) + ": run tests/print/cups_setup.sh as root to add it";
}

std::string TestQueueAsDefault() { return "PRINTER=" + std::string(kTestQueue); }

std::string TestQueueOutputDir() {
  const passwd* user = ::getpwuid(::getuid());
  return std::string(user && user->pw_dir ? user->pw_dir : "/root") + "/PDF/";
}

bool IsDeclarationId(std::string_view text) {
  if (text.size() != 13 || !text.starts_with("735")) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return text[12] - '0' == declaration_id::CheckValue(RemainderOfDigits(text.substr(0, 12)));
}

bool IsExpectedContent(const std::string& actual, const std::string& expected) {
  return expected == kPrintedId ? IsDeclarationId(actual) : actual == expected;
}
