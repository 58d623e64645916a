#pragma once
// Message files for tests whose text for each key is "m" followed by the key,
// so that a listing shows which keys were reported and in which order.
#include <string>
#include <vector>

// The bytes of such a message file for the keys.
std::string EchoMessages(const std::vector<std::string>& keys);
// Every key of the shipped message file.
std::vector<std::string> ShippedMessageKeys();

// The listing lines such a message file gives: an entry of the file or the
// run, and an entry of a record.
std::string EchoLine(const std::string& key);
std::string EchoEntry(const std::string& key);
