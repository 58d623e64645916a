#pragma once
// Reads a barcode payload back as an outside reader would: the header
// fields, then each block's length and bytes, and the blocks inflated.
#include <optional>
#include <string>
#include <vector>

struct ParsedPayload {
  std::string prefix;               // ten bytes
  std::string totalText;            // the six digits of the total length
  std::string nif;                  // nine bytes
  std::string countText;            // the two digits of the block count
  std::vector<std::string> blocks;  // compressed, as the payload holds them
};

// nullopt when the bytes do not follow the layout to the last byte.
std::optional<ParsedPayload> ParsePayload(const std::string& payload);
// A zlib stream inflated; nullopt when it is not one.
std::optional<std::string> Inflate(const std::string& block);
// The source text the blocks hold, joined; nullopt when one is not a stream.
std::optional<std::string> InflateAll(const ParsedPayload& payload);
