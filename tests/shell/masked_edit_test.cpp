// The masked edit field: keys typed in each mode, from a starting text and
// caret, give a text and perhaps a beep; losing the focus completes a date.
#include "app/masked_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>

#include "app/beep.h"
#include "platform/qt_print/qt_text.h"
#include "tests/print/qt_application.h"

namespace {

// Feeds synthetic key events to CMaskedEdit fields and compares the text and the beeps that come
// out. SetMode configures a new field, Type turns a compact key script into events, and Send
// delivers each one synchronously, so the text can be read as soon as Type returns. The fixture
// counts beeps through the beep hook, and the two tests that judge beeps zero the counter just
// before the keys they are about. A caret position is set after the text, since setting a text
// moves the caret to its end.
enum class Mode { kDate, kLetters, kUpperLetters, kSigned5, kDecimal, kDigits5, kNoBlanks, kFree };

void SetMode(CMaskedEdit& edit, Mode mode) {
  switch (mode) {
    case Mode::kDate:
      edit.SetDateMode();
      break;
    case Mode::kLetters:
      edit.SetMaxLength(20);
      edit.SetLettersMode(true);
      break;
    case Mode::kUpperLetters:
      edit.SetMaxLength(20);
      edit.SetLettersMode(true);
      edit.SetUpperCaseStyle(true);
      break;
    // With the sign flag, 1234 takes no fifth digit and beeps, though -1234 fits. kDigits5, the
    // same length without the flag, takes 12345 and drops a sixth digit silently.
    case Mode::kSigned5:
      edit.SetNumeric(5);
      edit.m_bSigned = true;
      break;
    case Mode::kDecimal:
      edit.SetNumeric(10);
      edit.m_bDecimal = true;
      break;
    case Mode::kDigits5:
      edit.SetNumeric(5);
      break;
    case Mode::kNoBlanks:
      edit.SetMaxLength(9);
      edit.SetNoBlanks();
      break;
    case Mode::kFree:
      edit.SetMaxLength(40);
      break;
  }
}

// sendEvent runs the field's handlers before it returns and does not take ownership, so both
// events can live on the stack. The text must match the key: Ctrl+V, for example, carries the
// control character 0x16.
void Send(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(target, &release);
}

// Both cases of a letter give the same Qt key, so the case travels only in the text that Type
// passes to Send.
int KeyOf(char c) {
  if (c >= 'a' && c <= 'z') return Qt::Key_A + (c - 'a');
  if (c >= 'A' && c <= 'Z') return Qt::Key_A + (c - 'A');
  // Where char is signed, 0xF1 is negative and would pass a plain comparison with 0x80; the cast
  // makes it 241, so it goes on to Key_unknown and is told by its text alone.
  if (static_cast<unsigned char>(c) < 0x80) return c;  // Qt's keys of ASCII signs are their codes
  return Qt::Key_unknown;
}

// Types the keys: characters as they stand (Windows-1252), and in braces
// {BS} backspace, {DEL} delete, {OUT} focus loss, {^V} {^Z} {^C} {^X} Ctrl,
// {S-INS} {S-DEL} {M-BS} Shift+Insert, Shift+Delete, Alt+Backspace, {ALL}
// selects the whole text.
void Type(CMaskedEdit& edit, std::string_view keys) {
  // The view shrinks from the front with each token or character until nothing is left. A name in
  // braces that matches none of the tests below sends nothing.
  while (!keys.empty()) {
    if (keys.front() == '{') {
      const std::size_t close = keys.find('}');
      const std::string_view token = keys.substr(1, close - 1);
      keys.remove_prefix(close + 1);
      if (token == "BS") Send(&edit, Qt::Key_Backspace, Qt::NoModifier, "\b");
      if (token == "DEL") Send(&edit, Qt::Key_Delete, Qt::NoModifier, "\x7f");
      if (token == "^V") Send(&edit, Qt::Key_V, Qt::ControlModifier, "\x16");
      if (token == "^Z") Send(&edit, Qt::Key_Z, Qt::ControlModifier, "\x1a");
      if (token == "^C") Send(&edit, Qt::Key_C, Qt::ControlModifier, "\x03");
      if (token == "^X") Send(&edit, Qt::Key_X, Qt::ControlModifier, "\x18");
      if (token == "S-INS") Send(&edit, Qt::Key_Insert, Qt::ShiftModifier);
      if (token == "S-DEL") Send(&edit, Qt::Key_Delete, Qt::ShiftModifier);
      if (token == "M-BS") Send(&edit, Qt::Key_Backspace, Qt::AltModifier, "\b");
      if (token == "ALL") edit.selectAll();
      if (token == "OUT") {
        // The event goes straight to the field, which therefore needs neither a window on screen
        // nor the real focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&edit, &out);
      }
      continue;
    }
    const char c = keys.front();
    keys.remove_prefix(1);
    Send(&edit, KeyOf(c), Qt::NoModifier, platform::qt_print::FromCp1252(std::string_view(&c, 1)));
  }
}

class MaskedEdit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TestApplication(); }
  void SetUp() override {
    SetBeepHook([this] { ++beeps; });
  }
  // The hook holds this fixture's address and gtest builds a new fixture for each test, so it has
  // to be cleared before the object goes.
  void TearDown() override { SetBeepHook({}); }
  int beeps = 0;
};

