#pragma once
// The totals a declarant record declares against the sums of the recipients
// that follow it: the number of recipients, the amounts (fields 11 and 13,
// signed) and the withholdings (fields 12 and 14). Every pass that sums
// them sums here.
#include <cstdint>
#include <string_view>

#include "engine/checks/record_check_set.h"

// A recipient's amounts, read once for the sums and the record pass.
CRecordCheckSet::KnownAmounts ReadRecipientAmounts(std::string_view recipient);

class CDeclarantSums {
 public:
  // The keys of the totals out of line, in the order they are reported;
  // bit i of Faults() stands for kKeys[i].
  static constexpr std::string_view kKeys[] = {"IMPPER", "IMPRET", "TOTPER"};

  CDeclarantSums() = default;
  CDeclarantSums(std::int64_t declaredCount, std::int64_t declaredAmount, std::int64_t declaredWithholding)
      : m_declaredCount(declaredCount), m_declaredAmount(declaredAmount), m_declaredWithholding(declaredWithholding) {}
  // The sums of the declarant record, with nothing added yet.
  static CDeclarantSums Of(std::string_view declarant);

  void Add(const CRecordCheckSet::KnownAmounts& recipient);
  unsigned Faults() const;

 private:
  std::int64_t m_declaredCount = 0, m_declaredAmount = 0, m_declaredWithholding = 0;
  std::int64_t m_count = 0;
  // 128 bits: a million 15-digit amounts overflow 64.
  __int128 m_amount = 0, m_withholding = 0;
};
