/*
 * Produces message files whose texts echo their keys, and the listing lines expected from them, so
 * that both sides of a comparison come from the same keys.
 */
#include "tests/support/key_messages.h"

#include <sstream>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

std::string EchoMessages(const std::vector<std::string>& keys) {
  std::string messages;
  for (const std::string& key : keys) {
    std::string padded = key;
    // Pads the key to eight columns, and would cut a longer one.
    padded.resize(8, ' ');
    messages += padded + "m" + key + "\r\n";
  }
  return messages;
}

std::vector<std::string> ShippedMessageKeys() {
  std::istringstream shipped(ReadFile(SourceDir() + "support/ERROR847.TXT"));
  std::vector<std::string> keys;
  for (std::string line; std::getline(shipped, line);) {
    std::string key = line.substr(0, 7);
    // For a blank key find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole key is
    // erased.
    key.erase(key.find_last_not_of(' ') + 1);
    keys.push_back(key);
  }
  return keys;
}

std::string EchoLine(const std::string& key) { return key + " m" + key + "\r\n"; }

std::string EchoEntry(const std::string& key) { return "        " + EchoLine(key); }
