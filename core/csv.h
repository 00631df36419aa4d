#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"

namespace tensora {

using CsvRow = std::vector<std::string>;

// A file read as RFC 4180 with the delimiter of its header.
struct CsvTable {
    char delimiter = ',';
    std::vector<CsvRow> rows;
};

namespace Csv {

// One record ended by LF; a field is quoted when it holds the delimiter, a quote, CR or LF, its quotes doubled.
std::string WriteRow(const CsvRow& fields, char delimiter = ',');

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points beyond U+10FFFF).
bool IsUtf8(std::string_view bytes);

// UTF-8 text (a BOM skipped), records ended by LF or CRLF, fields quoted per RFC 4180. The delimiter is the first
// ',' or ';' outside quotes in the first record (',' when there is none). Lines with nothing on them are left
// out. Throws InputError for bytes that are not UTF-8, a quote left open, or text after a closing quote.
CsvTable Read(std::string_view bytes);

}  // namespace Csv
}  // namespace tensora
