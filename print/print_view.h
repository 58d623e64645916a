#pragma once
// The view of the hidden print frame. It carries the validation engine's
// state and operations for printmod and prints the paper copies of a clean
// filing: a thin widget over the print job, which it gives Qt's printers,
// the progress dialog and the event loop between pages.
#include <QWidget>
#include <string>
#include <string_view>

#include "engine/engine_host.h"
#include "engine/filing_engine.h"
#include "platform/qt_print/qt_printer_source.h"
#include "platform/text_reader.h"
#include "print/job/print_job.h"
#include "print/job/print_job_host.h"
#include "print/media_seal.h"

class CDoc;

class CPrintVw : public QWidget, public CFilingEngine, private CPrintJobHost {
 public:
  CPrintVw(const CEngineHost& host, CDoc* doc, QWidget* parent = nullptr);

  CDoc* GetDocument() const { return m_pDocument; }

  // Writes the barcode source file and makes the declaration id.
  void WritePdfDataFile();
  // Prints the copies of the filing on the "/I:" printer or the default one;
  // every way it fails to print them all is reported.
  void PrintFiling();
  // The print job, with the declaration id of the barcode source.
  CPrintJob& Job() { return m_job; }

  // Seals the data media of a clean filing opened in the shell: fresh ids in
  // its declarant records, the work files, the record navigation over them.
  void SealMedia();

  // Checks the first line of m_strCoverFile against the data file's first
  // record; every finding is reported (mode 0). True when the line passed.
  bool CheckCoverData();
  // Line n (from 1) of the work file, and column 18 onwards of it rewritten;
  // a successful write makes the work file the cover file.
  bool ReadAuxRecord(int n, std::string& line);
  bool WriteAuxRecord(int n, std::string_view text);

  // The barcode source file, in the current directory.
  static constexpr std::string_view kBarcodeSourceFile = "F_PDF.Txt";
  // The copy of the sealed presenter and declarant records, in the current
  // directory.
  static constexpr std::string_view kCloneFile = kCloneFileName;

  bool m_bOpenedFromGui = false;      // the data file came through the open dialog
  platform::CTextReader m_fileCover;  // the cover file while it is read

  // The interactive shell's filing.
  int m_nCurRecord = 0;        // current navigation record (from 1) of the work file
  int m_nRecordCount = 0;      // navigation records: the work file's lines
  std::string m_strCloneFile;  // the record copy the cover sheets read

 private:
  CDoc* m_pDocument;
  platform::qt_print::QtPrinterSource m_printers;
  CPrintJob m_job{*this, *this};

 public:
  // What the view hands to the print job lives in the job, once; these are
  // its names on the view, where the roads and the cover check set them.
  std::string& m_strCoverFile = m_job.m_strCoverFile;              // the "/A:" cover file, empty when none
  std::string& m_strCoverData = m_job.m_strCoverData;              // the cover line as the last cover check read it
  std::string& m_strExtraCopy = m_job.m_strExtraCopy;              // "S": print the additional copy
  std::string& m_strPrinterName = m_job.m_strPrinterName;          // the "/I:" printer, empty for the default one
  std::string& m_strPresenterId = m_job.m_state.m_strPresenterId;  // the presenter's declaration id, made by the seal
  // Amounts in euros (else pesetas). Only the shell's open dialog offers
  // pesetas; the command-line road prints euros.
  bool& m_bEuros = m_job.m_state.m_bEuros;

 protected:
  // The cover check of the validation run: only when a cover file is named
  // and the host is not lenient.
  bool CheckCover() override;
  bool ChecksCover() const;

 private:
  // CPrintJobHost
  platform::gdi::PrinterSource& Printers() override { return m_printers; }
  std::unique_ptr<CPrintProgress> CreateProgressDialog(bool* cancel) override;
  void PumpPrintMessages() override;
  std::string DocumentTitle() const override;
  void ShowMessage(const std::string& text) override;
};
