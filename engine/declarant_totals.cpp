// The totals a declarant record declares against the recipients that follow it.
#include <string>

#include "engine/filing_engine.h"
#include "engine/record_columns.h"

namespace {
// Amounts may differ from the declared totals by rounding of up to 100 units.
constexpr __int128 kTolerance = 100;

bool OutsideTolerance(__int128 sum, std::int64_t declared) {
  __int128 d = sum - declared;
  return d > kTolerance || d < -kTolerance;
}
}  // namespace

bool CFilingEngine::CheckDeclarantTotals(std::int64_t declaredCount, std::int64_t declaredAmount,
                                         std::int64_t declaredWithholding) {
  // Sums are kept in 128 bits: a million 15-digit amounts overflow 64.
  std::int64_t count = 0;
  __int128 amount = 0, withholding = 0;
  std::string line;
  while (ReadRecordLine(line) && !line.empty() && line[0] == '2') {
    ++count;
    amount += SignedAmount(Columns(line, 81, 81), Columns(line, 82, 94));
    amount += SignedAmount(Columns(line, 108, 108), Columns(line, 109, 121));
    withholding += FieldNumber(Columns(line, 95, 107));
    withholding += FieldNumber(Columns(line, 122, 134));
  }
  // A read that failed leaves the sums incomplete; the count pass reports it.
  if (m_fileData.Failed()) return false;
  bool ok = true;
  if (OutsideTolerance(amount, declaredAmount)) {
    ReportError("IMPPER");
    ok = false;
  }
  if (OutsideTolerance(withholding, declaredWithholding)) {
    ReportError("IMPRET");
    ok = false;
  }
  if (count != declaredCount) {
    ReportError("TOTPER");
    ok = false;
  }
  return ok;
}
