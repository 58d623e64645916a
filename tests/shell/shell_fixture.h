#pragma once
// The interactive shell as the program builds it: the document, the main
// frame with its form view, and the print view, with a program directory
// holding the support files and a start directory that is the current one
// while a test runs. Message boxes are caught instead of shown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/doc.h"
#include "app/main_frame.h"
#include "app/message_box.h"
#include "print/print_view.h"
#include "tests/print/qt_application.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_host.h"

// The test host, with a probe that runs whenever the engine or the print job
// asks the host how it runs: a test sees from there what the user sees while
// a long step works.
class ProbedHost : public TestHost {
 public:
  using TestHost::TestHost;
  bool IsBatch() const override {
    if (probe) probe();
    return TestHost::IsBatch();
  }
  bool IsLenient() const override {
    if (probe) probe();
    return TestHost::IsLenient();
  }

  std::function<void()> probe;
};

class ShellFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TestApplication(); }

  void SetUp() override {
    for (const auto& entry : std::filesystem::directory_iterator(BuiltProgramDir())) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".TAB" || entry.path().filename() == "ERROR847.TXT")
        std::filesystem::copy_file(entry.path(), prog / entry.path().filename().string());
    }
    char* cwd = getcwd(nullptr, 0);
    m_before = cwd ? cwd : "/";
    free(cwd);
    ASSERT_EQ(chdir(start.path().c_str()), 0);
    SetMessageBoxHook([this](std::string_view text) { boxes.emplace_back(text); });
    doc.m_strStartDir = start.path();
    doc.m_pPrintView = &view;
    frame = std::make_unique<CMainFrame>(&doc);
  }

  void TearDown() override {
    if (m_before.empty()) return;  // skipped before it was set up
    frame.reset();
    SetMessageBoxHook({});
    if (chdir(m_before.c_str()) != 0) ADD_FAILURE() << "cannot return to " << m_before;
  }

  // The command runs as the menu, the toolbar or its key would run it.
  void Run(int command) { frame->Command(command)->trigger(); }
  bool Enabled(int command) const { return frame->Command(command)->isEnabled(); }

  TempDir prog;
  TempDir start;
  ProbedHost host{prog.path()};
  CDoc doc;
  CPrintVw view{host, &doc};
  std::unique_ptr<CMainFrame> frame;
  std::vector<std::string> boxes;

 private:
  std::string m_before;
};
