#include "platform/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/regular_file.h"
#include "tests/support/temp_dir.h"

namespace {

// Bytes that tell every position apart, so that a moved block shows.
std::string Pattern(std::size_t size, char salt) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>('a' + (i * 7 + static_cast<unsigned char>(salt)) % 26);
  return bytes;
}

// Both ways of making an output make it anew: a regular file or a hard link
// at the name is replaced (the file the link shares keeps its bytes),
// anything else is refused and left as it is.
TEST(WriteFile, OutputsAreMadeAnew) {
  namespace fs = std::filesystem;
  const std::function<bool(const std::string&)> creators[] = {
      [](const std::string& path) {
        platform::CWriteFile file;
        return file.Create(path) && file.Write("new") && file.Close();
      },
      [](const std::string& path) {
        CRegularFile file;
        return file.CreateOrTruncate(path) && file.Write("new") && file.Close();
      },
  };
  const struct {
    std::string what;
    std::function<void(const fs::path& dir)> before;
    bool created;
  } cases[] = {
      {"nothing", [](const fs::path&) {}, true},
      {"a regular file", [](const fs::path& dir) { WriteFile(dir / "out", "old"); }, true},
      {"a hard link to another file", [](const fs::path& dir) { fs::create_hard_link(dir / "kept", dir / "out"); },
       true},
      {"a symbolic link", [](const fs::path& dir) { fs::create_symlink(dir / "kept", dir / "out"); }, false},
      {"a directory", [](const fs::path& dir) { fs::create_directory(dir / "out"); }, false},
      {"a FIFO", [](const fs::path& dir) { ::mkfifo((dir / "out").c_str(), 0600); }, false},
  };
  for (const auto& create : creators) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      TempDir dir;
      WriteFile(dir / "kept", "kept");
      c.before(dir.path());
      const fs::file_status before = fs::symlink_status(dir / "out");
      EXPECT_EQ(create(dir / "out"), c.created);
      EXPECT_EQ(ReadFile(dir / "kept"), "kept");
      if (c.created) {
        EXPECT_EQ(ReadFile(dir / "out"), "new");
        EXPECT_EQ(fs::hard_link_count(dir / "out"), 1u);
      } else {
        EXPECT_EQ(fs::symlink_status(dir / "out").type(), before.type());
      }
    }
  }
}

// Bytes put in before the end of a file opened to append: what stood from
// the offset on follows them, across the blocks the file is moved in, and
// later writes still go to the end.
TEST(WriteFile, InsertAtMovesTheRestBehindTheBytes) {
  struct Case {
    std::size_t size, offset, inserted;
  } cases[] = {
      {0, 0, 10},
      {100, 0, 1},
      {100, 40, 60},
      {100, 100, 5},
      {2'500'000, 3, 700},
      {2'500'000, 1'048'576, 1'048'577},
      {3'145'728, 1'000, 2'000'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " at " + std::to_string(c.offset) + " + " + std::to_string(c.inserted));
    TempDir dir;
    const std::string before = Pattern(c.size, 'x');
    const std::string inserted = Pattern(c.inserted, 'y');
    WriteFile(dir / "f", before);
    platform::CWriteFile file;
    ASSERT_TRUE(file.OpenToAppend(dir / "f"));
    ASSERT_TRUE(file.CanInsert());
    ASSERT_TRUE(file.InsertAt(static_cast<std::int64_t>(c.offset), inserted));
    ASSERT_TRUE(file.Write("END"));
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(ReadFile(dir / "f"), before.substr(0, c.offset) + inserted + before.substr(c.offset) + "END");
  }
}

TEST(WriteFile, InsertAtRefusesWhatItCannotDo) {
  TempDir dir;
  WriteFile(dir / "f", "0123456789");
  platform::CWriteFile file;
  ASSERT_TRUE(file.OpenToAppend(dir / "f"));
  EXPECT_FALSE(file.InsertAt(11, "x"));  // past the end
  EXPECT_FALSE(file.InsertAt(-1, "x"));
  EXPECT_TRUE(file.Write("A"));  // nothing failed
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(ReadFile(dir / "f"), "0123456789A");

  // A file created for writing only is never read back.
  platform::CWriteFile created;
  ASSERT_TRUE(created.Create(dir / "g"));
  ASSERT_TRUE(created.Write("abc"));
  EXPECT_FALSE(created.CanInsert());
  EXPECT_FALSE(created.InsertAt(0, "x"));
  ASSERT_TRUE(created.Close());
  EXPECT_EQ(ReadFile(dir / "g"), "abc");
}

TEST(WriteFile, TruncateToCutsBackAndWritesGoOnFromThere) {
  TempDir dir;
  WriteFile(dir / "f", "keep");
  platform::CWriteFile file;
  ASSERT_TRUE(file.OpenToAppend(dir / "f"));
  ASSERT_TRUE(file.Write("-dropped"));
  EXPECT_EQ(file.Size(), 12);
  EXPECT_FALSE(file.TruncateTo(13));  // never longer
  ASSERT_TRUE(file.TruncateTo(4));
  ASSERT_TRUE(file.Write("+more"));
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(ReadFile(dir / "f"), "keep+more");
}

}  // namespace
