// The recipient record's cross-field rules: one valid record and one change
// at a time, with the keys in the order in which the rules run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/rules/recipient_rules.h"
#include "tests/engine/cross_field_cases.h"
#include "tests/support/test_host.h"

namespace {

using Changes = std::vector<std::pair<std::size_t, std::string>>;

// First columns of the fields the cases change.
enum Column : std::size_t {
  // Columns count from 1. In the expected keys the two digits after the leading 2 are the number
  // of the field the finding is about: 21402A concerns field 14, which starts at kPaid. The 20902
  // keys concern field 9, the key letter, and what it permits in other fields.
  kDeclarantNif = 9,
  kNif = 18,
  kSecondNif = 27,
  kName = 36,
  kKeyLetter = 78,
  kSubkey = 79,
  kMoney = 81,  // sign, then thirteen digits
  kWithholding = 95,
  kKind = 108,  // sign, then thirteen digits
  kPaid = 122,
  kPassed = 135,
  kAccrualYear = 148,
  kFlag17 = 152,
  kBirthYear = 153,
  kFamily = 157,
  kSpouseNif = 158,
  kContract = 168,
  kFlag23 = 169,
  kFlag24 = 170,
  kReductions = 171,
  kExpenses = 184,
  // Fields 29 and 30 take one column each, fields 31 to 38 two each (225 to 240) and fields 39 to
  // 48 one each (241 to 250). The bare columns in the cases follow from this: 229 is field 33, 237
  // is field 37 and 243 is field 41.
  kCounts29 = 223,
};

// The value must be between 0 and 9999999999999. A longer number would run into the field after
// it, and a minus sign would take the place of a digit, which is why Signed negates a negative
// amount first.
std::string Digits(long long value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%013lld", value);
  return buf;
}

// A signed amount field: the sign character, then thirteen digits.
std::string WithSign(char sign, long long digits) {
  // The sign is a parameter so that a case can also write one that Signed never gives, such as
  // "X".
  std::string field(1, sign);
  return field.append(Digits(digits));
}

// "N" for a negative amount, a blank for any other.
std::string Signed(long long value) { return value < 0 ? WithSign('N', -value) : WithSign(' ', value); }

// The changes of b come last and so win where both write the same column, because changes are put
// into the record in order. Plus(keyC, {{kDeclarantNif, "B12345674"}}) relies on this to replace
// the declarant that kPublicDeclarant has set.
Changes Plus(Changes a, const Changes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The subkey must be two characters, columns 79 and 80. A shorter text would leave the second
// character of the valid record in place.
Changes Key(const char* letter, const char* subkey) { return {{kKeyLetter, letter}, {kSubkey, subkey}}; }

// Year of birth, family situation and contract code emptied: every field
// from 18 to 48 is then empty.
const Changes kNoPersonalData = {{kBirthYear, "0000"}, {kFamily, "0"}, {kContract, "0"}};
// A declarant whose tax id is of class 22.
const Changes kPublicDeclarant = {{kDeclarantNif, "Q1234567D"}};

// The places, in the order the groups run, of the groups of rules that read
// a field they do not declare on the record with the case's changes: their
// findings would be reused while that field changes.
std::vector<std::size_t> GroupsReadingUndeclaredFields(const CEngineHost& host, std::string record, const RuleCase& c) {
  using namespace recipient_rules;
  // The record came in by value, so the changes stay in this copy.
  for (const auto& [column, text] : c.changes) Put(record, column, text);
  CFilingEngine engine(host);
  CRecipientCheck check(engine);
  check.m_strRecord = record;
  // The record text is set and the fields are defined before ReadRecord, and the readings are
  // taken from the check after it. All groups below share these readings.
  check.DefineFields();
  check.ReadRecord(nullptr);
  const Readings r = ReadRecipient(check);
  std::vector<std::size_t> stray;
  const auto groups = RecipientRuleGroups();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // Each group gets a CRuleFields of its own, built from the fields it declares, so that Stray()
    // speaks of this group alone. With one shared object the first stray read would mark the later
    // groups too.
    CRuleFields fields(check, r, groups[i]->reads);
    // The keys are dropped here, since Expect compares the findings in a separate run.
    KeyList keys;
    groups[i]->rules(fields, keys);
    if (fields.Stray()) stray.push_back(i);
  }
  return stray;
}

// An undeclared read that sits behind a condition shows up only in a case that meets the
// condition. That is why the groups are run again for every case and not once on the valid record.
// A new rule needs a case that reaches each of its reads.
class RecipientRules : public ::testing::Test {
 protected:
  // Every case also runs each group on its own, which must read only the
  // fields the group declares.
  void Expect(const RuleCase& c) {
    // Every case starts from money of 100000 and withholding of 15000, under key A with a person
    // as recipient. A case that changes the money must also look at the withholding: with the
    // money at 0 or negative, the 15000 left in place adds 21202B.
    const std::string record = RecipientRecord(100000, 15000);
    EXPECT_EQ(CrossFieldKeys<CRecipientCheck>(host, record, c), c.keys) << c.what;
    EXPECT_EQ(GroupsReadingUndeclaredFields(host, record, c), std::vector<std::size_t>{}) << c.what;
  }
  // gtest builds a new fixture for each TEST_F, so the host is shared by the cases of one test but
  // not between tests.
  TestHost host{""};
};

TEST_F(RecipientRules, TaxIdsAndName) {
  // The key letter decides which classes of tax id pass. Key A refuses companies and faulty ids
  // with 20502D, key G refuses A12345674 and Q1234567D with 20502E but takes N1234567D and
  // E12345674, and the unknown letter Z is judged as G is. B12345674 gives two keys because it is
  // a company under key A and also the declarant's own id. For the second tax id 1987 is the first
  // year of birth that avoids 20602B, and a blank year does not avoid it.
  const RuleCase cases[] = {
      {"valid record", {}, {}},
      {"no tax id", {{kNif, "         "}}, {"20502A"}},
      // Without a tax id the name is judged as a person's.
      {"no tax id, name of a company", {{kNif, "         "}, {kName, Name("1A SOCIEDAD")}}, {"20502A", "20702 "}},
      {"both tax ids, born before 1987", {{kSecondNif, "X1234567L"}}, {"20502B", "20602B"}},
      {"both tax ids, born in 1987", {{kSecondNif, "X1234567L"}, {kBirthYear, "1987"}}, {"20502B"}},
      {"second tax id only, no year",
       {{kNif, "         "}, {kSecondNif, "X1234567L"}, {kBirthYear, "    "}},
       {"20602B"}},
      {"second tax id under key B03",
       Plus(Key("B", "03"), {{kSecondNif, "X1234567L"}, {kContract, "0"}}),
       {"20502B", "20902D"}},
      {"second tax id under key E",
       Plus(Plus(Key("E", "00"), kNoPersonalData), {{kSecondNif, "X1234567L"}}),
       {"20502B"}},
      {"company under key A", {{kNif, "A12345674"}}, {"20502D"}},
      {"class 22 under key A", {{kNif, "Q1234567D"}}, {"20502D"}},
      {"foreigner under key A", {{kNif, "X1234567L"}}, {}},
      {"invalid tax id under key A", {{kNif, "12345678A"}}, {"20502D"}},
      {"recipient is the declarant", {{kNif, "B12345674"}}, {"20502D", "20502H"}},
      {"non-resident entity under key G", Plus(Plus(Key("G", "01"), kNoPersonalData), {{kNif, "N1234567D"}}), {}},
      {"class 22 without N under key G",
       Plus(Plus(Key("G", "01"), kNoPersonalData), {{kNif, "Q1234567D"}}),
       {"20502E"}},
      {"class 23 under key G", Plus(Plus(Key("G", "01"), kNoPersonalData), {{kNif, "E12345674"}}), {}},
      {"class 20 under key G", Plus(Plus(Key("G", "01"), kNoPersonalData), {{kNif, "A12345674"}}), {"20502E"}},
      {"unknown key letter", Plus(kNoPersonalData, {{kKeyLetter, "Z"}, {kNif, "A12345674"}}), {"20502E"}},
      {"name of one word", {{kName, Name("PEREZ")}}, {"20702 "}},
      {"company's name under class 20",
       Plus(Plus(Key("G", "01"), kNoPersonalData), {{kNif, "E12345674"}, {kName, Name("1A SOCIEDAD")}}),
       {}},
  };
  // Expect uses non-fatal checks, so a failing case does not keep the later ones from running;
  // c.what tells them apart.
  for (const RuleCase& c : cases) Expect(c);
}

TEST_F(RecipientRules, SubkeyAgainstKeyLetter) {
  // The highest subkey depends on the letter: under B, 03 passes elsewhere and 04 fails, and under
  // L, 18 passes and 19 fails. Zeros and blanks both count as no subkey, which B reports as
  // 21002A. Key A takes no subkey at all, and that is a finding on the letter, 20902E.
  const RuleCase cases[] = {
      {"key B without subkey", Plus(Key("B", "00"), {{kContract, "0"}}), {"21002A"}},
      {"key B, blank subkey", Plus(Key("B", "  "), {{kContract, "0"}}), {"21002A"}},
      {"key B, subkey 04", Plus(Key("B", "04"), {{kContract, "0"}}), {"21002B"}},
      {"key F, subkey 03", Plus(Key("F", "03"), kNoPersonalData), {"21002B"}},
      {"key A, subkey 01", Key("A", "01"), {"20902E"}},
      {"key L, subkey 18", Plus(Plus(Key("L", "18"), kNoPersonalData), {{kWithholding, Digits(0)}}), {}},
      {"key L, subkey 19", Plus(Plus(Key("L", "19"), kNoPersonalData), {{kWithholding, Digits(0)}}), {"21002B"}},
  };
  for (const RuleCase& c : cases) Expect(c);
}

TEST_F(RecipientRules, KeyLetterMatrix) {
  // A record that passes under key C: a declarant of class 22 and no contract code. The cases
  // below add one change each, so every key they expect comes from that change.
  const Changes keyC = Plus(Plus(Key("C", "00"), kPublicDeclarant), {{kContract, "0"}});
  const Changes keyL = Plus(kNoPersonalData, {{kKeyLetter, "L"}, {kWithholding, Digits(0)}});
  const Changes keyE = Plus(Key("E", "00"), kNoPersonalData);
  // Findings on the letter come before those of the changed field's own rules. What counts as
  // filled is wider than a non-zero value: a sign alone in field 13, a blank field 24 and a blank
  // count are all refused. In the L01 case the values are chosen to satisfy the other rules, so
  // that only 20902 keys remain: 3 is below the 900 in kind, 2 is not above 3, and situation 2 has
  // its spouse.
  const RuleCase cases[] = {
      {"key C, declarant of class 22", keyC, {}},
      {"key C, declarant of class 20", Plus(keyC, {{kDeclarantNif, "B12345674"}}), {"20902A"}},
      {"key C, value in kind", Plus(keyC, {{kKind, Signed(500)}}), {"20902B"}},
      {"key C, sign alone in field 13", Plus(keyC, {{kKind, "N"}}), {"20902B", "21302A"}},
      {"key C, field 14", Plus(keyC, {{kPaid, Digits(1)}}), {"20902H", "21402A"}},
      {"key C, field 15", Plus(keyC, {{kPassed, Digits(1)}}), {"20902I", "21502B"}},
      {"key C, field 22", Plus(keyC, {{kContract, "1"}}), {"20902C", "22202B"}},
      {"key C, field 23", Plus(keyC, {{kFlag23, "1"}}), {"20902J", "22302 "}},
      {"key C, field 24", Plus(keyC, {{kFlag24, "1"}}), {"20902K"}},
      {"key C, blank field 24", Plus(keyC, {{kFlag24, " "}}), {"20902K"}},
      {"key B01, declarant of class 22", Plus(Plus(Key("B", "01"), kPublicDeclarant), {{kContract, "0"}}), {}},
      {"key B01, declarant of class 20", Plus(Key("B", "01"), {{kContract, "0"}}), {"20902A"}},
      {"key B02, declarant of class 22", Plus(Plus(Key("B", "02"), kPublicDeclarant), {{kContract, "0"}}), {"20902A"}},
      {"key B02, declarant of class 20", Plus(Key("B", "02"), {{kContract, "0"}}), {}},
      {"key B03, nothing from 18 on", Plus(Key("B", "03"), kNoPersonalData), {}},
      {"key E, nothing from 18 on", keyE, {}},
      {"key E, field 20 of nine zeros", Plus(keyE, {{kSpouseNif, "000000000"}}), {"20902D", "22002D", "22002B"}},
      {"key E, two fields filled", Plus(Key("E", "00"), {{kContract, "0"}}), {"20902D"}},
      {"key E, blank count", Plus(keyE, {{229, "  "}}), {"20902D"}},
      {"key E, a count of field 41", Plus(keyE, {{243, "1"}}), {"20902D"}},
      {"key H, blank field 17", Plus(Plus(Key("H", "01"), kNoPersonalData), {{kFlag17, " "}}), {"20902F"}},
      {"key K, field 17", Plus(Key("K", "00"), Plus(kNoPersonalData, {{kFlag17, "1"}})), {"20902F"}},
      {"key J, field 12", Plus(Key("J", "00"), kNoPersonalData), {"20902G"}},
      {"key L04, field 13 sign alone", Plus(keyL, {{kSubkey, "04"}, {kKind, "N"}}), {"20902B", "21302A"}},
      {"key L05, field 13 not tested", Plus(keyL, {{kSubkey, "05"}, {kKind, "N"}}), {"21302A"}},
      {"key L01, fields 12, 14, 15, 17 and 20",
       Plus(keyL, {{kSubkey, "01"},
                   {kWithholding, Digits(1)},
                   {kKind, Signed(900)},
                   {kPaid, Digits(3)},
                   {kPassed, Digits(2)},
                   {kFlag17, "1"},
                   {kFamily, "2"},
                   {kSpouseNif, "87654321X"}}),
       {"20902G", "20902H", "20902I", "20902F", "20902D"}},
      {"key M, everything filled", Plus(Key("M", "00"), {{kFlag17, "1"}, {kFlag24, "1"}}), {}},
  };
  for (const RuleCase& c : cases) Expect(c);
}

TEST_F(RecipientRules, SignedAmounts) {
  // The subkey is left to each case. The withholding is cleared because the valid record's 15000
  // would bring in findings of its own.
  const Changes keyL = Plus(kNoPersonalData, {{kKeyLetter, "L"}, {kWithholding, Digits(0)}});
  const Changes keyD = Plus(Key("D", "00"), Plus(kPublicDeclarant, {{kContract, "0"}}));
  // The limit of subkey 12 holds for the money, for the kind and for their sum, with a key for
  // each. 3005061 passes and 3005062 does not, and 3000000 + 5062 = 3005062 fails although both
  // parts are below the limit. The sum for subkey 13 is 10000000000000, one digit more than a
  // field holds and far beyond 32 bits, so the rule must add in a wider type.
  const RuleCase cases[] = {
      {"both amounts zero", {{kMoney, Signed(0)}, {kWithholding, Digits(0)}}, {"21102A"}},
      {"both amounts zero, with withholding", {{kMoney, Signed(0)}}, {"21102A", "21202B"}},
      {"key L04 without money",
       Plus(keyL, {{kSubkey, "04"}, {kMoney, Signed(0)}, {kKind, Signed(7)}}),
       {"20902B", "21102F"}},
      {"key L05 without money", Plus(keyL, {{kSubkey, "05"}, {kMoney, Signed(0)}, {kKind, Signed(7)}}), {}},
      {"positive money, negative kind", {{kKind, Signed(-500)}}, {"21302A"}},
      {"negative money, positive kind", {{kMoney, Signed(-100000)}, {kKind, Signed(500)}}, {"21102B", "21202B"}},
      {"key L12 at the limit", Plus(keyL, {{kSubkey, "12"}, {kMoney, Signed(3005061)}}), {}},
      {"key L12 money over the limit", Plus(keyL, {{kSubkey, "12"}, {kMoney, Signed(3005062)}}), {"21102C"}},
      {"key L12 kind over the limit",
       Plus(keyL, {{kSubkey, "12"}, {kMoney, Signed(0)}, {kKind, Signed(3005062)}}),
       {"21302B"}},
      {"key L12 sum over the limit",
       Plus(keyL, {{kSubkey, "12"}, {kMoney, Signed(3000000)}, {kKind, Signed(5062)}}),
       {"21102D"}},
      {"key L15 over the limit", Plus(keyL, {{kSubkey, "15"}, {kMoney, Signed(6010122)}}), {"21102C"}},
      {"key L14 has no limit", Plus(keyL, {{kSubkey, "14"}, {kMoney, Signed(9999999999999)}}), {}},
      // Thirteen digits on each side add up beyond the limit of subkey 13.
      {"key L13 sum over the limit",
       Plus(keyL, {{kSubkey, "13"}, {kMoney, Signed(9999999999999)}, {kKind, Signed(1)}}),
       {"20902B", "21102D"}},
      {"key D, negative money", Plus(keyD, {{kMoney, Signed(-100000)}, {kWithholding, Digits(0)}}), {"21102E"}},
      {"key D, negative money and positive kind",
       Plus(keyD, {{kMoney, Signed(-100000)}, {kKind, Signed(1)}, {kWithholding, Digits(0)}}),
       {"20902B", "21102B"}},
      {"an unknown sign counts as positive", {{kMoney, WithSign('X', 100000)}, {kKind, Signed(-5)}}, {}},
  };
  for (const RuleCase& c : cases) Expect(c);
}

TEST_F(RecipientRules, AmountsAgainstTheSignedAmounts) {
  // Key J refuses a withholding in field 12 with 20902G, so it is cleared here.
  const Changes keyJ = Plus(Key("J", "00"), Plus(kNoPersonalData, {{kWithholding, Digits(0)}}));
  // Withholding must stay below the money and field 14 below the kind, equality being a fault in
  // both, while field 15 may equal field 14. Key J measures field 14 against money and kind
  // together: 100000 + 1000 = 101000 gives 21402E and 100999 passes, though it is far above the
  // kind. With only one of the two present the key changes, to 21402B for the kind and 21402F for
  // the money.
  const RuleCase cases[] = {
      {"withholding equal to the money", {{kWithholding, Digits(100000)}}, {"21202A"}},
      {"withholding just below", {{kWithholding, Digits(99999)}}, {}},
      {"withholding on negative money", {{kMoney, Signed(-100000)}}, {"21202B"}},
      {"field 14 without kind", {{kPaid, Digits(1)}}, {"21402A"}},
      {"field 14 equal to the kind", {{kKind, Signed(1000)}, {kPaid, Digits(1000)}}, {"21402B"}},
      {"field 14 below the kind", {{kKind, Signed(1000)}, {kPaid, Digits(999)}}, {}},
      {"field 15 above field 14", {{kKind, Signed(1000)}, {kPaid, Digits(10)}, {kPassed, Digits(11)}}, {"21502B"}},
      {"field 15 equal to field 14", {{kKind, Signed(1000)}, {kPaid, Digits(10)}, {kPassed, Digits(10)}}, {}},
      {"key J, nothing paid", keyJ, {}},
      {"key J, paid the sum", Plus(keyJ, {{kKind, Signed(1000)}, {kPaid, Digits(101000)}}), {"21402E"}},
      {"key J, paid below the sum", Plus(keyJ, {{kKind, Signed(1000)}, {kPaid, Digits(100999)}}), {}},
      {"key J, kind only", Plus(keyJ, {{kMoney, Signed(0)}, {kKind, Signed(1000)}, {kPaid, Digits(1000)}}), {"21402B"}},
      {"key J, money only", Plus(keyJ, {{kPaid, Digits(100000)}}), {"21402F"}},
      {"key J, money only, paid below", Plus(keyJ, {{kPaid, Digits(99999)}}), {}},
      {"key J, negative kind", Plus(keyJ, {{kKind, Signed(-1000)}, {kPaid, Digits(5)}}), {"21302A", "21402A"}},
  };
  for (const RuleCase& c : cases) Expect(c);
}

TEST_F(RecipientRules, YearsAndCodes) {
  const Changes keyD = Plus(Key("D", "00"), Plus(kPublicDeclarant, {{kContract, "0"}}));
  const Changes keyE = Plus(Key("E", "00"), kNoPersonalData);
  // Zeros and blanks are not the same here. A year of birth of 0000 gives 21802 and a blank one
  // nothing, and a negative amount needs an accrual year other than 0000 but accepts a blank. For
  // fields 22 and 23 a blank does count as filled. The accrual years 2005 and 2006 are refused and
  // 2004 passes, except that key D may carry 2005. The valid record's own accrual year must be
  // neither 0000 nor 2005, or the cases with negative amounts would gain a key.
  const RuleCase cases[] = {
      {"accrual year the filing year", {{kAccrualYear, "2005"}}, {"21602B"}},
      {"accrual year before it", {{kAccrualYear, "2004"}}, {}},
      {"accrual year zero", {{kAccrualYear, "0000"}}, {}},
      {"negative amount, no accrual year",
       {{kMoney, Signed(-100000)}, {kWithholding, Digits(0)}, {kAccrualYear, "0000"}},
       {"21602A"}},
      {"negative amount, blank accrual year",
       {{kMoney, Signed(-100000)}, {kWithholding, Digits(0)}, {kAccrualYear, "    "}},
       {}},
      {"negative amount, accrual year the filing year",
       {{kMoney, Signed(-100000)}, {kWithholding, Digits(0)}, {kAccrualYear, "2005"}},
       {"21602B"}},
      {"both negative, accrual year the filing year",
       {{kMoney, Signed(-100000)}, {kKind, "N"}, {kWithholding, Digits(0)}, {kAccrualYear, "2006"}},
       {"21602B"}},
      {"key D, accrual year the filing year", Plus(keyD, {{kAccrualYear, "2005"}}), {}},
      {"key A, no year of birth", {{kBirthYear, "0000"}}, {"21802 "}},
      {"key A, blank year of birth", {{kBirthYear, "    "}}, {}},
      {"key B03, no year of birth", Plus(Key("B", "03"), kNoPersonalData), {}},
      {"key B01, no year of birth",
       Plus(Key("B", "01"), Plus(kPublicDeclarant, {{kContract, "0"}, {kBirthYear, "0000"}})),
       {"21802 "}},
      {"key A, no family situation", {{kFamily, "0"}}, {"21902A"}},
      {"family situation 1 without children", {{kFamily, "1"}}, {"21902B"}},
      {"family situation 1 with a child", {{kFamily, "1"}, {kCounts29, "1"}}, {}},
      {"family situation 1 with other children", {{kFamily, "1"}, {225, "02"}}, {}},
      {"family situation 2 without spouse", {{kFamily, "2"}}, {"22002A"}},
      {"family situation 2 with spouse", {{kFamily, "2"}, {kSpouseNif, "87654321X"}}, {}},
      {"spouse without situation 2", {{kSpouseNif, "87654321X"}}, {"22002D"}},
      {"spouse a company", {{kFamily, "2"}, {kSpouseNif, "A12345674"}}, {"22002B"}},
      {"spouse the recipient", {{kFamily, "2"}, {kSpouseNif, "12345678Z"}}, {"22002C"}},
      {"spouse of nine digits", {{kFamily, "2"}, {kSpouseNif, "012345678"}}, {}},
      {"key A, no contract code", {{kContract, "0"}}, {"22202A"}},
      {"key M, contract code", Key("M", "00"), {}},
      {"key E, blank contract code", Plus(keyE, {{kContract, " "}}), {"20902D", "22202B"}},
      {"prolongation, born 1941", {{kFlag23, "1"}, {kBirthYear, "1941"}}, {"22302 "}},
      {"prolongation, born 1940", {{kFlag23, "1"}, {kBirthYear, "1940"}}, {}},
      {"blank prolongation flag", {{kFlag23, " "}}, {"22302 "}},
  };
  for (const RuleCase& c : cases) Expect(c);
}

// The income is money plus kind plus field 14 less field 15: 100000 + 1000 + 500 - 200 = 101300.
// Reductions of that size give 22502B and 101299 passes. Expenses are refused only when they are
// above both 210000 and the income: 210001 against 100000 fails, 250000 against 300000 passes.
// Blank reductions against no income are a fault where zeros are not.
TEST_F(RecipientRules, ReductionsAndExpenses) {
  // The income of the valid record is its money, 100000.
  const RuleCase cases[] = {
      {"reductions equal to the income", {{kReductions, Digits(100000)}}, {"22502B"}},
      {"reductions below the income", {{kReductions, Digits(99999)}}, {}},
      {"blank reductions against no income",
       {{kMoney, Signed(0)}, {kWithholding, Digits(0)}, {kReductions, std::string(13, ' ')}},
       {"21102A", "22502B"}},
      {"zero reductions against no income", {{kMoney, Signed(0)}, {kWithholding, Digits(0)}}, {"21102A"}},
      // The signs of the amounts do not count: the income stays 100000.
      {"reductions on negative money",
       {{kMoney, Signed(-100000)}, {kWithholding, Digits(0)}, {kReductions, Digits(50000)}},
       {}},
      {"income with kind and payments on account",
       {{kKind, Signed(1000)}, {kPaid, Digits(500)}, {kPassed, Digits(200)}, {kReductions, Digits(101300)}},
       {"22502B"}},
      {"income with kind, reductions just below",
       {{kKind, Signed(1000)}, {kPaid, Digits(500)}, {kPassed, Digits(200)}, {kReductions, Digits(101299)}},
       {}},
      {"expenses of 210000 above the income", {{kExpenses, Digits(210000)}}, {}},
      {"expenses of 210001 above the income", {{kExpenses, Digits(210001)}}, {"22602B"}},
      {"expenses below the income", {{kMoney, Signed(300000)}, {kExpenses, Digits(250000)}}, {}},
      {"expenses equal to the income", {{kMoney, Signed(300000)}, {kExpenses, Digits(300000)}}, {}},
  };
  for (const RuleCase& c : cases) Expect(c);
}

TEST_F(RecipientRules, Counts) {
  // In the first case fields 29 and 31 hold 1 each, a total of 2. Field 33 with 2 and field 37
  // with 1 are each within it, but together they make 3, hence 23302A alone. With all counts at 2
  // the same sum is 4 against 4 and passes, so equality is allowed. In the string for fields 29 to
  // 38 the values are 0, 1, 0, 1, 1, 2, 2, 3, 1, 2, which puts each count above the one it is held
  // against.
  const RuleCase cases[] = {
      {"parts within the totals", {{223, "1"}, {225, "01"}, {229, "02"}, {237, "01"}}, {"23302A"}},
      {"field 30 above field 29", {{223, "12"}}, {"23002 "}},
      {"every rule of fields 29 to 38",
       {{223, "010001010202030102"}},
       {"23002 ", "23202 ", "23302 ", "23402 ", "23502 ", "23602 ", "23702 ", "23802 ", "23302A"}},
      {"every rule of fields 39 to 48",
       {{241, "0101122312"}},
       {"24002 ", "24202 ", "24302 ", "24402 ", "24502 ", "24602 ", "24702 ", "24802 ", "24302A"}},
      {"blank counts read as 0", {{229, std::string(10, ' ')}}, {}},
      {"a blank total", {{223, " 1"}}, {"23002 "}},
      {"counts all equal", {{223, "220202020202020202"}, {241, "2222222222"}}, {}},
  };
  for (const RuleCase& c : cases) Expect(c);
}

TEST_F(RecipientRules, EveryGroupInItsOrder) {
  // One change for each expected key, so a group that moves in the sequence fails here even when
  // its own findings are still right. Columns 224 and 242 are fields 30 and 40, each set to 1 over
  // a total of 0.
  const RuleCase c = {
      "findings of several groups",
      {{kNif, "         "}, {kSubkey, "01"}, {kAccrualYear, "2005"}, {kContract, "0"}, {224, "1"}, {242, "1"}},
      {"20502A", "20902E", "21602B", "22202A", "23002 ", "24002 "}};
  Expect(c);
}

}  // namespace
