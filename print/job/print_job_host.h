#pragma once
// What the print job needs of the program around it: the printers, the
// progress dialog between pages, the message queue and the message boxes.
// The print view gives the job these on Qt; tests give it their own.
#include <memory>
#include <string>

#include "platform/gdi/printer.h"

// The dialog that shows which page prints and lets the user stop between
// pages. The job makes one for each page.
class CPrintProgress {
 public:
  virtual ~CPrintProgress() = default;
  virtual void SetTitleText(const std::string& text) = 0;  // Windows-1252
  virtual void SetPageText(const std::string& text) = 0;   // Windows-1252
  virtual void Show() = 0;
};

class CPrintJobHost {
 public:
  virtual ~CPrintJobHost() = default;
  virtual platform::gdi::PrinterSource& Printers() = 0;
  // A modeless progress dialog whose Cancel sets *cancel to true.
  virtual std::unique_ptr<CPrintProgress> CreateProgressDialog(bool* cancel) = 0;
  // Lets waiting events run, so that a click on Cancel takes effect.
  virtual void PumpPrintMessages() = 0;
  // The title of the print view's document.
  virtual std::string DocumentTitle() const = 0;
  // A message box with an OK button (Windows-1252 text).
  virtual void ShowMessage(const std::string& text) = 0;
};
