// The background of the interior sheet: the declarant's heading and four
// blocks of one recipient each, with the sheet's totals.
#include <string>
#include <string_view>

#include "tools/form_drawing.h"

namespace {

using Side = FormDrawing::Side;
using Font = FormDrawing::Font;

using CaptionRow = FormDrawing::CaptionRow;

// Matched by id with the rows of form847::kInteriorFixed; a row without an entry here gets its box
// but no caption.
constexpr CaptionRow kFixedCaptions[] = {
    {"4", "NIF del declarante", Side::kAbove},
    {"115", "Ejercicio", Side::kAbove},
    {"201", "Hoja", Side::kAbove},
    {"202", "de", Side::kAbove},
    {"121", "Justificante", Side::kAbove},
};

// Captions of a recipient block's boxes; the one-digit boxes 29 to 48 share
// one caption over their row.
constexpr CaptionRow kBlockCaptions[] = {
    {"5", "NIF declarado", Side::kAbove},
    {"6", "NIF representante", Side::kAbove},
    {"7", "Apellidos y nombre, raz\xF3n social o denominaci\xF3n", Side::kAbove},
    {"8", "Prov.", Side::kAbove},
    {"9", "Clave", Side::kLeft},
    {"10", "Subcl.", Side::kLeft},
    {"11", "Importe percepci\xF3n", Side::kAbove},
    {"12", "Importe retenci\xF3n", Side::kAbove},
    {"16", "Ejercicio", Side::kAbove},
    {"13", "Percepci\xF3n (2)", Side::kAbove},
    {"14", "Retenci\xF3n (2)", Side::kAbove},
    {"15", "Otros importes", Side::kAbove},
    {"17", "Indic.", Side::kAbove},
    {"18", "A\xF1o nac.", Side::kAbove},
    {"19", "Situaci\xF3n", Side::kAbove},
    {"20", "NIF c\xF3nyuge", Side::kAbove},
    {"21", "Discap.", Side::kAbove},
    {"22", "Relaci\xF3n", Side::kAbove},
    {"23", "Ind. 1", Side::kAbove},
    {"24", "Ind. 2", Side::kAbove},
    {"25", "Importe 1", Side::kAbove},
    {"26", "Importe 2", Side::kAbove},
    {"27", "Importe 3", Side::kAbove},
    {"28", "Importe 4", Side::kAbove},
    {"29", "Datos complementarios", Side::kAbove},
};

}  // namespace

std::vector<std::uint8_t> DrawInteriorSheet() {
  FormDrawing d;
  // The totals and the footer lie below the frame of the recipients.
  d.Frame(4, 4, 1000, 1800);

  d.Band(10, 10, 994, 110);
  d.Text(20, 16, "Modelo 847", Font::kTitle);
  // The texts are single-byte, \xF3 being "ó" in the ANSI character set of the fonts. The escape
  // ends at the "n"; before a letter from "a" to "f" the literal would have to be split.
  d.Text(20, 56, "Declaraci\xF3n anual de operaciones con terceras personas", Font::kSubtitle);
  d.Text(20, 80, "Hoja interior: relaci\xF3n de declarados", Font::kSubtitle);

  for (const LayoutRow& row : form847::kInteriorFixed) {
    d.FieldBox(row.box);
    // The caption is placed by the field's own box, while the drawn box starts one unit higher, so
    // a caption above it ends two units from the line and not three.
    d.CaptionOf(kFixedCaptions, row.id, row.box);
  }

  for (int block = 0; block < form847::kRecordsPerSheet; ++block) {
    // The block hangs from the top of the table's first row. With a top of 200 the frame runs from
    // 148 to 534 and the band from 150 to 168; the band starts two units inside the frame to stay
    // off its heavy line.
    const int top = form847::kRecipientBlock[0].boxes[block].y1;
    d.Frame(10, top - 52, 994, top + 334);
    d.Band(12, top - 50, 992, top - 32);
    // `block` counts from 0, the headings from 1.
    d.Text(16, top - 49, "Declarado " + std::to_string(block + 1), Font::kLabel);
    for (const BlockRow& row : form847::kRecipientBlock) {
      d.FieldBox(row.boxes[block]);
      d.CaptionOf(kBlockCaptions, row.id, row.boxes[block]);
    }
  }

  d.Text(330, 1846, "Totales de esta hoja", Font::kLabel, true);
  // A list of pointers, so that the two rows are read in place and not copied.
  for (const LayoutRow* total : {&form847::kTotalPerceptions, &form847::kTotalWithholdings}) d.FieldBox(total->box);
  // These rows are drawn apart from the two loops, so their captions are given here and not looked
  // up by id.
  d.Caption(form847::kTotalPerceptions.box, "Total percepciones", Side::kAbove);
  d.Caption(form847::kTotalWithholdings.box, "Total retenciones", Side::kAbove);

  d.FieldBox(form847::kFooter.box);
  d.Caption(form847::kFooter.box, "Persona de contacto", Side::kAbove);
  return d.Finish();
}
