#pragma once
// The fields of the data records that the whole-file passes and the print
// code read, by their numbers in the field tables, which give their columns.
// The cross-field rules name the recipient fields they read next to their
// code (engine/rules/recipient_rules.h).

namespace record_fields {

// Every record type.
inline constexpr int kForm = 2;
inline constexpr int kYear = 3;
inline constexpr int kNif = 4;  // the presenter's or declarant's tax id; a recipient repeats its declarant's

// A presenter record.
inline constexpr int kPresenterName = 5;
inline constexpr int kPresenterProvince = 14;
inline constexpr int kPresenterDeclarants = 15;
inline constexpr int kPresenterRecipients = 16;
inline constexpr int kPresenterMedia = 17;  // the media code: "P" for paper
inline constexpr int kPresenterTail = 21;   // the last thirteen characters

// A declarant record.
inline constexpr int kDeclarantMedia = 6;  // the media code: "P" for paper
inline constexpr int kContactPhone = 7;
inline constexpr int kDeclarationId = 9;
inline constexpr int kComplementary = 10;  // "C" or blank
inline constexpr int kSubstitutive = 11;   // "S" or blank
inline constexpr int kPreviousId = 12;     // the id of the declaration this one replaces
inline constexpr int kDeclaredRecipients = 13;
inline constexpr int kDeclaredAmount = 14;  // sign, then the amount
inline constexpr int kDeclaredWithholding = 15;
inline constexpr int kDeclarantTail = 17;  // the last thirteen characters

// A recipient record; the interior sheet's fields 1 to 48 show the recipient
// fields of the same numbers.
inline constexpr int kRecipientNif = 5;
inline constexpr int kRecipientName = 7;
inline constexpr int kMoneyAmount = 11;  // sign, then the amount
inline constexpr int kMoneyWithholding = 12;
inline constexpr int kKindValue = 13;  // sign, then the amount
inline constexpr int kKindWithholding = 14;

}  // namespace record_fields
