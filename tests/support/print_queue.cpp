/*
 * Judges a CUPS queue by the text lpstat prints and recognises a declaration id by its form and
 * check digit. lpstat runs through CommandOutput, so a command that fails yields no matching words
 * and the queue counts as not ready. Readiness is remembered per queue, while existence is asked
 * anew at each call.
 */
#include "tests/support/print_queue.h"

#include <pwd.h>
#include <unistd.h>

#include <map>

#include "engine/text/check_util.h"
#include "engine/text/declaration_id_scheme.h"
#include "tests/support/run_program.h"

bool TestQueueReady(std::string_view name) {
  // Keeps each queue's first answer until the process ends, so a queue enabled later still counts
  // as not ready.
  static std::map<std::string, bool, std::less<>> known;
  if (const auto it = known.find(name); it != known.end()) return it->second;
  const bool ready = [queue = std::string(name)] {
    const std::string printer = CommandOutput("lpstat -p " + queue + " 2>/dev/null");
    const std::string accepting = CommandOutput("lpstat -a " + queue + " 2>/dev/null");
    // "not accepting" contains "accepting", so it has to be ruled out separately.
    return printer.find("enabled") != std::string::npos && printer.find("disabled") == std::string::npos &&
           accepting.find("not accepting") == std::string::npos && accepting.find("accepting") != std::string::npos;
  }();
  known.emplace(std::string(name), ready);
  return ready;
}

bool TestQueueExists(std::string_view name) {
  return CommandOutput("lpstat -p " + std::string(name) + " 2>/dev/null").find("printer " + std::string(name)) !=
         std::string::npos;
}

std::string NoTestQueueMessage(std::string_view queue) {
  return "no print queue " + std::string(queue) + ": run tests/print/cups_setup.sh as root to add it";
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
  // The last digit must equal the check value derived from the remainder of the first twelve.
  return text[12] - '0' == declaration_id::CheckValue(RemainderOfDigits(text.substr(0, 12)));
}

bool IsExpectedContent(const std::string& actual, const std::string& expected) {
  return expected == kPrintedId ? IsDeclarationId(actual) : actual == expected;
}
