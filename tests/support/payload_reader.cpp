/*
 * Takes a payload apart and unpacks it. ParsePayload cuts a 27-byte header and then
 * length-prefixed blocks, and InflateAll passes each block to Inflate and joins the texts in
 * payload order.
 */
#include "tests/support/payload_reader.h"

#include <zlib.h>

namespace {

bool AllDigits(const std::string& s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

}  // namespace

// The total and the block count stay as text and are not compared with the actual size or number
// of blocks; that is left to the caller.
std::optional<ParsedPayload> ParsePayload(const std::string& payload) {
  if (payload.size() < 27) return std::nullopt;
  ParsedPayload p;
  p.prefix = payload.substr(0, 10);
  p.totalText = payload.substr(10, 6);
  p.nif = payload.substr(16, 9);
  p.countText = payload.substr(25, 2);
  std::size_t at = 27;
  while (at < payload.size()) {
    const std::string length = payload.substr(at, 6);
    // The digit check also keeps stoul from throwing.
    if (length.size() < 6 || !AllDigits(length)) return std::nullopt;
    const std::size_t n = std::stoul(length);
    // With the first block at 27 and a length of 100, the payload needs at least 133 bytes.
    if (at + 6 + n > payload.size()) return std::nullopt;
    p.blocks.push_back(payload.substr(at + 6, n));
    at += 6 + n;
  }
  return p;
}

std::optional<std::string> Inflate(const std::string& block) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
  z.avail_in = static_cast<uInt>(block.size());
  std::string out;
  int rc = Z_OK;
  char buf[16384];
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buf);
    z.avail_out = sizeof buf;
    rc = inflate(&z, Z_NO_FLUSH);
    out.append(buf, sizeof buf - z.avail_out);
    if (rc == Z_BUF_ERROR && z.avail_in == 0) break;
  }
  // A truncated stream never reaches Z_STREAM_END, and bytes left after the stream's end also make
  // the block fail.
  const bool whole = rc == Z_STREAM_END && z.avail_in == 0;
  inflateEnd(&z);
  if (!whole) return std::nullopt;
  return out;
}

std::optional<std::string> InflateAll(const ParsedPayload& payload) {
  std::string all;
  for (const std::string& block : payload.blocks) {
    auto text = Inflate(block);
    if (!text) return std::nullopt;
    all += *text;
  }
  return all;
}
