#include "console/validation_engine.h"
#include "driver/run_files.h"
#include "platform/files.h"

namespace {
constexpr std::string_view kSuccessText = "Validaci\xF3n realizada satisfactoriamente";
}

void CValidationEngine::WriteResultFile(bool ok) {
  const std::string status = StatusFileName(m_strErrorFile);
  platform::DeleteFileQuietly(status);
  if (ok && !platform::WriteWholeFile(status, kSuccessText)) ReportError("RESULT2");
  CloseListing();
  if (!m_bErrors) platform::DeleteFileQuietly(m_strErrorFile);
  platform::DeleteFileQuietly(m_strFlagFile);
}
