/*
 * Builds a form from a table of field rows, moves its texts to and from string members, and checks
 * the date and the postal code through focus callbacks. The constructor makes no controls:
 * OnInitialUpdate calls SetupEditControls, which builds them on first need, and only then may
 * UpdateData run, because it dereferences the control pointers. Widgets hold Unicode and the
 * members Windows-1252 bytes, so texts are converted on each crossing. A failed check shows a
 * message and empties both the field and its member, so that a later UpdateData(false) does not
 * bring the rejected text back.
 */
#include "app/qel_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/doc.h"
#include "app/int_value.h"
#include "app/masked_edit.h"
#include "app/message_box.h"
#include "engine/text/ajustar.h"
#include "engine/text/check_util.h"
#include "platform/qt_print/qt_text.h"
#include "resources/shell_strings.h"

namespace {

namespace text = shell_strings;

// The form's size: 396 x 291 dialog units of an 8-point dialog font.
constexpr int kFormWidth = 594;
// The factors are 6/4 across and 13/8 down: 396 * 6 / 4 = 594, and 291 * 13 / 8 = 472.9, rounded
// up to 473.
constexpr int kFormHeight = 473;

}  // namespace

// Registers the view with the document, which may be null. The control pointers stay null until
// SetupEditControls runs.
CQelView::CQelView(CDoc* doc, QWidget* parent) : QWidget(parent), m_pDocument(doc) {
  if (doc) doc->m_pFormView = this;
  setContextMenuPolicy(Qt::PreventContextMenu);
}

namespace {

// The form's fields in tab order, with their labels and edit styles.
struct FormField {
  int id;
  int labelId;
  std::string_view label;
  // Each row sets one of these two member pointers and leaves the other null; CreateForm tests
  // `edit` to decide which kind of control to make and where to store it.
  CMaskedEdit* CQelView::*edit;  // or a list
  QComboBox* CQelView::*list;
  // This flag and the next are applied to edit rows only; list rows leave them unread.
  bool upperCase;
  bool readOnly;
};

// CreateForm makes the controls in this order, and Qt's default tab chain follows creation order,
// so moving a row also changes where OnNextField goes.
constexpr FormField kFormFields[] = {
    {1035, 1002, text::kLabelNif, &CQelView::m_editNif, nullptr, true, true},
    {1036, 1003, text::kLabelName, &CQelView::m_editName, nullptr, true, true},
    {1028, 1005, text::kLabelStreetType, nullptr, &CQelView::m_comboStreetType, false, false},
    {1016, 1006, text::kLabelStreet, &CQelView::m_editStreet, nullptr, true, false},
    {1021, 1007, text::kLabelNumber, &CQelView::m_editNumber, nullptr, false, false},
    {1032, 1008, text::kLabelMunicipality, &CQelView::m_editMunicipality, nullptr, true, false},
    {1022, 1009, text::kLabelProvince, nullptr, &CQelView::m_comboProvince, false, false},
    {1020, 1010, text::kLabelPostalCode, &CQelView::m_editPostalCode, nullptr, false, false},
    {1025, 1011, text::kLabelDelegation, nullptr, &CQelView::m_comboDelegation, false, false},
    {1024, 1013, text::kLabelAdministration, nullptr, &CQelView::m_comboAdministration, false, false},
    {1029, 1014, text::kLabelDate, &CQelView::m_editDate, nullptr, false, false},
    {1030, 1015, text::kLabelSigner, &CQelView::m_editSigner, nullptr, true, false},
    {1004, 1017, text::kLabelPosition, &CQelView::m_editPosition, nullptr, true, false},
};

}  // namespace

// Must run once per view, since it installs the layout and overwrites the control pointers;
// SetupEditControls guards it with m_editStreet.
void CQelView::CreateForm() {
  auto* grid = new QGridLayout(this);
  int row = 0;
  auto* title = new QLabel(platform::qt_print::FromCp1252(text::kFormTitle), this);
  title->setObjectName(QStringLiteral("1012"));
  title->setAlignment(Qt::AlignCenter);
  title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  grid->addWidget(title, row++, 0, 1, 2);

  for (const FormField& f : kFormFields) {
    auto* caption = new QLabel(platform::qt_print::FromCp1252(f.label), this);
    caption->setObjectName(QString::number(f.labelId));
    QWidget* control = nullptr;
    if (f.edit) {
      auto* edit = new CMaskedEdit(this);
      edit->SetUpperCaseStyle(f.upperCase);
      edit->setReadOnly(f.readOnly);
      connect(edit, &QLineEdit::returnPressed, this, [this] { OnNextField(); });
      this->*f.edit = edit;
      control = edit;
    } else {
      auto* list = new QComboBox(this);  // a drop-down list that nothing fills
      list->setContextMenuPolicy(Qt::PreventContextMenu);
      this->*f.list = list;
      control = list;
    }
    control->setObjectName(QString::number(f.id));
    grid->addWidget(caption, row, 0);
    grid->addWidget(control, row++, 1);
  }

  // `row` is captured by reference, so the same lambda places the second pair of buttons one grid
  // row lower after the increment.
  auto button = [&](std::string_view label, int id, int column) {
    auto* b = new QPushButton(platform::qt_print::FromCp1252(label), this);
    b->setObjectName(QString::number(id));
    grid->addWidget(b, row, column);
    return b;
  };
  button(text::kButtonAccept, 1033, 0);
  button(text::kButtonCancel, 1034, 1);
  ++row;
  button(text::kButtonHelp, 1090, 0);
  m_btnNextField = button(text::kButtonNext, 1088, 1);
  m_btnNextField->setDefault(true);

  QObject::connect(m_btnNextField, &QPushButton::clicked, this, [this] { OnNextField(); });
  m_editDate->m_onKillFocus = [this] { OnKillfocusDate(); };
  m_editPostalCode->m_onKillFocus = [this] { OnKillfocusPostalCode(); };
  QObject::connect(m_comboDelegation, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeDelegation(); });

  // No control of the form is ever shown.
  for (QWidget* child : findChildren<QWidget*>()) child->setVisible(false);
}

