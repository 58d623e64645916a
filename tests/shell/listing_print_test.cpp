// The error listing printed on a recording device context: pages by line
// count, the header, page ranges, long listings and devices too small for a
// page of lines.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/qel_view.h"
#include "platform/gdi/recording_dc.h"
#include "tests/shell/shell_fixture.h"

namespace {

using platform::gdi::CallKind;
using platform::gdi::RecordingDC;

// The number in the text lets a test tell which listing line landed where. Six digits keep the
// lines equally long up to the 70000 of the longest listing.
std::string ListingLine(int n) {
  char line[32];
  std::snprintf(line, sizeof line, "%06d listing line", n);
  return line;
}

// The header's five texts come before the listing lines of a page.
constexpr std::size_t kHeaderTexts = 5;

// Print goes through the same steps as a user's print: the dialog hook, OnPreparePrinting, then
// the job, on a device that records its calls. PageStamps and LinesOf read the result back from
// that record.
class ListingPrint : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    listing = frame->GetActiveView();
    // A fixed clock makes the header's stamp predictable. Months count from 0 and years from 1900,
    // so this is 15.02.2006 09:05:07.
    listing->m_clock = [] {
      std::tm t{};
      t.tm_mday = 15;
      t.tm_mon = 1;
      t.tm_year = 106;
      t.tm_hour = 9;
      t.tm_min = 5;
      t.tm_sec = 7;
      return t;
    };
    view.m_strDataFile = "/data/dir/filing.txt";
    WriteListing(0);
    // Called for its side effect of setting perPage, which the tests use to size their listings.
    LinesPerPage();
  }

  void WriteListing(int lines) {
    std::string bytes;
    for (int n = 1; n <= lines; ++n) bytes += ListingLine(n) + "\r\n";
    WriteFile(start / "ERRORES.TXT", bytes);
  }

  // Lines a page of the A4 device holds under the header.
  int LinesPerPage() {
    // Measured on the same A4 device most tests print on, so expectations follow the font's real
    // line height and hold no fixed count. The map mode is set first because OnBeginPrinting
    // measures in the device context's current units.
    RecordingDC dc(RecordingDC::A4(600));
    CPrintInfo info;
    dc.SetMapMode(platform::gdi::MM_TWIPS);
    listing->OnBeginPrinting(dc, info);
    listing->OnEndPrinting(dc, info);
    perPage = listing->m_nLinesPerPage;
    return perPage;
  }

  // Prints the listing with the page range the print dialog gives.
  void Print(RecordingDC& dc, int from, int to) {
    // The range is captured by value because the hook stays installed after Print returns.
    listing->m_runPrintDialog = [from, to](CPrintInfo& info) {
      info.m_nFromPage = from;
      info.m_nToPage = to;
      return true;
    };
    CPrintInfo info;
    ASSERT_TRUE(listing->OnPreparePrinting(info));
    listing->PrintListingJob(dc, info, "queue", "port");
  }

  // The "Pág" stamp of every printed page, in print order.
  static std::vector<std::string> PageStamps(const RecordingDC& dc) {
    // The stamp shares its text with the date and time, so the part before "Pág:" is cut off.
    std::vector<std::string> stamps;
    for (const platform::gdi::RecordedCall* t : dc.Texts())
      if (t->text.find("P\xE1g:") != std::string::npos) stamps.push_back(t->text.substr(t->text.find("P\xE1g:")));
    return stamps;
  }

  // The listing lines printed on a page (from 1).
  static std::vector<std::string> LinesOf(const RecordingDC& dc, int page) {
    // Pages are numbered in print order, not by their place in the listing: after a descending
    // print, page 1 holds the highest listing page. A page with no more than the header's texts
    // gives an empty list.
    std::vector<std::string> lines;
    const auto texts = dc.Texts(page);
    for (std::size_t i = kHeaderTexts; i < texts.size(); ++i) lines.push_back(texts[i]->text);
    return lines;
  }

  CQelView* listing = nullptr;
  int perPage = 0;
};

