/*
 * Prints a filing as one print document holding two or three copies. PrintFiling counts the
 * records to fix the number of pages, gets a printer, starts the document and runs PrintCopy for
 * each copy. PrintCopy loads the first record and loops over the pages; OnPrint draws a page and
 * then reads the record for the next one. The current record, the totals and the print state are
 * members shared by these steps, so pages must run in order. A failed page stops the loop, and the
 * document is then aborted instead of ended.
 */
#include "print/job/print_job.h"

#include <memory>

#include "engine/model/record_layout.h"
#include "engine/passes/work_file.h"
#include "platform/cp1252.h"
#include "print/job/page_layout.h"
#include "print/job/printed_values.h"
#include "print/job/printer_checks.h"
#include "print/layout/form_background_files.h"
#include "print/layout/layout_table.h"
#include "print/layout/record_fields.h"
#include "resources/print_strings.h"

namespace {

// Width of the page's window: 1024 less the width of a horizontal
// scroll-bar thumb on Windows.
constexpr int kScrollThumbWidth = 17;
constexpr int kWindowWidth = 1024 - kScrollThumbWidth;
constexpr int kWindowHeight = 768;
constexpr std::size_t kMaxTitleLength = 256;
// The longest line the job keeps of each file: a data record, and the
// longer of a cover line and a work-file line (the cover file may be
// either). What a longer line holds beyond that is passed over, so that
// memory stays the same whatever the files hold.
constexpr std::size_t kDataLineLimit = kRecordLength;
constexpr std::size_t kCoverLineLimit = kAuxRecordLength;

// Puts the arguments in place of the "%s" and "%d" of the format, in order.
std::string Format(std::string_view format, std::initializer_list<std::string> args) {
  // Arguments are copied in without being scanned, so a "%s" inside a file name stays as it is.
  // Once they run out, further placeholders are copied literally: "%s on %s" with the one argument
  // "a" gives "a on %s".
  std::string out;
  auto next = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'd') &&
        next != args.end()) {
      out += *next++;
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

std::string_view CopyPrefix(int copyKind) {
  switch (copyKind) {
    case CPrintJob::kCopyAdministration:
      return print_strings::kCopyAdministration;
    case CPrintJob::kCopyConcerned:
      return print_strings::kCopyConcerned;
    case CPrintJob::kCopyAdditional:
      return print_strings::kCopyAdditional;
    default:
      return {};
  }
}

// The value of a field's digits, as cents.
double Amount(std::string_view digits) {
  // Characters other than digits are skipped, so a blank field counts as 0 and "12 3" as 123. A
  // double holds whole numbers of up to 15 digits exactly.
  double value = 0;
  for (char c : digits)
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  return value;
}

// A sign character, "N" for negative, then the digits.
double SignedAmount(std::string_view field) {
  if (field.empty()) return 0;
  // The first character is taken as the sign whatever it is: "N0150" gives -150, " 0150" gives
  // 150.
  const double value = Amount(field.substr(1));
  return field.front() == 'N' ? -value : value;
}

// The marks of a declarant record that its summary sheet shows.
void ReadDeclarantMarks(const std::string& record, CPrintState& state) {
  using namespace record_fields;
  // All three marks are overwritten, so nothing of an earlier declarant remains when the new
  // record leaves them blank.
  state.m_bComplementary = FieldText(record, kDeclarantFields, kComplementary) == "C";
  state.m_bSubstitutive = FieldText(record, kDeclarantFields, kSubstitutive) == "S";
  state.m_strPreviousId = FieldString(record, kDeclarantFields, kPreviousId);
}

}  // namespace

CPrintJob::CPrintJob(CFilingEngine& engine, CPrintJobHost& host) : m_engine(engine), m_host(host) {}

CPrintJob::~CPrintJob() = default;

