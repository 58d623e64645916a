#include "engine/passes/declarant_totals.h"

#include <string>

#include "engine/text/byte_words.h"
#include "engine/filing_engine.h"
#include "engine/passes/whole_file_fields.h"

namespace {

using namespace record_fields;
using namespace whole_file;

// Amounts may differ from the declared totals by rounding of up to 100 units.
constexpr __int128 kTolerance = 100;

bool OutsideTolerance(__int128 sum, std::int64_t declared) {
  const __int128 d = sum - declared;
  return d > kTolerance || d < -kTolerance;
}

// Columns before every amount field, which its word tests may read.
constexpr std::size_t kColumnsBeforeAmounts = 8;

// The number of an amount field; zeros and blanks, as most amounts are,
// read as 0 at once.
std::int64_t Amount(std::string_view field) {
  return byte_words::AllZerosOrBlanks(field, kColumnsBeforeAmounts) ? 0 : FieldNumber(field);
}

// A field of a sign column ("N" for negative) and an amount.
std::int64_t SignedField(std::string_view field) {
  if (field.empty()) return 0;  // a record that ends sooner
  const std::string_view digits = field.substr(1);
  return byte_words::AllZerosOrBlanks(digits, kColumnsBeforeAmounts) ? 0 : SignedAmount(field.substr(0, 1), digits);
}

}  // namespace

CRecordCheckSet::KnownAmounts ReadRecipientAmounts(std::string_view recipient) {
  CRecordCheckSet::KnownAmounts amounts;
  amounts.known = true;
  amounts.money = SignedField(FieldText(recipient, kRecipientFields, kMoneyAmount));
  amounts.kind = SignedField(FieldText(recipient, kRecipientFields, kKindValue));
  amounts.moneyWithholding = Amount(FieldText(recipient, kRecipientFields, kMoneyWithholding));
  amounts.kindWithholding = Amount(FieldText(recipient, kRecipientFields, kKindWithholding));
  return amounts;
}

CDeclarantSums CDeclarantSums::Of(std::string_view declarant) {
  return {FieldNumber(FieldText(declarant, kDeclarantFields, kDeclaredRecipients)),
          SignedField(FieldText(declarant, kDeclarantFields, kDeclaredAmount)),
          FieldNumber(FieldText(declarant, kDeclarantFields, kDeclaredWithholding))};
}

void CDeclarantSums::Add(const CRecordCheckSet::KnownAmounts& recipient) {
  ++m_count;
  m_amount += recipient.money;
  m_amount += recipient.kind;
  m_withholding += recipient.moneyWithholding;
  m_withholding += recipient.kindWithholding;
}

unsigned CDeclarantSums::Faults() const {
  unsigned faults = 0;
  if (OutsideTolerance(m_amount, m_declaredAmount)) faults |= 1;
  if (OutsideTolerance(m_withholding, m_declaredWithholding)) faults |= 2;
  if (m_count != m_declaredCount) faults |= 4;
  return faults;
}

bool CFilingEngine::CheckDeclarantTotals(std::int64_t declaredCount, std::int64_t declaredAmount,
                                         std::int64_t declaredWithholding) {
  CDeclarantSums sums(declaredCount, declaredAmount, declaredWithholding);
  std::string line;
  while (ReadRecordLine(line) && !line.empty() && line[0] == '2') sums.Add(ReadRecipientAmounts(line));
  // A read that failed leaves the sums incomplete; the caller reports it.
  if (m_fileData.Failed()) return false;
  const unsigned faults = sums.Faults();
  for (unsigned i = 0; i < std::size(CDeclarantSums::kKeys); ++i)
    if (faults >> i & 1) ReportError(CDeclarantSums::kKeys[i]);
  return faults == 0;
}
