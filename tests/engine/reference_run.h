#pragma once
// A plain whole-file run for the tests to hold the engine's against: its
// passes one after another as the run's steps give them, each reading the
// whole file, a new engine and a new check set for every record of the
// record pass, nothing kept from one record to the next. It shares with the
// engine only the per-record check set (the field checks and the cross-field
// rules) and the report of a finding (ReportErrorEx); every pass around them
// is written here afresh.
#include <string>

#include "engine/filing_engine.h"

// Whose record-order check the run makes.
enum class OrderRules {
  kPrint,    // the print program's: presenter records with their counts
  kConsole,  // checkmod's: a presenter record is refused at first sight
};

// Validates engine.m_strDataFile, reporting through `engine` into
// engine.m_strErrorFile, which must exist; leaves the outcome in
// engine.m_bErrors and the counters, as the engine's own run does. The
// print program's cover check is not made.
void ReferenceValidateFile(CFilingEngine& engine, OrderRules order);
