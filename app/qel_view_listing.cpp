// The form view's print and preview of the error listing: a six-line header
// above a fixed number of listing lines a page, in Courier New of 10 points,
// drawn in twips.
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <cstdio>

#include "app/doc.h"
#include "app/listing_preview.h"
#include "app/main_frame.h"
#include "app/message_box.h"
#include "app/qel_view.h"
#include "app/wait_cursor.h"
#include "driver/run_files.h"
#include "platform/cp1252.h"
#include "platform/gdi/device_context.h"
#include "platform/qt_print/qt_print_dc.h"
#include "platform/qt_print/qt_printer_source.h"
#include "platform/text_reader.h"
#include "print/print_progress_dialog.h"
#include "print/print_view.h"
#include "resources/shell_strings.h"

namespace {

namespace text = shell_strings;

// The header's lines, which every page keeps free of listing lines.
constexpr int kHeaderLines = 6;
// Half the distance between the two lines of a double rule, in twips.
constexpr int kDoubleRuleHalfGap = 20;

// The negative height asks for the character height without internal leading. It is in logical
// units, so it means 10 points only while the device context is in MM_TWIPS: 10 * 20 = 200.
platform::gdi::LogFont ListingFont() {
  platform::gdi::LogFont font;
  font.height = -200;  // 10 points in twips
  font.charSet = platform::gdi::DEFAULT_CHARSET;
  font.faceName = "Courier New";
  return font;
}

// Converts a device size to twips, 1440 to the inch: 4800 pixels at 600 per inch are 8 inches, or
// 11520 twips. Dividing as double keeps the fraction of an inch, and a resolution of zero or less
// gives 0 instead of a division by zero.
int Twips(int pixels, int pixelsPerInch) {
  if (pixelsPerInch <= 0) return 0;
  return static_cast<int>(static_cast<double>(pixels) / pixelsPerInch * 1440.0);
}

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The file name with its extension, without the directories, as the
// Windows-1252 text of the header.
std::string FileNameOf(const std::string& path) {
  // With no slash the whole path is already the file name.
  const std::size_t slash = path.find_last_of('/');
  return platform::FileNameToCp1252(slash == std::string::npos ? path : path.substr(slash + 1));
}

// The format is copied into a string because a string_view need not end in a null, which snprintf
// requires. Results longer than 511 characters are cut. Strings must be passed as c_str(), as the
// values go through C varargs.
std::string Format(std::string_view format, auto... values) {
  char buffer[512];
  const std::string f(format);
  std::snprintf(buffer, sizeof buffer, f.c_str(), values...);
  return buffer;
}

}  // namespace

// Called before each reading of the listing file; without a document or a print view there is
// nothing to close.
void CQelView::CloseEngineListing() {
  if (m_pDocument && m_pDocument->m_pPrintView) m_pDocument->m_pPrintView->CloseListing();
}

bool CQelView::OnPreparePrinting(CPrintInfo& info) {
  // The page count known here is the one left by the previous job, as the lines are counted only
  // in OnBeginPrinting, which sets the maximum again.
  info.m_nMaxPage = m_nListPageCount;
  m_nListPageCount = 0;
  const bool ok = info.m_bPreview || RunPrintDialog(info);
  // Also clears a cancellation left from an earlier job, since the print loop stops as soon as
  // this flag is set.
  m_bCancelListPrint = !ok;
  return ok;
}

// Expects the device context to be in MM_TWIPS already, so that the text metrics come in the same
// unit as the page size. The font is selected before measuring, and the lines per page are settled
// before CountListingLines, which divides the file by them.
void CQelView::OnBeginPrinting(platform::gdi::DeviceContext& dc, CPrintInfo& info) {
  m_pListFont = ListingFont();
  m_hOldFont = dc.SelectFont(*m_pListFont);
  const platform::gdi::TextMetrics metrics = dc.GetTextMetrics();
  m_nPageWidth = Twips(dc.GetDeviceCaps(platform::gdi::HORZRES), dc.GetDeviceCaps(platform::gdi::LOGPIXELSX));
  m_nPageHeight = Twips(dc.GetDeviceCaps(platform::gdi::VERTRES), dc.GetDeviceCaps(platform::gdi::LOGPIXELSY));
  m_nLineHeight = metrics.height - metrics.externalLeading;
  // A page always takes at least one listing line, whatever the device says.
  m_nLinesPerPage = m_nLineHeight > 0 ? std::max(1, m_nPageHeight / m_nLineHeight - kHeaderLines) : 1;
  // CountListingLines adds to this total, so it has to start from zero. If the listing cannot be
  // opened it stays zero, and so does the page count.
  m_nListingLines = 0;
  CountListingLines();
  // Rounds up for a partly filled last page: 125 lines at 60 a page give 2 + 1 = 3 pages.
  m_nListPageCount = m_nListingLines / m_nLinesPerPage + (m_nListingLines % m_nLinesPerPage ? 1 : 0);
  info.m_nMaxPage = m_nListPageCount;
}

