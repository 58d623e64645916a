/*
 * Checks printed barcodes from the PDF back to the records they came from. VariedFiling supplies
 * records and ExpectedBarcodeSource the text their barcode must hold. CopiesMismatch renders each
 * page through SymbolsOnPdfPage, joins the symbols and hands the payload to PayloadMismatch. The
 * two mismatch functions gather their findings as text, so one call can report several faults.
 */
#include "tests/support/printed_barcode.h"

#include <cstdlib>
#include <optional>

#include "tests/support/filing_records.h"
#include "tests/support/payload_reader.h"

std::vector<std::string> VariedFiling(int recipients) {
  std::vector<std::string> filing = CleanFiling(recipients);
  // A fixed seed and unsigned wrap-around make the names the same in each run.
  std::uint32_t x = 2005;
  // Starts at 1 because record 0 is the declarant.
  for (std::size_t i = 1; i < filing.size(); ++i) {
    std::string name(40, ' ');
    for (std::size_t k = 0; k < 31; ++k) {
      x = x * 1103515245u + 12345u;
      // Position 15 stays blank and parts two words of fifteen letters. The letter comes from the
      // upper bits, as the low bits of such a generator repeat after short periods.
      if (k != 15) name[k] = static_cast<char>('A' + (x >> 16) % 26);
    }
    Put(filing[i], 36, name);
  }
  return filing;
}

std::string ExpectedBarcodeSource(std::vector<std::string> records, const std::string& id) {
  std::string source;
  for (std::string& r : records) {
    if (!r.empty() && r[0] == '1') {
      // Put writes the id at its full length, so it must have thirteen characters to end at column
      // 120.
      Put(r, 108, id);
      Put(r, 58, "P");
      Put(r, 238, std::string(13, ' '));
    }
    source += r + "\r\n";
  }
  return source;
}

std::vector<ReadSymbol> SymbolsOnPdfPage(const std::string& pdf, int page, const std::string& workDir) {
  const std::string base = workDir + "page";
  // With -singlefile the image is named "page.pgm" without a page number, which is the name read
  // below; each page rendered into the same directory replaces the last one.
  const std::string command = "pdftoppm -gray -r 400 -singlefile -f " + std::to_string(page) + " -l " +
                              std::to_string(page) + " '" + pdf + "' '" + base + "' 2>/dev/null";
  // A failed rendering gives the same empty list as a page without symbols.
  if (std::system(command.c_str()) != 0) return {};
  const std::optional<GreyImage> image = ReadPgm(base + ".pgm");
  return image ? ReadPdf417Symbols(*image) : std::vector<ReadSymbol>{};
}

std::string PayloadMismatch(const std::string& payload, const std::string& source) {
  const std::optional<ParsedPayload> parsed = ParsePayload(payload);
  if (!parsed) return "not a payload of header and blocks";
  // Rounds up to blocks of 4096 source bytes: 4096 bytes make one block, 5000 make two.
  const std::size_t blocks = (source.size() + 4095) / 4096;
  char total[24], count[24];
  // The total length counts the header and the length fields as well as the compressed data.
  std::snprintf(total, sizeof total, "%06zu", payload.size());
  std::snprintf(count, sizeof count, "%02zu", blocks);
  std::string wrong;
  if (parsed->prefix != "84720051E1") wrong += "prefix " + parsed->prefix + "; ";
  if (parsed->totalText != total) wrong += "total length " + parsed->totalText + "; ";
  if (parsed->nif != "B12345674") wrong += "tax id " + parsed->nif + "; ";
  if (parsed->countText != count || parsed->blocks.size() != blocks) wrong += "block count " + parsed->countText + "; ";
  // A block that fails to inflate gives nullopt, which compares unequal to any source.
  if (InflateAll(*parsed) != source) wrong += "blocks that do not inflate to the source; ";
  return wrong;
}

std::string CopiesMismatch(const std::string& pdf, int pages, int pagesPerCopy, const std::string& source,
                           const std::string& workDir) {
  std::string wrong;
  std::optional<std::string> first;
  for (int page = 1; page <= pages; ++page) {
    const std::vector<ReadSymbol> symbols = SymbolsOnPdfPage(pdf, page, workDir);
    const std::string where = "page " + std::to_string(page) + ": ";
    // With two pages per copy, pages 1, 3 and 5 must carry the payload and pages 2 and 4 none.
    // pagesPerCopy must not be 0.
    if ((page - 1) % pagesPerCopy != 0) {
      if (!symbols.empty()) wrong += where + std::to_string(symbols.size()) + " symbols on a later page\n";
      continue;
    }
    const std::optional<std::string> payload = JoinSequence(symbols);
    if (!payload) {
      wrong += where + std::to_string(symbols.size()) + " symbols that make no whole sequence\n";
      continue;
    }
    // The reference is the first payload that could be joined, even when an earlier copy had none.
    if (!first) first = payload;
    if (*payload != *first) wrong += where + "another payload than the first copy's\n";
    const std::string mismatch = PayloadMismatch(*payload, source);
    if (!mismatch.empty()) wrong += where + mismatch + "\n";
  }
  return wrong;
}
