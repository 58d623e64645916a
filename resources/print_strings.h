#pragma once
// printmod's printed and shown texts of the print job.
#include <string_view>

namespace print_strings {

// Name of the print document when the data file has no title.
inline constexpr std::string_view kDefaultDocumentName = "Modelo 847";
// Title of a document that was never saved under a name.
inline constexpr std::string_view kUntitled = "Sin t\xEDtulo";

// Page banners, by sheet and copy.
inline constexpr std::string_view kBannerSummaryAdministration = "Hoja-resumen. Ejemplar para la Administraci\xF3n";
inline constexpr std::string_view kBannerSummaryConcerned = "Hoja-resumen. Ejemplar para el interesado";
inline constexpr std::string_view kBannerInteriorAdministration = "Hoja interior. Ejemplar para la Administraci\xF3n";
inline constexpr std::string_view kBannerInteriorConcerned = "Hoja interior. Ejemplar para el interesado";

// The progress dialog: its title text (document, printer, port) and, before
// the page text, the copy being printed.
inline constexpr std::string_view kPrintingOn = "Imprimiendo %s sobre %s en el puerto %s";
inline constexpr std::string_view kPaperSheets = "Hojas para presentaci\xF3n en PAPEL";
inline constexpr std::string_view kPrintingPage = "Imprimiendo p\xE1g: %d de %d";
inline constexpr std::string_view kCopyAdministration = "Ejemplar para la Administraci\xF3n\n";
inline constexpr std::string_view kCopyConcerned = "Ejemplar para el interesado\n";
inline constexpr std::string_view kCopyAdditional = "Copia adicional\n";

// The message box of a form background that cannot be opened; "%1" is the file.
inline constexpr std::string_view kFileNotFound = "No se encontr\xF3 %1.";

}  // namespace print_strings