std::string CPrintJob::DocumentName(const std::string& dataFile) {
  const std::size_t slash = dataFile.find_last_of('/');
  // "/data/filing.txt" becomes "filing" and "a.b.txt" becomes "a.b". A leading dot is not taken
  // for an extension, and a path ending in a slash leaves an empty title, which gets the default
  // name.
  std::string title = platform::FileNameToCp1252(slash == std::string::npos ? dataFile : dataFile.substr(slash + 1));
  if (title.empty() || title.size() > kMaxTitleLength) return std::string(print_strings::kDefaultDocumentName);
  const std::size_t dot = title.find_last_of('.');
  if (dot != std::string::npos && dot > 0) title.erase(dot);
  return title;
}

std::string CPrintJob::PageBanner(int copyKind, const std::string& sheet, bool hasPresenter) {
  // OnPrint uses "02" for all pages after the first; with a presenter those are summary pages too,
  // one per declarant.
  const bool summary = sheet == "01" || (sheet == "02" && hasPresenter);
  switch (copyKind) {
    case kCopyAdministration:
      return std::string(summary ? print_strings::kBannerSummaryAdministration
                                 : print_strings::kBannerInteriorAdministration);
    case kCopyConcerned:
    case kCopyAdditional:
      return std::string(summary ? print_strings::kBannerSummaryConcerned : print_strings::kBannerInteriorConcerned);
    default:
      return {};
  }
}

int CPrintJob::PageCount(bool hasPresenter, bool interiorSheets, int declarants, int recipients) {
  // The presenter has a page of its own before the declarants. This test comes first, so a
  // presenter outweighs interior sheets.
  if (hasPresenter) return declarants + 1;
  if (interiorSheets)
    return recipients == 0 ? 1 : 1 + (recipients + form847::kRecordsPerSheet - 1) / form847::kRecordsPerSheet;
  return 1;
}

int CPrintJob::RecordsOnSheet(int recipients, int page, int pageCount) {
  const int perSheet = form847::kRecordsPerSheet;
  if (recipients <= perSheet) return recipients;
  if (page != pageCount) return perSheet;
  const int rest = recipients % perSheet;
  // A remainder of 0 means the last sheet is full, not empty: with 3 records per sheet, 6
  // recipients put 3 on the last page.
  return rest == 0 ? perSheet : rest;
}

bool CPrintJob::CountRecords(int& declarants) {
  platform::CTextReader data;
  if (!data.Open(m_engine.m_strDataFile)) return false;
  m_state.m_bHasPresenter = false;
  declarants = 0;
  m_nRecipientCount = 0;
  for (std::string line; data.ReadLineCut(line, kDataLineLimit);) {
    // Each line replaces the model, so the one left after the loop comes from the last line.
    m_engine.m_strModel = record_fields::FieldString(line, kRecipientFields, record_fields::kForm);
    if (line.starts_with('1')) ++declarants;
    if (line.starts_with('2')) ++m_nRecipientCount;
    if (line.starts_with('0')) m_state.m_bHasPresenter = true;
  }
  // The loop ends in the same way at the end of the file and on a read error; this tells them
  // apart.
  return !data.Failed();
}

