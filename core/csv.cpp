/*
 * Turns CSV bytes into rows, and a row back into CSV text. Read checks the encoding, drops a BOM,
 * takes the delimiter from the first record and passes the rest to RecordReader, whose methods
 * share one read position and one line counter. Malformed input throws InputError, so the caller
 * gets no partial table. WriteRow works on its own and writes the quoting that ReadField undoes.
 */
#include "core/csv.h"

#include <cstdint>

#include "core/number_text.h"
#include "core/texts.h"

namespace tensora::Csv {
namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool NeedsQuotes(std::string_view field, char delimiter) {
    return field.find_first_of(std::string{delimiter} + "\"\r\n") != std::string_view::npos;
}

// A doubled quote flips the flag twice and so leaves it unchanged. In "a;b",c the semicolon lies
// inside quotes and is passed over, so the comma is returned.
char HeaderDelimiter(std::string_view text) {
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == ',' || c == ';') return c;
        if (c == '\n' || c == '\r') break;
    }
    return ',';
}

// Reads the records one character at a time; line numbers count the LFs before a record, from 1.
class RecordReader {
public:
    RecordReader(std::string_view text, char delimiter) : m_text(text), m_delimiter(delimiter) {}

    std::vector<CsvRow> ReadAll() {
        std::vector<CsvRow> rows;
        while (m_pos < m_text.size()) {
            CsvRow row = ReadRecord();
            // ReadRecord returns at least one field, so front() is valid. A blank line gives one
            // empty unquoted field and is dropped; a line holding just "" is kept, which only
            // m_lastQuoted can tell apart.
            if (row.size() > 1 || !row.front().empty() || m_lastQuoted) rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    CsvRow ReadRecord() {
        CsvRow row;
        for (;;) {
            row.push_back(ReadField());
            if (m_pos >= m_text.size()) return row;
            const char c = m_text[m_pos++];
            if (c == m_delimiter) continue;
            // CR LF must go as one ending: an LF left behind would be read as another blank record
            // and counted as a second line.
            if (c == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n') ++m_pos;
            ++m_line;
            return row;
        }
    }

    // A field up to the delimiter or the end of the record, which stay unread.
    std::string ReadField() {
        std::string field;
        // A quote has meaning only as the first character of a field; in a"b it is kept as
        // ordinary text.
        m_lastQuoted = m_pos < m_text.size() && m_text[m_pos] == '"';
        if (!m_lastQuoted) {
            while (m_pos < m_text.size() && !EndsField(m_text[m_pos])) field.push_back(m_text[m_pos++]);
            return field;
        }
        // LFs inside the quotes advance m_line, so the opening line is saved for the message about
        // an unclosed quote.
        const std::int64_t firstLine = m_line;
        ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size()) {
                throw InputError(Texts::Fill(TENSORA_TR("Csv", "Кавычка, открытая в строке %1, не закрыта."),
                                             {NumberText::WriteInteger(firstLine)}));
            }
            const char c = m_text[m_pos++];
            if (c == '"') {
                if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                    field.push_back('"');
                    ++m_pos;
                    continue;
                }
                break;
            }
            if (c == '\n') ++m_line;
            field.push_back(c);
        }
        if (m_pos < m_text.size() && !EndsField(m_text[m_pos])) {
            throw InputError(Texts::Fill(TENSORA_TR("Csv", "В строке %1 после закрывающей кавычки стоит текст."),
                                         {NumberText::WriteInteger(m_line)}));
        }
        return field;
    }

    bool EndsField(char c) const { return c == m_delimiter || c == '\n' || c == '\r'; }

    std::string_view m_text;
    char m_delimiter;
    std::size_t m_pos = 0;
    std::int64_t m_line = 1;
    bool m_lastQuoted = false;
};

}  // namespace

std::string WriteRow(const CsvRow& fields, char delimiter) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text.push_back(delimiter);
        if (!NeedsQuotes(fields[i], delimiter)) {
            text += fields[i];
            continue;
        }
        text.push_back('"');
        for (const char c : fields[i]) {
            if (c == '"') text.push_back('"');
            text.push_back(c);
        }
        text.push_back('"');
    }
    text.push_back('\n');
    return text;
}

bool IsUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Plain char may be signed, so the byte is made unsigned before the range comparisons.
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Leads 0xC0 and 0xC1 could only start overlong forms, so excluding them here spares
        // two-byte sequences the later check.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1FU;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0FU;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07U;
        } else {
            return false;
        }
        if (bytes.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0U) != 0x80U) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
            code = (code << 6U) | (next & 0x3FU);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

CsvTable Read(std::string_view bytes) {
    if (!IsUtf8(bytes)) {
        throw InputError(TENSORA_TR(
            "Csv", "Файл не в кодировке UTF-8 (возможно, он сохранён в Windows-1251): сохраните его в UTF-8."));
    }
    // The BOM must go before parsing, or it would become part of the first field and hide that
    // field's opening quote.
    if (bytes.starts_with(Bom)) bytes.remove_prefix(Bom.size());
    CsvTable table;
    table.delimiter = HeaderDelimiter(bytes);
    table.rows = RecordReader(bytes, table.delimiter).ReadAll();
    return table;
}

}  // namespace tensora::Csv
