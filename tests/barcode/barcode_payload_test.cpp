// The barcode payload: the compression plug-in's call contract with a
// scripted fake, and whole payloads through the plug-in the build ships.
#include "print/barcode/barcode_payload.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "print/barcode/compression_library.h"
#include "tests/support/filing_records.h"
#include "tests/support/payload_reader.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

// Nine characters, held in the 27-byte header at offsets 16 to 24: after the ten-character prefix
// and the six-digit length, before the two-digit block count. The fixed offsets checked below rely
// on that width.
constexpr const char* kNif = "B12345674";

// Answers each call with the next scripted result (the last one again once
// the script is used up), filling the output when the result fits it.
class ScriptedCompressor : public CCompressor {
 public:
  // The script must hold at least one result, because Compress picks an entry by size() - 1.
  explicit ScriptedCompressor(std::vector<int> results, bool loads = true)
      : m_results(std::move(results)), m_loads(loads) {}
  bool Load() override {
    ++loads;
    return m_loads;
  }
  // No sizes are passed, so both lengths come from the terminating NUL. The caller must hand over
  // an output buffer already filled with non-NUL characters: the length of that filling is the
  // capacity recorded here.
  int Compress(const char* tag, const char* input, char* output) override {
    tags.emplace_back(tag);
    inputLengths.push_back(std::strlen(input));
    capacities.push_back(std::strlen(output));
    // The capacity was pushed just before, so capacities.size() is the number of this call counted
    // from 1. With two results, calls 1, 2 and 3 read the indexes 0, 1 and 1.
    const int n = m_results[std::min(capacities.size(), m_results.size()) - 1];
    // 0x10000 + 100 narrows to 100 and 0x10000 to 0. The raw n is still what gets returned, so
    // BuildPayload has to drop the high bits itself for those cases to pass.
    const int value = static_cast<std::int16_t>(n);
    if (value > 0 && static_cast<std::size_t>(value) <= capacities.back()) std::memset(output, 'z', value);
    return n;
  }
  void Release() override { ++releases; }

  int loads = 0;
  int releases = 0;
  std::vector<std::string> tags;
  std::vector<std::size_t> inputLengths;
  std::vector<std::size_t> capacities;

 private:
  std::vector<int> m_results;
  bool m_loads;
};

TEST(BarcodePayload, CompressionCallContract) {
  struct Case {
    const char* what;
    std::size_t sourceLength;
    std::vector<int> results;
    std::vector<std::size_t> capacities;  // of each call, in order
    bool complete;
    std::size_t payloadLength;
  };
  // A complete payload is 27 header bytes plus, for each block, 6 bytes and the compressed data:
  // results of 700 and 20 give 27 + 706 + 26 = 759. Each block is first offered a buffer as long
  // as its source, 5000 bytes splitting into 4096 and 904. A result above the capacity becomes the
  // next capacity, so 5000 follows 4096. A block gets five calls at most, and 0 ends it at once.
  const Case cases[] = {
      {"a larger buffer asked for", 4096, {5000, 4200}, {4096, 5000}, true, 27 + 6 + 4200},
      {"0 ends after one call", 4096, {0}, {4096}, false, 27},
      {"-1 five times", 4096, {-1}, {4096, 4096, 4096, 4096, 4096}, false, 27},
      {"-1 four times, then a result", 4096, {-1, -1, -1, -1, 300}, {4096, 4096, 4096, 4096, 4096}, true, 27 + 306},
      {"still too large after five calls",
       4096,
       {5000, 6000, 7000, 8000, 9000},
       {4096, 5000, 6000, 7000, 8000},
       false,
       27},
      // Only the low 16 bits of the result count.
      {"a result with high bits set", 1008, {0x10000 + 100}, {1008}, true, 27 + 106},
      {"high bits over a zero", 1008, {0x10000}, {1008}, false, 27},
      {"two blocks of 700 and 20 bytes", 5000, {700, 20}, {4096, 904}, true, 759},
      {"the second block fails", 5000, {700, 0}, {4096, 904}, false, 27 + 706},
  };
  for (const Case& c : cases) {
    ScriptedCompressor compressor(c.results);
    BarcodePayload payload;
    const char* key = "unset";
    const bool complete = BuildPayload(std::string(c.sourceLength, 'A'), kNif, 'E', compressor, payload, key);
    EXPECT_EQ(complete, c.complete) << c.what;
    EXPECT_STREQ(complete ? "" : key, complete ? "" : "90012") << c.what;
    EXPECT_EQ(compressor.capacities, c.capacities) << c.what;
    // A failed build keeps the blocks finished before the failure: when the second one fails, the
    // header and the first block stay, 733 bytes.
    EXPECT_EQ(payload.bytes.size(), c.payloadLength) << c.what;
    EXPECT_EQ(compressor.loads, 1) << c.what;
    EXPECT_EQ(compressor.releases, 1) << c.what;
    for (const std::string& tag : compressor.tags) EXPECT_EQ(tag, "8472005   ") << c.what;
    // The header's placeholders stay until the payload is whole.
    const std::string expectedLength =
        complete ? std::string(6 - std::to_string(c.payloadLength).size(), '0') + std::to_string(c.payloadLength)
                 : "000000";
    // Zero-padded to six digits and counting the header itself: 759 bytes are written as 000759.
    EXPECT_EQ(payload.bytes.substr(10, 6), expectedLength) << c.what;
    EXPECT_EQ(payload.bytes.substr(25, 2), complete ? (c.sourceLength > 4096 ? "02" : "01") : "00") << c.what;
  }
}

