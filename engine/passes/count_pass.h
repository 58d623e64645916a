#pragma once
// The count pass, fed the lines of the file in turn once the order check has
// let them pass: the first record when it is a presenter record, whose
// counts are checked against the order check's; the totals of every
// declarant against its recipients; and the first recipient that does not
// repeat its declarant's columns 2-17, after which the pass ends once that
// declarant's recipients are summed.
#include <functional>
#include <string>
#include <string_view>

#include "engine/passes/declarant_totals.h"

class CCountPass {
 public:
  // Told of every declarant whose totals are out of line: its record number
  // and the faults (bits of CDeclarantSums::kKeys).
  using OutOfLine = std::function<void(int record, unsigned faults)>;
  explicit CCountPass(OutOfLine outOfLine) : m_outOfLine(std::move(outOfLine)) {}

  // Feeds the line numbered `number`; a recipient's amounts are read into
  // `amounts`, for the record pass as well. False once the pass has ended,
  // with nothing fed.
  bool Line(std::string_view record, int number, CRecordCheckSet::KnownAmounts& amounts);
  // After the last line.
  void End() {
    if (!m_done) EndOfDeclarant();
  }
  bool Done() const { return m_done; }

  const std::string& Presenter() const { return m_presenter; }  // empty for none
  int MismatchRecord() const { return m_mismatchRecord; }       // 0 for none
  const std::string& Mismatch() const { return m_mismatch; }
  // The declarant's tax id of the last recipient fed.
  const std::string& LastRecipientNif() const { return m_lastRecipientNif; }

 private:
  void EndOfDeclarant();

  OutOfLine m_outOfLine;
  bool m_done = false;
  int m_declarantRecord = 0;  // 0 while no declarant is being summed
  CDeclarantSums m_sums;
  std::string m_declarantKey;  // columns 2-17 of that declarant
  std::string m_presenter;
  int m_mismatchRecord = 0;
  std::string m_mismatch;
  std::string m_lastRecipientNif;
};
