// printmod: validates a form 847 filing data file and, when it is clean,
// prints its paper copies. It runs hidden from its command line; the caller
// reads the outcome from the error listing, the status file and the flag file.
#include <string>
#include <vector>

#include "app/qel_app.h"

int main(int argc, char** argv) {
  // The run itself lets no exception out; one here means that the
  // framework could not be set up.
  try {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    CQelApp app(std::move(args));
    return app.Run();
  } catch (...) {
    return -1;
  }
}
