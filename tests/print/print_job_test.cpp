// The print job on recording device contexts: the pages of each copy, the
// banners, where field values land on the page, the interior-sheet totals,
// and every way the job ends.
#include <gtest/gtest.h>

#include <filesystem>

#include "print/layout/layout_table.h"
#include "tests/print/print_job_fixture.h"
#include "tests/support/filing_records.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::gdi::CallKind;
using platform::gdi::RecordedCall;

// The job draws in Windows-1252, where \xF3 is the accented o. The PDF tests look for the same
// letter as two UTF-8 bytes.
const std::string kAdminSummary = "Hoja-resumen. Ejemplar para la Administraci\xF3n";
const std::string kAdminInterior = "Hoja interior. Ejemplar para la Administraci\xF3n";
const std::string kPartySummary = "Hoja-resumen. Ejemplar para el interesado";
const std::string kPartyInterior = "Hoja interior. Ejemplar para el interesado";

// The lines of text drawn on a page outside the background, as placed.
std::vector<const RecordedCall*> TextLines(const platform::gdi::RecordingDC& dc, int page) {
  // The pointers refer to the records of the device context, so they are good only as long as it
  // lives. Text that comes from the background picture is left out, as it could be mistaken for a
  // field value.
  std::vector<const RecordedCall*> lines;
  for (const RecordedCall& c : dc.Calls())
    if (c.kind == CallKind::TextLine && c.page == page && !c.inMetafile) lines.push_back(&c);
  return lines;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  // A text of blanks only has no first character to start from and gives an empty string. For "  X
  // " both positions are 2, so one character is taken.
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The lines that show the text (fields are drawn with their padding blanks).
std::vector<const RecordedCall*> LinesWithText(const platform::gdi::RecordingDC& dc, int page,
                                               const std::string& text) {
  std::vector<const RecordedCall*> found;
  for (const RecordedCall* c : TextLines(dc, page))
    if (Trimmed(c->text) == text) found.push_back(c);
  return found;
}

// The form box on the device: the page's printable area spans the form.
platform::gdi::Rect DeviceBox(const platform::gdi::RecordingDC& dc, const FormBox& box) {
  // The division is done in double, as whole numbers would lose the fraction of the scale. Width
  // and height have scales of their own, because the printable area need not have the proportions
  // of the form.
  const double sx = dc.GetDeviceCaps(platform::gdi::HORZRES) / double(form847::kFormWidth);
  const double sy = dc.GetDeviceCaps(platform::gdi::VERTRES) / double(form847::kFormHeight);
  return {int(box.x1 * sx), int(box.y1 * sy), int(box.x2 * sx), int(box.y2 * sy)};
}

// The visible text starts inside the box and its baseline lies within it.
// The recording device context sets every character half an em wide.
bool InBox(const platform::gdi::RecordingDC& dc, const RecordedCall& line, const FormBox& box) {
  // The line must have visible text: with blanks only, the searches below find no position to
  // measure from. Callers see to that first.
  const platform::gdi::Rect r = DeviceBox(dc, box);
  // GDI font heights may be negative, which means the height of the characters without the
  // leading, so the sign is dropped.
  const int em = std::abs(line.deviceFont.heightPx);
  // A width of 0 leaves the choice to the device, here half an em rounded up: an em of 25 gives
  // 13.
  const int width = line.deviceFont.widthPx > 0 ? line.deviceFont.widthPx : (em + 1) / 2;
  // Leading blanks are skipped. With a width of 10, "  X" drawn at 100 starts at 120 and ends at
  // 130.
  const int start = line.devicePoint.x + int(line.text.find_first_not_of(' ')) * width;
  const int end = line.devicePoint.x + int(line.text.find_last_not_of(' ') + 1) * width;
  // The baseline may lie on the bottom edge but not on the top one, where the text would stand
  // above the box.
  return line.devicePoint.y > r.top && line.devicePoint.y <= r.bottom && start >= r.left && end <= r.right;
}

// Some line showing the text lies in the box.
void ExpectTextInBox(const platform::gdi::RecordingDC& dc, int page, const std::string& text, const FormBox& box) {
  const auto lines = LinesWithText(dc, page, text);
  // The same text may also stand elsewhere on the page; one line in the box is enough. Tests that
  // care about extra lines count them separately.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const RecordedCall* l) { return InBox(dc, *l, box); }))
      << "\"" << text << "\" on page " << page << " (" << lines.size() << " times elsewhere)";
}

// Taking the box from the layout table ties the tests to field ids and not to coordinates. An
// unknown id throws, so a mistyped one fails the test at once.
const LayoutRow& SummaryRow(std::string_view id) {
  for (const LayoutRow& row : form847::kSummarySheet)
    if (row.id == id) return row;
  throw std::out_of_range(std::string(id));
}

// Each row carries the boxes of its field in the blocks of the sheet, so callers pick one with
// boxes[block], counted from 0.
const BlockRow& BlockField(std::string_view id) {
  for (const BlockRow& row : form847::kRecipientBlock)
    if (row.id == id) return row;
  throw std::out_of_range(std::string(id));
}

struct PagesCase {
  int recipients;
  std::string extraCopy;
  // One summary sheet plus one interior sheet for every four recipients begun: 25 recipients give
  // 1 + 7 = 8.
  int pagesPerCopy;
  // Two copies, for the administration and for the declarant, and a third when extraCopy is "S".
  int copies;
  // The recipients left after the full sheets: 25 leaves 1, while 8 fills its last sheet and
  // leaves 4.
  int blocksOnLastSheet;  // recipient names on the last page of a copy
};

class PagesPerCopy : public ::testing::TestWithParam<PagesCase> {};

TEST_P(PagesPerCopy, SummaryAndInteriorSheetsOfEveryCopy) {
  const PagesCase& c = GetParam();
  PrintJobFixture f;
  // Must be set before Print, which runs the whole job.
  f.job.m_strExtraCopy = c.extraCopy;
  EXPECT_TRUE(f.Print(CleanFiling(c.recipients)).empty());
  EXPECT_FALSE(f.engine.m_bErrors);
  const platform::gdi::RecordingDC& dc = f.Dc();
  // The copies are pages of a single document, not documents of their own.
  EXPECT_EQ(dc.CountOf(CallKind::StartDoc), 1);
  EXPECT_EQ(dc.PagesStarted(), c.pagesPerCopy * c.copies);
  EXPECT_EQ(dc.PagesEnded(), c.pagesPerCopy * c.copies);
  EXPECT_TRUE(dc.DocEnded());
  EXPECT_FALSE(dc.DocAborted());
  for (int copy = 0; copy < c.copies; ++copy) {
    // Page numbers run on through the copies: with 8 pages a copy, the last pages are 8, 16 and
    // 24.
    const int last = (copy + 1) * c.pagesPerCopy;
    // The recipients of CleanFiling share this name, so the number of lines is the number of
    // filled blocks.
    const std::size_t names = LinesWithText(dc, last, "PEREZ MARTIN ANA").size();
    EXPECT_EQ(names, std::size_t(c.blocksOnLastSheet)) << "copy " << copy + 1;
  }
}

// The counts lie around the edges of a sheet: none needs no interior sheet, 4 just fill one, 5
// begin the second and 8 fill that.
INSTANTIATE_TEST_SUITE_P(Recipients, PagesPerCopy,
                         ::testing::Values(PagesCase{0, "N", 1, 2, 0}, PagesCase{1, "N", 2, 2, 1},
                                           PagesCase{4, "N", 2, 2, 4}, PagesCase{5, "N", 3, 2, 1},
                                           PagesCase{8, "S", 3, 3, 4}, PagesCase{25, "N", 8, 2, 1},
                                           PagesCase{25, "S", 8, 3, 1}));

TEST(PrintJob, BannerOfEachCopyAndSheet) {
  PrintJobFixture f;
  f.job.m_strExtraCopy = "S";
  // Five recipients make 3 pages a copy, and the extra copy brings the document to 9.
  ASSERT_TRUE(f.Print(CleanFiling(5)).empty());
  const std::vector<std::string> expected = {kAdminSummary, kAdminInterior, kAdminInterior,
                                             kPartySummary, kPartyInterior, kPartyInterior,
                                             kPartySummary, kPartyInterior, kPartyInterior};
  const platform::gdi::RecordingDC& dc = f.Dc();
  ASSERT_EQ(dc.PagesStarted(), 9);
  for (int page = 1; page <= 9; ++page) {
    const std::vector<const RecordedCall*> banner = LinesWithText(dc, page, expected[page - 1]);
    // An interior sheet draws the banner once for every recipient block, on one place.
    ASSERT_FALSE(banner.empty()) << "page " << page;
    ExpectTextInBox(dc, page, expected[page - 1], form847::kBanner.box);
  }
  // The progress dialog names the copy and the page.
  ASSERT_EQ(f.host.pageTexts.size(), 9u);
  // Index 0 is page 1. The third copy carries the same banner as the second, so only the dialog's
  // "Copia adicional" tells them apart, and its page numbers start again with each copy.
  EXPECT_EQ(f.host.pageTexts[0], "Ejemplar para la Administraci\xF3n\nImprimiendo p\xE1g: 1 de 3");
  EXPECT_EQ(f.host.pageTexts[4], "Ejemplar para el interesado\nImprimiendo p\xE1g: 2 de 3");
  EXPECT_EQ(f.host.pageTexts[8], "Copia adicional\nImprimiendo p\xE1g: 3 de 3");
  // The printer and port are those of the queue the fixture sets up.
  EXPECT_EQ(f.host.titleTexts.back(),
            "Imprimiendo Hojas para presentaci\xF3n en PAPEL sobre Oficina en el puerto "
            "ipp://localhost/printers/Oficina");
}

TEST(PrintJob, SummarySheetFieldsFallIntoTheirBoxes) {
  PrintJobFixture f;
  std::vector<std::string> filing = CleanFiling(2);
  // Both marks are set at once so that one run fills both boxes.
  Put(filing[0], 121, "CS");
  Put(filing[0], 123, "7350000000017");
  ASSERT_TRUE(f.Print(filing).empty());
  const std::string id = f.job.m_state.m_szDeclarationId;
  // Guards the lookup of field 121 below, which compares the drawn text with this id.
  ASSERT_EQ(id.size(), 13u);
  const platform::gdi::RecordingDC& dc = f.Dc();
  struct Expected {
    std::string_view id;
    std::string text;
  };
  // Amounts are drawn with a dot for thousands and a comma for decimals: two recipients of
  // 1.000,00 with 150,00 withheld give 2.000,00 and 300,00.
  for (const Expected& e : std::vector<Expected>{
           {"4", "B12345674"},              // the declarant's tax id
           {"5", "EMPRESA DE PRUEBAS SA"},  // its name
           {"114", "912345678"},            // columns 59-67 instead of the layout's columns
           {"121", id},                     // the declaration id of the barcode source
           {"124", "7350000000017"},        // the previous declaration of a substitutive one
           {"125", "2"},                    // recipients, without leading zeros
           {"126", "2.000,00"},             // the declared amount
           {"127", "300,00"},
       }) {
    SCOPED_TRACE(std::string(e.id));
    ExpectTextInBox(dc, 1, e.text, SummaryRow(e.id).box);
  }
  // The marks: complementary, substitutive, the batch road's own box, the declarant's signature.
  EXPECT_EQ(LinesWithText(dc, 1, "X").size(), 4u);
  for (std::string_view id : {"10", "11", "116", "132"}) ExpectTextInBox(dc, 1, "X", SummaryRow(id).box);
}

TEST(PrintJob, InteriorSheetFieldsFallIntoTheirBlocks) {
  PrintJobFixture f;
  std::vector<std::string> filing = CleanFiling(7);
  // The text has 11 characters and gets 29 blanks, 40 in all, which cover the name that was there.
  // The number must stay a single digit for this to hold.
  for (int i = 1; i <= 7; ++i) Put(filing[i], 36, "PERCEPTOR " + std::to_string(i) + std::string(29, ' '));
  Put(filing[6], 79, "01");  // recipient 6: a subkey, printed; all others "00", left blank
  ASSERT_TRUE(f.Print(filing).empty());
  const platform::gdi::RecordingDC& dc = f.Dc();
  // Page 2 holds recipients 1-4 in blocks 1-4, page 3 recipients 5-7 in blocks 1-3.
  for (int i = 1; i <= 7; ++i) {
    // Recipient 6 is on page 3 in block (6 - 1) % 4 = 1, which is the second one.
    const int page = i <= 4 ? 2 : 3;
    const int block = (i - 1) % 4;
    SCOPED_TRACE(i);
    // Exactly one line, so no block repeats the recipient of another.
    EXPECT_EQ(LinesWithText(dc, page, "PERCEPTOR " + std::to_string(i)).size(), 1u);
    ExpectTextInBox(dc, page, "PERCEPTOR " + std::to_string(i), BlockField("7").boxes[block]);
  }
  EXPECT_EQ(LinesWithText(dc, 3, "01").size(), 1u);
  // Recipient 6 sits in the second block, hence index 1.
  ExpectTextInBox(dc, 3, "01", BlockField("10").boxes[1]);
  EXPECT_TRUE(LinesWithText(dc, 2, "00").empty());
  // The fixed fields: the sheet's number, the number of interior sheets, the declaration id.
  ExpectTextInBox(dc, 2, "1", form847::kInteriorFixed[2].box);
  ExpectTextInBox(dc, 2, "2", form847::kInteriorFixed[3].box);
  // On page 3 both numbers are 2, so it is the 1 and the 2 on page 2 that tell the two boxes
  // apart.
  ExpectTextInBox(dc, 3, "2", form847::kInteriorFixed[2].box);
  ExpectTextInBox(dc, 3, "2", form847::kInteriorFixed[3].box);
  ExpectTextInBox(dc, 3, f.job.m_state.m_szDeclarationId, form847::kInteriorFixed[4].box);
}

TEST(PrintJob, InteriorSheetTotalsAreThoseOfItsOwnRecords) {
  PrintJobFixture f;
  std::vector<std::string> filing = CleanFiling(5);
  // A signed amount is a sign character and 13 digits in cents. A blank stands for plus and N for
  // minus.
  Put(filing[1], 81, " 0000000010000");  // +100,00
  Put(filing[2], 81, "N0000000025000");  // -250,00
  // Recipients 3 and 4 add nothing, so the sheet's total depends on the first two alone.
  Put(filing[3], 81, " 0000000000000");
  Put(filing[4], 81, " 0000000000000");
  // Clears the withholdings of the whole first sheet, which is what makes its second total print
  // blank.
  for (int i = 1; i <= 4; ++i) Put(filing[i], 95, std::string(13, '0'));
  Put(filing[2], 108, "N0000000000050");  // second signed amount: -0,50
  // Recipient 5 alone on the last sheet: 1000,00 and 150,00 withheld, plus 20,00 more.
  Put(filing[5], 122, "0000000002000");
  ASSERT_TRUE(f.Print(filing).empty());
  const platform::gdi::RecordingDC& dc = f.Dc();
  // 100,00 - 250,00 - 0,50 = -150,50: both signed amounts of a record count, and a total may be
  // negative.
  ExpectTextInBox(dc, 2, "-150,50", form847::kTotalPerceptions.box);
  // No withholding on the sheet: the total prints blank.
  EXPECT_TRUE(LinesWithText(dc, 2, "0,00").empty());
  // The recipient's own amount equals the sheet's total here, so both are looked up by box. A
  // total carried over from the first sheet would show as 849,50.
  ExpectTextInBox(dc, 3, "1.000,00", BlockField("11").boxes[0]);
  ExpectTextInBox(dc, 3, "1.000,00", form847::kTotalPerceptions.box);
  ExpectTextInBox(dc, 3, "170,00", form847::kTotalWithholdings.box);
}

// Only the last extension is cut, and a name that consists of nothing else is kept whole. A name
// that is too long gives way to the fixed title.
TEST(PrintJob, DocumentNamedAfterTheDataFile) {
  struct Case {
    std::string path, name;
    // clang-format off
  } cases[] = {
      {"/d/DECL.2005.TXT", "DECL.2005"},
      {"/d/DECLARA", "DECLARA"},
      {"/d/.TXT", ".TXT"},
      {"rel/filing.txt", "filing"},
      {"/d/declaraci\xC3\xB3n limpia.txt", "declaraci\xF3n limpia"},  // UTF-8 name, Windows-1252 title
      {"/d/" + std::string(257, 'a'), "Modelo 847"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(CPrintJob::DocumentName(c.path), c.name) << c.path;

  PrintJobFixture f;
  ASSERT_TRUE(f.Print(CleanFiling(1)).empty());
  // The whole job must pass the same name to StartDoc; the fixture's data file is filing.txt.
  EXPECT_EQ(f.Dc().CallsOf(CallKind::StartDoc).at(0)->text, "filing");
}

// How the job ends: the keys it reports and what the document got.
enum class Ending { kNoDocument, kNotStarted, kEnded, kAborted };

// One way for the job to end: setUp brings it about, and the other fields say what must be seen
// afterwards.
struct EndCase {
  std::string name;
  // Runs on a finished fixture just before Print, so it can change or remove files the constructor
  // wrote. What Print writes itself has to be changed through afterSource.
  std::function<void(PrintJobFixture&)> setUp;
  // In the order of the listing. An empty list also means that the engine must have no errors
  // noted.
  std::vector<std::string> keys;
  Ending ending;
  int pagesEnded;  // end-of-page calls over both copies of 5 recipients (3 pages each)
};

// Gives GoogleTest a readable text for failure messages in place of the raw bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.recipients << " recipients, /C:" << c.extraCopy; }

class JobEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(JobEnd, ReportsWhyNothingOrNotAllPrinted) {
  const EndCase& c = GetParam();
  PrintJobFixture f;
  c.setUp(f);
  EXPECT_EQ(f.Print(CleanFiling(5)), c.keys);
  EXPECT_EQ(f.engine.m_bErrors, !c.keys.empty());
  // No device context exists in this case, so Dc() must not be called and there are no counts to
  // compare.
  if (c.ending == Ending::kNoDocument) {
    EXPECT_EQ(f.job.PrinterDC(), nullptr);
    return;
  }
  const platform::gdi::RecordingDC& dc = f.Dc();
  // The count includes a call that was made to fail: when the second end of page fails, 2 is
  // expected.
  EXPECT_EQ(dc.PagesEnded(), c.pagesEnded);
  // An EndDoc that fails counts as well. A cancelled job also ends its document in the normal way,
  // only with fewer pages and without a key.
  EXPECT_EQ(dc.CountOf(CallKind::EndDoc), c.ending == Ending::kEnded ? 1 : 0);
  // For a document that could not start both counts must be 0, since there is nothing to end or to
  // abort.
  EXPECT_EQ(dc.CountOf(CallKind::AbortDoc), c.ending == Ending::kAborted ? 1 : 0);
}

// As the cases use it, the mode lists paper, orientation, the two resolutions and duplex, where 1
// means portrait and single-sided.
platform::gdi::PrinterInfo QueueWith(platform::gdi::DeviceMode mode) { return {"Oficina", "cups", "Oficina", mode}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, JobEnd,
    ::testing::Values(
        EndCase{"NamedPrinterFoundIgnoringCase",
                [](auto& f) { f.job.m_strPrinterName = "OFICINA"; },
                {},
                Ending::kEnded,
                6},
        EndCase{"NamedPrinterMissing",
                [](auto& f) { f.job.m_strPrinterName = "Almacen"; },
                {"90017"},
                Ending::kNoDocument,
                0},
        EndCase{"NoDefaultPrinterAndNoDialog",
                [](auto& f) { f.host.printers.defaultQueue.reset(); },
                {"IMPSIN"},
                Ending::kNoDocument,
                0},
        EndCase{"NoDefaultPrinterButChosenInDialog",
                [](auto& f) {
                  // Without a default printer the job turns to the dialog, which here answers with
                  // the first queue. In the case before this one the dialog is cancelled.
                  f.host.printers.defaultQueue.reset();
                  f.host.printers.dialogChoice = 0;
                },
                {},
                Ending::kEnded,
                6},
        EndCase{"DocumentCannotStart",
                [](auto& f) {
                  // The number says which call of that kind fails, counted from 1.
                  f.host.printers.failures = {{CallKind::StartDoc, 1}};
                },
                {"90009"},
                Ending::kNotStarted,
                0},
        EndCase{"LetterPaper",
                [](auto& f) {
                  // This case and the next two change one setting each from upright A4 printed on
                  // one side, so each key belongs to one check. The document is open by then and
                  // is aborted with no page ended.
                  f.host.printers.queues[0] = QueueWith({platform::gdi::DMPAPER_LETTER, 1, 600, 600, 1});
                },
                {"90002"},
                Ending::kAborted,
                0},
        EndCase{"Landscape",
                [](auto& f) {
                  f.host.printers.queues[0] = QueueWith({platform::gdi::DMPAPER_A4, 2, 600, 600, 1});
                },
                {"90004"},
                Ending::kAborted,
                0},
        EndCase{"Duplex",
                [](auto& f) {
                  f.host.printers.queues[0] = QueueWith({platform::gdi::DMPAPER_A4, 1, 600, 600, 2});
                },
                {"90005"},
                Ending::kAborted,
                0},
        EndCase{"InteriorBackgroundMissing",
                [](auto& f) { std::filesystem::remove(f.dir / "QF84702.WMF"); },
                {"IMPFON"},
                Ending::kAborted,
                1},
        EndCase{"BackgroundIsASymlink",
                [](auto& f) {
                  // The file itself stays intact under another name, so the link is the only
                  // reason to refuse it.
                  std::filesystem::rename(f.dir / "QF84701.WMF", f.dir / "elsewhere.WMF");
                  std::filesystem::create_symlink(f.dir / "elsewhere.WMF", f.dir / "QF84701.WMF");
                },
                {"IMPFON"},
                Ending::kAborted,
                0},
        EndCase{"BackgroundMalformed",
                [](auto& f) { WriteFile(f.dir / "QF84701.WMF", "\x01\x00\x09\x00"); },
                {"IMPFON"},
                Ending::kAborted,
                0},
        // The barcodes carry the bytes the run wrote, whatever the name holds now.
        EndCase{"BarcodeSourceReplacedBeforePrinting",
                [](auto& f) { f.afterSource = [](auto& g) { WriteFile(g.dir / "F_PDF.Txt", "another run's"); }; },
                {},
                Ending::kEnded,
                6},
        EndCase{"PageCannotEnd",
                [](auto& f) {
                  // The first page goes through and the second fails, so the job must stop there
                  // and not go on with the third.
                  f.host.printers.failures = {{CallKind::EndPage, 2}};
                },
                {"IMPPAG"},
                Ending::kAborted,
                2},
        EndCase{"DocumentCannotEnd",
                [](auto& f) {
                  // All six pages have ended by then, so the failure is reported but not followed
                  // by an abort.
                  f.host.printers.failures = {{CallKind::EndDoc, 1}};
                },
                {"IMPFIN"},
                Ending::kEnded,
                6},
        EndCase{"CancelWhileFirstPagePrints", [](auto& f) { f.host.cancelAfterPage = 1; }, {}, Ending::kEnded, 1},
        EndCase{"CancelInTheSecondCopy", [](auto& f) { f.host.cancelAfterPage = 4; }, {}, Ending::kEnded, 4}),
    [](const auto& info) { return info.param.name; });

TEST(PrintJob, MissingDataFileIsNeverCreated) {
  PrintJobFixture f;
  f.engine.m_strDataFile = f.dir / "missing.txt";
  WriteFile(f.dir / "listing.txt", "");
  // Called directly, because Print would write a data file first. The listing is emptied and
  // closed by hand for the same reason.
  f.job.PrintFiling();
  f.engine.CloseListing();
  // The key and the blank behind it, so a longer key with the same beginning does not pass.
  EXPECT_EQ(ReadFile(f.dir / "listing.txt").substr(0, 6), "90006 ");
  // Opening a file for both reading and writing could leave an empty one behind.
  EXPECT_FALSE(FileExists(f.dir / "missing.txt"));
}

TEST(PrintJob, MissingBackgroundIsShownByName) {
  PrintJobFixture f;
  std::filesystem::remove(f.dir / "QF84701.WMF");
  EXPECT_EQ(f.Print(CleanFiling(1)), std::vector<std::string>{"IMPFON"});
  // The slash binds tighter than the plus, so the message holds the full path. There is one
  // message only, although the file would be needed again for the second copy.
  EXPECT_EQ(f.host.messages, std::vector<std::string>{"No se encontr\xF3 " + f.dir / "QF84701.WMF" + "."});
}

}  // namespace

// The cover line on the summary sheet of every copy, the contact in every
// footer; the interior sheets take the line as the validation read it.
class CoverOnTheForm : public ::testing::Test {
 protected:
  // The fixture's constructor does not copy the .TAB files, so the tests that print the cover add
  // them from the build directory.
  void SetUp() override {
    for (const auto& entry : std::filesystem::directory_iterator(BuiltProgramDir()))
      if (entry.path().extension() == ".TAB")
        std::filesystem::copy_file(entry.path(), f.dir / entry.path().filename().string());
  }

  // Some line with visible text lies in the box.
  static bool TextInBox(const platform::gdi::RecordingDC& dc, int page, const FormBox& box) {
    // Fields without a value may be drawn as blanks, which do not count. The test for visible text
    // must come first because InBox relies on it.
    for (const RecordedCall* line : TextLines(dc, page))
      if (!Trimmed(line->text).empty() && InBox(dc, *line, box)) return true;
    return false;
  }

  // GoogleTest makes a new object for each test, so this directory exists before SetUp copies into
  // it and no files pass from one test to the next.
  PrintJobFixture f;
};

TEST_F(CoverOnTheForm, SummarySheetShowsTheCoverLine) {
  // The date given here comes out as 15/02/2006 in box 131.
  std::string cover = CoverLine("20060215");
  Put(cover, 18, "08601");  // delegation, administration and province all named differently
  Put(cover, 50, "GETAFE      ");
  WriteFile(f.dir / "cover.txt", cover + "\r\n");
  f.job.m_strCoverFile = f.dir / "cover.txt";
  f.job.m_strCoverData = cover;
  // From here on the line in memory differs from the one in the file, so the footers show which of
  // the two a sheet took: CONTACTO comes from the file, VALIDADO from memory.
  Put(f.job.m_strCoverData, 132, "VALIDADO");
  ASSERT_TRUE(f.Print(CleanFiling(2)).empty());
  const platform::gdi::RecordingDC& dc = f.Dc();
  // Two recipients need one interior sheet, so a copy has 2 pages and page + 1 is the interior
  // sheet behind each summary.
  for (int page : {1, 3}) {  // the summary sheets of both copies
    SCOPED_TRACE(page);
    const struct {
      std::string_view id;
      std::string text;
      // clang-format off
    } expected[] = {
        {"101", "BARCELONA"},  {"102", "SABADELL"}, {"103", "08601"},    {"105", "MAYOR"},
        {"106", "1"},          {"110", "GETAFE"},   {"111", "MADRID"},   {"112", "28001"},
        {"131", "15/02/2006"}, {"134", "GARCIA LOPEZ JUAN"},             {"135", "DIRECTOR"},
    };
    // clang-format on
    for (const auto& e : expected) {
      SCOPED_TRACE(std::string(e.id));
      ExpectTextInBox(dc, page, e.text, SummaryRow(e.id).box);
    }
    ExpectTextInBox(dc, page, "CONTACTO", form847::kFooter.box);
    ExpectTextInBox(dc, page + 1, "VALIDADO", form847::kFooter.box);
  }
}

TEST_F(CoverOnTheForm, CoverFieldsAreBlankWithoutACoverFile) {
  std::vector<std::string> filing = CleanFiling(2);
  // If the address fields were filled from the declarant's record when there is no cover, these
  // sevens would show in their boxes.
  Put(filing[0], 58, std::string(60, '7'));  // record characters where the address fields start
  ASSERT_TRUE(f.Print(filing).empty());
  const platform::gdi::RecordingDC& dc = f.Dc();
  for (std::string_view id : {"101", "102", "103", "105", "106", "110", "111", "112", "131", "134", "135"}) {
    SCOPED_TRACE(std::string(id));
    // Looks for visible text of any kind, since a wrong value would be as bad as an old one.
    EXPECT_FALSE(TextInBox(dc, 1, SummaryRow(id).box));
  }
  // Page 1 is the summary and page 2 the interior sheet. Their footers take the contact from
  // different places, so both are checked.
  for (int page : {1, 2}) EXPECT_FALSE(TextInBox(dc, page, form847::kFooter.box)) << page;
}