// Both builds fail but differ in the key: a plug-in that does not load reports 90012, while an
// empty source sets the key to null before Load is tried. Each key starts at a value other than
// the expected one, which proves that it was written.
TEST(BarcodePayload, NoPluginOrEmptySource) {
  {
    ScriptedCompressor compressor({100}, /*loads=*/false);
    BarcodePayload payload;
    const char* key = nullptr;
    EXPECT_FALSE(BuildPayload("text", kNif, 'E', compressor, payload, key));
    EXPECT_STREQ(key, "90012");
    EXPECT_TRUE(compressor.capacities.empty());
  }
  {
    ScriptedCompressor compressor({100});
    BarcodePayload payload;
    const char* key = "unset";
    EXPECT_FALSE(BuildPayload("", kNif, 'E', compressor, payload, key));
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(compressor.loads, 0);
  }
}

// The directory of the zlib the test links: a shared object without the export.
std::string ZlibPath() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&::compress2), &info) == 0 || info.dli_fname == nullptr) return {};
  return info.dli_fname;
}

TEST(CompressionLibrary, MissingPluginOrExport) {
  TempDir empty;
  CCompressionLibrary none(empty.path());
  EXPECT_FALSE(none.Load());

  TempDir other;
  const std::string zlib = ZlibPath();
  ASSERT_FALSE(zlib.empty());
  std::filesystem::copy_file(zlib, other / "libkompra.so");
  CCompressionLibrary noExport(other.path());
  EXPECT_FALSE(noExport.Load());

  // Not a shared object at all.
  TempDir broken;
  WriteFile(broken / "libkompra.so", "not a library");
  CCompressionLibrary notLoadable(broken.path());
  EXPECT_FALSE(notLoadable.Load());

  BarcodePayload payload;
  const char* key = nullptr;
  EXPECT_FALSE(BuildPayload("text", kNif, 'E', notLoadable, payload, key));
  EXPECT_STREQ(key, "90012");

  // The message of that key names the file the user has to look for.
  const std::string messages = ReadFile(SourceDir() + "support/ERROR847.TXT");
  // The leading line break ties the key to the start of a line, so the same number inside another
  // message does not match.
  const std::size_t line = messages.find("\r\n90012   ");
  ASSERT_NE(line, std::string::npos);
  // The + 2 steps over that line break and the length stops before the next one: a match at 100
  // with the next break at 150 gives 48 characters from 102.
  const std::string text = messages.substr(line + 2, messages.find("\r\n", line + 2) - line - 2);
  EXPECT_NE(text.find(CCompressionLibrary::kFileName), std::string::npos) << text;
}

