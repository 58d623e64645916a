/*
 * Turns each key press into one Windows-1252 byte, lets the field's mode judge it and passes on to
 * QLineEdit what the mode accepts. keyPressEvent sends printable characters and the backspace
 * through OnChar, and other keys through OnKeyDown; composed input is fed back into keyPressEvent
 * one character at a time. The Accept methods may also rewrite the text before the key goes in, so
 * the checks work on m_strText, which RefreshText must reload first and SetTextAndCaret keeps in
 * step. Loss of focus runs a last completion for dates and fixed decimals.
 */
#include "app/masked_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPalette>
#include <cstdio>

#include "app/beep.h"
#include "app/int_value.h"
#include "platform/cp1252.h"
#include "platform/qt_print/qt_text.h"

namespace {

// The backspace travels through OnChar like a character, so that the modes can react to it; Enter
// then hands the original event to the control.
constexpr char kBackspace = '\b';
// Stands for a typed character that Windows-1252 lacks: no mode accepts it.
constexpr char kForeign = '\x7F';

// Capitals only: AcceptLetterKey folds the typed byte with ToUpperKey before it looks here. A \x
// escape takes in every hex digit after it, so the character that follows one must not be 0-9 or
// A-F.
constexpr std::string_view kLetterSet = "ABCDEFGHIJKLMN\xD1OPQRSTUVWXYZ\xC7 ',-.\xB4";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The edit and pane keys of the shell, which do nothing, in the fields too.
bool IsInertKey(const QKeyEvent* event) {
  // keyPressEvent asks this before anything else, so the paste keys cannot bring in text that
  // OnChar has not judged.
  static const QKeySequence kInert[] = {
      QKeySequence(Qt::CTRL | Qt::Key_N),
      QKeySequence(Qt::CTRL | Qt::Key_S),
      QKeySequence(Qt::CTRL | Qt::Key_Z),
      QKeySequence(Qt::CTRL | Qt::Key_X),
      QKeySequence(Qt::CTRL | Qt::Key_C),
      QKeySequence(Qt::CTRL | Qt::Key_V),
      QKeySequence(Qt::ALT | Qt::Key_Backspace),
      QKeySequence(Qt::SHIFT | Qt::Key_Delete),
      QKeySequence(Qt::SHIFT | Qt::Key_Insert),
      QKeySequence(Qt::CTRL | Qt::Key_Insert),
      QKeySequence(Qt::Key_F6),
      QKeySequence(Qt::SHIFT | Qt::Key_F6),
  };
  const QKeySequence typed(event->keyCombination());
  for (const QKeySequence& inert : kInert)
    if (typed == inert) return true;
  // Qt's own spellings of undo, redo, cut, copy and paste.
  for (auto key : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste})
    if (event->matches(key)) return true;
  return false;
}

}  // namespace

CMaskedEdit::CMaskedEdit(QWidget* parent) : QLineEdit(parent) {
  // The right button opens no menu; nothing is dropped into the field.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setAcceptDrops(false);
}

// Ten characters hold "31/12/2004". No mode setter clears another mode; where several are on, the
// order of the tests in OnChar decides, and the date comes first.
void CMaskedEdit::SetDateMode() {
  m_bDate = true;
  m_bNoBlanks = true;
  setMaxLength(10);
  m_nMaxLength = 10;
}

void CMaskedEdit::SetNumeric(int length) {
  setMaxLength(length);
  m_nMaxLength = length;
  m_bNumeric = true;
}

// Differs from Qt's setMaxLength by one capital. Both must be called: Qt's limits the control,
// while m_nMaxLength is what the sign rule and the zero filling read.
void CMaskedEdit::SetMaxLength(int length) {
  setMaxLength(length);
  m_nMaxLength = length;
}

void CMaskedEdit::SetLettersMode(bool on) { m_bLetters = on; }

void CMaskedEdit::SetNoBlanks() { m_bNoBlanks = true; }

void CMaskedEdit::keyPressEvent(QKeyEvent* event) {
  if (IsInertKey(event)) {
    event->accept();
    return;
  }
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (key == Qt::Key_Backspace && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
    OnChar(kBackspace, event);
    return;
  }
  const QString text = event->text();
  // Ctrl together with Alt is how AltGr can arrive, and AltGr types characters; only Ctrl without
  // Alt counts as a command key.
  const bool control = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier);
  if (key != Qt::Key_Delete && !control && text.size() == 1 && text[0].isPrint()) {
    unsigned char byte = 0;
    OnChar(platform::UnicodeToCp1252(text[0].unicode(), byte) ? static_cast<char>(byte) : kForeign, event);
    return;
  }
  if (OnKeyDown(key)) QLineEdit::keyPressEvent(event);
}