// The cases sit on the page boundary: perPage lines fill one page exactly, and one more line opens
// a second page holding that line alone. An empty listing still prints one page, stamped 0/ 0.
TEST_F(ListingPrint, PagesByLineCount) {
  ASSERT_GT(perPage, 20);
  const struct {
    int lines;
    std::vector<std::string> stamps;
    std::vector<std::size_t> linesOnPages;
    // clang-format off
  } cases[] = {
      {0, {"P\xE1g: 0/ 0"}, {0}},  // the header alone
      {perPage, {"P\xE1g: 1/ 1"}, {static_cast<std::size_t>(perPage)}},
      {perPage + 1, {"P\xE1g: 1/ 2", "P\xE1g: 2/ 2"}, {static_cast<std::size_t>(perPage), 1}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    WriteListing(c.lines);
    RecordingDC dc(RecordingDC::A4(600));
    // The upper bound lies far past the last page and is cut to the pages there are.
    Print(dc, 1, 65535);
    EXPECT_EQ(PageStamps(dc), c.stamps);
    EXPECT_EQ(dc.PagesEnded(), static_cast<int>(c.stamps.size()));
    EXPECT_TRUE(dc.DocEnded());
    // Runs on across the pages of a case, so a line lost or repeated at a page break fails the
    // comparison.
    int next = 1;
    for (std::size_t page = 0; page < c.linesOnPages.size(); ++page) {
      const std::vector<std::string> lines = LinesOf(dc, static_cast<int>(page) + 1);
      ASSERT_EQ(lines.size(), c.linesOnPages[page]);
      for (const std::string& line : lines) EXPECT_EQ(line, ListingLine(next++));
    }
    EXPECT_TRUE(frame->isEnabled());
  }
}

TEST_F(ListingPrint, HeaderLines) {
  WriteListing(1);
  RecordingDC dc(RecordingDC::A4(600));
  Print(dc, 1, 1);
  const int h = listing->m_nLineHeight;
  const int width = listing->m_nPageWidth;
  ASSERT_GT(h, 0);
  // The printable width in pixels converted to twips at 600 dots per inch: 4761 * 1440 / 600 gives
  // 11426 in whole numbers.
  EXPECT_EQ(width, 4761 * 1440 / 600);
  const auto texts = dc.Texts(1);
  ASSERT_EQ(texts.size(), kHeaderTexts + 1);
  // Extents depend on the selected font, so the header's own font has to be selected before the
  // right-aligned positions are worked out.
  dc.SelectFont(texts[0]->font);
  const auto extent = [&dc](const std::string& s) { return dc.GetTextExtent(s).cx; };
  const struct {
    std::string text;
    int x;
    int line;  // from 0
    // clang-format off
  } expected[] = {
      {"Veltrana    LISTADO RESULTANTE DE LA PREVALIDACION", 0, 1},
      {"MODELO 847", width - extent("MODELO 847"), 1},
      {"Dpto. Calvenor          filing.txt", 0, 2},
      {"15.02.2006 09:05:07  P\xE1g: 1/ 1", width - extent("15.02.2006 09:05:07  P\xE1g: 1/ 1"), 2},
      {" N\xBA Registro Nif/Error Descripci\xF3n", 0, 4},
      {ListingLine(1), 0, 6},
  };
  // clang-format on
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(texts[i]->text, expected[i].text);
    // In MM_TWIPS y grows upwards from the top of the page, so line n lies at -n * h.
    EXPECT_EQ(texts[i]->point, (platform::gdi::Point{expected[i].x, -expected[i].line * h}));
    EXPECT_EQ(texts[i]->font.faceName, "Courier New");
    EXPECT_EQ(texts[i]->font.height, -200);
  }
  // Rules: double ones on lines 0 and 3, three single ones on line 5 under
  // the column heads, each with a blank's gap.
  std::vector<std::pair<platform::gdi::Point, platform::gdi::Point>> rules;
  platform::gdi::Point from;
  // A rule is drawn as a MoveTo followed by a LineTo; the last MoveTo point is kept as the start
  // of the next rule.
  for (const platform::gdi::RecordedCall& c : dc.Calls()) {
    if (c.kind == CallKind::MoveTo) from = c.point;
    if (c.kind == CallKind::LineTo) rules.emplace_back(from, c.point);
  }
  // Each column's rule starts one blank after the end of the one before, so the ends add up from
  // left to right: nif includes record, and text includes both.
  const int gap = extent(" ");
  const int record = extent(" N\xBA Registro ");
  const int nif = record + gap + extent(" Nif/Error");
  const int text = nif + gap + extent(" Descripci\xF3n                              ");
  const auto at = [h](int line, int offset) { return -(line * h + h / 2 + offset); };
  // clang-format off
  const std::vector<std::pair<platform::gdi::Point, platform::gdi::Point>> expectedRules = {
      {{0, at(0, -20)}, {width, at(0, -20)}},       {{0, at(0, 20)}, {width, at(0, 20)}},
      {{0, at(3, -20)}, {width, at(3, -20)}},       {{0, at(3, 20)}, {width, at(3, 20)}},
      {{0, at(5, 0)}, {record, at(5, 0)}},          {{record + gap, at(5, 0)}, {nif, at(5, 0)}},
      {{nif + gap, at(5, 0)}, {text, at(5, 0)}},
  };
  // clang-format on
  EXPECT_EQ(rules, expectedRules);
}

// The path is held in UTF-8 while the page takes one byte per character, so C3 B3 must arrive as
// F3 and C3 B1 as F1. The directory is dropped from the name.
TEST_F(ListingPrint, HeaderNamesAUtf8FileInWindows1252) {
  view.m_strDataFile = "/d\xC3\xADr/declaraci\xC3\xB3n a\xC3\xB1o 2005.txt";
  RecordingDC dc(RecordingDC::A4(600));
  Print(dc, 1, 1);
  const auto texts = dc.Texts(1);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[2]->text, "Dpto. Calvenor          declaraci\xF3n a\xF1o 2005.txt");
}