// Only a regular file at the plug-in's name is loaded; anything else there
// is refused at once, without waiting on it (a FIFO would block dlopen).
TEST(CompressionLibrary, OnlyARegularFileIsLoaded) {
  namespace fs = std::filesystem;
  const std::string shipped = BuiltProgramDir() + "/libkompra.so";
  const struct {
    std::string what;
    // Creates the entry at the path and tells whether it could. A user without the right to make
    // one, as may happen with device nodes, skips that case alone.
    std::function<bool(const std::string& path)> make;
    bool loads;
  } cases[] = {
      {"the shipped plug-in", [&](const std::string& p) { return fs::copy_file(shipped, p); }, true},
      {"a link to it", [&](const std::string& p) { return ::symlink(shipped.c_str(), p.c_str()) == 0; }, false},
      {"a FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, false},
      {"a directory", [](const std::string& p) { return fs::create_directory(p); }, false},
      {"a device node", [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    if (!c.make(dir / "libkompra.so")) {
      std::printf("skipped: %s cannot be made here\n", c.what.c_str());
      continue;
    }
    CCompressionLibrary plugin(dir.path());
    EXPECT_EQ(plugin.Load(), c.loads);
  }
}

// The source text of a clean filing of one declarant and `recipients`.
std::string Source(int recipients) { return FilingBytes(CleanFiling(recipients)); }

TEST(CompressionLibrary, ShippedPluginPayloads) {
  struct Case {
    const char* what;
    std::string source;
    // Blocks are cut at 4096 source bytes. With 25 recipients there are 26 records of 252 bytes,
    // 6552 in all, which leaves 2456 for the second block.
    std::vector<std::size_t> blockSources;  // source bytes of each block
  };
  const Case cases[] = {
      {"1008 bytes", Source(3), {1008}},
      {"4096 bytes", std::string(4096, 'x'), {4096}},
      {"4097 bytes", std::string(4096, 'x') + "y", {4096, 1}},
      {"25 recipients", Source(25), {4096, 26 * 252 - 4096}},
  };
  // One object serves all the cases: BuildPayload loads and releases it each time, so it must load
  // again after a Release.
  CCompressionLibrary plugin(BuiltProgramDir() + "/");
  for (const Case& c : cases) {
    BarcodePayload payload;
    const char* key = nullptr;
    ASSERT_TRUE(BuildPayload(c.source, kNif, 'E', plugin, payload, key)) << c.what << " " << (key ? key : "");
    auto parsed = ParsePayload(payload.bytes);
    ASSERT_TRUE(parsed) << c.what;
    EXPECT_EQ(parsed->prefix, "84720051E1") << c.what;
    EXPECT_EQ(std::stoul(parsed->totalText), payload.bytes.size()) << c.what;
    EXPECT_EQ(parsed->nif, kNif) << c.what;
    EXPECT_EQ(std::stoi(parsed->countText), static_cast<int>(c.blockSources.size())) << c.what;
    EXPECT_EQ(payload.blocks, static_cast<int>(c.blockSources.size())) << c.what;
    ASSERT_EQ(parsed->blocks.size(), c.blockSources.size()) << c.what;
    std::size_t at = 0;
    for (std::size_t i = 0; i < c.blockSources.size(); ++i) {
      // Each block has to inflate by itself to its own slice of the source; the position advances
      // by source sizes, not compressed ones.
      EXPECT_EQ(Inflate(parsed->blocks[i]), c.source.substr(at, c.blockSources[i])) << c.what << " block " << i;
      at += c.blockSources[i];
    }
  }
}

TEST(CompressionLibrary, IncompressibleBlockAsksForALargerBuffer) {
  // 4096 bytes that do not compress come out longer than the block.
  std::string noise(4096, '\0');
  std::uint32_t x = 1;
  for (char& c : noise) {
    x = x * 1103515245u + 12345u;
    // The remainder is 0 to 254, so the byte is 1 to 255. A NUL would end the C string early and
    // shorten the input.
    c = static_cast<char>(1 + (x >> 16) % 255);  // any byte but NUL
  }
  CCompressionLibrary plugin(BuiltProgramDir() + "/");
  ASSERT_TRUE(plugin.Load());
  std::string small(4096, ' ');
  const int asked = plugin.Compress("8472005   ", noise.c_str(), small.data());
  EXPECT_GT(asked, 4096);
  // A result above the capacity is the size to offer next; the second call must return the same
  // number, and that many bytes must inflate.
  std::string enough(static_cast<std::size_t>(asked), ' ');
  EXPECT_EQ(plugin.Compress("8472005   ", noise.c_str(), enough.data()), asked);
  EXPECT_EQ(Inflate(enough), noise);
  plugin.Release();
}

}  // namespace
