// The test queues as CUPS gives them: each queue's own defaults become the
// device mode the printer checks read, and a finished PDF is handed over
// only where CUPS takes the job whole. Skipped without the queues
// (tests/print/cups_setup.sh adds them as root).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/qt_print/cups_destinations.h"
#include "platform/qt_print/cups_job.h"
#include "tests/support/print_queue.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace platform::gdi;

TEST(CupsQueues, TheQueuesOwnDefaultsAreTheDeviceMode) {
  const struct {
    std::string_view queue;
    std::int16_t paper, orientation, resolution;
  } cases[] = {
      {kTestQueue, DMPAPER_A4, DMORIENT_PORTRAIT, 300},
      {kLetterQueue, DMPAPER_LETTER, DMORIENT_PORTRAIT, 300},
      {kLowResolutionQueue, DMPAPER_A4, DMORIENT_PORTRAIT, 150},
      {kLandscapeQueue, DMPAPER_A4, DMORIENT_LANDSCAPE, 300},
  };
  for (const auto& c : cases) {
    const std::string queue(c.queue);
    SCOPED_TRACE(queue);
    if (!TestQueueExists(queue)) {
      std::printf("skipped: %s\n", NoTestQueueMessage(queue).c_str());
      continue;
    }
    PrinterInfo info;
    ASSERT_TRUE(platform::qt_print::FindCupsDestination(queue, &info));
    EXPECT_EQ(info.deviceName, queue);
    EXPECT_EQ(info.devMode, (DeviceMode{c.paper, c.orientation, c.resolution, c.resolution, DMDUPLEX_SIMPLEX}));
  }
}

TEST(CupsQueues, AJobIsHandedOverOnlyWhereCupsTakesItWhole) {
  TempDir dir;
  const std::string pdf = dir / "job.pdf";
  WriteFile(pdf, "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n");
  const struct {
    std::string queue;
    bool accepted;
  } cases[] = {
      {std::string(kRejectingQueue), false},
      {"FORM847_NO_SUCH_QUEUE", false},
      {std::string(kHeldQueue), true},  // held, not printed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.queue);
    if (c.queue.starts_with("FORM847_NO") ? !TestQueueReady() : !TestQueueExists(c.queue)) {
      std::printf("skipped: %s\n", NoTestQueueMessage(c.queue).c_str());
      continue;
    }
    const int fd = ::open(pdf.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(platform::qt_print::SubmitPdfJob(c.queue, fd, "form847-handover-" + std::to_string(::getpid())),
              c.accepted);
    ::close(fd);
    if (c.accepted) CommandOutput("cancel -a " + c.queue + " 2>/dev/null");
  }
}

}  // namespace
