/*
 * Sets up a private directory and a set of fakes around a real CPrintJob, so that tests can run
 * whole jobs and look at the result. A test constructs the fixture, changes the public fields of
 * the job, the engine or the host, and then calls Print, which writes the input files, runs the
 * job and returns the reported keys. Dc then gives access to the recorded drawing calls. The
 * fixture changes the current directory of the whole process, so two of them must not overlap in
 * time.
 */
#include "tests/print/print_job_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "platform/ascii.h"
#include "platform/gdi/metafile_writer.h"
#include "platform/qt_print/qt_print_dc.h"
#include "platform/qt_print/qt_printer_source.h"
#include "tests/print/qt_application.h"
#include "tests/support/filing_records.h"
#include "tests/support/key_messages.h"
#include "tests/support/run_program.h"

// Passes the texts on to the host, because the job owns the dialog and the tests read the texts
// after the job has ended.
class FakeProgress : public CPrintProgress {
 public:
  explicit FakeProgress(FakeJobHost& host) : m_host(host) {}
  void SetTitleText(const std::string& text) override { m_host.titleTexts.push_back(text); }
  void SetPageText(const std::string& text) override { m_host.pageTexts.push_back(text); }
  void Show() override {}

 private:
  FakeJobHost& m_host;
};

// The exact pass comes first, so a queue spelled as asked wins over an earlier one that differs
// only in case. On failure info is left untouched.
bool FakePrinters::FindByName(const std::string& name, platform::gdi::PrinterInfo* info) {
  for (const auto& q : queues)
    if (q.deviceName == name) return *info = q, true;
  for (const auto& q : queues)
    if (platform::AsciiUpper(q.deviceName) == platform::AsciiUpper(name)) return *info = q, true;
  return false;
}

bool FakePrinters::FindDefault(platform::gdi::PrinterInfo* info) {
  if (!defaultQueue) return false;
  *info = queues.at(*defaultQueue);
  return true;
}

bool FakePrinters::ChooseInDialog(platform::gdi::PrinterInfo* info) {
  // Counted before the answer is known, so cancelled dialogs count too.
  ++dialogsShown;
  if (!dialogChoice) return false;
  *info = queues.at(*dialogChoice);
  return true;
}

std::unique_ptr<platform::gdi::DeviceContext> FakePrinters::CreateDC(const platform::gdi::PrinterInfo& /*info*/) {
  if (!pdfPath.empty()) {
    // Qt needs an application object before a printer can be made.
    TestApplication();
    return std::make_unique<platform::qt_print::QtPrintDC>(platform::qt_print::MakePdfPrinter(pdfPath, 600));
  }
  auto dc = std::make_unique<platform::gdi::RecordingDC>(caps);
  // The failures are armed before the job gets the device context, so even its first document call
  // can fail.
  for (const auto& [kind, nth] : failures) dc->FailCall(kind, nth);
  return dc;
}

std::unique_ptr<CPrintProgress> FakeJobHost::CreateProgressDialog(bool* cancel) {
  // The flag belongs to the caller. PumpPrintMessages later writes through this pointer to play
  // the click on Cancel.
  cancelFlag = cancel;
  return std::make_unique<FakeProgress>(*this);
}

void FakeJobHost::PumpPrintMessages() {
  // The counter goes up before the comparison, so pages count from 1 and the default of 0 never
  // cancels.
  if (++pagesPumped == cancelAfterPage && cancelFlag) *cancelFlag = true;
}

std::string FrameBackground() {
  platform::gdi::MetafileWriter w;
  // Zero units per inch gives the picture no physical size, so it is stretched to the rectangle it
  // is played in.
  w.SetPlaceable({0, 0, 1004, 1914}, 0);
  w.SetWindowOrg(0, 0);
  w.SetWindowExt(1004, 1914);
  w.Rectangle(0, 0, 1004, 1914);
  const std::vector<std::uint8_t> bytes = w.Finish();
  return std::string(bytes.begin(), bytes.end());
}

PrintJobFixture::PrintJobFixture() {
  // Must be read before the chdir, or the destructor would return to the wrong place.
  savedCwd = std::filesystem::current_path().string();
  if (::chdir(dir.path().c_str()) != 0) throw std::runtime_error("cannot enter " + dir.path());
  std::filesystem::copy_file(BuiltProgramDir() + "/libkompra.so", dir / "libkompra.so");
  WriteFile(dir / "ERROR847.TXT", EchoMessages(ShippedMessageKeys()));
  WriteFile(dir / "QF84701.WMF", FrameBackground());
  WriteFile(dir / "QF84702.WMF", FrameBackground());
  engineHost.batch = true;
  engine.m_strErrorFile = dir / "listing.txt";
  engine.m_strDataFile = dir / "filing.txt";
  platform::gdi::PrinterInfo queue{"Oficina", "cups", "ipp://localhost/printers/Oficina", {}};
  host.printers.queues.push_back(queue);
  host.printers.defaultQueue = 0;
}

PrintJobFixture::~PrintJobFixture() {
  // Runs before the members are destroyed, so the process has left the directory when dir goes. A
  // failure is only printed, since throwing from a destructor would end the program.
  if (::chdir(savedCwd.c_str()) != 0) std::perror("chdir");
}

std::vector<std::string> PrintJobFixture::Print(const std::vector<std::string>& records) {
  WriteFile(dir / "filing.txt", FilingBytes(records));
  WriteFile(dir / "listing.txt", "");
  job.WritePdfDataFile();
  if (afterSource) afterSource(*this);
  job.PrintFiling();
  // The listing must be closed before it is read back, so that buffered lines are in the file.
  engine.CloseListing();
  std::vector<std::string> keys;
  std::istringstream listing(ReadFile(dir / "listing.txt"));
  for (std::string line; std::getline(listing, line);) {
    const std::size_t key = line.find_first_not_of(' ');
    // The key is the first word of the line: in "  90017 text" it starts at 2, the next blank is
    // at 7, and 5 characters are taken. Without a later blank the rest of the line is taken.
    keys.push_back(line.substr(key, line.find(' ', key) - key));
  }
  return keys;
}

const platform::gdi::RecordingDC& PrintJobFixture::Dc() const {
  // Needs a job that got as far as a device context, and a recording one: after printing through
  // Qt the cast throws std::bad_cast.
  return dynamic_cast<const platform::gdi::RecordingDC&>(*job.PrinterDC());
}
