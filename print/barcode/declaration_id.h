#pragma once
// The declaration id of a filing: a three-digit series, a year digit, eight
// digits made from three characters of the declarant's tax id and the time of
// day, and a check digit over the first twelve characters. Every constant
// comes from the scheme that the engine's check of a previous declaration's
// id uses, so that an id made here passes that check.
#include <array>
#include <cstdint>
#include <string_view>

// The seconds value of the last id made in this run; 0 at program start.
extern std::int32_t g_nLastIdSeconds;

namespace declaration_id {

inline constexpr std::size_t kIdLength = 13;
// An id with its terminating NUL.
using IdBuffer = std::array<char, kIdLength + 1>;

inline std::string_view IdText(const IdBuffer& id) { return {id.data(), kIdLength}; }

// Seconds since 1970-01-01 00:00:00 UTC.
using Clock = std::int64_t (*)();
// Makes MakeDeclarationId read `clock` (the system clock when null); answers
// the clock it read before.
Clock SetClock(Clock clock);

}  // namespace declaration_id

// Writes the id for the series, the year digit and the tax id (characters 6
// to 8 of it are used) into `id`, made from the seconds of the current UTC day
// plus `offset`. Reads the clock and updates g_nLastIdSeconds: a second id made
// with the seconds value of the one before gets the repeat step added once.
void MakeDeclarationId(std::string_view series, char yearDigit, std::string_view nif, declaration_id::IdBuffer& id,
                       std::int32_t offset);

// Remainder of the number that the digits write, modulo the check-digit
// modulus; the check digit is formed from it as the scheme says.
std::int32_t DeclarationIdCheckDigit(std::string_view digits);

// The year digit of a declarant or presenter record: columns 5-8 read as a
// number, less the scheme's year constant, last character of its decimal text.
char DeclarationYearDigit(std::string_view record);
