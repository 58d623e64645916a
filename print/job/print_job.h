#pragma once
// The print job of a clean filing: it chooses and checks the printer, starts
// one document named after the data file and prints every copy (for the
// administration, for the party concerned and, on request, an additional
// one), each a summary sheet and the interior sheets of the recipients, with
// the form background, the banner and the field values of every page. It
// draws only through the device-context interface, so tests run it on a
// recording device context.
//
// Its outcome is the engine's error flag: every way in which the job ends
// without printing the whole document reports an error key, except a Cancel
// in the progress dialog, which ends the document with the pages printed so
// far.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/filing_engine.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/printer.h"
#include "platform/text_reader.h"
#include "print/job/barcode_data.h"
#include "print/job/metafile.h"
#include "print/job/print_job_host.h"
#include "print/job/print_state.h"

class CPrintJob {
 public:
  // Copy kinds.
  static constexpr int kCopyAdministration = 1;
  static constexpr int kCopyConcerned = 2;
  static constexpr int kCopyAdditional = 4;
  // Answer of a page that failed.
  static constexpr int kPageFailed = -1500;

  CPrintJob(CFilingEngine& engine, CPrintJobHost& host);
  ~CPrintJob();
  CPrintJob(const CPrintJob&) = delete;
  CPrintJob& operator=(const CPrintJob&) = delete;

  // The whole job; its outcome is the engine's error flag.
  void PrintFiling();

  // Writes the barcode source file and makes the declaration id.
  void WritePdfDataFile();
  // Builds the barcode payload from the barcode source file, once for every
  // copy; false stops the job (the key has been reported).
  bool BuildBarcodePayload();
  // Draws the barcode symbols of the payload on the page; 0 on success.
  int DrawBarcode(platform::gdi::DeviceContext& dc, const std::uint8_t* payload, std::size_t length, int dpi);

  // Options of the run.
  std::string m_strCoverFile;        // the cover file, empty when none
  std::string m_strExtraCopy = "N";  // "S": print the additional copy
  std::string m_strPrinterName;      // the printer by name, empty for the default one

  // The state of the job, as the pages see it.
  CPrintState m_state;
  CBarcodeData m_barcode;

  int m_nCopyKind = 0;
  int m_nPageResult = 0;       // the last page's end-of-page result, or kPageFailed
  bool m_bPageOk = false;      // cleared by a step of the page that fails
  bool m_bAbortPrint = false;  // no further page prints; Cancel sets it
  int m_nDpi = 0;              // the printer's resolution
  int m_nRecipientCount = 0;
  platform::gdi::Rect m_rectPage;    // the printable page in logical units
  platform::gdi::LogFont m_logFont;  // the print font
  std::string m_strSheet;            // "01" summary sheet, "02" interior sheet
  std::string m_strPrintRecord;      // the data record being printed
  std::string m_strCoverLine;        // the current cover line, for the summary sheet
  std::string m_strCoverData;        // the cover line as the validation read it, for the interior sheets
  std::string m_szNif;               // the declarant's tax id, for the barcode payload
  double m_dTotalPerceptions = 0;
  double m_dTotalWithholdings = 0;

  // The printer's device context of the last job; it stays until the next
  // job starts, so that what a job drew can be looked at after it.
  platform::gdi::DeviceContext* PrinterDC() const { return m_pDC.get(); }
  const platform::gdi::PrinterInfo& Printer() const { return m_printer; }

  // The document name: the data file's name, cut before its last "." unless
  // that is its first character.
  static std::string DocumentName(const std::string& dataFile);
  // The banner of the copy kind and sheet.
  static std::string PageBanner(int copyKind, const std::string& sheet, bool hasPresenter);
  // Pages of one copy.
  static int PageCount(bool hasPresenter, bool interiorSheets, int declarants, int recipients);
  // Recipient records on interior sheet `page` (2 to the last page).
  static int RecordsOnSheet(int recipients, int page, int pageCount);

 private:
  bool CountRecords(int& declarants);
  bool OnPreparePrinting();
  void OnBeginPrinting(platform::gdi::DeviceContext& dc);
  void OnPrint(platform::gdi::DeviceContext& dc);
  int PrintOnePage(platform::gdi::DeviceContext& dc, CPrintProgress* progress);
  void SetPageBanner(const std::string& sheet);
  int CheckPrinterSettings(platform::gdi::DeviceContext& dc);
  bool DrawFormBackground(platform::gdi::DeviceContext& dc, const std::string& model, const std::string& sheet);
  bool PrintInteriorRecords(platform::gdi::DeviceContext& dc, int first, int count);
  // One copy: its data and cover files, its payload and its pages.
  bool PrintCopy(platform::gdi::DeviceContext& dc);
  void PrintPages(platform::gdi::DeviceContext& dc);
  // Ends a started document: ended when the last page did not fail, else aborted.
  void EndDocument(platform::gdi::DeviceContext& dc);
  void AbortDocument(platform::gdi::DeviceContext& dc);
  void ClearTotals();
  std::string ProgressTitle(const std::string& document) const;

  CFilingEngine& m_engine;
  CPrintJobHost& m_host;
  platform::gdi::PrinterInfo m_printer;
  std::unique_ptr<platform::gdi::DeviceContext> m_pDC;
  platform::CTextReader m_fileData;
  platform::CTextReader m_fileCover;
  CMetaFile m_metaBackground;
};
