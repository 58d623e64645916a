#pragma once
// checkmod's engine object: the shared engine with the console's own verdict
// on presenter records.
#include "engine/filing_engine.h"

class CValidationEngine : public CFilingEngine {
 public:
  using CFilingEngine::CFilingEngine;

 protected:
  // checkmod takes one declarant and its recipients: a presenter record is
  // refused at first sight, so the presenter counter never grows.
  const char* PresenterOrderFault(char) override { return "90028"; }
};
