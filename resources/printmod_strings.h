#pragma once
// The string table of printmod.
#include <string_view>

namespace printmod_strings {
// 98: the series with which declaration ids begin.
inline constexpr std::string_view kSeries = "735";
// 99: the filing year.
inline constexpr std::string_view kFilingYear = "2005";
// 57344: the application title, the caption of every message box.
inline constexpr std::string_view kAppTitle =
    "M\xF3"
    "dulo de prevalidaci\xF3n";

// Texts of the start-up's message boxes.
inline constexpr std::string_view kBadSystemDate = "La fecha del sistema no es una fecha v\xE1lida";
inline constexpr std::string_view kCannotOpenListing = "Error, No se puede abrir el fichero de errores";
inline constexpr std::string_view kListingFallsBack =
    "Error, No se puede crear el fichero de errores, se usar\xE1 el fichero ERRORES.TXT";
// "%s" stands for the listing's name.
inline constexpr std::string_view kListingAborts =
    "Error, No se puede crear el fichero de errores: %s. Ejecuci\xF3n abortada";
// "%s" stands for the name of the document the command line asked to open.
inline constexpr std::string_view kCannotOpenDocument = "Error, No se puede abrir el fichero %s";
}  // namespace printmod_strings
