#pragma once
// The texts the whole-file passes take from the records' fields
// (record_fields, by number in the field tables).
#include <string>
#include <string_view>

#include "engine/text/byte_words.h"
#include "engine/model/record_fields.h"
#include "engine/model/record_layout.h"

namespace whole_file {

// Columns 2-17: form number, year and the declarant's tax id, which every
// recipient repeats from its declarant.
inline std::string_view DeclarantKey(std::string_view record) {
  return FieldsText(record, kRecipientFields, record_fields::kForm, record_fields::kNif);
}

// The tax id of a recipient's declarant.
inline std::string_view RecipientsDeclarant(std::string_view record) {
  return FieldText(record, kRecipientFields, record_fields::kNif);
}

// Sets the text to the bytes unless it holds them already, as the tax id of
// a declarant's recipients does from one recipient to the next.
inline void AssignChanged(std::string& text, std::string_view bytes) {
  if (!byte_words::Equal(text, bytes)) text.assign(bytes);
}

}  // namespace whole_file
