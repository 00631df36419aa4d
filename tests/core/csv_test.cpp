/*
 * Checks CSV text in both directions: rows written with quotes just where a field needs them, and
 * bytes read into records along with the delimiter that was detected. Reading expects UTF-8, so
 * the tests also cover the encoding check and the InputError raised for Windows-1251 text and
 * broken quoting.
 */
#include "core/csv.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tensora {
namespace {

TEST(CsvWriteRowTest, QuotesOnlyTheFieldsThatNeedIt) {
    EXPECT_EQ(Csv::WriteRow({"student", "variant", "1.5"}), "student,variant,1.5\n");
    // A delimiter, a quote, LF or CR calls for quotes, and inner quotes are doubled. The empty
    // last field is written bare, which leaves a comma right before the line end.
    EXPECT_EQ(Csv::WriteRow({"Иванов, И.", "say \"hi\"", "two\nlines", "cr\r", ""}),
              "\"Иванов, И.\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\",\n");
    EXPECT_EQ(Csv::WriteRow({"a;b", "c,d"}, ';'), "\"a;b\";c,d\n");
}

struct ReadCase {
    std::string name;
    std::string bytes;
    // Expected, not passed in: Read gets just the bytes and reports the delimiter it chose.
    char delimiter;
    std::vector<CsvRow> rows;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class CsvReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadTest, ReadsTheRecords) {
    const CsvTable table = Csv::Read(GetParam().bytes);
    EXPECT_EQ(table.delimiter, GetParam().delimiter);
    EXPECT_EQ(table.rows, GetParam().rows);
}

// A line of bare delimiters is a record of empty fields, whereas a blank line gives no record. In
// the header "a,b";c the comma is inside quotes, so the semicolon wins. Empty input still reports
// a comma.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvReadTest,
    ::testing::Values(
        ReadCase{"Lf", "a,b\n1,2\n", ',', {{"a", "b"}, {"1", "2"}}},
        ReadCase{"CrlfAndNoLastLineEnd", "a,b\r\n1,2\r\n3,4", ',', {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        ReadCase{"BomSkipped", "\xEF\xBB\xBF" "student,variant\n", ',', {{"student", "variant"}}},
        ReadCase{"SemicolonKeepsDecimalCommas", "student;variant;SigmaMax\nПетров;3;12,5\n", ';',
                 {{"student", "variant", "SigmaMax"}, {"Петров", "3", "12,5"}}},
        ReadCase{"DelimiterInsideQuotesIsNotTheHeaders", "\"a,b\";c\n1;2\n", ';', {{"a,b", "c"}, {"1", "2"}}},
        ReadCase{"QuotedDelimiterQuoteAndLineEnds", "a,b\n\"x,y\",\"say \"\"hi\"\"\"\n\"two\r\nlines\",\"\"\n", ',',
                 {{"a", "b"}, {"x,y", "say \"hi\""}, {"two\r\nlines", ""}}},
        ReadCase{"EmptyFieldsKept", "a,b,c\n,,\n", ',', {{"a", "b", "c"}, {"", "", ""}}},
        ReadCase{"BlankLinesLeftOut", "a\n\n1\r\n\r\n", ',', {{"a"}, {"1"}}},
        ReadCase{"Empty", "", ',', {}}));

TEST(CsvReadTest, RefusesWindows1251InOneLineSayingSo) {
    // "Иванов" in Windows-1251.
    const std::string cp1251 = "student,variant\n\xC8\xE2\xE0\xED\xEE\xE2,1\n";
    try {
        Csv::Read(cp1251);
        FAIL() << "read a Windows-1251 file";
    } catch (const InputError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("UTF-8"), std::string::npos);
        EXPECT_NE(message.find("Windows-1251"), std::string::npos);
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

TEST(CsvReadTest, RefusesAnOpenQuoteAndTextAfterAClosingOne) {
    EXPECT_THROW(Csv::Read("a,b\n\"open,2\n"), InputError);
    EXPECT_THROW(Csv::Read("a,b\n\"x\"y,2\n"), InputError);
}

TEST(CsvIsUtf8Test, AcceptsWellFormedTextOnly) {
    EXPECT_TRUE(Csv::IsUtf8("plain ASCII"));
    EXPECT_TRUE(Csv::IsUtf8("σ τ µε \xF0\x9F\x98\x80"));
    // Checking lead and continuation bytes alone is not enough: overlong forms, surrogates and
    // values above U+10FFFF have to be refused too.
    for (const std::string_view bad :
         {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\x80", "\xFF"}) {
        EXPECT_FALSE(Csv::IsUtf8(bad)) << ::testing::PrintToString(std::string(bad));
    }
}

}  // namespace
}  // namespace tensora
