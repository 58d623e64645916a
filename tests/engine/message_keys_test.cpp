// Every error key that the programs can report has its line in the message
// file. The keys are gathered from the code itself: the key literals of the
// sources, the findings of the cross-field rules, and the per-field keys that
// the field tables allow. A key added to the code without a message line
// fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/model/field_tables.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys of the message file: columns 1 to 7 of each line, trimmed.
std::set<std::string> MessageKeys() {
  std::set<std::string> keys;
  std::istringstream in(ReadText(SourceDir() + "support/ERROR847.TXT"));
  for (std::string line; std::getline(in, line);) {
    std::string key = line.substr(0, 7);
    key.erase(key.find_last_not_of(" \r") + 1);
    if (!key.empty()) keys.insert(key);
  }
  return keys;
}

// The source files of the programs.
std::vector<fs::path> ProgramSources() {
  std::vector<fs::path> files;
  for (const char* dir : {"engine", "driver", "console", "app", "print"}) {
    const fs::path root = SourceDir() + dir;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
    }
  }
  return files;
}

// Literals shaped like keys that name something else.
bool IsOtherLiteral(const std::string& text) {
  static const std::set<std::string> kOthers = {
      "ENERO",   "FEBRERO", "MARZO",   "ABRIL", "JUNIO", "JULIO", "AGOSTO", "OCTUBRE",  // month names
      "ABCDM",   "BFGHIL",                                                              // sets of key letters
      "ERICFMA",                                                                        // switch letters
      "DISPLAY",                                                                        // environment variable
      "FALSE",   "TAMANO",  "PENTERA",  // a truth value's text; columns of the layout database
  };
  // The names of the code tables.
  return kOthers.count(text) > 0 || fs::exists(SourceDir() + "support/" + text + ".TAB");
}

bool IsKeyCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

// The quoted texts of a source, escapes kept as written.
std::vector<std::string> QuotedTexts(const std::string& text) {
  std::vector<std::string> quoted;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'' && i + 2 < text.size() && text[i + 2] == '\'') {
      i += 2;  // a character literal such as '"'
      continue;
    }
    if (text[i] != '"') continue;
    std::size_t end = i + 1;
    while (end < text.size() && text[end] != '"' && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
    quoted.push_back(text.substr(i + 1, end - i - 1));
    i = end;
  }
  return quoted;
}

// Quoted texts of five to seven digits and capitals. The field tables are
// left out: their texts are bounds and table names, and the per-field keys
// are derived from the tables below.
std::set<std::string> LiteralKeys() {
  std::set<std::string> keys;
  for (const fs::path& file : ProgramSources()) {
    if (file.filename() == "field_tables.cpp") continue;
    for (const std::string& q : QuotedTexts(ReadText(file))) {
      const bool keyShaped = q.size() >= 5 && q.size() <= 7 && std::all_of(q.begin(), q.end(), IsKeyCharacter);
      if (keyShaped && !IsOtherLiteral(q)) keys.insert(q);
    }
  }
  return keys;
}

// The findings of the cross-field rules, written RuleKey{field, "code"}; the
// record type comes from the checker the file belongs to.
struct RuleFinding {
  std::string file;
  std::string key;
  std::string code;
};
std::vector<RuleFinding> CrossFieldFindings() {
  constexpr std::string_view kOpen = "RuleKey{";
  std::vector<RuleFinding> findings;
  for (const fs::path& file : ProgramSources()) {
    const std::string name = file.filename().string();
    const std::string text = ReadText(file);
    std::string type;
    if (name.starts_with("presenter_"))
      type = "0";
    else if (name.starts_with("declarant_"))
      type = "1";
    else if (name.starts_with("recipient_"))
      type = "2";
    for (std::size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, at + 1)) {
      // RuleKey{<field>, "<code>"}
      std::istringstream in(text.substr(at + kOpen.size(), 32));
      int field = -1;
      char comma = 0;
      std::string code;
      in >> field >> comma >> std::ws;
      if (!(in && comma == ',' && in.get() == '"' && std::getline(in, code, '"'))) continue;  // not a literal finding
      std::string key = type + (field < 10 ? "0" : "") + std::to_string(field) + code;
      key.erase(key.find_last_not_of(' ') + 1);
      findings.push_back({name, type.empty() ? "" : key, code});
    }
  }
  return findings;
}

// The keys of the per-field check that each field's descriptor allows.
template <std::size_t N>
void AddFieldKeys(std::set<std::string>& keys, char type, const std::array<FieldRow, N>& rows) {
  for (std::size_t i = 0; i < N; ++i) {
    const FieldRow& r = rows[i];
    auto has = [](std::string_view text) { return !text.empty(); };
    char prefix[4];
    std::snprintf(prefix, sizeof prefix, "%c%02zu", type, i + 1);
    // A type "C" field without a fixed value passes its value and mandatory checks.
    if (has(r.fixed) || r.type != 'C') keys.insert(std::string(prefix) + "01");
    if (has(r.table) || has(r.min) || has(r.max)) keys.insert(std::string(prefix) + "01C");
    if (has(r.special)) keys.insert(std::string(prefix) + "01V");
    if (r.mandatory && r.type != 'C') keys.insert(std::string(prefix) + "03");
  }
}

TEST(MessageKeys, EveryLiteralKeyHasItsLine) {
  const std::set<std::string> messages = MessageKeys();
  const std::set<std::string> literals = LiteralKeys();
  for (const char* known : {"90028", "ERRTAM", "WIN131", "10901C"}) EXPECT_TRUE(literals.count(known)) << known;
  for (const std::string& key : literals) EXPECT_TRUE(messages.count(key)) << "no message line for " << key;
}

TEST(MessageKeys, EveryCrossFieldFindingHasItsLine) {
  const std::set<std::string> messages = MessageKeys();
  const std::vector<RuleFinding> findings = CrossFieldFindings();
  std::set<std::string> keys;
  for (const RuleFinding& f : findings) {
    EXPECT_FALSE(f.key.empty()) << f.file << ": a finding outside the files of the three checkers";
    EXPECT_EQ(f.code.size(), 3u) << f.file << ": code \"" << f.code << "\" of " << f.key << " is not three characters";
    keys.insert(f.key);
    EXPECT_TRUE(messages.count(f.key)) << f.file << ": no message line for " << f.key;
  }
  // The rules of all three checkers were found.
  for (const char* known :
       {"00501V", "01703", "11202B", "10601", "20502A", "20702", "20902K", "21002B", "22602B", "23302A", "24302A"})
    EXPECT_TRUE(keys.count(known)) << known;
}

TEST(MessageKeys, EveryFieldKeyHasItsLine) {
  const std::set<std::string> messages = MessageKeys();
  std::set<std::string> keys;
  AddFieldKeys(keys, '0', kPresenterFields);
  AddFieldKeys(keys, '1', kDeclarantFields);
  AddFieldKeys(keys, '2', kRecipientFields);
  EXPECT_TRUE(keys.count("20801C"));
  for (const std::string& key : keys) EXPECT_TRUE(messages.count(key)) << "no message line for " << key;
}

}  // namespace