void CMaskedEdit::inputMethodEvent(QInputMethodEvent* event) {
  // Composed characters (dead keys) go through the same filter as typed ones.
  const QString commit = event->commitString();
  if (commit.isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // The control gets the event without its commit string; otherwise the composed text would be
  // entered once unfiltered and again by the loop below.
  QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
  QLineEdit::inputMethodEvent(&preeditOnly);
  for (QChar ch : commit) {
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    keyPressEvent(&typed);
  }
  event->accept();
}

void CMaskedEdit::focusOutEvent(QFocusEvent* event) {
  // The completion comes before the base class, which may emit editingFinished, and before the
  // form's hook, so both see the finished text.
  OnKillFocus();
  QLineEdit::focusOutEvent(event);
  if (m_onKillFocus) m_onKillFocus();
}

void CMaskedEdit::mousePressEvent(QMouseEvent* event) {
  // Neither the right nor the middle button does anything in the field.
  if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void CMaskedEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button would paste the X selection past the filter.
  if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void CMaskedEdit::paintEvent(QPaintEvent* event) {
  // m_bHighlight is set directly, so the change is noticed here, at the next paint. The comparison
  // also keeps setPalette, which asks for a new paint, from running on every paint.
  if (m_bHighlight != m_bPaletteHighlighted) {
    m_bPaletteHighlighted = m_bHighlight;
    QPalette colours = m_bHighlight ? palette() : QPalette();
    if (m_bHighlight) {
      colours.setColor(QPalette::Base, QColor(255, 255, 192));
      colours.setColor(QPalette::Text, Qt::black);
    }
    setPalette(colours);
  }
  QLineEdit::paintEvent(event);
}

void CMaskedEdit::OnChar(char c, QKeyEvent* event) {
  RefreshText();
  // Comes before the modes, so it also overrides the blank that the letter set allows.
  if (m_bNoBlanks && c == ' ') {
    Beep();
    return;
  }
  if (m_bDate) {
    if (!AcceptDateKey(c)) {
      Beep();
      return;
    }
    Enter(c == '-' ? '/' : c, event);
    return;
  }
  if (m_bNumeric) {
    if (m_bDecimal) {
      // A typed point becomes the comma here, before the checks, which know only the comma.
      if (c == '.') c = ',';
      if (c == kBackspace) {
        // Must run before Enter, while the text still holds the character about to be deleted.
        OnDeleteComma(true);
        Enter(c, event);
        return;
      }
      if (!AcceptDecimalKey(c)) return;
      if (c == ',') {
        if (m_bCommaTyped) {
          Beep();
          return;
        }
        m_bCommaTyped = true;
      }
      if (m_bFixedDecimals) PadIntegerPart(c);
      Enter(c, event);
      return;
    }
    if (m_bSigned ? AcceptSignedKey(c) : AcceptDigitKey(c)) Enter(c, event);
    return;
  }
  if (m_bLetters && !AcceptLetterKey(c)) return;
  Enter(c, event);
}

bool CMaskedEdit::OnKeyDown(int key) {
  if (key != Qt::Key_Delete) return true;
  RefreshText();
  if (m_bNumeric && m_bDecimal) {
    OnDeleteComma(false);
    if (m_strText.empty() || m_strText.find(',') == std::string::npos) m_bCommaTyped = false;
    return true;
  }
  if (m_bDate) {
    const auto start = static_cast<std::size_t>(SelectionStart());
    // Delete may not remove a date's separator at the caret or at the start of the selection; the
    // backspace is not stopped here.
    if (start < m_strText.size() && m_strText[start] == '/') return false;
  }
  return true;
}

void CMaskedEdit::OnKillFocus() {
  RefreshText();
  const std::string& t = m_strText;
  if (m_bDate) {
    // Completes a short year: "01/02/85" becomes "01/02/1985" and "01/02/05" becomes "01/02/2005".
    // Values from 19 to 79 match neither range and leave the text as typed.
    if (t.size() == 7 || (t.size() == 8 && CountSlashes() == 2)) {
      const int yy = IntValue(std::string_view(t).substr(t.size() - 2));
      if (yy >= 80 && yy <= 99)
        SetTextAndCaret(t.substr(0, 6) + "19" + t.substr(t.size() - 2), -1);
      else if (yy >= 0 && yy <= 18)
        SetTextAndCaret(t.size() == 7 ? t.substr(0, 6) + "200" + t.substr(6) : t.substr(0, 6) + "20" + t.substr(6), -1);
    }
    return;
  }
  if (m_bFixedDecimals) FormatFixedDecimals();
}

bool CMaskedEdit::AcceptDigitKey(char c) {
  if (IsDigit(c) || c == kBackspace) return true;
  Beep();
  return false;
}

bool CMaskedEdit::AcceptSignedKey(char c) {
  if (!IsDigit(c) && c != kBackspace && c != '-') {
    Beep();
    return false;
  }
  const bool signedText = !m_strText.empty() && m_strText[0] == '-';
  if (c == '-' && (SelectionStart() != 0 || signedText)) {
    Beep();
    return false;
  }
  // With a maximum of 5, "1234" takes no further digit, but "-123" does, since its sign already
  // has its place.
  if (IsDigit(c) && static_cast<int>(m_strText.size()) == m_nMaxLength - 1 && !signedText) {
    Beep();  // the last place stays free for the sign
    return false;
  }
  return true;
}

bool CMaskedEdit::AcceptDecimalKey(char c) {
  if (!IsDigit(c) && c != ',') {
    Beep();
    return false;
  }
  // A comma with nothing before it is refused without a beep.
  return !(c == ',' && SelectionStart() == 0);
}

bool CMaskedEdit::AcceptLetterKey(char c) {
  if (c == kBackspace) return true;
  if (c != kForeign && kLetterSet.find(ToUpperKey(c)) != std::string_view::npos) return true;
  Beep();
  return false;
}

bool CMaskedEdit::AcceptDateKey(char c) {
  const std::string& t = m_strText;
  const std::size_t length = t.size();
  if (c == kBackspace) return true;
  if (c == '/' || c == '-') {
    // A separator needs a day or month before it, and a date holds two at most.
    if (CountSlashes() >= 2 || length == 0 || length > 6) return false;
    if (length == 1) {
      if (t == "0") return false;
      // "5" becomes "05" with the caret behind it, and OnChar then enters the separator: "05/".
      SetTextAndCaret("0" + t, 2);  // the day padded
    } else if (length == 4) {
      if (t[3] == '0') return false;
      SetTextAndCaret(t.substr(0, 3) + "0" + t[3], -1);  // the month padded
    }
    return true;
  }
  if (!IsDigit(c)) {
    // The year's separator comes even with a wrong key.
    if (length == 5) SetTextAndCaret(t + "/", -1);
    return false;
  }
  // The text's length tells which place the digit fills. Typing 31122004 gives "31", then "31/1"
  // as the third digit brings its separator along, "31/12", "31/12/2" and at last "31/12/2004".
  switch (length) {
    case 0:
      return c <= '3';
    case 1:
      return t[0] != '3' || c <= '1';
    case 2:
      if (c > '1') return false;
      SetTextAndCaret(t + "/", -1);
      return true;
    case 3:
      return c <= '1';
    case 4:
      if (t[3] == '0') return true;
      return t[3] == '1' && c <= '2';
    case 5:
      SetTextAndCaret(t + "/", -1);
      return true;
    default:
      return true;
  }
}

// Runs before the comma is entered: with three integer digits, "5" becomes "005", and the comma
// then makes "005,".
void CMaskedEdit::PadIntegerPart(char c) {
  if (c != ',' || static_cast<int>(m_strText.size()) >= m_nIntDigits) return;
  char padded[64];
  std::snprintf(padded, sizeof padded, "%*.*d", m_nIntDigits, m_nIntDigits, IntValue(m_strText));
  SetTextAndCaret(padded, -1);
}

// Only updates m_bCommaTyped and deletes nothing. A flag left set would make OnChar refuse a new
// comma.
void CMaskedEdit::OnDeleteComma(bool backspace) {
  const std::string& t = m_strText;
  if (t.empty()) return;
  const int start = SelectionStart();
  const int end = SelectionEnd();
  if (backspace) {
    if (start > 0 && t[static_cast<std::size_t>(start - 1)] == ',') m_bCommaTyped = false;
    return;
  }
  if (start >= static_cast<int>(t.size())) return;
  if (start == end) {
    if (t[static_cast<std::size_t>(start)] == ',') m_bCommaTyped = false;
    return;
  }
  for (int i = start > 0 ? start - 1 : 0; i < end && i < static_cast<int>(t.size()); ++i)
    if (t[static_cast<std::size_t>(i)] == ',') m_bCommaTyped = false;
}

void CMaskedEdit::FormatFixedDecimals() {
  const std::string t = m_strText;
  const int intDigits = m_nIntDigits;
  // Fills up to m_nMaxLength, not by m_nDecDigits, so the maximum length has to equal the integer
  // digits, the comma and the decimals together.
  const auto fillTo = [this](std::string text) {
    if (static_cast<int>(text.size()) < m_nMaxLength) text.append(m_nMaxLength - text.size(), '0');
    return text;
  };
  char buffer[128];
  const std::size_t comma = t.find(',');
  if (comma == std::string::npos) {
    // With three integer digits, two decimals and a maximum of 6, "7" becomes "007,00". An empty
    // text takes this branch too.
    if (static_cast<int>(t.size()) <= intDigits) {
      std::snprintf(buffer, sizeof buffer, "%*.*d,%*.*d", intDigits, intDigits, IntValue(t), m_nDecDigits, m_nDecDigits,
                    0);
      SetTextAndCaret(buffer, -1);
    } else {
      // The digits beyond the integer part become decimals: "1234" gives "123,4", filled to
      // "123,40".
      SetTextAndCaret(fillTo(t.substr(0, intDigits) + "," + t.substr(intDigits)), -1);
    }
    return;
  }
  // A short integer part is padded and surplus decimals are cut: "7,555" becomes "007,55".
  if (static_cast<int>(comma) < intDigits) {
    std::snprintf(buffer, sizeof buffer, "%*.*d,", intDigits, intDigits, IntValue(t.substr(0, comma)));
    std::string text = buffer;
    int decimals = 0;
    for (std::size_t i = comma + 1; i < t.size() && decimals < m_nDecDigits; ++i) {
      if (t[i] == ',') continue;
      text += t[i];
      ++decimals;
    }
    SetTextAndCaret(fillTo(text), -1);
    return;
  }
  if (static_cast<int>(t.size()) < m_nMaxLength) SetTextAndCaret(fillTo(t), -1);
}

// Caret positions serve as indexes into m_strText, so the conversion has to give one byte for each
// character of the control.
void CMaskedEdit::RefreshText() { m_strText = platform::qt_print::ToCp1252(text()); }

int CMaskedEdit::CountSlashes() const {
  int n = 0;
  for (char c : m_strText) n += c == '/';
  return n;
}

// Folds for the comparison with the letter set only; the character entered keeps its case unless
// the upper-case style is on.
char CMaskedEdit::ToUpperKey(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c == '\xF1') return '\xD1';
  if (c == '\xE7') return '\xC7';
  return c;
}

// Qt's selectionStart gives -1 without a selection, hence the caret in its place.
int CMaskedEdit::SelectionStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

int CMaskedEdit::SelectionEnd() const {
  return hasSelectedText() ? selectionStart() + static_cast<int>(selectedText().size()) : cursorPosition();
}

// A negative caret means the end of the text. setText drops the selection, so a key entered
// afterwards is inserted at the caret and replaces nothing.
void CMaskedEdit::SetTextAndCaret(const std::string& text, int caret) {
  setText(platform::qt_print::FromCp1252(text));
  setCursorPosition(caret < 0 ? static_cast<int>(text.size()) : caret);
  m_strText = text;
}

void CMaskedEdit::Enter(char c, QKeyEvent* event) {
  // A foreign character gets this far only where no mode has refused it; having no byte of its
  // own, it is entered from the original event.
  if (c == kBackspace || c == kForeign) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (m_bUpperCaseStyle) c = platform::Cp1252Upper(c);
  // The text comes from c, not from the key pressed, since OnChar may have changed "." to "," or
  // "-" to "/".
  QKeyEvent entered(QEvent::KeyPress, event->key(), event->modifiers() & ~Qt::KeypadModifier,
                    platform::qt_print::FromCp1252(std::string_view(&c, 1)));
  QLineEdit::keyPressEvent(&entered);
}