bool CQelView::CountListingLines() {
  m_aPageStart.clear();
  m_aPageOffset.clear();
  CloseEngineListing();
  platform::CTextReader listing;
  if (!listing.Open(std::string(kDefaultListingName))) return false;
  int n = 0;
  int onPage = 0;
  std::string line;
  for (std::int64_t start = listing.Tell(); listing.ReadLine(line); start = listing.Tell()) {
    ++n;
    if (++onPage > m_nLinesPerPage) {
      onPage = 1;
      m_aPageStart.push_back(n);
      m_aPageOffset.push_back(start);
    }
  }
  listing.Close();
  m_nListingLines += n;
  return true;
}

// Run for each page after StartPage, so every page is drawn in twips and in the listing font
// whatever the device context held before.
void CQelView::OnPrepareDC(platform::gdi::DeviceContext& dc, CPrintInfo& /*info*/) {
  dc.SetMapMode(platform::gdi::MM_TWIPS);
  if (m_pListFont) dc.SelectFont(*m_pListFont);
}

// Draws one page complete in itself: it opens the listing afresh and seeks to the page's stored
// offset, so pages can be printed in any order once OnBeginPrinting has counted them. If the
// listing does not open, the page carries the header alone.
void CQelView::OnPrint(platform::gdi::DeviceContext& dc, CPrintInfo& info) {
  const int page = info.m_nCurPage;
  int x = 0;
  int y = 0;
  dc.SetBkMode(platform::gdi::TRANSPARENT);
  dc.StartPage();
  OnPrepareDC(dc, info);
  PrintListingHeader(dc, x, y, page, m_nListPageCount, m_pListFont ? &*m_pListFont : nullptr);

  CloseEngineListing();
  platform::CTextReader listing;
  if (listing.Open(std::string(kDefaultListingName))) {
    // A page past the counted ones has no lines.
    bool placed = true;
    if (page >= 2) {
      // Page 2 is at index 0, because page 1 has no entry.
      const auto at = static_cast<std::size_t>(page - 2);
      placed = at < m_aPageOffset.size() && listing.Seek(m_aPageOffset[at]);
    }
    std::string line;
    // The null font keeps the one selected by the header. The limit matches the count used for the
    // offsets, so no line is repeated or skipped between pages.
    for (int printed = 0; placed && printed < m_nLinesPerPage && listing.ReadLine(line); ++printed)
      PrintLine(dc, x, y, line, nullptr);
    listing.Close();
  }
  m_nListPageResult = dc.EndPage();
  dc.SetBkMode(platform::gdi::OPAQUE);
}

