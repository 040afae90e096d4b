// The rows of a CSV file as RFC 4180 has them: fields split by commas,
// a field in double quotes may hold commas, line ends and doubled quotes,
// rows end in LF or CRLF. As in data/'s files, `#` comment lines may stand
// at the top, before the header. The awkward case: a quoted field over
// several lines; a row is numbered by the line it starts on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ballast {

struct CsvRow {
    int line;  // 1-based, where the row starts
    std::vector<std::string> fields;
};

struct CsvRows {
    std::vector<CsvRow> rows;  // the header first
    int firstLine = 1;         // the line after the comments, where the header should be
    std::string problem;       // "" or what is wrong, at `problemLine`
    int problemLine = 0;
};

// The rows of `text` after its comment lines; a last line end makes no empty
// row. A field must be valid UTF-8.
CsvRows readCsvRows(std::string_view text);

// Whether a field is a decimal number as the data's tables write one:
// -?digits[.digits][e[+-]digits], with digits on at least one side of the point.
bool isDecimal(std::string_view cell);

}  // namespace ballast
