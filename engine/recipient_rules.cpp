// The recipient record's cross-field rules in their fixed order. Field 21
// has no rule of its own, and none runs between field 26 and the counts.
#include "engine/recipient_rules.h"

#include "engine/cross_field_rules.h"
#include "engine/field_values.h"
#include "engine/filing_engine.h"
#include "engine/recipient_key_matrix.h"

namespace recipient_rules {

char KeyLetter(const CRecordCheck& check) { return SingleChar(check.Field(kKeyLetter)); }

std::int64_t SubkeyNumber(const CRecordCheck& check) { return check.Number(kSubkey); }

// Splits without copying, so both views last only as long as the text behind them. Fourteen
// characters give one sign and thirteen digits; in a field of thirteen or fewer, the first
// character belongs to both parts.
SignedAmountField ReadSignedAmount(std::string_view field) {
  constexpr std::size_t kDigits = 13;
  return {field.substr(0, 1), field.size() > kDigits ? field.substr(field.size() - kDigits) : field};
}

Readings ReadRecipient(const CRecipientCheck& check) {
  Readings r;
  r.keyLetter = KeyLetter(check);
  r.subkey = SubkeyNumber(check);
  // Needs the key letter and subkey, so it must follow the two lines above.
  r.personalData = recipient_keys::TakesPersonalData(r.keyLetter, r.subkey);
  r.money = ReadSignedAmount(check.Field(kMoneyAmount));
  r.kind = ReadSignedAmount(check.Field(kKindValue));
  // Not the same as a value of 0: a blank amount has the value 0, yet its digits do not count as
  // zeros.
  r.moneyZeros = check.IsZeros(r.money.digits);
  r.kindZeros = check.IsZeros(r.kind.digits);
  r.moneyValue = check.SignedValue(kMoneyAmount);
  r.kindValue = check.SignedValue(kKindValue);
  r.withholding = check.Number(kWithholding);
  r.paidOnAccount = check.Number(kKindPaidOnAccount);
  r.passedOn = check.Number(kKindPassedOn);
  r.filingYear = check.FilingYear();
  return r;
}

}  // namespace recipient_rules

std::int64_t CRecipientCheck::FilingYear() const {
  // The year is kept for the checker's lifetime, not per record; a negative value means it has not
  // been read yet.
  if (m_filingYear < 0) m_filingYear = field_values::Number(Engine().Host().FilingYear());
  return m_filingYear;
}

namespace {

// The fields from `first` to `last`, as bits.
constexpr std::uint64_t FieldBits(int first, int last) {
  std::uint64_t bits = 0;
  for (int n = first; n <= last; ++n) bits |= std::uint64_t{1} << n;
  return bits;
}
constexpr std::uint64_t FieldBit(int n) { return FieldBits(n, n); }

// Every field a group of rules reads, the readings it takes included: the
// key letter and the subkey stand for the personal data they call for.
constexpr std::uint64_t kKeyAndSubkey = FieldBit(recipient_rules::kKeyLetter) | FieldBit(recipient_rules::kSubkey);
constexpr std::uint64_t kSubkeyReads = kKeyAndSubkey;
// Besides the first columns of fields 11 and 13, their signs.
constexpr std::uint64_t kField16Reads = FieldBit(recipient_rules::kKeyLetter) | FieldBit(recipient_rules::kAccrualYear);
constexpr std::uint64_t kField18Reads = kKeyAndSubkey | FieldBit(recipient_rules::kBirthYear);
constexpr std::uint64_t kField19Reads = kKeyAndSubkey | FieldBit(recipient_rules::kFamilySituation) |
                                        FieldBit(recipient_rules::kYoungChildren) |
                                        FieldBit(recipient_rules::kOtherChildren);
constexpr std::uint64_t kField20Reads =
    FieldBit(recipient_rules::kFamilySituation) | FieldBit(recipient_rules::kSpouseNif);
// What fields 25 and 26 are held against: both amounts, and what was paid on
// account of the value in kind and passed on.
constexpr std::uint64_t kIncomeReads = FieldBit(recipient_rules::kMoneyAmount) | FieldBit(recipient_rules::kKindValue) |
                                       FieldBit(recipient_rules::kKindPaidOnAccount) |
                                       FieldBit(recipient_rules::kKindPassedOn);
constexpr std::uint64_t kField22Reads = FieldBit(recipient_rules::kKeyLetter) | FieldBit(recipient_rules::kContract);
constexpr std::uint64_t kField23Reads =
    FieldBit(recipient_rules::kBirthYear) | FieldBit(recipient_rules::kProlongation);
constexpr std::uint64_t kFields29To38Reads = FieldBits(29, 38);
constexpr std::uint64_t kFields39To48Reads = FieldBits(39, 48);

}  // namespace