void CQelView::OnInitialUpdate() {
  window()->setWindowTitle(platform::qt_print::FromCp1252(shell_strings::kMainCaption));
  SetupEditControls();
  UpdateData(false);
}

// May be called again: the controls are built once, while the limits and typing modes are simply
// set anew.
void CQelView::SetupEditControls() {
  // The controls are made when first needed: the command-line runs, which
  // never show the form, load no fonts for them.
  if (!m_editStreet) CreateForm();
  m_editStreet->SetMaxLength(20);
  m_editStreet->SetLettersMode(true);
  m_editName->SetMaxLength(40);
  m_editNif->SetMaxLength(9);
  m_editNif->SetNoBlanks();
  m_editNumber->SetNumeric(5);
  m_editMunicipality->SetMaxLength(12);
  m_editMunicipality->SetLettersMode(true);
  m_editSigner->SetMaxLength(30);
  m_editSigner->SetLettersMode(true);
  m_editPostalCode->SetNumeric(5);
  m_editPosition->SetMaxLength(25);
  m_editPosition->SetLettersMode(true);
  m_editDate->SetDateMode();
}

// The table is built on each call because the control pointers are null before CreateForm. The
// drop-down lists have no member and take no part.
void CQelView::UpdateData(bool save) {
  const std::pair<CMaskedEdit*, std::string*> bound[] = {
      {m_editNif, &m_strNif},
      {m_editName, &m_strName},
      {m_editStreet, &m_strStreet},
      {m_editNumber, &m_strNumber},
      {m_editMunicipality, &m_strMunicipality},
      {m_editPostalCode, &m_strPostalCode},
      {m_editDate, &m_strDate},
      {m_editSigner, &m_strSigner},
      {m_editPosition, &m_strPosition},
  };
  for (const auto& [field, member] : bound) {
    if (save)
      *member = platform::qt_print::ToCp1252(field->text());
    else
      field->setText(platform::qt_print::FromCp1252(*member));
  }
}

void CQelView::OnKillfocusDate() {
  const std::string typed = platform::qt_print::ToCp1252(m_editDate->text());
  // An empty date is accepted without a message, so the user can leave the field blank.
  if (typed.empty()) return;
  std::string normalised;
  if (CheckDate(typed, normalised)) {
    m_editDate->setText(platform::qt_print::FromCp1252(normalised));
    return;
  }
  ShowMessageBox(shell_strings::kBadDate);
  m_editDate->clear();
  m_strDate.clear();
}

// Requires exactly two slashes, then pads day and month to two digits. "5/3/2006" gives "05", "03"
// and "2006", is checked as "05032006" and returned as "05/03/2006".
bool CQelView::CheckDate(const std::string& text, std::string& normalised) {
  const std::size_t first = text.find('/');
  if (first == std::string::npos) return false;
  const std::size_t second = text.find('/', first + 1);
  if (second == std::string::npos || text.find('/', second + 1) != std::string::npos) return false;
  std::string day = text.substr(0, first);
  std::string month = text.substr(first + 1, second - first - 1);
  const std::string year = text.substr(second + 1);
  const int d = IntValue(day), m = IntValue(month), y = IntValue(year);
  // This range test lets day 31 through for every month; the calendar check is left to IsValidDate
  // below.
  if (d < 1 || d > 31 || m < 1 || m > 12 || (y != 2005 && y != 2006)) return false;
  if (day.size() == 1) day = "0" + day;
  if (month.size() == 1) month = "0" + month;
  const std::string dmy = day + month + year;
  // The length test catches parts with too many digits: "005/03/2006" joins to nine characters and
  // is refused.
  if (dmy.size() != 8 || !CCheckUtil::IsNumeric(dmy) || !CAjustar().IsValidDate(dmy)) return false;
  normalised = day + "/" + month + "/" + year;
  return true;
}

bool CQelView::IsValidPostalCode(const std::string& text) {
  if (text.empty()) return true;
  const int value = IntValue(text);
  const std::string province = text.substr(0, 2);
  // Once the text is known to be five digits, comparing the province as text is the same as
  // comparing numbers. The length is taken from the text because the value drops a leading zero:
  // "01000" is 1000, the lowest code accepted, while "00999" and "53000" fail on the province.
  return CCheckUtil::IsNumeric(text) && text.size() == 5 && province >= "01" && province <= "52" && value >= 1000 &&
         value <= 52999;
}

void CQelView::OnKillfocusPostalCode() {
  if (IsValidPostalCode(platform::qt_print::ToCp1252(m_editPostalCode->text()))) return;
  ShowMessageBox(shell_strings::kBadPostalCode);
  m_editPostalCode->clear();
  m_strPostalCode.clear();
}

void CQelView::OnSelchangeDelegation() {
  // The typed texts are saved first because the UpdateData(false) at the end rewrites every bound
  // field from its member; without this, unsaved typing would be lost.
  UpdateData(true);
  const std::string delegation = platform::qt_print::ToCp1252(m_comboDelegation->currentText());
  if (!delegation.empty()) DelegationChanged(delegation);
  UpdateData(false);
}

QSize CQelView::sizeHint() const { return {kFormWidth, kFormHeight}; }

bool CQelView::DelegationChanged(const std::string& /*delegation*/) { return true; }

void CQelView::OnNextField() { focusNextChild(); }
