#pragma once
// The form view that fills the main frame: the presenter's data of a filing
// with typing rules on its fields and checks of the date and the postal code.
// Its controls are hidden and its lists empty, and nothing moves data between
// the form and the document. It also prints and previews the error listing.
#include <QWidget>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/print_info.h"
#include "platform/gdi/gdi_types.h"

namespace platform::gdi {
class DeviceContext;
}
class CDoc;
class CListingPreview;
class CPrintProgressDlg;
class QPrinter;
class CMaskedEdit;
class QComboBox;
class QLabel;
class QPushButton;

class CQelView : public QWidget {
 public:
  explicit CQelView(CDoc* doc, QWidget* parent = nullptr);

  CDoc* GetDocument() const { return m_pDocument; }

  // The first update: caption of the frame, typing modes of the fields.
  void OnInitialUpdate();
  // The form's size (its frame fits it when first shown).
  QSize sizeHint() const override;
  // The view does not react to the document's hints.
  void OnUpdate(int /*hint*/) {}

  // Day/month/year of 2005 or 2006: true with `normalised` as "DD/MM/YYYY";
  // false leaves `normalised` as it was.
  static bool CheckDate(const std::string& text, std::string& normalised);
  // A postal code the form accepts: empty, or five digits of a province.
  static bool IsValidPostalCode(const std::string& text);

  void OnKillfocusDate();
  void OnKillfocusPostalCode();
  void OnSelchangeDelegation();
  void OnNextField();
  void SetupEditControls();
  // Moves the texts between the fields and their members: from the members
  // into the fields, or (`save`) from the fields into the members.
  void UpdateData(bool save);

  // --- the error listing's print and preview ---------------------------------
  // Opens the preview of the error listing.
  void PreviewErrorList();
  // The print command (Ctrl+P, the preview's print button).
  void OnFilePrint();
  // The print loop of OnFilePrint past its print dialog, on a device context
  // set up for printing; `device` and `port` name the printer.
  void PrintListingJob(platform::gdi::DeviceContext& dc, CPrintInfo& info, const std::string& device,
                       const std::string& port);

  bool OnPreparePrinting(CPrintInfo& info);
  void OnBeginPrinting(platform::gdi::DeviceContext& dc, CPrintInfo& info);
  void OnPrepareDC(platform::gdi::DeviceContext& dc, CPrintInfo& info);
  void OnPrint(platform::gdi::DeviceContext& dc, CPrintInfo& info);
  void OnEndPrinting(platform::gdi::DeviceContext& dc, CPrintInfo& info);
  bool CountListingLines();
  int PrintListingPage(platform::gdi::DeviceContext& dc, CPrintInfo& info, CPrintProgressDlg* dialog);
  void PrintListingHeader(platform::gdi::DeviceContext& dc, int& x, int& y, int page, int pageCount,
                          const platform::gdi::LogFont* font);
  void DrawRule(platform::gdi::DeviceContext& dc, int& x, int& y, int end, bool doubleRule, bool advance);
  void PrintLine(platform::gdi::DeviceContext& dc, int& x, int& y, std::string_view text,
                 const platform::gdi::LogFont* font);
  void PrintRightAligned(platform::gdi::DeviceContext& dc, int& x, int lineY, std::string_view text,
                         const platform::gdi::LogFont* font);

  // The print dialog of the listing: true when the user lets it print, with
  // the page range in `info`. Tests put their choice in its place.
  std::function<bool(CPrintInfo& info)> m_runPrintDialog;
  // The local time of each page header. Tests fix it.
  std::function<std::tm()> m_clock;
  // The preview window, once opened.
  CListingPreview* Preview() const { return m_pPreview; }

  std::optional<platform::gdi::LogFont> m_pListFont;  // the listing font while a job runs
  platform::gdi::LogFont m_hOldFont;                  // the font before it
  int m_nPageWidth = 0;                               // printable page in twips
  int m_nPageHeight = 0;
  int m_nLineHeight = 0;
  int m_nLinesPerPage = 0;
  int m_nListingLines = 0;
  int m_nListPageCount = 0;
  std::vector<int> m_aPageStart;  // first listing line (from 1) of page n at n - 2
  std::tm m_timePrinted{};
  bool m_bCancelListPrint = false;
  int m_nListPageResult = 0;

  // The form's controls (owned by the view), made by SetupEditControls.
  CMaskedEdit* m_editNif = nullptr;
  CMaskedEdit* m_editName = nullptr;
  QComboBox* m_comboStreetType = nullptr;
  CMaskedEdit* m_editStreet = nullptr;
  CMaskedEdit* m_editNumber = nullptr;
  CMaskedEdit* m_editMunicipality = nullptr;
  QComboBox* m_comboProvince = nullptr;
  CMaskedEdit* m_editPostalCode = nullptr;
  QComboBox* m_comboDelegation = nullptr;
  QComboBox* m_comboAdministration = nullptr;
  CMaskedEdit* m_editDate = nullptr;
  CMaskedEdit* m_editSigner = nullptr;
  CMaskedEdit* m_editPosition = nullptr;
  QPushButton* m_btnNextField = nullptr;

  std::string m_strNif;
  std::string m_strName;
  std::string m_strStreet;
  std::string m_strNumber;
  std::string m_strMunicipality;
  std::string m_strPostalCode;
  std::string m_strDate;
  std::string m_strSigner;
  std::string m_strPosition;

 private:
  bool DelegationChanged(const std::string& delegation);
  void CreateForm();
  // Where each page's first line starts in the listing file.
  std::vector<std::int64_t> m_aPageOffset;
  // Lets the engine write out what it has appended to the listing, so that
  // the file can be read.
  void CloseEngineListing();
  bool RunPrintDialog(CPrintInfo& info);
  // Draws every page of the listing for the preview.
  void DrawPreview(QPrinter& printer);

  CDoc* m_pDocument;
  CListingPreview* m_pPreview = nullptr;  // a window of its own, owned by the view
};