void CPrintJob::PrintFiling() {
  // The state is set anew so that nothing from an earlier run of the same job object carries over.
  m_state.m_bHaveCoverLine = true;
  m_state.m_bComplementary = false;
  m_state.m_bSubstitutive = false;
  m_state.m_bInteriorSheets = false;
  m_state.m_pTables = &m_engine.CodeTables();
  m_nPageResult = 0;
  m_bAbortPrint = false;
  m_bPageOk = false;
  m_pDC.reset();

  int declarants = 0;
  if (!CountRecords(declarants)) {
    m_engine.ReportError("90006");
    return;
  }
  // This must come before PageCount, which counts interior sheets by this flag.
  if (m_engine.Host().IsBatch()) m_state.m_bInteriorSheets = true;
  m_state.m_nPageCount = PageCount(m_state.m_bHasPresenter, m_state.m_bInteriorSheets, declarants, m_nRecipientCount);

  // OnPreparePrinting does its own reporting, and when it returns true m_pDC is set.
  if (!OnPreparePrinting()) return;
  platform::gdi::DeviceContext& dc = *m_pDC;

  if (dc.StartDoc(platform::gdi::DocInfo{DocumentName(m_engine.m_strDataFile), {}}) <= 0) {
    m_engine.ReportError(dc.DocumentFailureKey() ? dc.DocumentFailureKey() : "90009");
    return;
  }
  m_nDpi = CheckPrinterSettings(dc);
  // The document has already been started at this point, so it has to be aborted and not just
  // left.
  if (m_nDpi == 0) {
    m_bAbortPrint = true;
    AbortDocument(dc);
    return;
  }

  // The first two copies are made in any case; the third follows when m_strExtraCopy is "S".
  for (m_nCopyKind = kCopyAdministration;;) {
    if (!PrintCopy(dc)) {
      AbortDocument(dc);
      return;
    }
    if (m_nCopyKind == kCopyAdministration)
      m_nCopyKind = kCopyConcerned;
    else if (m_nCopyKind == kCopyConcerned && m_strExtraCopy == "S")
      m_nCopyKind = kCopyAdditional;
    else
      break;
  }
  EndDocument(dc);
}

bool CPrintJob::PrintCopy(platform::gdi::DeviceContext& dc) {
  // The data file is only read: a missing one is an error, never a new file.
  if (!m_fileData.Open(m_engine.m_strDataFile)) {
    m_engine.ReportError("90006");
    return false;
  }
  // The first record is loaded here because OnPrint expects its record to be in place and reads
  // ahead just for the page after it.
  if (!m_fileData.ReadLineCut(m_strPrintRecord, kDataLineLimit)) {
    m_bPageOk = false;
    m_engine.ReportError("90001");
    m_fileData.Close();
    return false;
  }
  // With a presenter the marks differ from page to page, so OnPrint reads them from each
  // declarant's record instead.
  if (!m_state.m_bHasPresenter) ReadDeclarantMarks(m_strPrintRecord, m_state);
  m_szNif = record_fields::FieldString(m_strPrintRecord, kDeclarantFields, record_fields::kNif);
  // The cover file is optional. Once it cannot be opened, the flag stays off for the remaining
  // copies; an open file without a line just gives an empty cover line.
  if (m_state.m_bHaveCoverLine) {
    if (!m_fileCover.Open(m_strCoverFile))
      m_state.m_bHaveCoverLine = false;
    else if (!m_fileCover.ReadLineCut(m_strCoverLine, kCoverLineLimit))
      m_strCoverLine.clear();
  }
  // The payload has to exist before the pages, since OnPrint draws it from m_barcode. Without it
  // no page is printed, and the false result makes PrintFiling abort the document.
  const bool payload = BuildBarcodePayload();
  if (payload) {
    PrintPages(dc);
  } else {
    m_engine.m_bErrors = true;
    m_bAbortPrint = true;
  }
  // Closing both files lets the next copy open them again and start from the first record.
  m_fileData.Close();
  m_fileCover.Close();
  return payload;
}

void CPrintJob::PrintPages(platform::gdi::DeviceContext& dc) {
  const std::string title = ProgressTitle(m_host.DocumentTitle());
  for (int page = 1; page <= m_state.m_nPageCount && !m_bAbortPrint; ++page) {
    m_state.m_nPrintingPage = page;
    // The dialog gets the address of m_bAbortPrint, so a value set through it is seen by the loop
    // before the next page. The host may also return no dialog.
    std::unique_ptr<CPrintProgress> progress = m_host.CreateProgressDialog(&m_bAbortPrint);
    if (progress) {
      progress->SetTitleText(title);
      progress->Show();
    }
    m_nPageResult = PrintOnePage(dc, progress.get());
    if (m_nPageResult == kPageFailed) m_bAbortPrint = true;
    m_host.PumpPrintMessages();
  }
}

std::string CPrintJob::ProgressTitle(const std::string& document) const {
  return Format(print_strings::kPrintingOn, {document, m_printer.deviceName, m_printer.portName});
}

