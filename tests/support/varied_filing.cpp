/*
 * Draws recipients as fixed-width records of 250 characters from a seeded generator and totals
 * them into a declarant record. VariedFiling seeds the generator, has VariedRecipients build the
 * records, then lets DeclarantFor read the amounts back out of the finished text and puts the
 * result first. The helpers share one generator by reference, so adding, dropping or moving a draw
 * changes the values after it. Columns count from 1, and those Amount reads must stay the ones
 * VariedRecipient writes.
 */
#include "tests/support/varied_filing.h"

#include <array>
#include <initializer_list>
#include <cstdio>
#include <string_view>

#include "tests/support/filing_records.h"

namespace {

// Check letter by the number modulo 23: 12345678 leaves 14, which picks "Z".
constexpr std::string_view kDniLetters = "TRWAGMYFPDXBNJZSQVHLCKE";
constexpr std::string_view kCifControlLetters = "JABCDEFGHI";
constexpr int kProvinces = 52;

// Key letters with their subkeys and what they take: personal data (year of
// birth, family situation, disability, contract type) or fields 18 to 48 all
// empty; and whether a legal entity may be the recipient.
struct VariedKey {
  char letter;
  const char* subkeys;  // two digits each
  bool personal;
  bool entity;
};
// clang-format off
constexpr std::array<VariedKey, 10> kKeys = {{
    {'A', "00", true, false},
    {'M', "00", true, false},
    {'B', "02", true, false},
    {'B', "03", false, false},
    {'E', "00", false, false},
    {'F', "0102", false, false},
    {'G', "010203", false, true},
    {'H', "010203", false, true},
    {'I', "0102", false, true},
    {'K', "00", false, true},
}};
// clang-format on
constexpr std::array<const char*, 16> kGiven = {"ANA",   "JUAN",  "MARIA",  "JOSE",   "CARMEN", "LUIS",
                                                "ELENA", "PABLO", "ISABEL", "MIGUEL", "LUCIA",  "JAVIER",
                                                "ROSA",  "PEDRO", "TERESA", "ANTONIO"};
constexpr std::array<const char*, 25> kSurnames = {
    "GARCIA", "LOPEZ",   "MARTIN",    "PEREZ",  "SANCHEZ", "GOMEZ",   "RUIZ",   "DIAZ",      "MORENO",
    "ALONSO", "JIMENEZ", "HERNANDEZ", "MUNOZ",  "ROMERO",  "NAVARRO", "TORRES", "DOMINGUEZ", "VAZQUEZ",
    "RAMOS",  "GIL",     "SERRANO",   "BLANCO", "MOLINA",  "CASTRO",  "ORTIZ"};
constexpr std::array<const char*, 10> kCompanyWords = {"CONSTRUCCIONES", "TALLERES",    "ASESORES",       "SERVICIOS",
                                                       "AGRICOLA",       "TRANSPORTES", "DISTRIBUCIONES", "INGENIERIA",
                                                       "COMERCIAL",      "GANADERA"};

// Pads with zeros up to `width` but does not cut: a value with more digits would push the fields
// after it to the right.
std::string Digits(std::int64_t value, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value));
  return buf;
}

template <class Array>
const char* Pick(const Array& a, SeededNumbers& g) {
  return a[static_cast<std::size_t>(g.Below(0, static_cast<std::int64_t>(a.size())))];
}

// Doubles the digits at odd positions from the left, less 9 when the double exceeds 9, and returns
// what lifts the sum to a multiple of ten, or 0 when it is one already. "1234567" gives
// 2+2+6+4+1+6+5 = 26, so 4.
int CifControl(std::string_view digits) {
  int total = 0;
  for (std::size_t position = 1; position <= digits.size(); ++position) {
    int d = digits[position - 1] - '0';
    if (position % 2 == 1) {
      d *= 2;
      if (d > 9) d -= 9;
    }
    total += d;
  }
  return (10 - total % 10) % 10;
}

// The pieces one after another.
std::string Join(std::initializer_list<std::string_view> pieces) {
  // The views may point into temporary strings of the caller's expression; the text is copied
  // here, before those are destroyed.
  std::string out;
  for (std::string_view piece : pieces) out += piece;
  return out;
}

std::string PersonNif(SeededNumbers& g) {
  const std::int64_t kind = g.Below(0, 100);
  if (kind < 80) {
    const std::int64_t n = g.Below(100000, 99999999);
    return Join({Digits(n, 8), {kDniLetters.data() + n % 23, 1}});
  }
  if (kind < 95) {
    const std::int64_t n = g.Below(0, 10000000);
    return Join({"X", Digits(n, 7), {kDniLetters.data() + n % 23, 1}});
  }
  const std::int64_t n = g.Below(1, 57) * 100000 + g.Below(0, 100000);
  const char letter = g.OneOf("KLM");
  return Join({{&letter, 1}, Digits(n, 7), {kDniLetters.data() + n % 23, 1}});
}

