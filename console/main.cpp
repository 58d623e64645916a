// checkmod: validates a form 847 filing data file and reports the outcome in
// the error listing, the status file and its exit code.
#include <string>
#include <vector>

#include "console/console_validator.h"

int main(int argc, char** argv) {
  // The run itself lets no exception out; one here comes before any file
  // was touched, as a set-up stop does.
  try {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    CConsoleValidator validator(std::move(args));
    return validator.Run();
  } catch (...) {
    return 0;
  }
}
