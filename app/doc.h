#pragma once
// The document shared by the form view and the hidden print view.
#include <string>

class CDoc {
 public:
  // The framework's open of a document named on the command line: the file
  // must open for reading; nothing of it is read into the document.
  bool OnOpenDocument(const std::string& path);

  std::string m_strFilePath;   // data file chosen in the open dialog
  std::string m_strCurRecord;  // current navigation record, a line of the work file
};