// Each row gets a field of its own. Typing goes on after a refused key, and the text may already
// have grown: 1/5 becomes 01/ at the slash, then 5 is refused because no month starts with it. The
// focus rows fix the bounds of the year: 18 becomes 2018 and 80 becomes 1980, while 19 and 79 stay
// at two digits.
TEST_F(MaskedEdit, KeysByMode) {
  const struct {
    Mode mode;
    std::string text;  // the field's text before the keys
    int caret;         // -1: at the end
    // Windows-1252 bytes, one for each character. A literal with a hex escape before a letter from
    // a to f is split in two, since the escape would otherwise take that letter as another digit.
    std::string keys;
    std::string result;
    bool beep;
  } cases[] = {
      // Dates are built while they are typed.
      {Mode::kDate, "", -1, "01052005", "01/05/2005", false},
      {Mode::kDate, "", -1, "32", "3", true},
      {Mode::kDate, "", -1, "41", "1", true},
      {Mode::kDate, "", -1, "31/", "31/", false},
      {Mode::kDate, "", -1, "1/", "01/", false},
      {Mode::kDate, "", -1, "1-1-", "01/01/", false},
      {Mode::kDate, "", -1, "1/5", "01/", true},
      {Mode::kDate, "", -1, "0/", "0", true},
      {Mode::kDate, "", -1, "/", "", true},
      {Mode::kDate, "01/1", -1, "/", "01/01/", false},
      {Mode::kDate, "12/0", -1, "/", "12/0", true},
      {Mode::kDate, "01/01/", -1, "/", "01/01/", true},
      {Mode::kDate, "01/01/2", -1, "/", "01/01/2", true},
      {Mode::kDate, "12", -1, "5", "12", true},
      {Mode::kDate, "12", -1, "0", "12/0", false},
      {Mode::kDate, "12/1", -1, "3", "12/1", true},
      {Mode::kDate, "12/1", -1, "2", "12/12", false},
      {Mode::kDate, "12/05", -1, "x", "12/05/", true},
      {Mode::kDate, "12/05", -1, "7", "12/05/7", false},
      {Mode::kDate, "12/0", -1, " ", "12/0", true},
      {Mode::kDate, "12/05", 2, "{DEL}", "12/05", false},
      {Mode::kDate, "12/05", 1, "{DEL}", "1/05", false},
      {Mode::kDate, "12/05", 3, "{BS}", "1205", false},
      // The year is completed when the field loses the focus.
      {Mode::kDate, "01/05/99", -1, "{OUT}", "01/05/1999", false},
      {Mode::kDate, "01/05/80", -1, "{OUT}", "01/05/1980", false},
      {Mode::kDate, "01/05/18", -1, "{OUT}", "01/05/2018", false},
      {Mode::kDate, "01/05/00", -1, "{OUT}", "01/05/2000", false},
      {Mode::kDate, "01/05/19", -1, "{OUT}", "01/05/19", false},
      {Mode::kDate, "01/05/79", -1, "{OUT}", "01/05/79", false},
      {Mode::kDate, "01/05/7", -1, "{OUT}", "01/05/2007", false},
      {Mode::kDate, "1/5/99", -1, "{OUT}", "1/5/99", false},
      {Mode::kDate, "01/0599x", -1, "{OUT}", "01/0599x", false},
      {Mode::kDate, "01/05/1999", -1, "{OUT}", "01/05/1999", false},
      // Letters: the form's set, tested in upper case.
      {Mode::kLetters, "", -1, "a", "a", false},
      {Mode::kLetters, "", -1, "\xF1\xE7\xB4 ',-.Z", "\xF1\xE7\xB4 ',-.Z", false},
      {Mode::kLetters, "", -1, "\xE1", "", true},
      {Mode::kLetters, "", -1, "1", "", true},
      {Mode::kLetters, "", -1, "&", "", true},
      {Mode::kLetters, "AB", -1, "{BS}", "A", false},
      {Mode::kUpperLetters, "", -1,
       "ma\xF1"
       "a",
       "MA\xD1"
       "A",
       false},
      // Signed numbers keep the last place free for the sign.
      {Mode::kSigned5, "1234", -1, "5", "1234", true},
      {Mode::kSigned5, "", -1, "-1234", "-1234", false},
      {Mode::kSigned5, "12", -1, "-", "12", true},
      {Mode::kSigned5, "12", 0, "-", "-12", false},
      {Mode::kSigned5, "-12", 0, "-", "-12", true},
      {Mode::kSigned5, "", -1, "a", "", true},
      // Decimal numbers: "." enters ",", one comma only, none at the start.
      {Mode::kDecimal, "", -1, "1.5", "1,5", false},
      {Mode::kDecimal, "", -1, "1,,", "1,", true},
      {Mode::kDecimal, "", -1, ",", "", false},
      {Mode::kDecimal, "", -1, "x", "", true},
      {Mode::kDecimal, "", -1, "1,{BS},", "1,", false},
      {Mode::kDecimal, "", -1, "12,{BS}{BS}{BS},", "", false},
      // Digits only; blanks refused; the edit keys do nothing.
      {Mode::kDigits5, "", -1, "12a3", "123", true},
      {Mode::kDigits5, "", -1, "123456", "12345", false},
      {Mode::kNoBlanks, "", -1, "A B", "AB", true},
      {Mode::kFree, "", -1, "\xE1 \xD3", "\xE1 \xD3", false},
      {Mode::kFree, "", -1, "abc{^V}{S-INS}{^Z}{M-BS}", "abc", false},
      {Mode::kFree, "abc", -1, "{ALL}{S-DEL}{ALL}{^X}", "abc", false},
  };
  // Free mode would accept these digits, so abc staying abc shows that neither Ctrl+V nor
  // Shift+Insert pastes.
  QApplication::clipboard()->setText(QStringLiteral("999"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " + " + c.keys);
    CMaskedEdit edit;
    SetMode(edit, c.mode);
    edit.setText(platform::qt_print::FromCp1252(c.text));
    if (c.caret >= 0) edit.setCursorPosition(c.caret);
    beeps = 0;
    Type(edit, c.keys);
    EXPECT_EQ(platform::qt_print::ToCp1252(edit.text()), c.result);
    EXPECT_EQ(beeps > 0, c.beep);
  }
}

