#pragma once
// One finding on its way to the error listing, and what takes it: the
// listing itself lays it out at once (CListingWriter), or it is held back
// until the passes before it are known (CHeldFindings).
#include <string_view>

// What a report belongs to; it decides the header and the indent.
enum ReportMode : int {
  kModeFile = 0,        // the file, the run or the program
  kModeDeclarant = 1,   // a declarant record
  kModeRecipient = 2,   // a recipient record (header names the declarant)
  kModePresenter = 10,  // a presenter record
};

struct Finding {
  int record;                     // the number of the record it was found in
  int mode;                       // what it belongs to (ReportMode)
  std::string_view key;           // cut at its first blank
  std::string_view nif, name;     // the texts of the record's header
  std::string_view declarantNif;  // a recipient header's declarant; empty otherwise
};

class CFindingSink {
 public:
  virtual void Take(const Finding& finding) = 0;

 protected:
  ~CFindingSink() = default;
};