std::string EntityNif(SeededNumbers& g) {
  const std::string digits = Digits(g.Below(0, 10000000), 7);
  const std::size_t control = static_cast<std::size_t>(CifControl(digits));
  if (g.Below(0, 10) < 7) {
    const char letter = g.OneOf("EGH");
    // Digits 1234567 have control 4: written as "4" after "E", "G" or "H" here, as "D" after "N"
    // below.
    return Join({{&letter, 1}, digits, {"0123456789" + control, 1}});
  }
  return Join({"N", digits, {kCifControlLetters.data() + control, 1}});
}

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string VariedRecipient(SeededNumbers& g) {
  const VariedKey& key = kKeys[static_cast<std::size_t>(g.Below(0, kKeys.size()))];
  std::string r(250, ' ');
  Put(r, 1, "28472005B12345674");
  const bool entity = key.entity && g.Below(0, 10) < 3;
  const std::string nif = entity ? EntityNif(g) : PersonNif(g);
  Put(r, 18, nif);
  const std::string name = entity ? Join({Pick(kCompanyWords, g), " ", Pick(kSurnames, g), " SL"})
                                  : Join({Pick(kSurnames, g), " ", Pick(kSurnames, g), " ", Pick(kGiven, g)});
  Put(r, 36, Padded(name, 40));
  Put(r, 76, Digits(g.Below(1, kProvinces + 1), 2));
  const std::string_view subkeys = key.subkeys;
  const std::size_t subkey = static_cast<std::size_t>(g.Below(0, static_cast<std::int64_t>(subkeys.size() / 2)));
  Put(r, 78, Join({{&key.letter, 1}, subkeys.substr(2 * subkey, 2)}));

  const std::int64_t money = g.Below(1000, 10000000);
  const bool negative = g.Below(0, 100) < 5;
  // At most 45% of the money, as the upper bound is exclusive: 1000 allows 0 to 450. A negative
  // record has no withholding.
  const std::int64_t withholding = negative ? 0 : g.Below(0, money * 45 / 100 + 1);
  std::int64_t kind = 0, paid = 0, passed = 0;
  if (!negative && g.Below(0, 10) < 2) {
    kind = g.Below(100, 1000000);
    paid = g.Below(0, kind);
    // The + 1 keeps the range from being empty when `paid` is 0, since Below divides by its size.
    passed = g.Below(0, paid + 1);
  }
  Put(r, 81, Join({negative ? "N" : " ", Digits(money, 13), Digits(withholding, 13)}));
  Put(r, 108, Join({" ", Digits(kind, 13), Digits(paid, 13), Digits(passed, 13)}));
  // The condition groups as (negative || draw) ? year : 0, so a negative record always has a year
  // from 1999 to 2004 and another one about half the time.
  const std::int64_t year = negative || g.Below(0, 2) == 0 ? g.Below(1999, 2005) : 0;
  Put(r, 148, Join({Digits(year, 4), "0"}));

  if (key.personal) {
    const std::int64_t birth = g.Below(1930, 1987);
    const char family = g.OneOf("23");
    Put(r, 153, Join({Digits(birth, 4), {&family, 1}}));
    if (family == '2') {
      // Drawn again until it differs from the recipient's own number; with family "3" these nine
      // columns stay blank.
      std::string spouse = PersonNif(g);
      while (spouse == nif) spouse = PersonNif(g);
      Put(r, 158, spouse);
    }
    const bool contract = key.letter == 'A' || key.letter == 'M';
    const char codes[] = {g.OneOf("0123"), contract ? g.OneOf("1234") : '0'};
    Put(r, 167, {codes, 2});
    // Prolongation of the working life (born before 1941) and field 24, only
    // under the key letters with a contract type.
    const bool prolongation = contract && birth <= 1940 && g.Below(0, 2) == 0;
    Put(r, 169, Join({prolongation ? "1" : "0", contract && g.Below(0, 10) < 3 ? "1" : "0"}));
    // `passed` never exceeds `paid`, so this is at least `money`, 1000 or more, and neither range
    // below is empty.
    const std::int64_t income = money + kind + paid - passed;
    Put(r, 171, Join({Digits(g.Below(0, income), 13), Digits(g.Below(0, income + 1), 13), std::string(26, '0')}));
  } else {
    Put(r, 153, "00000");
    Put(r, 167, "0000");
    Put(r, 171, std::string(52, '0'));
  }
  Put(r, 223, std::string(28, '0'));
  return r;
}

// Leading blanks skipped, then digits; the sign column "N" negates.
std::int64_t Amount(const std::string& r, std::size_t sign, std::size_t first, std::size_t width) {
  // std::stoll throws on a field without digits, so an amount of nothing has to be written as
  // zeros.
  const std::int64_t n = std::stoll(r.substr(first - 1, width));
  // A `sign` of 0 means that the amount has no sign column.
  return sign && r[sign - 1] == 'N' ? -n : n;
}

}  // namespace

std::uint64_t SeededNumbers::Next() {
  // splitmix64
  std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// `letters` must not be empty, or Below would divide by zero.
char SeededNumbers::OneOf(const char* letters) {
  return letters[Below(0, static_cast<std::int64_t>(std::string_view(letters).size()))];
}

std::vector<std::string> VariedRecipients(int recipients, SeededNumbers& numbers) {
  std::vector<std::string> records;
  for (int i = 0; i < recipients; ++i) records.push_back(VariedRecipient(numbers));
  return records;
}

std::string DeclarantFor(const std::vector<std::string>& recipients) {
  std::int64_t amount = 0, withholding = 0;
  for (const std::string& r : recipients) {
    // Money plus payment in kind, each with its own sign column, so a negative record lowers the
    // total.
    amount += Amount(r, 81, 82, 13) + Amount(r, 108, 109, 13);
    // Neither of these has a sign column. The third amount in kind, at column 135, is not counted.
    withholding += Amount(r, 0, 95, 13) + Amount(r, 0, 122, 13);
  }
  return DeclarantRecord(static_cast<int>(recipients.size()), amount, withholding);
}

std::vector<std::string> VariedFiling(int recipients, std::uint64_t seed) {
  SeededNumbers numbers(seed);
  std::vector<std::string> records = VariedRecipients(recipients, numbers);
  // The declarant is computed from the recipients alone, before the insertion moves them back by
  // one.
  records.insert(records.begin(), DeclarantFor(records));
  return records;
}
