#pragma once
// The programs keep their texts as Windows-1252 bytes; Qt shows Unicode.
#include <QString>
#include <string_view>

QString QtText(std::string_view cp1252);