bool CRecipientCheck::CheckRules(KeyList& keys) {
  using namespace recipient_rules;
  keys.clear();
  const Readings r = ReadRecipient(*this);
  const std::uint64_t changed = ChangedFields();
  // A group whose fields are as on the record before finds what it found
  // then; most groups read fields that repeat from recipient to recipient.
  // `rules` runs the group and answers the fields it read.
  auto group = [&](RulesFound& found, bool columnsRepeat, auto rules) {
    if (found.known && columnsRepeat && !(changed & found.reads)) {
      if (!found.keys.empty()) keys.insert(keys.end(), found.keys.begin(), found.keys.end());
      return;
    }
    const std::size_t before = keys.size();
    found.reads = rules();
    found.keys.assign(keys.begin() + static_cast<std::ptrdiff_t>(before), keys.end());
    found.known = true;
  };
  // An amount field (25 or 26) of zeros reads nothing more.
  auto amountField = [&](int field) {
    CheckAmountField(*this, r, keys, field);
    return IsZeros(Field(field)) ? FieldBit(field) : FieldBit(field) | kIncomeReads;
  };
  // A group that reads the same fields on every record.
  using Rules = void (*)(const CRecordCheck&, const Readings&, KeyList&);
  auto fixedGroup = [&](RulesFound& found, std::uint64_t reads, Rules rules) {
    group(found, true, [&] {
      rules(*this, r, keys);
      return reads;
    });
  };
  CheckFields05To07(*this, r, keys);
  fixedGroup(m_found[0], kSubkeyReads, CheckSubkey);
  // Without rules for the key letter and subkey, the matrix reads nothing more.
  group(m_found[1], true, [&] {
    CheckKeyFields(*this, r, keys);
    return recipient_keys::KeyRulesFor(r.keyLetter, r.subkey).empty() ? kKeyAndSubkey : ~std::uint64_t{0};
  });
  CheckField11(*this, r, keys);
  CheckField12(*this, r, keys);
  CheckField14(*this, r, keys);
  CheckField15(*this, r, keys);
  const bool signsRepeat = !FirstColumnMayDiffer(kMoneyAmount) && !FirstColumnMayDiffer(kKindValue);
  group(m_found[2], signsRepeat, [&] {
    CheckField16(*this, r, keys);
    return kField16Reads;
  });
  fixedGroup(m_found[3], kField18Reads, CheckField18);
  fixedGroup(m_found[4], kField19Reads, CheckField19);
  // Without a spouse's tax id, field 20's rules read nothing more.
  group(m_found[5], true, [&] {
    CheckField20(*this, r, keys);
    return IsBlank(Field(kSpouseNif)) ? kField20Reads : kField20Reads | FieldBit(kNif);
  });
  fixedGroup(m_found[6], kField22Reads, CheckField22);
  fixedGroup(m_found[7], kField23Reads, CheckField23);
  group(m_found[8], true, [&] { return amountField(kReductions); });
  group(m_found[9], true, [&] { return amountField(kExpenses); });
  fixedGroup(m_found[10], kFields29To38Reads, CheckFields29To38);
  fixedGroup(m_found[11], kFields39To48Reads, CheckFields39To48);
  return true;
}
