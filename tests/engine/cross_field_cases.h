#pragma once
// Table cases of the cross-field rules: a valid record, the changes one case
// makes to it, and the keys its checker's rules must hand back, in order.
#include <string>
#include <utility>
#include <vector>

#include "engine/filing_engine.h"
#include "engine/checks/record_check.h"
#include "tests/support/filing_records.h"

struct RuleCase {
  const char* what;
  std::vector<std::pair<std::size_t, std::string>> changes;  // first column, new text
  KeyList keys;                                              // as stored, trailing blanks included
};

// The text of a 40-character name field.
inline std::string Name(std::string name) {
  name.resize(40, ' ');
  return name;
}

// The keys that the checker's cross-field rules hand back for the record
// with the case's changes. The list comes in holding a stale key, which the
// rules must drop.
template <class Checker>
KeyList CrossFieldKeys(const CEngineHost& host, std::string record, const RuleCase& c) {
  for (const auto& [column, text] : c.changes) Put(record, column, text);
  CFilingEngine engine(host);
  Checker check(engine);
  check.m_strRecord = record;
  check.DefineFields();
  KeyList keys{"stale"};
  check.CheckRecord(keys);
  return keys;
}
