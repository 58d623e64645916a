// The print view's access to the work file of the interactive road.
#include "engine/passes/work_file.h"
#include "print/print_view.h"

bool CPrintVw::ReadAuxRecord(int n, std::string& line) {
  return ::ReadAuxRecord(*this, std::string(kWorkFileName), n, line);
}

bool CPrintVw::WriteAuxRecord(int n, std::string_view text) {
  if (!::WriteAuxRecord(*this, std::string(kWorkFileName), n, text)) return false;
  m_strCoverFile = kWorkFileName;
  return true;
}
