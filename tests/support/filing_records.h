#pragma once
// Records of a small, clean filing for tests: one declarant and its
// recipients, each field at its columns, and helpers to change a column.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Overwrites the record from column `first` (1-based) with `value`.
void Put(std::string& record, std::size_t first, std::string_view value);

// A presenter record that passes the field checks and the cross-field rules.
std::string PresenterRecord();
// A declarant record declaring `recipients` recipients and the given totals.
std::string DeclarantRecord(int recipients, std::int64_t amount, std::int64_t withholding);
// A recipient record of the declarant above with the amount in field 11 and
// the withholding in field 12.
std::string RecipientRecord(std::int64_t amount, std::int64_t withholding);

// A whole filing: one declarant and `count` recipients of 1000,00 each with
// 150,00 withheld, declared totals matching.
std::vector<std::string> CleanFiling(int count);

// A cover line of 151 characters, without line end, that passes the cover
// check for CleanFiling; its filing date is `date` (YYYYMMDD).
std::string CoverLine(std::string_view date = "00000000");

// The file bytes: every record followed by CR LF.
std::string FilingBytes(const std::vector<std::string>& records);