int CPrintJob::PrintOnePage(platform::gdi::DeviceContext& dc, CPrintProgress* progress) {
  if (progress) {
    progress->SetTitleText(ProgressTitle(std::string(print_strings::kPaperSheets)));
    progress->SetPageText(std::string(CopyPrefix(m_nCopyKind)) +
                          Format(print_strings::kPrintingPage,
                                 {std::to_string(m_state.m_nPrintingPage), std::to_string(m_state.m_nPageCount)}));
  }
  OnPrint(dc);
  // OnPrint can return before EndPage and leave the previous page's result in m_nPageResult, so
  // m_bPageOk has the last word.
  if (!m_bPageOk) m_nPageResult = kPageFailed;
  return m_nPageResult;
}

void CPrintJob::EndDocument(platform::gdi::DeviceContext& dc) {
  // PrintCopy returns true even after a failed page. The later copies then skip their pages
  // because m_bAbortPrint is set, the failed result stays, and it is acted on here.
  if (m_nPageResult == kPageFailed) {
    AbortDocument(dc);
    return;
  }
  if (dc.EndDoc() <= 0) m_engine.ReportError(dc.DocumentFailureKey() ? dc.DocumentFailureKey() : "IMPFIN");
}

void CPrintJob::AbortDocument(platform::gdi::DeviceContext& dc) { dc.AbortDoc(); }

bool CPrintJob::OnPreparePrinting() {
  m_logFont = platform::gdi::LogFont{};
  // In GDI a negative height asks for the height of the characters themselves, not of the whole
  // line cell; it is in logical units.
  m_logFont.height = -8;
  m_logFont.weight = platform::gdi::FW_BOLD;
  m_logFont.charSet = platform::gdi::DEFAULT_CHARSET;
  m_logFont.faceName = "Arial";

  platform::gdi::PrinterSource& printers = m_host.Printers();
  const bool batch = m_engine.Host().IsBatch();
  m_pDC.reset();
  // A printer named for a batch run is binding: if it is not found or cannot be opened, neither
  // the default printer nor the dialog takes its place.
  if (batch && !m_strPrinterName.empty()) {
    if (printers.FindByName(m_strPrinterName, &m_printer)) m_pDC = printers.CreateDC(m_printer);
    if (!m_pDC) {
      m_engine.ReportError("90017");
      return false;
    }
  } else {
    // The command-line road takes the default printer and asks only when there
    // is none; the interactive road always asks.
    bool chosen = batch && printers.FindDefault(&m_printer);
    if (!chosen) chosen = printers.ChooseInDialog(&m_printer);
    if (chosen) m_pDC = printers.CreateDC(m_printer);
    if (!m_pDC) {
      // The user who cancels the dialog of the interactive road knows that
      // nothing printed; on the command-line road the caller must be told.
      if (batch) m_engine.ReportError("IMPSIN");
      m_bAbortPrint = true;
      return false;
    }
  }
  m_bAbortPrint = false;
  return true;
}

