// The background of the summary sheet: the declarant, the kind of
// declaration, the summary of the recipients, the presenter, the date and the
// signature, with the two areas of the barcode symbols left white.
#include <string_view>

#include "tools/form_drawing.h"

namespace {

using Side = FormDrawing::Side;
using Font = FormDrawing::Font;

using CaptionRow = FormDrawing::CaptionRow;

// Captions of the summary sheet's boxes, by field id. Field 117 has none.
constexpr CaptionRow kCaptions[] = {
    {"101", "Delegaci\xF3n", Side::kLeft},
    {"102", "Admon.", Side::kLeft},
    {"103",
     "C\xF3"
     "digo",
     Side::kAbove},
    {"113", "NIF", Side::kLeft},
    {"114",
     "Tel\xE9"
     "fono",
     Side::kLeft},
    {"115", "Ejercicio", Side::kLeft},
    {"116", "Declarante", Side::kLeft},
    {"118", "Declaraci\xF3n por pantalla", Side::kLeft},
    {"119", "Presentador", Side::kLeft},
    {"120", "Declarante de un presentador", Side::kLeft},
    {"121", "Justificante", Side::kLeft},
    {"4", "NIF", Side::kAbove},
    {"5", "Apellidos y nombre o raz\xF3n social", Side::kAbove},
    {"105",
     "V\xED"
     "a p\xFA"
     "blica",
     Side::kAbove},
    {"106", "N\xFAmero", Side::kAbove},
    {"107", "Esc.", Side::kAbove},
    {"108", "Piso", Side::kAbove},
    {"109", "Puerta", Side::kAbove},
    {"110", "Municipio", Side::kLeft},
    {"111", "Provincia", Side::kLeft},
    {"112", "C. postal", Side::kLeft},
    {"10", "Complementaria", Side::kRight},
    {"11", "Sustitutiva", Side::kRight},
    {"124", "Justificante de la declaraci\xF3n anterior", Side::kAbove},
    {"125", "N\xFAmero total de personas y entidades", Side::kLeft},
    {"126", "Total percepciones", Side::kLeft},
    {"127", "Total retenciones", Side::kLeft},
    {"128", "Declarantes", Side::kRight},
    {"129", "Perceptores", Side::kRight},
    {"130", "Justificante del presentador", Side::kLeft},
    {"131", "Fecha", Side::kAbove},
    {"132", "Firma del declarante", Side::kRight},
    {"133", "Firma del presentador", Side::kRight},
    {"134", "Firmante", Side::kLeft},
    {"135", "Cargo", Side::kLeft},
};

}  // namespace

// The largest fourth symbol with its quiet zone ends a unit short of the
// presenter's boxes (fields 128 and 129): their boxes are drawn from two
// units right of the fields, and that section has its heading there and no
// frame, whose line would run through the zone.
const std::array<FormBox, 2> kBarcodeAreas = {{{60, 385, 1000, 868}, {520, 1215, 785, 1420}}};

namespace {

constexpr int kPresenterBoxShift = 2;

// Mark boxes one on the other, 25 or 28 units apart: the upper value's text
// ends about 2.5 units above the lower one's, and they are split there.
struct StackedMarks {
  std::string_view upper, lower;
  int split;
};
constexpr StackedMarks kStackedMarks[] = {{"10", "11", 899}, {"119", "120", 299}, {"132", "133", 1594}};

const FormBox& FieldBoxOf(std::string_view id) {
  for (const LayoutRow& row : form847::kSummarySheet)
    if (row.id == id) return row.box;
  return form847::kFooter.box;
}

bool IsStacked(std::string_view id) {
  for (const StackedMarks& s : kStackedMarks)
    if (s.upper == id || s.lower == id) return true;
  return false;
}

FormBox DrawnBox(const LayoutRow& row) {
  FormBox box = ValueBox(row.box);
  if (row.id == "128" || row.id == "129") box.x1 = static_cast<short>(box.x1 + kPresenterBoxShift);
  return box;
}

}  // namespace

std::vector<std::uint8_t> DrawSummarySheet() {
  FormDrawing d;
  d.Frame(4, 4, 1000, 1862);

  // Title.
  d.Band(516, 10, 996, 100);
  d.Text(528, 14, "Modelo 847", Font::kTitle);
  d.Text(528, 54, "Declaraci\xF3n anual de operaciones", Font::kSubtitle);
  d.Text(528, 74, "con terceras personas. Hoja-resumen", Font::kSubtitle);

  // Sections.
  d.Text(80, 160, "Datos del declarante", Font::kLabel);
  d.Frame(80, 176, 680, 372);
  d.Text(89, 873, "Tipo de declaraci\xF3n", Font::kLabel);
  d.Text(430, 980, "Resumen de los datos incluidos en la declaraci\xF3n", Font::kLabel);
  d.Frame(420, 998, 990, 1160);
  d.Text(kBarcodeAreas[1].x2 + 4, 1266, "Presentador", Font::kLabel);
  d.Text(28, 1500, "Fecha y firma", Font::kLabel);
  d.Frame(20, 1518, 700, 1850);

  for (const LayoutRow& row : form847::kSummarySheet) {
    if (!IsStacked(row.id)) d.Box(DrawnBox(row));
    d.CaptionOf(kCaptions, row.id, row.box);
  }

  for (const StackedMarks& s : kStackedMarks) d.SplitFieldBoxes(FieldBoxOf(s.upper), FieldBoxOf(s.lower), s.split);

  d.FieldBox(form847::kFooter.box);
  d.Caption(form847::kFooter.box, "Persona de contacto", Side::kAbove);
  return d.Finish();
}
