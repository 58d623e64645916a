#pragma once
// The fields the whole-file passes read, by their numbers in the field
// tables, and the texts they take from them.
#include <string>
#include <string_view>

#include "engine/text/byte_words.h"
#include "engine/model/record_layout.h"

namespace whole_file {

enum : int {
  kFormField = 2,
  kDeclarantNifField = 4,  // the declarant's tax id, in all three types
  // A presenter record.
  kPresenterNif = 4,
  kPresenterName = 5,
  kPresenterDeclarants = 15,
  kPresenterRecipients = 16,
  // A declarant record.
  kDeclarationId = 9,
  kDeclaredRecipients = 13,
  kDeclaredAmount = 14,  // sign, then the amount
  kDeclaredWithholding = 15,
  // A recipient record.
  kRecipientNif = 5,
  kRecipientName = 7,
  kMoneyAmount = 11,  // sign, then the amount
  kMoneyWithholding = 12,
  kKindValue = 13,  // sign, then the amount
  kKindWithholding = 14,
};

// Columns 2-17: form number, year and the declarant's tax id, which every
// recipient repeats from its declarant.
inline std::string_view DeclarantKey(std::string_view record) {
  return FieldsText(record, kRecipientFields, kFormField, kDeclarantNifField);
}

// The tax id of a recipient's declarant.
inline std::string_view RecipientsDeclarant(std::string_view record) {
  return FieldText(record, kRecipientFields, kDeclarantNifField);
}

// Sets the text to the bytes unless it holds them already, as the tax id of
// a declarant's recipients does from one recipient to the next.
inline void AssignChanged(std::string& text, std::string_view bytes) {
  if (!byte_words::Equal(text, bytes)) text.assign(bytes);
}

}  // namespace whole_file
