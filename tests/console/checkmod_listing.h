#pragma once
// checkmod run on a small filing in a sandbox, answering its error listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/filing_records.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/run_program.h"

class CheckmodListing : public ::testing::Test, public ProgramSandbox {
 protected:
  CheckmodListing() : ProgramSandbox("checkmod") {}

  // Runs checkmod on the records and answers the listing (empty when the
  // filing was clean and the listing deleted).
  std::string Listing(const std::vector<std::string>& records) {
    WriteFile(cwd / "filing.txt", FilingBytes(records));
    ProgramResult r = RunProgram(Program(), {"/E:filing.txt", "/R:list.txt"}, cwd.path(), 30);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.standardError, "");
    return FileExists(cwd / "list.txt") ? ReadFile(cwd / "list.txt") : std::string();
  }
};
