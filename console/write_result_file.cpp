#include "console/validation_engine.h"
#include "driver/run_files.h"
#include "platform/files.h"

namespace {
constexpr std::string_view kSuccessText = "Validaci\xF3n realizada satisfactoriamente";
}

void CValidationEngine::WriteResultFile(bool ok) {
  const std::string status = StatusFileName(m_strErrorFile);
  platform::DeleteFileQuietly(status);
  // A status file that cannot be written whole is not left behind.
  if (ok && !platform::WriteWholeFile(status, kSuccessText)) ReportError("RESULT2");
}
