#include "platform/qt_print/qt_print_dc.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/qt_print/qt_printer_source.h"
#include "tests/print/qt_application.h"
#include "tests/support/temp_dir.h"

// fontconfig keeps a cache allocation to the end of the program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using namespace platform::gdi;

// Output of a command.
std::string Output(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

// A word of the PDF's text with its box in points.
struct Word {
  std::string text;
  double xMin, yMin, xMax, yMax;
};

std::vector<Word> WordsOfPage(const std::string& pdf, int page) {
  const std::string html = Output("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                  pdf + "' - 2>/dev/null");
  std::vector<Word> words;
  constexpr std::string_view kWord = "<word ";
  for (std::size_t at = html.find(kWord); at != std::string::npos; at = html.find(kWord, at + 1)) {
    Word w;
    int textStart = 0;
    if (std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%n", &w.xMin, &w.yMin,
                    &w.xMax, &w.yMax, &textStart) < 4 ||
        textStart == 0)
      continue;
    const std::size_t begin = at + textStart;
    w.text = html.substr(begin, html.find('<', begin) - begin);
    words.push_back(w);
  }
  return words;
}

// The value of a "Name: value" line of pdfinfo's output.
std::string InfoField(const std::string& info, const std::string& name) {
  const std::size_t at = info.find(name + ":");
  if (at == std::string::npos) return "";
  const std::size_t begin = info.find_first_not_of(' ', at + name.size() + 1);
  return info.substr(begin, info.find('\n', begin) - begin);
}

const Word* Find(const std::vector<Word>& words, const std::string& text) {
  for (const auto& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

LogFont Face(const char* name, int height, int weight) {
  LogFont f;
  f.height = height;
  f.weight = weight;
  f.charSet = DEFAULT_CHARSET;
  f.faceName = name;
  return f;
}

// Two pages on Qt's PDF output, A4 at 600 dpi: a form page under the
// anisotropic mapping the print job uses, and a listing page in twips.
class PdfPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    pdf = dir / "page.pdf";
    dc = std::make_unique<platform::qt_print::QtPrintDC>(platform::qt_print::MakePdfPrinter(pdf, 600));
  }
  TempDir dir;
  std::string pdf;
  std::unique_ptr<platform::qt_print::QtPrintDC> dc;
};

TEST_F(PdfPrint, DeviceIsTheA4PrintableAreaAt600Dpi) {
  EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSX), 600);
  EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSY), 600);
  // Qt's A4 is 595 x 842 points.
  EXPECT_EQ(dc->GetDeviceCaps(PHYSICALWIDTH), 4958);
  EXPECT_EQ(dc->GetDeviceCaps(PHYSICALHEIGHT), 7017);
  EXPECT_EQ(dc->GetDeviceCaps(HORZRES) + 2 * dc->GetDeviceCaps(PHYSICALOFFSETX), dc->GetDeviceCaps(PHYSICALWIDTH));
  // The page-height band of a 600-dpi printer.
  EXPECT_GE(dc->GetDeviceCaps(VERTRES), 6300);
  EXPECT_LE(dc->GetDeviceCaps(VERTRES), 7016);
}

