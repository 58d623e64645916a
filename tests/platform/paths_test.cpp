/*
 * Checks two path helpers: one takes the directory from a program path if the file name is the
 * expected one, the other tells whether two names mean the same file.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/temp_dir.h"

namespace {

TEST(ProgramDirectory, OnlyForTheProgramsOwnName) {
  // The directory keeps its final slash, and a name that does not match gives an empty string.
  EXPECT_EQ(platform::ProgramDirectoryOf("/opt/x/checkmod", "checkmod"), "/opt/x/");
  EXPECT_EQ(platform::ProgramDirectoryOf("/opt/x/CheckMod.EXE", "checkmod"), "/opt/x/");
  EXPECT_EQ(platform::ProgramDirectoryOf("/opt/x/checkmod2", "checkmod"), "");
  EXPECT_EQ(platform::ProgramDirectoryOf("/opt/x/printmod", "checkmod"), "");
}

TEST(IsSameFile, SpellingsLinksAndMissingFiles) {
  TempDir dir;
  WriteFile(dir / "a", "x");
  ASSERT_EQ(symlink((dir / "a").c_str(), (dir / "link").c_str()), 0);
  // No directory "sub" is created, so "sub/.." has to be resolved without its existing.
  EXPECT_TRUE(platform::IsSameFile(dir / "a", dir.path() + "./sub/../a"));
  EXPECT_TRUE(platform::IsSameFile(dir / "a", dir / "link"));
  // Neither file exists here, so only the names can decide.
  EXPECT_TRUE(platform::IsSameFile(dir / "missing", dir.path() + "x/../missing"));
  EXPECT_FALSE(platform::IsSameFile(dir / "a", dir / "b"));
  EXPECT_FALSE(platform::IsSameFile("", ""));
  std::string longName = dir.path() + std::string(300, 'n');
  EXPECT_TRUE(platform::IsSameFile(longName, longName));  // no length limit on the comparison
}

}  // namespace
