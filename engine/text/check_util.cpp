/*
 * Judges field texts by their characters and builds the name, month and leading-zero checks on top
 * of that. The character tests look each byte up in constant tables, so the result does not depend
 * on locale or on earlier calls. CheckName combines these tests with the class of the tax id, and
 * StripLeadingZeros alone changes the text it is given.
 */
#include "engine/text/check_util.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/text/byte_set.h"
#include "engine/text/byte_words.h"
#include "engine/text/declaration_id_scheme.h"
#include "platform/ascii.h"

namespace {

using lexical::ByteSet;
using lexical::kDecimalDigits;

// The form's character sets, exactly as the form admits them.
constexpr std::string_view kAlphaChars =
    "ABCDEFGHIJKLMN\xD1"
    "OPQRSTUVWXYZ\xC7 ',-.\xB4";
constexpr std::string_view kAlnumChars =
    "ABCDEFGHIJKLMN\xD1"
    "OPQRSTUVWXYZ\xC7 0123456789&',-./:;_\xB4";

constexpr ByteSet kAlphaSet{kAlphaChars};
constexpr ByteSet kAlnumSet{kAlnumChars};
constexpr ByteSet kDigitsOrBlank{"0123456789 "};
constexpr ByteSet kBlank{" "};
constexpr ByteSet kZero{"0"};
constexpr ByteSet kZeroOrBlank{"0 "};

constexpr std::array<std::string_view, 12> kMonthNames = {"ENERO",      "FEBRERO", "MARZO",     "ABRIL",
                                                          "MAYO",       "JUNIO",   "JULIO",     "AGOSTO",
                                                          "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};

// Shortest name that can pass: three characters.
constexpr std::size_t kMinNameLength = 3;

}  // namespace

// An empty text passes, as in the other tests that rest on ContainsAll, so a caller that needs a
// value must test for emptiness as well.
bool CCheckUtil::IsNumeric(std::string_view text) { return kDecimalDigits.ContainsAll(text); }

bool CCheckUtil::IsAllDigits(std::string_view text) { return kDecimalDigits.ContainsAll(text); }

bool CCheckUtil::IsDigitsOrBlanks(std::string_view text) { return kDigitsOrBlank.ContainsAll(text); }

bool CCheckUtil::IsBlank(std::string_view text) { return kBlank.ContainsAll(text); }

bool CCheckUtil::IsZeros(std::string_view text) { return kZero.ContainsAll(text); }

bool CCheckUtil::IsZerosOrBlanks(std::string_view text) { return kZeroOrBlank.ContainsAll(text); }

bool CCheckUtil::IsZeroAmount(std::string_view text) {
  // The sign place alone is enough: "N" and "0" pass, because the rest is then empty and counts as
  // zeros.
  return !text.empty() && (text[0] == '0' || text[0] == 'N') && IsZeros(text.substr(1));
}

bool CCheckUtil::IsAlphaSet(std::string_view text) {
  // Words of capitals and blanks, as most names are made of, pass at once;
  // any other word is judged byte by byte.
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8)
    if (!byte_words::CapitalsOrBlanks(byte_words::Load(text.data() + i)) && !kAlphaSet.ContainsAll(text.substr(i, 8)))
      return false;
  // Takes the last bytes that fill no whole word: of 20 characters, two words are judged above and
  // four bytes here. A text under eight characters is judged here entirely.
  return kAlphaSet.ContainsAll(text.substr(i));
}

bool CCheckUtil::IsAlnumSet(std::string_view text) { return kAlnumSet.ContainsAll(text); }

bool CCheckUtil::InAlphaSet(std::string_view text) { return kAlphaSet.ContainsAll(text); }

bool CCheckUtil::InAlnumSet(std::string_view text) { return kAlnumSet.ContainsAll(text); }

bool CCheckUtil::IsAlphaChar(char c) { return kAlphaSet.Contains(c); }

bool CCheckUtil::IsAlnumChar(char c) { return kAlnumSet.Contains(c); }

bool CCheckUtil::CheckName(NifClass nifClass, std::string_view name) {
  // The length test must come before the lines below, which read the first three characters by
  // index.
  if (IsBlank(name) || name.size() < kMinNameLength) return false;
  if (nif::IsLegalEntity(nifClass)) return name[0] != ' ';

  if (!IsAlphaSet(name)) return false;
  if (name[0] == ' ' || name[1] == ' ') return false;
  // Turns down names that open with one character three times, such as "AAA PEREZ".
  if (name[0] == name[1] && name[1] == name[2]) return false;
  // At least two words: the first blank is followed by something other than
  // a blank. Names come as whole fields, so a single word is followed by the
  // field's padding.
  const std::size_t blank = name.find(' ');
  // Only the first blank counts: "ANA RUIZ" passes, "ANA" padded with blanks fails at the second
  // blank, and so does "ANA  RUIZ" with two blanks between the words.
  return blank != std::string_view::npos && blank + 1 < name.size() && name[blank + 1] != ' ';
}

bool CCheckUtil::IsMonthName(std::string_view text) {
  for (std::string_view month : kMonthNames) {
    // A text longer than the month cannot be its beginning, and skipping it keeps month[i] within
    // range below.
    if (text.size() > month.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < text.size() && same; ++i) same = platform::AsciiUpper(text[i]) == month[i];
    if (same) return true;
  }
  return false;
}

bool CCheckUtil::IsMonthNumber(int month) { return month >= 1 && month <= 12; }

bool CCheckUtil::StripLeadingZeros(std::string& text) {
  // When no other character is found the search gives npos, which min turns into the length; empty
  // and all-zero texts thus both take the branch that returns false.
  const std::size_t zeros = std::min(text.find_first_not_of('0'), text.size());
  if (zeros == text.size()) {
    text.assign(text.size(), ' ');
    return false;
  }
  if (zeros > 0) {
    text.erase(0, zeros);
    // As many blanks are added as zeros were removed, so "00120" becomes "120" and two blanks, and
    // the zero at the end stays.
    text.append(zeros, ' ');
  }
  return true;
}

// Hands over to the declaration id's own routine, so that both use one modulus; an empty text
// gives 0.
int RemainderOfDigits(std::string_view digits) { return declaration_id::Remainder(digits); }

bool IsDecimalSeparator(char c) { return c == '.' || c == ','; }