TEST_F(PdfPrint, TextKeepsItsProportionsAndPlaceUnderAnAnisotropicMapping) {
  const int horzRes = dc->GetDeviceCaps(HORZRES);
  const int vertRes = dc->GetDeviceCaps(VERTRES);
  const double offsetX = dc->GetDeviceCaps(PHYSICALOFFSETX);
  const double offsetY = dc->GetDeviceCaps(PHYSICALOFFSETY);
  auto pt = [](double px) { return px * 72.0 / 600.0; };

  ASSERT_GT(dc->StartDoc({"Modelo 847", ""}), 0);
  ASSERT_GT(dc->StartPage(), 0);
  dc->SetMapMode(MM_ANISOTROPIC);
  dc->SetWindowExt(1008, 768);
  dc->SetViewportExt(horzRes, vertRes);
  dc->SetBkMode(TRANSPARENT);
  dc->SelectFont(Face("Arial", -8, FW_BOLD));
  Rect left{100, 50, 400, 70};
  dc->DrawText("MODELO 847", &left, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  Rect right{600, 100, 900, 115};
  dc->DrawText("1.234,56", &right, DT_RIGHT | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX);
  dc->TextOut(100, 200, "Administraci\xF3n");
  dc->SelectPen(LogPen::Solid(1, kBlack));
  dc->SelectBrush(LogBrush::Null());
  dc->Rectangle(20, 20, 988, 748);
  dc->MoveTo(20, 300);
  dc->LineTo(988, 300);
  dc->SelectBrush(LogBrush::Solid(kBlack));
  for (int i = 0; i < 10; ++i) dc->PatBlt(100 + 3 * i, 400, 1 + i % 2, 40, PATCOPY);
  ASSERT_GT(dc->EndPage(), 0);

  ASSERT_GT(dc->StartPage(), 0);
  dc->SetMapMode(MM_TWIPS);
  dc->SelectFont(Face("Courier New", 200, FW_NORMAL));
  dc->TextOut(0, -1440, "LISTADO RESULTANTE");
  ASSERT_GT(dc->EndPage(), 0);
  ASSERT_GT(dc->EndDoc(), 0);

  const std::string info = Output("pdfinfo '" + pdf + "'");
  EXPECT_EQ(InfoField(info, "Pages"), "2");
  EXPECT_EQ(InfoField(info, "Page size"), "595 x 842 pts (A4)");
  EXPECT_EQ(InfoField(info, "Title"), "Modelo 847");

  const auto page1 = WordsOfPage(pdf, 1);
  const Word* modelo = Find(page1, "MODELO");
  const Word* amount = Find(page1, "1.234,56");
  ASSERT_NE(modelo, nullptr);
  ASSERT_NE(amount, nullptr);
  EXPECT_NE(Find(page1, "Administraci\xC3\xB3n"), nullptr);  // pdftotext writes UTF-8

  // 8 logical units of the y axis: 71 device pixels, 8.5 points; the word
  // as wide as the face makes it at that size. Under Qt's own scaling it
  // would be 45% narrower (4761/1008 against 6816/768 pixels per unit).
  DeviceFont font = dc->CurrentDeviceFont();
  font.logFont = Face("Arial", -8, FW_BOLD);
  font.heightPx = -71;
  const QFontMetricsF metrics(platform::qt_print::QtPrintDC::ToQFont(font, &dc->Device()), &dc->Device());
  EXPECT_NEAR(modelo->xMax - modelo->xMin, pt(metrics.horizontalAdvance("MODELO")), 0.6);
  EXPECT_NEAR(modelo->yMax - modelo->yMin, pt(metrics.ascent() + metrics.descent()), 0.6);
  EXPECT_GT(modelo->yMax - modelo->yMin, pt(71));

  // Left edge at the box's left, the amount's right end at the box's right.
  EXPECT_NEAR(modelo->xMin, pt(offsetX + 100.0 * horzRes / 1008), 1.0);
  EXPECT_NEAR(amount->xMax, pt(offsetX + 900.0 * horzRes / 1008), 1.0);
  // Single-line vertical centre: the text's middle at the box's middle.
  EXPECT_NEAR((modelo->yMin + modelo->yMax) / 2, pt(offsetY + 60.0 * vertRes / 768), 1.5);

  // Twips: Courier New with a cell of 200 twips (10 points, 83 pixels),
  // one inch down from the top of the printable area; every character
  // 0.6 em wide.
  const auto page2 = WordsOfPage(pdf, 2);
  const Word* listado = Find(page2, "LISTADO");
  ASSERT_NE(listado, nullptr);
  DeviceFont courier;
  courier.logFont = Face("Courier New", 200, FW_NORMAL);
  courier.heightPx = 83;
  const QFont mono = platform::qt_print::QtPrintDC::ToQFont(courier, &dc->Device());
  EXPECT_NEAR(listado->yMax - listado->yMin, 10.0, 0.3);
  EXPECT_NEAR(listado->xMax - listado->xMin, 7 * 0.6 * pt(mono.pixelSize()), 0.3);
  EXPECT_NEAR(listado->yMin, pt(offsetY) + 72, 0.5);
}

TEST_F(PdfPrint, NothingComesOutOfADocumentWithoutPagesOrAborted) {
  ASSERT_GT(dc->StartDoc({"Modelo 847", ""}), 0);
  EXPECT_GT(dc->EndDoc(), 0);
  EXPECT_FALSE(FileExists(pdf));

  ASSERT_GT(dc->StartDoc({"Modelo 847", ""}), 0);
  ASSERT_GT(dc->StartPage(), 0);
  dc->TextOut(0, 0, "half a page");
  EXPECT_GT(dc->AbortDoc(), 0);
  EXPECT_FALSE(FileExists(pdf));
}

TEST_F(PdfPrint, PageCallsOutOfOrderFail) {
  EXPECT_LE(dc->StartPage(), 0);  // no document
  EXPECT_LE(dc->EndDoc(), 0);
  ASSERT_GT(dc->StartDoc({"x", ""}), 0);
  EXPECT_LE(dc->StartDoc({"x", ""}), 0);
  EXPECT_LE(dc->EndPage(), 0);  // no page
  ASSERT_GT(dc->StartPage(), 0);
  EXPECT_LE(dc->StartPage(), 0);  // page still open
  EXPECT_GT(dc->AbortDoc(), 0);
}

TEST(QtFonts, WindowsFacesAreDrawnWithMetricCompatibleFaces) {
  TestApplication();
  auto printer = platform::qt_print::MakePdfPrinter("/dev/null", 600);
  const struct {
    const char* face;
    const char* family;
  } cases[] = {
      {"Arial", "Liberation Sans"},
      {"ARIAL", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},
      {"Times New Roman", "Liberation Serif"},
  };
  for (const auto& c : cases) {
    DeviceFont f;
    f.logFont = Face(c.face, -10, FW_BOLD);
    f.heightPx = -50;
    const QFont q = platform::qt_print::QtPrintDC::ToQFont(f, printer.get());
    EXPECT_EQ(QFontInfo(q).family(), c.family) << c.face;
    EXPECT_EQ(q.pixelSize(), 50) << c.face;
    EXPECT_TRUE(QFontInfo(q).bold()) << c.face;
  }
  // A cell height gives the em whose ascent and descent fill it.
  DeviceFont cell;
  cell.logFont = Face("Arial", 10, FW_NORMAL);
  cell.heightPx = 115;
  const QFontMetricsF m(platform::qt_print::QtPrintDC::ToQFont(cell, printer.get()), printer.get());
  EXPECT_NEAR(m.ascent() + m.descent(), 115, 2);
}

TEST(QtPrinters, DeviceModeFromThePageLayoutAndResolution) {
  TestApplication();
  auto printer = platform::qt_print::MakePdfPrinter("/dev/null", 300);
  printer->setPageSize(QPageSize(QPageSize::Letter));
  printer->setPageOrientation(QPageLayout::Landscape);
  EXPECT_EQ(platform::qt_print::DeviceModeOf(*printer),
            (DeviceMode{DMPAPER_LETTER, DMORIENT_LANDSCAPE, 300, 300, DMDUPLEX_SIMPLEX}));
}

TEST(QtPrinters, UnknownNameFindsNothing) {
  TestApplication();
  platform::qt_print::QtPrinterSource source;
  PrinterInfo info;
  info.deviceName = "untouched";
  EXPECT_FALSE(source.FindByName("no such printer \x01", &info));
  EXPECT_EQ(info.deviceName, "untouched");
  EXPECT_FALSE(source.ChooseInDialog(&info));  // no display
}

}  // namespace
