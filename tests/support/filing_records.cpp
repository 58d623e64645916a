/*
 * Builds fixed-width records by starting from blanks and overwriting columns through Put, which
 * the other builders share. CleanFiling puts one declarant before its recipients and gives it
 * totals that agree with them, and FilingBytes turns such a list into file content. Tests can
 * change single columns of a finished record with Put, since its length stays the same.
 */
#include "tests/support/filing_records.h"

#include <algorithm>
#include <cstdio>

namespace {

// Shared by the declarant, recipient and cover builders so that their tax ids agree.
constexpr std::string_view kDeclarantNif = "B12345674";

// Zero-padded magnitude without a sign. The width is a minimum: Digits(1500, 13) gives
// "0000000001500", but a value with more digits than the width comes out longer and would run into
// the next columns.
std::string Digits(std::int64_t value, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value < 0 ? -value : value));
  return buf;
}

std::string Blank() { return std::string(250, ' '); }

}  // namespace

// Nothing is checked or extended: `first` must be at least 1 and the value must end within the
// record. Nine characters put at column 9 fill columns 9 to 17.
void Put(std::string& record, std::size_t first, std::string_view value) {
  std::copy(value.begin(), value.end(), record.begin() + static_cast<std::ptrdiff_t>(first - 1));
}

std::string PresenterRecord() {
  std::string r = Blank();
  Put(r, 1, "08472005");
  Put(r, 9, "B12345674");
  Put(r, 18, "GESTORIA DE PRUEBAS SL");
  Put(r, 58, "CL");
  Put(r, 60, "MAYOR");
  Put(r, 80, "00001");
  Put(r, 91, "28001");
  Put(r, 96, "MADRID");
  Put(r, 108, "28");
  Put(r, 110, "00002");
  Put(r, 115, "000000003");
  Put(r, 124, "D");
  Put(r, 125, "912345678");
  Put(r, 134, "GARCIA LOPEZ JUAN");
  return r;
}

std::string DeclarantRecord(int recipients, std::int64_t amount, std::int64_t withholding) {
  std::string r = Blank();
  Put(r, 1, "18472005");
  Put(r, 9, kDeclarantNif);
  Put(r, 18, "EMPRESA DE PRUEBAS SA");
  Put(r, 58, "D");
  Put(r, 59, "912345678");
  Put(r, 68, "GARCIA LOPEZ JUAN");
  Put(r, 108, "7350000000000");
  Put(r, 123, "0000000000000");
  Put(r, 136, Digits(recipients, 9));
  // Digits drops the sign, so a negative amount is marked by this letter: -500 gives "N" here and
  // 500 in the fifteen digits that follow.
  Put(r, 145, amount < 0 ? "N" : " ");
  Put(r, 146, Digits(amount, 15));
  Put(r, 161, Digits(withholding, 15));
  return r;
}

std::string RecipientRecord(std::int64_t amount, std::int64_t withholding) {
  std::string r = Blank();
  Put(r, 1, "28472005");
  Put(r, 9, kDeclarantNif);
  Put(r, 18, "12345678Z");
  Put(r, 36, "PEREZ MARTIN ANA");
  Put(r, 76, "28");
  Put(r, 78, "A");
  Put(r, 79, "00");
  Put(r, 81, amount < 0 ? "N" : " ");
  Put(r, 82, Digits(amount, 13));
  Put(r, 95, Digits(withholding, 13));
  Put(r, 108, " ");
  Put(r, 109, std::string(13, '0'));
  Put(r, 122, std::string(13, '0'));
  Put(r, 135, std::string(13, '0'));
  // Key letter "A" asks for a year of birth, a family situation and a
  // relation type; the year in field 16 lies before the filing year.
  Put(r, 148, "2004");
  Put(r, 152, "0");
  Put(r, 153, "1980");
  Put(r, 157, "3");
  Put(r, 167, "0");
  Put(r, 168, "1");
  Put(r, 169, "00");
  // These 52 zeros fill columns 171 to 222 and the next 28 fill 223 to 250, the end of the record;
  // a longer run would write past it.
  Put(r, 171, std::string(52, '0'));
  Put(r, 223, std::string(28, '0'));
  return r;
}

std::vector<std::string> CleanFiling(int count) {
  std::vector<std::string> records;
  // Amounts are in cents. For a count of 3 the totals are 300000 and 45000, the sums of the
  // recipients below; LL makes the products 64 bits wide.
  records.push_back(DeclarantRecord(count, 100000LL * count, 15000LL * count));
  for (int i = 0; i < count; ++i) records.push_back(RecipientRecord(100000, 15000));
  return records;
}

std::string CoverLine(std::string_view date) {
  std::string line(151, ' ');
  Put(line, 1, "18472005");
  Put(line, 9, kDeclarantNif);
  Put(line, 18, "28600CLMAYOR");
  Put(line, 45, "00001MADRID");
  Put(line, 62, "2828001");
  // Eight characters fill columns 69 to 76, right up to the name at 77, which would overwrite the
  // end of a longer date.
  Put(line, 69, date);
  Put(line, 77, "GARCIA LOPEZ JUAN");
  Put(line, 107, "DIRECTOR");
  Put(line, 132, "CONTACTO");
  return line;
}

std::string FilingBytes(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& r : records) bytes += r + "\r\n";
  return bytes;
}
