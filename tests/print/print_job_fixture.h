#pragma once
// A print job on recording device contexts: printers of our own, a progress
// dialog that records its texts, a program directory with small form
// backgrounds and a message file that echoes the keys.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/filing_engine.h"
#include "platform/gdi/recording_dc.h"
#include "print/job/print_job.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_host.h"

class FakePrinters : public platform::gdi::PrinterSource {
 public:
  bool FindByName(const std::string& name, platform::gdi::PrinterInfo* info) override;
  bool FindDefault(platform::gdi::PrinterInfo* info) override;
  bool ChooseInDialog(platform::gdi::PrinterInfo* info) override;
  std::unique_ptr<platform::gdi::DeviceContext> CreateDC(const platform::gdi::PrinterInfo& info) override;

  std::vector<platform::gdi::PrinterInfo> queues;  // the printers there are
  std::optional<std::size_t> defaultQueue;
  std::optional<std::size_t> dialogChoice;  // what the print dialog answers; none: cancelled
  platform::gdi::DeviceCaps caps = platform::gdi::RecordingDC::A4(600);
  std::string pdfPath;  // when set, the job prints into this PDF file through Qt at 600 dpi
  std::vector<std::pair<platform::gdi::CallKind, int>> failures;  // document calls that fail
  int dialogsShown = 0;
};

class FakeProgress;

class FakeJobHost : public CPrintJobHost {
 public:
  platform::gdi::PrinterSource& Printers() override { return otherPrinters ? *otherPrinters : printers; }
  std::unique_ptr<CPrintProgress> CreateProgressDialog(bool* cancel) override;
  void PumpPrintMessages() override;
  std::string DocumentTitle() const override { return "Sin t\xEDtulo"; }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

  FakePrinters printers;
  platform::gdi::PrinterSource* otherPrinters = nullptr;  // in place of the fake ones
  int cancelAfterPage = 0;  // Cancel is clicked while this page (counted over all copies) prints
  int pagesPumped = 0;
  bool* cancelFlag = nullptr;
  std::vector<std::string> titleTexts;
  std::vector<std::string> pageTexts;
  std::vector<std::string> messages;
};

// The job runs in the fixture's directory: the barcode source is written in
// the current directory, and the compression plug-in is loaded from the
// program directory.
class PrintJobFixture {
 public:
  PrintJobFixture();
  ~PrintJobFixture();

  // Writes the filing, the barcode source and runs the job; the keys
  // reported, in order.
  std::vector<std::string> Print(const std::vector<std::string>& records);
  // The device context the job printed on.
  const platform::gdi::RecordingDC& Dc() const;

  TempDir dir;
  // Runs after the barcode source is written and before the job prints.
  std::function<void(PrintJobFixture&)> afterSource;
  std::string savedCwd;
  TestHost engineHost{dir.path()};
  CFilingEngine engine{engineHost};
  FakeJobHost host;
  CPrintJob job{engine, host};
};

// A small background: a frame around the form.
std::string FrameBackground();