void CPrintJob::OnBeginPrinting(platform::gdi::DeviceContext& dc) {
  dc.SelectFont(m_logFont);
  // The mapping mode comes first because GDI ignores window and viewport extents in the
  // fixed-scale modes. The printable area then measures 1007 by 768 logical units at any printer
  // resolution.
  dc.SetMapMode(platform::gdi::MM_ANISOTROPIC);
  dc.SetWindowExt(kWindowWidth, kWindowHeight);
  dc.SetViewportExt(dc.GetDeviceCaps(platform::gdi::HORZRES), dc.GetDeviceCaps(platform::gdi::VERTRES));
  // These factors take form units to window units for DrawField: an x equal to kFormWidth lands on
  // the right edge, 1007.
  m_state.m_dScaleX = static_cast<double>(kWindowWidth) / form847::kFormWidth;
  m_state.m_dScaleY = static_cast<double>(kWindowHeight) / form847::kFormHeight;
  const platform::gdi::Size extent = dc.GetViewportExt();
  platform::gdi::Point corners[2] = {dc.GetViewportOrg(), platform::gdi::Point{extent.cx, extent.cy}};
  // The conversion uses the mapping just set, so it must follow it; the result is the page in
  // logical units, into which the form background is played.
  dc.DPtoLP(corners, 2);
  m_rectPage = platform::gdi::Rect{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void CPrintJob::SetPageBanner(const std::string& sheet) {
  m_state.m_strPageBanner = PageBanner(m_nCopyKind, sheet, m_state.m_bHasPresenter);
}

int CPrintJob::CheckPrinterSettings(platform::gdi::DeviceContext& dc) {
  // The leading colons pick the free function; without them the name would find this method.
  const PrinterCheckResult check = ::CheckPrinterSettings(m_printer.devMode, dc.GetDeviceCaps(platform::gdi::VERTRES));
  // A key and a resolution are handled apart: the key is reported, but it is a resolution of 0
  // that makes PrintFiling stop.
  if (check.key) m_engine.ReportError(check.key);
  return check.dpi;
}

bool CPrintJob::DrawFormBackground(platform::gdi::DeviceContext& dc, const std::string& model,
                                   const std::string& sheet) {
  const std::string path = FormBackgroundFile(m_engine.Host().GetModuleDir(), model, sheet);
  const CMetaFile::LoadResult loaded = m_metaBackground.Load(path);
  if (loaded == CMetaFile::LoadResult::kCannotOpen) {
    const std::string_view format = print_strings::kFileNotFound;
    const std::size_t name = format.find("%1");
    m_host.ShowMessage(std::string(format.substr(0, name)) + platform::FileNameToCp1252(path) +
                       std::string(format.substr(name + 2)));
  }
  // A page without its form is no copy of the form: every background that
  // cannot be drawn stops the job with its key.
  const bool drawn = loaded == CMetaFile::LoadResult::kLoaded && m_metaBackground.Play(dc, m_rectPage, 0);
  // The picture is dropped on success and failure alike, because the next Load needs an empty
  // metafile.
  m_metaBackground.Clear();
  if (!drawn) m_engine.ReportError("IMPFON");
  return drawn;
}

void CPrintJob::ClearTotals() {
  m_dTotalPerceptions = 0;
  m_dTotalWithholdings = 0;
}

void CPrintJob::OnPrint(platform::gdi::DeviceContext& dc) {
  const int page = m_state.m_nPrintingPage;
  // The page counts as good until a step clears the flag; the early returns below rely on
  // PrintOnePage checking it.
  m_bPageOk = true;
  dc.SetBkMode(platform::gdi::TRANSPARENT);
  if (dc.StartPage() <= 0) {
    m_engine.ReportError("IMPPAG");
    m_bPageOk = false;
    return;
  }
  OnBeginPrinting(dc);
  // The presenter's page shows no marks, and a declarant's page must not inherit those of the page
  // before. They are read again below when the record is a declarant's.
  if (m_state.m_bHasPresenter) {
    m_state.m_bComplementary = false;
    m_state.m_bSubstitutive = false;
  }

  const std::string sheet = page == 1 ? "01" : "02";
  SetPageBanner(sheet);
  m_strSheet = sheet;
  if (!DrawFormBackground(dc, m_engine.m_strModel, m_strSheet)) {
    m_bPageOk = false;
    return;
  }

  const int sheetNumber = page == 1 ? 1 : 2;
  const std::string& model = m_engine.m_strModel;
  const std::span<const std::uint8_t> payload = m_barcode.m_payload;
  if (!m_state.m_bInteriorSheets) {
    CPageLayout layout(sheetNumber, kBuiltInLayout, model);
    if (m_state.m_bHasPresenter && m_strPrintRecord.starts_with('1')) ReadDeclarantMarks(m_strPrintRecord, m_state);
    if (page == 1) DrawBarcode(dc, payload.data(), payload.size(), m_nDpi);
    layout.PrintPage(dc, m_state, m_strPrintRecord, m_strCoverLine);
  } else if (sheetNumber == 1) {
    CPageLayout layout(1, kBuiltInLayout, model);
    ClearTotals();
    // Saving and restoring keeps changes that DrawBarcode makes to the device context away from
    // the fields drawn next.
    const int saved = dc.SaveDC();
    DrawBarcode(dc, payload.data(), payload.size(), m_nDpi);
    dc.RestoreDC(saved);
    layout.PrintPage(dc, m_state, m_strPrintRecord, m_strCoverLine);
  } else if (!PrintInteriorRecords(dc, 0, RecordsOnSheet(m_nRecipientCount, page, m_state.m_nPageCount))) {
    return;
  }

  // The last page reads nothing more, since the end of the file would be reported as an error.
  // With a presenter, recipient records are passed over as well: for lines of types 0, 1, 2, 2, 1,
  // page 2 prints the first declarant and then moves on to the second.
  if (page != m_state.m_nPageCount) {
    if (!m_fileData.ReadLineCut(m_strPrintRecord, kDataLineLimit)) {
      m_bPageOk = false;
      m_engine.ReportError("90001");
      return;
    }
    // The cover file advances one line with this read; running out of cover lines is no error and
    // leaves the line empty.
    if (m_state.m_bHaveCoverLine && !m_fileCover.ReadLineCut(m_strCoverLine, kCoverLineLimit)) m_strCoverLine.clear();
    ClearTotals();
    // The next sheet must start at its first block and draw its fixed fields again.
    m_state.m_nSheetRecord = 0;
  }
  // A filing with a presenter prints one summary page per declarant.
  if (m_state.m_bHasPresenter)
    while (m_strPrintRecord.starts_with('2'))
      if (!m_fileData.ReadLineCut(m_strPrintRecord, kDataLineLimit)) m_strPrintRecord.clear();

  // The positive result of a good page is kept, and EndDocument later decides by it.
  m_nPageResult = dc.EndPage();
  if (m_nPageResult <= 0) {
    m_engine.ReportError("IMPPAG");
    m_bPageOk = false;
  }
  dc.SetBkMode(platform::gdi::OPAQUE);
}

bool CPrintJob::PrintInteriorRecords(platform::gdi::DeviceContext& dc, int /*first*/, int count) {
  CPageLayout layout(2, kBuiltInLayout, m_engine.m_strModel);
  for (int i = 0; i < count; ++i) {
    // This is a reference to the member that the read below overwrites, so the record must be
    // summed and drawn before that read.
    const std::string& record = m_strPrintRecord;
    using namespace record_fields;
    // Perceptions carry a sign and withholdings do not: a money amount of "N150" and a value in
    // kind of " 100" add -50 to the total.
    m_dTotalPerceptions += SignedAmount(FieldText(record, kRecipientFields, kMoneyAmount)) +
                           SignedAmount(FieldText(record, kRecipientFields, kKindValue));
    m_dTotalWithholdings += Amount(FieldText(record, kRecipientFields, kMoneyWithholding)) +
                            Amount(FieldText(record, kRecipientFields, kKindWithholding));
    layout.PrintPage(dc, m_state, record, m_strCoverData);
    // Reading stops at the sheet's last record; OnPrint itself reads the first record of the next
    // sheet.
    if (i + 1 < count && !m_fileData.ReadLineCut(m_strPrintRecord, kDataLineLimit)) {
      // The key of the missing record is reported here: the job stops with
      // this page and prepares no further one that could report it.
      m_bPageOk = false;
      m_engine.ReportError("90001");
      return false;
    }
  }
  // The totals cover just this sheet's records, so they are drawn after the last one has been
  // added.
  layout.PrintTotalPerceptions(dc, m_state, m_dTotalPerceptions);
  layout.PrintTotalWithholdings(dc, m_state, m_dTotalWithholdings);
  return true;
}
