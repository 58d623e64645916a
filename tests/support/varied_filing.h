#pragma once
// A clean filing whose recipients all differ, made from a seed: the same
// rules as the benchmark's varied filing (bench/make_filing.py --varied).
// Each recipient has a person's tax id (an identity number, a foreigner's
// number or a "K", "L" or "M" number, each with its check letter) or, under
// the key letters that take one, a legal entity's; its own name, province,
// key letter and subkey, amounts in money and in kind, accrual year and,
// under the key letters that take them, personal data.
#include <cstdint>
#include <string>
#include <vector>

// A small, fast generator: the same seed gives the same numbers everywhere.
class SeededNumbers {
 public:
  explicit SeededNumbers(std::uint64_t seed) : m_state(seed) {}
  std::uint64_t Next();
  // A number from `low` to `high - 1`.
  std::int64_t Below(std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(high - low));
  }
  char OneOf(const char* letters);

 private:
  std::uint64_t m_state;
};

// One declarant record declaring the totals of the recipients after it, and
// `recipients` varied recipients; declarant tax id as filing_records' own.
std::vector<std::string> VariedFiling(int recipients, std::uint64_t seed);
// The recipients alone, and the declarant record for given records.
std::vector<std::string> VariedRecipients(int recipients, SeededNumbers& numbers);
std::string DeclarantFor(const std::vector<std::string>& recipients);
