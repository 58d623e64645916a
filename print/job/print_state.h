#pragma once
// What the page code reads, and the little it writes, while the print job
// fills and draws a page: the road the job is on, the page being printed, the
// banner and the values that replace record characters.
#include <string>

class CCodeTables;

struct CPrintState {
  // The road and the page.
  bool m_bHasPresenter = false;    // the data file begins with a presenter record
  bool m_bInteriorSheets = false;  // recipients print on interior sheets (the command-line road)
  bool m_bHaveCoverLine = false;   // a cover line is at hand
  int m_nPrintingPage = 0;         // the page being printed, from 1
  int m_nPageCount = 0;            // pages of one copy
  int m_nSheetRecord = 0;          // recipient blocks drawn on the current interior sheet
  std::string m_strPageBanner;     // names the copy and the sheet

  // From the declarant record.
  bool m_bComplementary = false;  // column 121 is "C"
  bool m_bSubstitutive = false;   // column 122 is "S"
  std::string m_strPreviousId;    // columns 123-135

  std::string m_szDeclarationId;  // the id made for this filing's barcode source
  std::string m_strPresenterId;   // the id the media seal made for the presenter record

  bool m_bEuros = true;  // amounts carry two decimals
  // Factors from form units to the page's window units.
  double m_dScaleX = 1.0;
  double m_dScaleY = 1.0;

  const CCodeTables* m_pTables = nullptr;  // for the names behind codes
};
