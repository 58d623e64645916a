#include "platform/write_behind.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

// Buffers of every size from empty to a few megabytes, each of its own
// bytes, handed over one after the other: the file holds them all, in order.
TEST(WriteBehind, WritesEveryBufferInOrder) {
  TempDir dir;
  platform::CWriteFile file;
  ASSERT_TRUE(file.Create(dir / "out"));
  std::string expected;
  {
    platform::CWriteBehind writer(file);
    for (std::size_t i = 0; i < 200; ++i) {
      std::string bytes(i % 7 == 0 ? (i * 37'000) % 3'000'000 : i, static_cast<char>('A' + i % 26));
      expected += bytes;
      writer.Hand(bytes);
      EXPECT_TRUE(bytes.empty());
    }
    EXPECT_TRUE(writer.Finish());
    EXPECT_TRUE(writer.Finish());  // answers the same again
  }
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(ReadFile(dir / "out"), expected);
}

// A write that fails is answered by Finish, and by the file: the file size
// limit of the process makes the third megabyte fail.
TEST(WriteBehind, AFailedWriteIsAnsweredAtTheEnd) {
  TempDir dir;
  platform::CWriteFile file;
  ASSERT_TRUE(file.Create(dir / "out"));
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  auto* const previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = before;
  limit.rlim_cur = 2'500'000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  bool finished;
  {
    platform::CWriteBehind writer(file);
    for (int i = 0; i < 5; ++i) {
      std::string bytes(1'000'000, static_cast<char>('a' + i));
      writer.Hand(bytes);
    }
    finished = writer.Finish();
  }
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(file.Failed());
  file.Close();
  const std::string written = ReadFile(dir / "out");
  EXPECT_EQ(written.size(), 2'500'000u);
  EXPECT_EQ(written.substr(0, 1'000'000), std::string(1'000'000, 'a'));
  EXPECT_EQ(written.substr(2'000'000), std::string(500'000, 'c'));
}

}  // namespace
