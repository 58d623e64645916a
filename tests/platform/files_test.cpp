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
        platform::CRegularFile file;
        return file.CreateAnew(path) && file.Write("new") && file.Close();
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

}  // namespace
