#include "driver/run_files.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusFileName, CutsAtTheLastDotOfTheFileNameOnly) {
  const struct {
    const char* listing;
    const char* status;
    // clang-format off
  } cases[] = {
      {"list.txt", "list.RST"},
      {"/out/LIST.TXT", "/out/LIST.RST"},
      {"out/list", "out/list.RST"},
      {"out.d/list", "out.d/list.RST"},
      {"a.b.c", "a.b.RST"},
      {"dir/.hidden", "dir/.hidden.RST"},
      {"ERRORES.TXT", "ERRORES.RST"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(StatusFileName(c.listing), c.status) << c.listing;
}

}  // namespace
