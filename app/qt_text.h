#pragma once
// The programs keep their texts as Windows-1252 bytes; Qt shows Unicode.
#include <QString>
#include <string>
#include <string_view>

QString QtText(std::string_view cp1252);

// The Windows-1252 bytes of a text shown by Qt; a character the code page
// lacks becomes "?".
std::string Cp1252Text(const QString& text);
