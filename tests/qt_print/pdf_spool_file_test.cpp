// The job's own PDF file: made in the temporary directory, known to a
// clean-up while it exists, accepted only when every write went through and
// it ends in a PDF trailer, removed on every path.
#include "platform/qt_print/pdf_spool_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Both the startxref part and the %%EOF mark count: the third case has the mark alone and is
// refused.
TEST(PdfSpoolFile, OnlyAWholeDocumentIsKeptForTheHandOver) {
  // TMPDIR is set before Create so that the spool file lands in this test's own directory, which
  // the path check confirms.
  TempDir tmp;
  ::setenv("TMPDIR", tmp.path().c_str(), 1);
  const struct {
    const char* name;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"a whole file", "%PDF-1.4\n1 0 obj\nendobj\nstartxref\n9\n%%EOF\n", true},
      {"cut before its trailer", "%PDF-1.4\n1 0 obj\nendobj\nstartx", false},
      {"no cross-reference offset", "%PDF-1.4\n%%EOF\n", false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::qt_print::PdfSpoolFile spool;
    ASSERT_TRUE(spool.Create());
    // Copied now because Path() is empty after Remove, and the file's absence is still to be
    // checked.
    const std::string path = spool.Path();
    EXPECT_TRUE(path.starts_with(tmp.path())) << path;
    spool.Device()->write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
    EXPECT_EQ(spool.Finish(), c.whole);
    // Finish itself deletes a refused file; Remove has not run yet.
    EXPECT_EQ(fs::exists(path), c.whole);
    if (c.whole) {
      std::string back(c.bytes.size(), '\0');
      // pread at offset 0 reads from the start wherever the writes left the file position.
      EXPECT_EQ(::pread(spool.ReadDescriptor(), back.data(), back.size(), 0), static_cast<ssize_t>(back.size()));
      EXPECT_EQ(back, c.bytes);
    }
    // Called for refused files too, so it must cope with a file that is already gone.
    spool.Remove();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(spool.Path(), "");
  }
  ::unsetenv("TMPDIR");
}

// On Linux /dev/full opens normally but fails every write with "no space left", so the error
// reaches the device without filling a disk.
TEST(PdfSpoolFile, AFullDiskFailsTheWriteAndTheFile) {
  const int full = ::open("/dev/full", O_WRONLY);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  platform::qt_print::CheckedFdDevice device;
  device.Attach(full);
  ASSERT_TRUE(device.open(QIODevice::WriteOnly));
  EXPECT_EQ(device.write("%PDF-1.4\n", 9), -1);
  EXPECT_TRUE(device.Failed());
  EXPECT_EQ(device.Written(), 0);
  ::close(full);
}

// The directory named here is never created, so Create must fail and leave no path behind.
TEST(PdfSpoolFile, NoTemporaryDirectoryNoFile) {
  TempDir tmp;
  ::setenv("TMPDIR", (tmp.path() + "missing").c_str(), 1);
  platform::qt_print::PdfSpoolFile spool;
  EXPECT_FALSE(spool.Create());
  EXPECT_EQ(spool.Path(), "");
  ::unsetenv("TMPDIR");
}

}  // namespace
