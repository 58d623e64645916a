#pragma once
// The view of the hidden print frame. It carries the validation engine's
// state and operations for printmod and, once the print job is in place,
// prints the paper copies of a clean filing.
#include <QWidget>
#include <string>
#include <string_view>

#include "engine/engine_host.h"
#include "engine/filing_engine.h"

class CDoc;

class CPrintVw : public QWidget, public CFilingEngine {
 public:
  CPrintVw(const CEngineHost& host, CDoc* doc, QWidget* parent = nullptr);

  CDoc* GetDocument() const { return m_pDocument; }

  // Writes the barcode source file and makes the declaration id.
  void WritePdfDataFile();
  // Prints the copies of the filing.
  void PrintFiling();

  // The barcode source file, in the current directory.
  static constexpr std::string_view kBarcodeSourceFile = "F_PDF.Txt";

  bool m_bOpenedFromGui = false;  // the data file came through the open dialog
  std::string m_strCoverFile;     // the "/A:" cover file, empty when none
  std::string m_strExtraCopy;     // "S" or "N": print the additional copy
  std::string m_strPrinterName;   // the "/I:" printer, empty for the default one

 private:
  CDoc* m_pDocument;
};
