// Lookups in the message file, served from memory: a key's text is that of
// the first line whose trimmed columns 1 to 7 are the key, under the
// text-mode line rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/report/message_file.h"
#include "tests/engine/memory_files.h"

namespace {

// The result is copied into a string because the lookup gives only a view, and the file map and
// the message object end with this function.
std::optional<std::string> TextOf(const std::string& file, const std::string& key) {
  CMemoryFiles files;
  files.SetInput("ERROR847.TXT", file);
  CMessageFile messages("ERROR847.TXT", files);
  const std::optional<std::string_view> text = messages.Lookup(key);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

// A line with a key and nothing more gives an empty text, which is distinct from no text at all.
// The key "01501XYZ" has eight characters and cannot equal a key of at most seven. The byte 0x1A
// ends the file, so the line after it is not found; its literal is split to keep the digits out of
// the hex escape.
TEST(MessageFile, Lookups) {
  const struct {
    const char* file;
    const char* key;
    std::optional<std::string> text;
  } cases[] = {
      {"01501   Presenter count\r\n", "01501", "Presenter count"},
      {" 9001   Padded key\r\n", "9001", "Padded key"},
      {"01501C  Longer key\r\n01501   Shorter key\r\n", "01501", "Shorter key"},
      {"01501   First\r\n01501   Second\r\n", "01501", "First"},
      {"A1      mentions 01501 in its text\r\n01501   Its own line\r\n", "01501", "Its own line"},
      {"01501   Text\r\n", "0150", std::nullopt},
      {"01501   Text\r\n", "01501XYZ", std::nullopt},
      {"01501   Last line without an end", "01501", "Last line without an end"},
      {"01501   A CR\rinside\r\n", "01501", "A CR\rinside"},
      {"01501\r\n", "01501", ""},
      {"X       One\r\n\x1A"
       "01501   After the end\r\n",
       "01501", std::nullopt},
      {"", "01501", std::nullopt},
      {"01501   One\r\n        Blank key\r\n", "", "Blank key"},
      {"01501   One\r\n", "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TextOf(c.file, c.key), c.text) << c.file << " / " << c.key;
}

// No input was set, so opening fails. Lookup then answers as it does for an unknown key, and
// IsAvailable tells the two apart.
TEST(MessageFile, MissingFileIsNotAvailable) {
  const CMemoryFiles files;
  CMessageFile messages("ERROR847.TXT", files);
  EXPECT_FALSE(messages.IsAvailable());
  EXPECT_EQ(messages.Lookup("01501"), std::nullopt);
}

}  // namespace
