#include "engine/code_tables.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace {

constexpr char kEndOfFile = '\x1A';

// ASCII case mapping; table names hold no other letters.
std::string ToUpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Reads a table as a text-mode read of the original system does: a line ends
// at LF, a CR directly before that LF is dropped (a CR elsewhere stays), a
// 0x1A byte ends the file, and a last line without a line end still counts.
// A file that cannot be opened gives no lines.
std::vector<std::string> ReadTextLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file(path, std::ios::binary);
    if (!file) return lines;
    std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::size_t eof = content.find(kEndOfFile);
    if (eof != std::string::npos) content.resize(eof);

    std::size_t begin = 0;
    while (begin < content.size()) {
        std::size_t lf = content.find('\n', begin);
        const bool hasLineEnd = lf != std::string::npos;
        if (!hasLineEnd) lf = content.size();
        std::size_t end = lf;
        if (hasLineEnd && end > begin && content[end - 1] == '\r') --end;
        lines.emplace_back(content, begin, end - begin);
        begin = lf + 1;
    }
    return lines;
}

}  // namespace

CCodeTables::CCodeTables(std::string programDir) : m_strProgramDir(std::move(programDir)) {}

CCodeTables::Table& CCodeTables::GetTable(const std::string& name) const {
    if (auto given = m_tablesByGivenName.find(name); given != m_tablesByGivenName.end())
        return *given->second;

    const std::string upper = ToUpperAscii(name);
    auto file = m_tablesByFile.find(upper);
    if (file == m_tablesByFile.end()) {
        Table table;
        table.lines = ReadTextLines(m_strProgramDir + upper + ".TAB");
        file = m_tablesByFile.emplace(upper, std::move(table)).first;
    }
    m_tablesByGivenName.emplace(name, &file->second);
    return file->second;
}

const std::string* CCodeTables::FindLine(const std::string& table, std::size_t keyWidth,
                                         std::string_view value) const {
    // Keys are at most keyWidth characters long.
    if (value.size() > keyWidth) return nullptr;
    Table& t = GetTable(table);
    auto index = t.indexes.find(keyWidth);
    if (index == t.indexes.end()) {
        index = t.indexes.emplace(keyWidth, std::unordered_map<std::string_view, const std::string*>{}).first;
        for (const std::string& line : t.lines)
            index->second.emplace(std::string_view(line).substr(0, keyWidth), &line);  // first wins
    }
    auto hit = index->second.find(value);
    return hit == index->second.end() ? nullptr : hit->second;
}
