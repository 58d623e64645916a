// The barcode symbols: the order of the library calls and the placement on
// the page with a scripted library, every failure with its key and no
// temporary file left, and real PDF417 symbols read back by an outside
// decoder.
#include "print/barcode/barcode_symbols.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/metafile_writer.h"
#include "platform/gdi/recording_dc.h"
#include "print/barcode/pdf417_symbol_library.h"
#include "tests/support/barcode_reader.h"
#include "tests/support/raster_dc.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A library that answers from a script and writes each symbol as a small
// metafile, recording every call.
class ScriptedLibrary : public CBarcodeSymbolLibrary {
 public:
  // Must not be empty. 1 means a symbol is ready, 0 that none is left, and a negative number that
  // the encoder failed.
  std::vector<int> nextResults{1, 0};  // NextSymbol answers, the last repeated
  BarcodeSymbolInfo symbolInfo{1, 1, 200, 60};
  int infoResult = 1;
  int endOutputResult = 0;
  bool writeGarbage = false;
  std::vector<std::string> calls;
  std::vector<std::string> tempPaths;

  void Begin() override { calls.push_back("Begin"); }
  void SetSymbology(int s) override { calls.push_back("SetSymbology " + std::to_string(s)); }
  void SetErrorCorrection(int l) override { calls.push_back("SetErrorCorrection " + std::to_string(l)); }
  void ResetOptions() override { calls.push_back("ResetOptions"); }
  void SetResolution(std::uint32_t setting, int units) override {
    calls.push_back("SetResolution " + std::to_string(setting) + " " + std::to_string(units));
  }
  void SetData(BarcodeEncoderState&, int mode, const std::uint8_t*) override {
    calls.push_back("SetData " + std::to_string(mode));
  }
  void SetSymbolShape(int rows, int columns) override {
    calls.push_back("SetSymbolShape " + std::to_string(rows) + " " + std::to_string(columns));
  }
  void SetModuleAspect(const char* ratio) override { calls.push_back(std::string("SetModuleAspect ") + ratio); }
  // With the default {1, 0} the first call answers 1, the second 0 and a later one 0 again. A
  // script of {1} alone never runs out of symbols, which the cases with too many symbols need.
  int NextSymbol(BarcodeEncoderState&, int length) override {
    calls.push_back("NextSymbol " + std::to_string(length));
    const int r = nextResults[std::min(m_next, nextResults.size() - 1)];
    ++m_next;
    return r;
  }
  // Only the descriptor arrives, so the file's name is read from its /proc/self/fd link. This has
  // to happen now, while the file still exists, because it is gone once the drawing ends. readlink
  // adds no terminating NUL, hence the length passed to the string.
  void BeginOutput(BarcodeOutputState& output, int format, int fd) override {
    calls.push_back("BeginOutput " + std::to_string(format));
    output.fd = fd;
    char path[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    tempPaths.push_back(n > 0 ? std::string(path, static_cast<std::size_t>(n)) : "");
  }
  int GetSymbolInfo(BarcodeSymbolInfo& info) override {
    calls.push_back("GetSymbolInfo");
    info = symbolInfo;
    return infoResult;
  }
  // Writes a real, minimal metafile to the descriptor kept by BeginOutput, because the drawing
  // code plays the file afterwards. The bytes are written even when endOutputResult is -1, so that
  // failure leaves a filled file to clean up. With writeGarbage this call succeeds and the playing
  // fails instead.
  int EndOutput(BarcodeOutputState& output, int flags) override {
    calls.push_back("EndOutput " + std::to_string(flags));
    platform::gdi::MetafileWriter w;
    w.SetWindowExt(100, 100);
    w.PatBlt(0, 0, 10, 10, platform::gdi::BLACKNESS);
    std::vector<std::uint8_t> bytes = w.Finish();
    if (writeGarbage) bytes.assign(10, 0xEE);
    if (::write(output.fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return -1;
    return endOutputResult;
  }
  void End() override { calls.push_back("End"); }

 private:
  std::size_t m_next = 0;
};

// Temporary files go to a directory of the test's own.
class BarcodeSymbolsTest : public ::testing::Test {
 protected:
  // The string from getenv is copied, since setenv may invalidate the pointer. The flag keeps an
  // unset variable apart from an empty one, so TearDown can put back either state.
  void SetUp() override {
    const char* before = std::getenv("TMPDIR");
    m_hadTmpdir = before != nullptr;
    if (before) m_savedTmpdir = before;
    setenv("TMPDIR", m_tmp.path().c_str(), 1);
  }
  // The environment belongs to the whole process; without this, later tests would keep looking for
  // temporary files in this test's directory.
  void TearDown() override {
    if (m_hadTmpdir)
      setenv("TMPDIR", m_savedTmpdir.c_str(), 1);
    else
      unsetenv("TMPDIR");
  }
  bool TempDirIsEmpty() const { return fs::is_empty(m_tmp.path()); }

  // A page mapped as the print job maps it: the viewport is the whole
  // printable area.
  static void MapPage(platform::gdi::DeviceContext& dc, int cx, int cy) {
    // The anisotropic mode comes first: in GDI, extents set in a mode with fixed units are
    // ignored.
    dc.SetMapMode(platform::gdi::MM_ANISOTROPIC);
    dc.SetWindowExt(1007, 768);
    dc.SetViewportExt(cx, cy);
  }

  TempDir m_tmp;

 private:
  std::string m_savedTmpdir;
  bool m_hadTmpdir = false;
};

const std::vector<std::uint8_t> kPayload(100, 'p');

// The expected value is the resolution shifted left by 16 plus its quotient by the base: 600 / 300
// = 2 gives 18, and 400 / 300 = 1 gives 17. For 2400 the shift is 24, and 0x960000000 keeps
// 0x60000000 in 32 bits. For 4800 it is 32, where C++ leaves a plain shift of a 32-bit value
// undefined.
TEST(ResolutionSetting, ShiftedByTheResolutionOverItsBase) {
  const struct {
    int dpi;
    std::uint32_t setting;
  } cases[] = {
      {300, 300u << 17},
      {360, 360u << 17},
      {400, 400u << 17},  // 400: a multiple of neither, base 300
      {600, 600u << 18},
      {720, 720u << 18},
      {1200, 1200u << 20},
      // Past 32 bits only the low ones are kept, and nothing overflows.
      {2400, 0x60000000u},
      {4800, 0},
      {2147483647, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(barcode_symbols::ResolutionSetting(c.dpi), c.setting) << c.dpi;
}

TEST_F(BarcodeSymbolsTest, OneSymbolCallsInOrderAndPlacesIt) {
  ScriptedLibrary library;
  platform::gdi::RecordingDC dc(platform::gdi::RecordingDC::A4(600));
  MapPage(dc, 4960, 7014);
  std::vector<std::string> keys;
  int symbols = -1;
  EXPECT_EQ(DrawBarcodeSymbols(
                dc, library, kPayload, 600, [&](const char* k) { keys.emplace_back(k); }, symbols),
            0);
  EXPECT_EQ(symbols, 1);
  EXPECT_TRUE(keys.empty());
  // The settings are made once, then each symbol runs through NextSymbol, BeginOutput,
  // GetSymbolInfo and EndOutput. The shape changes from 16 to 14 columns after the first symbol
  // and before NextSymbol is asked again, and the 0 it then answers leads to End.
  const std::vector<std::string> expected = {"Begin",
                                             "SetSymbology 0",
                                             "SetErrorCorrection 6",
                                             "ResetOptions",
                                             "SetResolution " + std::to_string(600u << 18) + " 1024",
                                             "SetData 1",
                                             "SetSymbolShape 0 16",
                                             "SetModuleAspect 2.4:1",
                                             "NextSymbol 100",
                                             "BeginOutput 2",
                                             "GetSymbolInfo",
                                             "EndOutput 0",
                                             "SetSymbolShape 0 14",
                                             "NextSymbol 100",
                                             "End"};
  EXPECT_EQ(library.calls, expected);

  // 200 x 60 grid units at grid place (60, 230) of a 4960 x 7014 viewport.
  const auto exts = dc.CallsOf(platform::gdi::CallKind::SetViewportExt);
  const auto orgs = dc.CallsOf(platform::gdi::CallKind::SetViewportOrg);
  ASSERT_EQ(exts.size(), 2u);  // the page's, then the symbol's
  ASSERT_EQ(orgs.size(), 1u);
  // Each value is a grid measure scaled to the viewport and cut down to an integer; the numbers
  // fit a grid of 790 by 1100. Width 200 * 4960 / 790 = 1255, height 60 * 7014 / 1100 = 382, left
  // 60 * 4960 / 790 = 376, top 230 * 7014 / 1100 = 1466.
  EXPECT_EQ(exts[1]->point, (platform::gdi::Point{1255, 382}));
  EXPECT_EQ(orgs[0]->point, (platform::gdi::Point{376, 1466}));
  EXPECT_EQ(dc.CountOf(platform::gdi::CallKind::PlayMetafile), 1);
  // The page's mapping is back, and the symbol's file is gone.
  EXPECT_EQ(dc.GetViewportExt(), (platform::gdi::Size{4960, 7014}));
  EXPECT_EQ(dc.GetViewportOrg(), (platform::gdi::Point{0, 0}));
  ASSERT_EQ(library.tempPaths.size(), 1u);
  // "m_tmp/" names the directory itself.
  EXPECT_EQ(fs::path(library.tempPaths[0]).parent_path(), fs::path(m_tmp.path()).parent_path());
  EXPECT_TRUE(fs::path(library.tempPaths[0]).filename().string().starts_with("PDF"));
  EXPECT_TRUE(TempDirIsEmpty());
}

// The second symbol stands in the same row at grid column 420: 420 * 4960 / 790 = 2636. The page's
// own extent is at index 0 of the extents, so this symbol's is at 2; MapPage sets no origin, so
// its origin is at 1.
TEST_F(BarcodeSymbolsTest, SecondSymbolPlace) {
  ScriptedLibrary library;
  library.nextResults = {1, 1, 0};
  platform::gdi::RecordingDC dc(platform::gdi::RecordingDC::A4(600));
  MapPage(dc, 4960, 7014);
  int symbols = 0;
  EXPECT_EQ(DrawBarcodeSymbols(
                dc, library, kPayload, 600, [](const char*) {}, symbols),
            0);
  EXPECT_EQ(symbols, 2);
  const auto exts = dc.CallsOf(platform::gdi::CallKind::SetViewportExt);
  const auto orgs = dc.CallsOf(platform::gdi::CallKind::SetViewportOrg);
  ASSERT_EQ(orgs.size(), 2u);
  EXPECT_EQ(exts[2]->point, (platform::gdi::Point{1255, 382}));
  EXPECT_EQ(orgs[1]->point, (platform::gdi::Point{2636, 1466}));
}

TEST_F(BarcodeSymbolsTest, FailuresReportTheirKeyAndLeaveNoFile) {
  struct Case {
    const char* what;
    void (*setup)(ScriptedLibrary&);
    int result;
    const char* key;  // nullptr: none
    // Symbols played with success; the failed attempt of the 90013 case is left out.
    int played;
    // End closes the run when NextSymbol itself ends it, with 0 or a negative answer. Failures
    // while a symbol is being output, and a run stopped for too many symbols, return without End.
    bool endCalled;
  };
  const Case cases[] = {
      {"no symbol: the encoder fails at once", [](ScriptedLibrary& l) { l.nextResults = {-2}; }, 1, "90015", 0, true},
      {"the encoder fails after a symbol",
       [](ScriptedLibrary& l) {
         l.nextResults = {1, -1};
       },
       1, "90015", 1, true},
      {"no size for the symbol", [](ScriptedLibrary& l) { l.infoResult = 0; }, 1, "90014", 0, false},
      {"the symbol not written", [](ScriptedLibrary& l) { l.endOutputResult = -1; }, 1, "90010", 0, false},
      {"the symbol cannot be played", [](ScriptedLibrary& l) { l.writeGarbage = true; }, 1, "90013", 0, false},
      // The library says up front that the data need five symbols.
      {"five symbols announced",
       [](ScriptedLibrary& l) {
         // The count comes with the first symbol's size, so the refusal falls before anything is
         // played.
         l.nextResults = {1};
         l.symbolInfo.count = 5;
       },
       1, "ERRSIMB", 0, false},
      // A library that does not say: four are drawn before the fifth shows.
      {"a fifth symbol ready",
       [](ScriptedLibrary& l) {
         // A count of 0 announces nothing, and the answers never stop. Four symbols are played,
         // and the fifth answer of 1 brings the error.
         l.nextResults = {1};
         l.symbolInfo.count = 0;
       },
       1, "ERRSIMB", 4, false},
      {"four symbols",
       [](ScriptedLibrary& l) {
         // Four is the limit itself: the fifth NextSymbol answers 0 and the run succeeds.
         l.nextResults = {1, 1, 1, 1, 0};
         l.symbolInfo.count = 4;
       },
       0, nullptr, 4, true},
  };
  for (const Case& c : cases) {
    ScriptedLibrary library;
    c.setup(library);
    platform::gdi::RecordingDC dc(platform::gdi::RecordingDC::A4(600));
    MapPage(dc, 4761, 6816);
    std::vector<std::string> keys;
    int symbols = 0;
    EXPECT_EQ(DrawBarcodeSymbols(
                  dc, library, kPayload, 600, [&](const char* k) { keys.emplace_back(k); }, symbols),
              c.result)
        << c.what;
    EXPECT_EQ(keys, c.key ? std::vector<std::string>{c.key} : std::vector<std::string>{}) << c.what;
    // The recording DC logs PlayMetafile even for a file that cannot be played, so the 90013 case
    // has one call and 1 - 1 = 0 symbols played.
    EXPECT_EQ(dc.CountOf(platform::gdi::CallKind::PlayMetafile) - (c.key && std::string(c.key) == "90013" ? 1 : 0),
              c.played)
        << c.what;
    EXPECT_EQ(library.calls.back() == "End", c.endCalled) << c.what;
    // A level of 0 shows that each saved state was restored, also when the run broke off halfway
    // through a symbol.
    EXPECT_EQ(dc.SaveLevel(), 0) << c.what;
    EXPECT_EQ(dc.GetViewportExt(), (platform::gdi::Size{4761, 6816})) << c.what;
    EXPECT_TRUE(TempDirIsEmpty()) << c.what;
  }
}

TEST_F(BarcodeSymbolsTest, LowResolutionOrNoTemporaryFile) {
  {
    ScriptedLibrary library;
    platform::gdi::RecordingDC dc(platform::gdi::RecordingDC::A4(299));
    std::vector<std::string> keys;
    int symbols = 0;
    EXPECT_EQ(DrawBarcodeSymbols(
                  dc, library, kPayload, 299, [&](const char* k) { keys.emplace_back(k); }, symbols),
              3);
    EXPECT_EQ(keys, std::vector<std::string>{"90003"});
    EXPECT_TRUE(library.calls.empty());
  }
  {
    // A directory that does not exist makes creating the file fail. Without a descriptor
    // BeginOutput is not called, and the key is the same 90010 as for a symbol that could not be
    // written. TearDown restores the variable.
    setenv("TMPDIR", (m_tmp / "missing").c_str(), 1);
    ScriptedLibrary library;
    platform::gdi::RecordingDC dc(platform::gdi::RecordingDC::A4(600));
    std::vector<std::string> keys;
    int symbols = 0;
    EXPECT_EQ(DrawBarcodeSymbols(
                  dc, library, kPayload, 600, [&](const char* k) { keys.emplace_back(k); }, symbols),
              1);
    EXPECT_EQ(keys, std::vector<std::string>{"90010"});
    EXPECT_EQ(std::count(library.calls.begin(), library.calls.end(), "BeginOutput 2"), 0);
  }
}

// mt19937 yields the same sequence for a given seed everywhere, so a failure can be repeated. The
// low eight bits are kept, so zero bytes can occur and the payload cannot be handled as a C
// string.
std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::vector<std::uint8_t> bytes(n);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(g());
  return bytes;
}

TEST_F(BarcodeSymbolsTest, SymbolsReadBackInSequence) {
  // The capacity is asked for the error correction level that the drawing code uses, so the cases
  // sit exactly at the edges: one full symbol, one byte more, which needs two, and four full ones,
  // the most allowed.
  const int capacity = CPdf417SymbolLibrary::SymbolCapacity(barcode_symbols::kErrorCorrectionLevel);
  const struct {
    std::size_t length;
    int symbols;
  } cases[] = {
      {40, 1},
      {static_cast<std::size_t>(capacity), 1},
      {static_cast<std::size_t>(capacity) + 1, 2},
      {static_cast<std::size_t>(3 * capacity), 3},
      {static_cast<std::size_t>(4 * capacity), 4},
  };
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> payload = RandomBytes(c.length, static_cast<unsigned>(c.length));
    CPdf417SymbolLibrary library;
    RasterDC dc(400);
    MapPage(dc, dc.Width(), dc.Height());
    std::vector<std::string> keys;
    int symbols = 0;
    ASSERT_EQ(DrawBarcodeSymbols(
                  dc, library, payload, 400, [&](const char* k) { keys.emplace_back(k); }, symbols),
              0)
        << c.length << " " << (keys.empty() ? "" : keys[0]);
    EXPECT_EQ(symbols, c.symbols) << c.length;
    const std::vector<ReadSymbol> read = ReadPdf417Symbols({dc.Width(), dc.Height(), dc.Pixels()});
    ASSERT_EQ(read.size(), static_cast<std::size_t>(c.symbols)) << c.length;
    // Compared as one string, so a lost, repeated or misplaced part of the payload fails even when
    // the symbol count is right.
    EXPECT_EQ(JoinSequence(read), std::string(payload.begin(), payload.end())) << c.length;
    // No symbol runs into another.
    for (std::size_t i = 0; i < read.size(); ++i)
      for (std::size_t j = i + 1; j < read.size(); ++j)
        EXPECT_TRUE(read[i].right < read[j].left || read[j].right < read[i].left || read[i].bottom < read[j].top ||
                    read[j].bottom < read[i].top)
            << c.length << ": symbols " << read[i].index << " and " << read[j].index << " overlap";
    EXPECT_TRUE(TempDirIsEmpty());
  }
}

TEST_F(BarcodeSymbolsTest, DataForAFifthSymbolDrawNothing) {
  const int capacity = CPdf417SymbolLibrary::SymbolCapacity(barcode_symbols::kErrorCorrectionLevel);
  // One byte more than four full symbols hold. The real library announces the count too, so the
  // run stops at the first symbol with none played; without that announcement four would be on the
  // page before the error.
  const std::vector<std::uint8_t> payload = RandomBytes(4 * capacity + 1, 5);
  CPdf417SymbolLibrary library;
  platform::gdi::RecordingDC dc(platform::gdi::RecordingDC::A4(600));
  MapPage(dc, 4761, 6816);
  std::vector<std::string> keys;
  int symbols = 0;
  EXPECT_EQ(DrawBarcodeSymbols(
                dc, library, payload, 600, [&](const char* k) { keys.emplace_back(k); }, symbols),
            1);
  EXPECT_EQ(keys, std::vector<std::string>{"ERRSIMB"});
  EXPECT_EQ(dc.CountOf(platform::gdi::CallKind::PlayMetafile), 0);
  EXPECT_TRUE(TempDirIsEmpty());
}

}  // namespace
