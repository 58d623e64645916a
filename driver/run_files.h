#pragma once
// The names of the files around a validation run, the same in both
// programs: the support files beside the programs, the default listing, the
// status file beside the listing and the flag file.
#include <array>
#include <string>
#include <string_view>

// The support files a run needs in the program directory, in the order in
// which they are checked.
inline constexpr std::array<std::string_view, 11> kSupportFiles = {
    "ADMON.TAB", "CCLAVE.TAB",   "CDISCAP.TAB", "CSITFAM.TAB", "CSUBCLAV.TAB", "CTIPOREL.TAB",
    "DELEG.TAB", "PROVINNO.TAB", "PROVIN.TAB",  "SIGLAS.TAB",  "ERROR847.TXT",
};

// The status file of a listing: the listing's name up to the last "." of its
// file name, followed by ".RST". A "." in a directory name never cuts, nor
// does a "." that is the file name's first character ("out.d/list" gives
// "out.d/list.RST"; "list.txt" gives "list.RST").
std::string StatusFileName(std::string_view listing);

// The name of the default error listing in the program directory.
inline constexpr std::string_view kDefaultListingName = "ERRORES.TXT";
// The flag file used when none is named or the named one cannot be created.
inline constexpr std::string_view kDefaultFlagFile = "FLAG.TXT";
// What the flag file holds while a run works.
inline constexpr std::string_view kFlagText = "ESPERANDO FINAL EJECUCI\xD3N";
// The line that tells, outside the listing, that the listing did not take
// every report: this text followed by the listing's name.
inline constexpr std::string_view kListingNotWritten = "Error, No se puede escribir el fichero de errores: ";
