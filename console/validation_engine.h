#pragma once
// checkmod's engine object: the shared engine with the console's own verdict
// on presenter records and the writer of the status file.
#include "engine/filing_engine.h"

class CValidationEngine : public CFilingEngine {
 public:
  using CFilingEngine::CFilingEngine;

  // Deletes the status file of an earlier run and writes the success text
  // into it after a clean validation (`ok`); "RESULT2" when it cannot be
  // written. The run sequence's end then deletes the listing when nothing
  // was reported, and the flag file.
  void WriteResultFile(bool ok);

 protected:
  // checkmod takes one declarant and its recipients: a presenter record is
  // refused at first sight, so the presenter counter never grows.
  const char* PresenterOrderFault(char) override { return "90028"; }
};