// A decimal field refuses a second comma, so typing one more tells whether the field still counts
// the first. In 1,5 caret 1 stands before the comma and caret 2 after it: Delete at 1 and
// Backspace at 2 both remove it, while Delete at 2 removes the 5.
TEST_F(MaskedEdit, DeletingTheCommaLetsAnotherOneIn) {
  const struct {
    std::string keys;
    int caret;
    std::string more;
    std::string result;
    bool beep;
  } cases[] = {
      {"1,5", 1, "{DEL}", "15", false},  // the comma deleted forward
      {"1,5", 2, "{BS}", "15", false},   // and backward
      {"1,5", 2, "{DEL}", "1,", false},  // another character: the comma stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys + c.more);
    CMaskedEdit edit;
    SetMode(edit, Mode::kDecimal);
    Type(edit, c.keys);
    edit.setCursorPosition(c.caret);
    Type(edit, c.more);
    ASSERT_EQ(platform::qt_print::ToCp1252(edit.text()), c.result);
    // Beeps of the keys so far are dropped; only the comma typed next at the end counts. It must
    // beep when the text still holds one and stay silent after 15.
    beeps = 0;
    edit.end(false);
    Type(edit, ",");
    EXPECT_EQ(beeps > 0, c.beep || c.result.find(',') != std::string::npos);
  }
}

// The comma pads the integer part with zeros on the left, and the focus loss fills up the
// decimals. When no comma was typed, as in 5, leaving the field does both and gives 0005,00.
TEST_F(MaskedEdit, FixedDecimalsCompleteTheText) {
  const struct {
    std::string text;
    std::string keys;
    std::string result;
  } cases[] = {
      {"", "12,{OUT}", "0012,00"},  // the integer part padded when the comma comes
      {"", "5{OUT}", "0005,00"},
      {"", "123456{OUT}", "1234,56"},
      {"", "1234,5{OUT}", "1234,50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    CMaskedEdit edit;
    SetMode(edit, Mode::kDecimal);
    // Four integer digits, the comma and two decimals make 7, so 123456 has room to become
    // 1234,56.
    edit.SetMaxLength(7);
    edit.m_bFixedDecimals = true;
    edit.m_nIntDigits = 4;
    edit.m_nDecDigits = 2;
    Type(edit, c.keys);
    EXPECT_EQ(platform::qt_print::ToCp1252(edit.text()), c.result);
  }
}

}  // namespace