// Takes six line heights, which must agree with kHeaderLines: a double rule, the title, the file
// and time stamp, a double rule, the column heads and their underlines. A line added here without
// raising that constant would push the last listing lines off the page.
void CQelView::PrintListingHeader(platform::gdi::DeviceContext& dc, int& x, int& y, int page, int pageCount,
                                  const platform::gdi::LogFont* font) {
  if (font) dc.SelectFont(*font);
  const int width = m_nPageWidth;
  DrawRule(dc, x, y, width, true, true);

  // PrintLine moves y down, so the line's position is kept for the right-aligned text that shares
  // it.
  int lineY = y;
  PrintLine(dc, x, y, text::kListingTitle, font);
  x = width;
  PrintRightAligned(dc, x, lineY, text::kListingForm, font);

  m_timePrinted = m_clock ? m_clock() : LocalNow();
  const std::string name =
      FileNameOf(m_pDocument && m_pDocument->m_pPrintView ? m_pDocument->m_pPrintView->m_strDataFile : std::string());
  // Splits at the last dot and leaves the dot with the extension: "a.b.txt" becomes "a.b" and
  // ".txt". A name without a dot has an empty extension.
  const std::size_t dot = name.find_last_of('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  lineY = y;
  PrintLine(dc, x, y, Format(text::kListingFile, stem.c_str(), extension.c_str()), font);
  const std::tm& t = m_timePrinted;
  x = width;
  PrintRightAligned(dc, x, lineY,
                    Format(text::kListingStamp, t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min,
                           t.tm_sec, page, pageCount),
                    font);

  DrawRule(dc, x, y, width, true, true);
  PrintLine(dc, x, y, text::kListingHeads, font);

  // The underlines are measured from the head texts in the selected font, so they follow the
  // columns. The first two rules stay on the line and leave x at their end; the last one moves on
  // to the first listing line.
  const auto extent = [&dc](std::string_view s) { return dc.GetTextExtent(s).cx; };
  const int gap = extent(text::kListingHeadGap);
  int end = extent(text::kListingHeadRecord);
  DrawRule(dc, x, y, end, false, false);
  x = end + gap;
  end = x + extent(text::kListingHeadNif);
  DrawRule(dc, x, y, end, false, false);
  x = end + gap;
  end = x + extent(text::kListingHeadText);
  DrawRule(dc, x, y, end, false, true);
}

void CQelView::DrawRule(platform::gdi::DeviceContext& dc, int& x, int& y, int end, bool doubleRule, bool advance) {
  // Rules run through the middle of their line. For a 240-twip line at y = 0 a single rule is at
  // 120 and a double one at 100 and 140.
  const int middle = y + m_nLineHeight / 2;
  const auto rule = [&](int at) {
    // y is counted downwards from the top of the page, whereas the vertical axis of MM_TWIPS
    // points up, so positions are negated when drawing.
    dc.MoveTo(x, -at);
    dc.LineTo(end, -at);
  };
  if (doubleRule) {
    rule(middle - kDoubleRuleHalfGap);
    rule(middle + kDoubleRuleHalfGap);
  } else {
    rule(middle);
  }
  if (advance) {
    x = 0;
    y += m_nLineHeight;
  } else {
    x = end;
  }
}

void CQelView::PrintLine(platform::gdi::DeviceContext& dc, int& x, int& y, std::string_view line,
                         const platform::gdi::LogFont* font) {
  if (font) dc.SelectFont(*font);
  dc.TextOut(x, -y, line);
  x = 0;
  y += m_nLineHeight;
}

// On entry x is the right edge the text must end at; on return it is 0. The vertical position is
// left to the caller, unlike in PrintLine.
void CQelView::PrintRightAligned(platform::gdi::DeviceContext& dc, int& x, int lineY, std::string_view line,
                                 const platform::gdi::LogFont* font) {
  if (font) dc.SelectFont(*font);
  x -= dc.GetTextExtent(line).cx;
  dc.TextOut(x, -lineY, line);
  x = 0;
}

void CQelView::OnEndPrinting(platform::gdi::DeviceContext& dc, CPrintInfo& /*info*/) {
  // The earlier font goes back before the listing font is dropped; each OnBeginPrinting needs this
  // call, also when StartDoc fails.
  dc.SelectFont(m_hOldFont);
  m_pListFont.reset();
}

int CQelView::PrintListingPage(platform::gdi::DeviceContext& dc, CPrintInfo& info, CPrintProgressDlg* dialog) {
  if (dialog)
    dialog->SetItemText(CPrintProgressDlg::kPageTextId, Format(text::kListingPageOf, info.m_nCurPage, info.m_nMaxPage));
  OnPrint(dc, info);
  return m_nListPageResult;
}

bool CQelView::RunPrintDialog(CPrintInfo& info) {
  if (m_runPrintDialog) return m_runPrintDialog(info);
  // Without a main frame as its window the view has no owner for the dialog, and the job counts as
  // cancelled.
  auto* frame = dynamic_cast<CMainFrame*>(window());
  if (!frame) return false;
  QPrintDialog dialog(&platform::qt_print::ApplicationPrinter(), frame);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  // The upper bound is never let below the lower one, because the page count may still be 0 here.
  dialog.setMinMax(info.m_nMinPage, std::max(info.m_nMinPage, info.m_nMaxPage));
  dialog.setFromTo(info.m_nMinPage, std::max(info.m_nMinPage, info.m_nMaxPage));
  if (dialog.exec() != QDialog::Accepted) return false;
  if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
    info.m_nFromPage = dialog.fromPage();
    info.m_nToPage = dialog.toPage();
  } else {
    info.m_nFromPage = info.m_nMinPage;
    info.m_nToPage = info.m_nMaxPage;
  }
  return true;
}

