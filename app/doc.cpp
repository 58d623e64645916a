#include "app/doc.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"

bool CDoc::OnOpenDocument(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  return platform::CanOpenForReading(path);
}
