#include "engine/model/code_tables.h"

#include <utility>

#include "platform/ascii.h"
#include "platform/text_reader.h"

namespace {

// Reads a table with the text-mode line rules; a file that cannot be opened
// (or is no regular file) or read to its end gives no lines.
std::vector<std::string> ReadTextLines(const CEngineFiles& files, const std::string& path) {
  std::vector<std::string> lines;
  platform::CTextReader file;
  if (!files.OpenText(file, path, platform::CBlockReader::kBlockSize)) return lines;
  for (std::string line; file.ReadLine(line);) lines.push_back(line);
  if (file.Failed()) lines.clear();
  return lines;
}

}  // namespace

CCodeTables::CCodeTables(std::string programDir, const CEngineFiles& files)
    : m_strProgramDir(std::move(programDir)), m_files(files) {}

CCodeTables::Table& CCodeTables::GetTable(const std::string& name) const {
  if (auto given = m_tablesByGivenName.find(name); given != m_tablesByGivenName.end()) return *given->second;

  const std::string upper = platform::AsciiUpper(name);
  auto file = m_tablesByFile.find(upper);
  if (file == m_tablesByFile.end()) {
    Table table;
    table.lines = ReadTextLines(m_files, m_strProgramDir + upper + ".TAB");
    file = m_tablesByFile.emplace(upper, std::move(table)).first;
  }
  m_tablesByGivenName.emplace(name, &file->second);
  return file->second;
}

const std::string* CCodeTables::FindLine(const std::string& table, std::size_t keyWidth, std::string_view value) const {
  // Keys are at most keyWidth characters long.
  if (value.size() > keyWidth) return nullptr;
  // The tables hold a few dozen lines, and the field checks keep their
  // answers: the lines are read in turn.
  for (const std::string& line : GetTable(table).lines)
    if (std::string_view(line).substr(0, keyWidth) == value) return &line;
  return nullptr;
}