void CQelView::OnFilePrint() {
  CPrintInfo info;
  if (!OnPreparePrinting(info)) return;
  CWaitCursor wait;
  // The listing goes where the dialog chose, by the form's own print path.
  const QPrinter& printer = platform::qt_print::ApplicationPrinter();
  platform::gdi::PrinterInfo names;
  std::unique_ptr<platform::qt_print::QtPrintDC> dc;
  if (platform::qt_print::PrinterInfoOfChoice(printer, &names))
    dc = platform::qt_print::MakeDCForChoice(printer, names);
  if (!dc) {
    ShowMessageBox(text::kCannotStartPrint);
    return;
  }
  PrintListingJob(*dc, info, names.deviceName, names.portName);
}

// Runs the job in a fixed order: measure and count, start the document, print the pages, end the
// document, restore the font and the main window. The dialog is given the address of
// m_bCancelListPrint, which the loop tests before each page.
void CQelView::PrintListingJob(platform::gdi::DeviceContext& dc, CPrintInfo& info, const std::string& device,
                               const std::string& port) {
  info.m_nMinPage = 1;
  dc.SetMapMode(platform::gdi::MM_TWIPS);
  OnBeginPrinting(dc, info);
  auto dialog = std::make_unique<CPrintProgressDlg>(this, &m_bCancelListPrint);
  std::string title =
      Format(text::kListingPrinting, std::string(text::kListingJobName).c_str(), device.c_str(), port.c_str());
  if (title.size() > 250) title.resize(250);
  dialog->SetItemText(CPrintProgressDlg::kTitleTextId, title);
  dialog->Show();
  if (dc.StartDoc({std::string(text::kListingDocument), {}}) <= 0) {
    ShowMessageBox(text::kCannotStartPrint);
    OnEndPrinting(dc, info);
    return;
  }
  QWidget* main = window();
  main->setEnabled(false);
  dialog->setEnabled(true);  // only the progress dialog takes input meanwhile

  // The range the dialog gave, within the pages there are: an empty listing
  // prints its page 0 with the header alone.
  const auto clamp = [&info](int page) { return std::min(std::max(page, info.m_nMinPage), info.m_nMaxPage); };
  const int from = clamp(info.m_nFromPage);
  const int to = clamp(info.m_nToPage);
  // A range given backwards prints backwards: from 5 to 3 the step is -1 and the loop ends when
  // page reaches 2. Comparing with `to + step` includes the last page in both directions.
  const int step = to < from ? -1 : 1;
  for (int page = from; page != to + step && !m_bCancelListPrint && info.m_bContinuePrinting; page += step) {
    info.m_nCurPage = page;
    PrintListingPage(dc, info, dialog.get());
    // Handles pending window messages between pages, so that the progress dialog can respond while
    // the job runs.
    PumpPrintMessages();
  }
  // The document is ended after a cancellation too, since StartDoc has succeeded by this point.
  const bool printed = dc.EndDoc() > 0;
  OnEndPrinting(dc, info);
  main->setEnabled(true);
  if (!printed) ShowMessageBox(text::kCannotStartPrint);
}

void CQelView::PreviewErrorList() {
  auto* frame = dynamic_cast<CMainFrame*>(window());
  if (!frame) return;
  // The window is made once and reopened later; its callbacks capture this view, which owns it.
  if (!m_pPreview)
    m_pPreview = new CListingPreview(
        this, frame->Printer(), [this](QPrinter& printer) { DrawPreview(printer); }, [this] { OnFilePrint(); });
  m_pPreview->Open();
}

// Follows the same steps as a print job without the dialogs, and counts the listing again each
// time, so the preview shows the file as it is now.
void CQelView::DrawPreview(QPrinter& printer) {
  CPrintInfo info;
  info.m_bPreview = true;
  OnPreparePrinting(info);
  platform::qt_print::QtPrintDC dc(printer);
  dc.SetMapMode(platform::gdi::MM_TWIPS);
  OnBeginPrinting(dc, info);
  if (dc.StartDoc({std::string(text::kListingDocument), {}}) > 0) {
    const int last = std::max(info.m_nMaxPage, 0);
    // For an empty listing `last` is 0 and the loop runs once, for page 0, which draws the header
    // alone; with 3 pages it runs from 1 to 3.
    for (int page = std::min(1, last); page <= last; ++page) {
      info.m_nCurPage = page;
      OnPrint(dc, info);
    }
    dc.EndDoc();
  }
  OnEndPrinting(dc, info);
}
