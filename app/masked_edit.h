#pragma once
// An edit field that filters every typed character by its mode (digits,
// signed or decimal numbers, the form's letters, a day/month/year date that
// it builds while the user types) and completes its text when it loses the
// focus. Texts are judged as Windows-1252 bytes.
#include <QLineEdit>
#include <functional>
#include <string>

class CMaskedEdit : public QLineEdit {
 public:
  explicit CMaskedEdit(QWidget* parent = nullptr);

  // Day, month and four-digit year separated by "/"; blanks refused; at most
  // ten characters.
  void SetDateMode();
  // Digits only, at most `length` characters.
  void SetNumeric(int length);
  void SetMaxLength(int length);
  // The form's letters, the blank and "',-.\xB4" only.
  void SetLettersMode(bool on);
  void SetNoBlanks();
  // The edit style that enters every typed letter in upper case.
  void SetUpperCaseStyle(bool on) { m_bUpperCaseStyle = on; }

  // Runs when the field loses the focus, after its own completion of the
  // text; the form hangs its checks here.
  std::function<void()> m_onKillFocus;

  // Modes and state. The decimal, signed, fixed-width and highlight switches
  // have no setting operation; set them directly.
  bool m_bCommaTyped = false;  // the text holds the decimal comma
  bool m_bNumeric = false;
  bool m_bDecimal = false;  // within the numeric mode: "," as decimal separator
  bool m_bSigned = false;   // within the numeric mode: a leading "-"
  bool m_bLetters = false;
  bool m_bNoBlanks = false;
  bool m_bDate = false;
  bool m_bFixedDecimals = false;  // complete to m_nIntDigits "," m_nDecDigits
  int m_nIntDigits = 0;
  int m_nDecDigits = 0;
  std::string m_strText;  // the control's text, read afresh before every decision
  int m_nMaxLength = 0;
  bool m_bHighlight = false;  // light-yellow background, black text

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // A typed character (backspace included); refused ones are swallowed.
  void OnChar(char c, QKeyEvent* event);
  // A key without a character; false when it is swallowed.
  bool OnKeyDown(int key);
  void OnKillFocus();

  bool AcceptDigitKey(char c);
  bool AcceptSignedKey(char c);
  bool AcceptDecimalKey(char c);
  bool AcceptLetterKey(char c);
  bool AcceptDateKey(char c);
  void PadIntegerPart(char c);
  void OnDeleteComma(bool backspace);
  void FormatFixedDecimals();

  void RefreshText();
  int CountSlashes() const;
  static char ToUpperKey(char c);
  int SelectionStart() const;
  int SelectionEnd() const;
  void SetTextAndCaret(const std::string& text, int caret);
  // Lets the control enter the character in place of the one typed.
  void Enter(char c, QKeyEvent* event);

  bool m_bUpperCaseStyle = false;
  bool m_bPaletteHighlighted = false;
};
