#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/engine_files.h"

// The code tables of the program directory. A table "name" is the file
// programDir + NAME + ".TAB" with the name in upper case, whatever case the
// caller spells it in. Each file is read once, on its first lookup, and kept
// for the life of the object; a table that cannot be opened reads as a table
// without lines, so that every lookup in it fails.
//
// Lookups read tables in on first use and are not safe to call from several
// threads at once.
class CCodeTables {
 public:
  // programDir ends in "/" or is empty for the current directory.
  explicit CCodeTables(std::string programDir, const CEngineFiles& files = CEngineFiles::Platform());

  CCodeTables(const CCodeTables&) = delete;
  CCodeTables& operator=(const CCodeTables&) = delete;

  // The first line of the table whose leading keyWidth characters (the whole
  // line when it is shorter) equal the whole value, without its line end;
  // nullptr when no line does or the table cannot be opened. The comparison
  // is byte for byte, so case counts and a value longer than keyWidth never
  // matches. The line stays valid for the life of the object.
  const std::string* FindLine(const std::string& table, std::size_t keyWidth, std::string_view value) const;

  // True when FindLine finds a line.
  bool Contains(const std::string& table, std::size_t keyWidth, std::string_view value) const {
    return FindLine(table, keyWidth, value) != nullptr;
  }

  const std::string& ProgramDir() const { return m_strProgramDir; }

 private:
  struct Table {
    std::vector<std::string> lines;
  };

  Table& GetTable(const std::string& name) const;

  std::string m_strProgramDir;
  const CEngineFiles& m_files;
  mutable std::unordered_map<std::string, Table> m_tablesByFile;        // by upper-case name
  mutable std::unordered_map<std::string, Table*> m_tablesByGivenName;  // as callers spell it
};
