/*
 * Compares the last dot with the start of the file name: in "dir/.txt" both are 4, giving
 * "dir/.txt.RST".
 */
#include "driver/run_files.h"

std::string StatusFileName(std::string_view listing) {
  std::size_t nameStart = listing.rfind('/');
  nameStart = nameStart == std::string_view::npos ? 0 : nameStart + 1;
  std::size_t dot = listing.rfind('.');
  std::string_view base = listing;
  if (dot != std::string_view::npos && dot > nameStart) base = listing.substr(0, dot);
  std::string status(base);
  status += ".RST";
  return status;
}