// A first page above the last one prints backwards, except for 1 to 0, which prints page 1 alone.
// A range wholly past the end, 5 to 9 of three pages, gives the last page.
TEST_F(ListingPrint, PageRanges) {
  WriteListing(3 * perPage);
  const struct {
    int from, to;
    std::vector<std::string> stamps;
    // clang-format off
  } cases[] = {
      {3, 1, {"P\xE1g: 3/ 3", "P\xE1g: 2/ 3", "P\xE1g: 1/ 3"}},  // descending
      {1, 0, {"P\xE1g: 1/ 3"}},  // the first print's preset range
      {2, 2, {"P\xE1g: 2/ 3"}},
      {5, 9, {"P\xE1g: 3/ 3"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    RecordingDC dc(RecordingDC::A4(600));
    Print(dc, c.from, c.to);
    EXPECT_EQ(PageStamps(dc), c.stamps);
  }
  // Descending pages keep their own lines.
  RecordingDC dc(RecordingDC::A4(600));
  Print(dc, 3, 2);
  // The first printed page is listing page 3, which starts after two full pages.
  EXPECT_EQ(LinesOf(dc, 1).front(), ListingLine(2 * perPage + 1));
  EXPECT_EQ(LinesOf(dc, 2).front(), ListingLine(perPage + 1));
}

// Line numbers here no longer fit in 16 bits, so a counter of that width would wrap and put the
// wrong lines on the last pages.
TEST_F(ListingPrint, LongListingPagesPastLine65535) {
  constexpr int kLines = 70000;
  WriteListing(kLines);
  // Rounds up so that a partly filled last page counts: with 60 lines a page, 70059 / 60 gives
  // 1167 pages.
  const int pages = (kLines + perPage - 1) / perPage;
  RecordingDC dc(RecordingDC::A4(600));
  // The two last pages are enough to check the far end, and keep the recording small.
  Print(dc, pages, pages - 1);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "P\xE1g:%2d/%2d", pages, pages);
  ASSERT_EQ(PageStamps(dc).front(), stamp);
  const std::vector<std::string> last = LinesOf(dc, 1);
  EXPECT_EQ(last.front(), ListingLine((pages - 1) * perPage + 1));
  EXPECT_EQ(last.back(), ListingLine(kLines));
  EXPECT_EQ(LinesOf(dc, 2).front(), ListingLine((pages - 2) * perPage + 1));
  EXPECT_EQ(static_cast<int>(LinesOf(dc, 2).size()), perPage);
}

// A device whose font has no height.
class FlatFontDC : public RecordingDC {
 public:
  using RecordingDC::RecordingDC;
  // All metrics are zero, so the line height is zero too and cannot be used to divide the page
  // height.
  platform::gdi::TextMetrics GetTextMetrics() const override { return {}; }
};

TEST_F(ListingPrint, DevicesTooSmallForAPageStillPrintALineAPage) {
  WriteListing(3);
  platform::gdi::DeviceCaps tiny = RecordingDC::A4(600);
  // 600 pixels at 600 dots per inch are 1440 twips. The header alone takes more, yet the count of
  // lines must not fall below 1, or the three lines could not be spread over pages.
  tiny.vertRes = 600;  // one inch: fewer than the header's six lines
  RecordingDC small(tiny);
  Print(small, 1, 65535);
  EXPECT_EQ(listing->m_nLinesPerPage, 1);
  EXPECT_EQ(PageStamps(small), (std::vector<std::string>{"P\xE1g: 1/ 3", "P\xE1g: 2/ 3", "P\xE1g: 3/ 3"}));
  EXPECT_EQ(LinesOf(small, 3), std::vector<std::string>{ListingLine(3)});

  FlatFontDC flat(RecordingDC::A4(600));
  Print(flat, 1, 65535);
  EXPECT_EQ(listing->m_nLineHeight, 0);
  EXPECT_EQ(listing->m_nLinesPerPage, 1);
  EXPECT_EQ(flat.PagesEnded(), 3);
}

TEST_F(ListingPrint, DocumentThatCannotStart) {
  WriteListing(3);
  RecordingDC dc(RecordingDC::A4(600));
  dc.FailCall(CallKind::StartDoc, 1);
  // Kept to check that a job which fails at its start still puts the device's font back and
  // releases the listing font.
  const platform::gdi::LogFont before = dc.GetCurrentFont();
  Print(dc, 1, 65535);
  EXPECT_EQ(boxes, std::vector<std::string>{"No puedo iniciar la impresi\xF3n del Documento"});
  EXPECT_EQ(dc.PagesStarted(), 0);
  EXPECT_FALSE(listing->m_pListFont.has_value());
  EXPECT_EQ(dc.GetCurrentFont(), before);
  EXPECT_TRUE(frame->isEnabled());
}

TEST_F(ListingPrint, ListingIsReadAfterTheEngineWroteItOut) {
  // A finding still held by the engine is on the page.
  view.m_strErrorFile = "ERRORES.TXT";
  // SetUp left the listing empty and nothing here writes the finding out, so it can reach the page
  // only if printing has the engine write it before the file is read.
  view.ReportError("90006");
  RecordingDC dc(RecordingDC::A4(600));
  Print(dc, 1, 1);
  const std::vector<std::string> lines = LinesOf(dc, 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().substr(0, 5), "90006");
}

}  // namespace
