/*
 * Keeps the shell's wording apart from its code, as views of literals that live for the whole run,
 * so a view can be stored without copying the text. Bytes above 0x7F are written as hex escapes,
 * so they do not depend on the encoding of the source, and they must be converted from
 * Windows-1252 before Qt shows them. Texts with "%s" or "%d" are format strings: the number, order
 * and types of their conversions must match the arguments given where they are filled in.
 */
#pragma once
// The texts of printmod's interactive shell: menu, toolbar prompts, form,
// dialogs, messages and the printed error listing (Windows-1252).
#include <string_view>

namespace shell_strings {

// Caption of the main window.
inline constexpr std::string_view kMainCaption = "Modelo 847 - Programa de Prevalidaci\xF3n de Soportes";
// The idle prompt of the status bar.
inline constexpr std::string_view kReady = "Preparado";
// Lock-key panes of the status bar.
inline constexpr std::string_view kCapsLock = "MAY";
inline constexpr std::string_view kNumLock = "NUM";
inline constexpr std::string_view kScrollLock = "DESP";

// Menu.
inline constexpr std::string_view kMenuFile = "&Archivo";
// In a Qt menu text the letter after "&" is the mnemonic and the part after the tab is displayed
// as the shortcut, here A and "Ctrl+A".
inline constexpr std::string_view kMenuOpen = "&Abrir...\tCtrl+A";
inline constexpr std::string_view kMenuRecord = "&Registro";
inline constexpr std::string_view kMenuNext = "&Siguiente";
inline constexpr std::string_view kMenuPrev = "&Anterior";
inline constexpr std::string_view kMenuFirst = "&Primero";
// "l" is no hex digit, so the escape ends at DA and the literal needs no split. Ú is the mnemonic,
// distinct from the S, A and P of the other three moves.
inline constexpr std::string_view kMenuLast = "&\xDAltimo";
inline constexpr std::string_view kMenuPrintSetup = "&Configurar Impresora";
inline constexpr std::string_view kMenuExit = "&Salir";
inline constexpr std::string_view kMenuView = "&Ver";
// This item and the status-bar one begin with the same words, so their mnemonics sit further in,
// on h and e.
inline constexpr std::string_view kMenuToolBar = "Barra de &herramientas";
inline constexpr std::string_view kMenuStatusBar = "Barra de &estado";
inline constexpr std::string_view kMenuUtilities = "&Utilidades";
inline constexpr std::string_view kMenuSupport = "&Soporte";
inline constexpr std::string_view kMenuHelp = "Ay&uda";
inline constexpr std::string_view kMenuHelpTopics = "&Temas de Ayuda";
inline constexpr std::string_view kMenuAbout = "&Acerca de Qel847...";

// Status-bar prompt and tooltip of a command, split at the "\n".
inline constexpr std::string_view kPromptOpen = "Abre un fichero de datos.\nAbrir";
inline constexpr std::string_view kPromptSupport = "Car\xE1tulas y sellado del soporte.\nCar\xE1tulas y sellado";
inline constexpr std::string_view kPromptHelp = "Ayuda.\nAyuda.";
inline constexpr std::string_view kPromptNext = "Registro siguiente.\nRegistro siguiente";
inline constexpr std::string_view kPromptPrev = "Registro anterior.\nRegistro anterior";
inline constexpr std::string_view kPromptFirst = "Primer registro.\nPrimer registro";
inline constexpr std::string_view kPromptLast = "\xDAltimo registro.\n\xDAltimo registro";

// Messages.
inline constexpr std::string_view kBadDate = "Fecha incorrecta";
// A hex escape takes in every hex digit that follows it. "d" is one, so an unsplit literal would
// read \xF3d, which does not fit a char; adjacent literals are joined only after their escapes are
// converted.
inline constexpr std::string_view kBadPostalCode =
    "C\xF3"
    "digo Postal err\xF3neo";
inline constexpr std::string_view kCannotStartPrint = "No puedo iniciar la impresi\xF3n del Documento";
inline constexpr std::string_view kNoHelp = "La ayuda no est\xE1 disponible";
// "%s" stands for the file's name.
inline constexpr std::string_view kOwnWorkFile =
    "El fichero %s es un fichero de trabajo del programa y no puede abrirse como fichero de datos";

// Open dialog.
inline constexpr std::string_view kFilterAll = "Todos los Archivos (*)";
// Written as a Qt name filter: the pattern is what stands in the parentheses, so a translation may
// change the words before them but not "*.txt".
inline constexpr std::string_view kFilterText = "Archivos de Texto (*.txt)";
inline constexpr std::string_view kPesetas = "Pesetas";
inline constexpr std::string_view kEuros = "Euros";

// About box.
inline constexpr std::string_view kAboutCaption = "Acerca de Qel847";
inline constexpr std::string_view kAboutTitle = "Qel847 - Modelo 847";
inline constexpr std::string_view kAboutText =
    "Programa de prevalidaci\xF3n e impresi\xF3n de soportes del modelo 847, ejercicio 2005.";
inline constexpr std::string_view kOk = "Aceptar";

// Form of the presenter's data.
inline constexpr std::string_view kFormTitle = "Datos del Presentador";
inline constexpr std::string_view kLabelNif = "NIF";
inline constexpr std::string_view kLabelName = "Apellidos y nombre o raz\xF3n social";
inline constexpr std::string_view kLabelStreetType = "Sigla";
// Two splits, because both the "a" after \xED and the "b" after \xFA are hex digits.
inline constexpr std::string_view kLabelStreet =
    "V\xED"
    "a p\xFA"
    "blica";
inline constexpr std::string_view kLabelNumber = "N\xFAmero";
inline constexpr std::string_view kLabelMunicipality = "Municipio";
inline constexpr std::string_view kLabelProvince = "Provincia";
inline constexpr std::string_view kLabelPostalCode =
    "C\xF3"
    "d. Postal";
inline constexpr std::string_view kLabelDelegation = "Delegaci\xF3n";
inline constexpr std::string_view kLabelAdministration = "Administraci\xF3n";
inline constexpr std::string_view kLabelDate = "Fecha presentaci\xF3n";
inline constexpr std::string_view kLabelSigner = "Firmante";
inline constexpr std::string_view kLabelPosition = "Cargo o empleo";
inline constexpr std::string_view kButtonAccept = "&Aceptar";
inline constexpr std::string_view kButtonCancel = "&Cancelar";
// The mnemonic is u because A already belongs to the accept button.
inline constexpr std::string_view kButtonHelp = "Ay&uda";
inline constexpr std::string_view kButtonNext = "Button1";

// The printed error listing.
inline constexpr std::string_view kListingDocument = "Modelo 847";
inline constexpr std::string_view kListingJobName = "Listado de errores de la importaci\xF3n";
// Device's name, printer's name and port.
inline constexpr std::string_view kListingPrinting = "Imprimiendo %s sobre %s en el puerto %s  ";
// Page and page count.
inline constexpr std::string_view kListingPageOf = "Imprimiendo p\xE1g: %d de %d";
inline constexpr std::string_view kListingTitle = "Veltrana    LISTADO RESULTANTE DE LA PREVALIDACION";
inline constexpr std::string_view kListingForm = "MODELO 847";
// File name and extension.
inline constexpr std::string_view kListingFile = "Dpto. Calvenor          %s%s";
// Day, month, year, hour, minute, second, page, page count.
inline constexpr std::string_view kListingStamp = "%02d.%02d.%04d %02d:%02d:%02d  P\xE1g:%2d/%2d";
inline constexpr std::string_view kListingHeads = " N\xBA Registro Nif/Error Descripci\xF3n";
// The headings again, cut into pieces that carry their own blanks. Joined, they leave three spaces
// between "Registro" and "Nif/Error" where kListingHeads has one, so the two forms are not
// interchangeable.
inline constexpr std::string_view kListingHeadRecord = " N\xBA Registro ";
inline constexpr std::string_view kListingHeadGap = " ";
inline constexpr std::string_view kListingHeadNif = " Nif/Error";
// The trailing blanks belong to the text: its length and measured width include them, and trimming
// would change both.
inline constexpr std::string_view kListingHeadText = " Descripci\xF3n                              ";

// The listing's preview window.
inline constexpr std::string_view kPreviewPrint = "&Imprimir...";
inline constexpr std::string_view kPreviewNext = "&Siguiente";
inline constexpr std::string_view kPreviewPrev = "&Anterior";
// Three of the preview's buttons begin with A, so the mnemonics are spread: A for the previous
// page, C and L for the zooms, and E for closing, since C is taken.
inline constexpr std::string_view kPreviewZoomIn = "A&cercar";
inline constexpr std::string_view kPreviewZoomOut = "A&lejar";
inline constexpr std::string_view kPreviewClose = "C&errar";
inline constexpr std::string_view kPreviewCaption = "Vista preliminar del listado de errores";

}  // namespace shell_strings
