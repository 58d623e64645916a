// The module aspect of the symbols: its ratio is read the same whatever the
// numeric locale of the process.
#include "print/barcode/pdf417_symbol_library.h"

#include <gtest/gtest.h>

#include <clocale>
#include <vector>

#include "tests/support/numeric_locale.h"
#include "tests/support/temp_dir.h"

namespace {

// The height of one symbol of 200 bytes in 10 columns with the given ratio.
int SymbolHeight(const char* ratio) {
  const std::vector<std::uint8_t> data(200, 'A');
  CPdf417SymbolLibrary library;
  BarcodeEncoderState encoder;
  library.Begin();
  library.SetSymbology(CBarcodeSymbolLibrary::kPdf417);
  library.SetErrorCorrection(2);
  library.SetData(encoder, CBarcodeSymbolLibrary::kByteData, data.data());
  library.SetSymbolShape(0, 10);
  library.SetModuleAspect(ratio);
  BarcodeSymbolInfo info;
  if (library.NextSymbol(encoder, static_cast<int>(data.size())) != CBarcodeSymbolLibrary::kSymbolReady ||
      library.GetSymbolInfo(info) == 0)
    return -1;
  library.End();
  return info.height;
}

TEST(Pdf417SymbolLibrary, ModuleAspectUnderACommaNumericLocale) {
  TempDir dir;
  if (!CompileNumericLocale(dir.path(), "comma", "<U002C>", "<U002E>"))
    GTEST_SKIP() << "localedef cannot build the test locale";
  ScopedEnv locpath("LOCPATH", dir.path());
  ASSERT_NE(std::setlocale(LC_NUMERIC, "comma.UTF-8"), nullptr);
  // Each ratio against one of the same aspect without a decimal point; a
  // ratio that is not read leaves the aspect of 3.
  const struct {
    const char* ratio;
    const char* same;
  } cases[] = {
      {"2.4:1", "12:5"}, {"2,4:1", "3:1"}, {"2.4", "3:1"}, {"2.4:1x", "3:1"}, {"0:1", "3:1"},
  };
  for (const auto& c : cases) EXPECT_EQ(SymbolHeight(c.ratio), SymbolHeight(c.same)) << c.ratio;
  EXPECT_NE(SymbolHeight("2.4:1"), SymbolHeight("3:1"));
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
