// The options as given while a command line is read, and the one shape of a
// message about an option: "option '--current': '0' is not above 0", naming
// it by its long name and its value as typed. The last of a repeated option
// wins; gaps go straight into the engine's request, in the order given, with
// their texts as typed beside them; --catalogue files are kept in order. The
// awkward case: a flag, or an option whose value may be left out, is named
// alone ("option '--verbose' goes with --search"). For this room only: the parts of a request are read from a
// Reading, and the whole by readArguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "arguments/option_table.h"
#include "arguments/option_value.h"
#include "arguments/rows_header.h"
#include "trials/trial_request.h"
#include "winding/wire.h"

namespace ballast {

// An option's value as given: the last one wins.
struct Given {
    bool given = false;
    std::string text;
    OptionNumber number;
};

struct Reading {
    Given given[kOptionCount];
    std::vector<GapSpec> gaps;  // in the order given
    RowsHeader header;          // with the gaps' texts
    std::vector<std::string> catalogueFiles;  // --catalogue, each in the order given

    Given& operator[](OptionId id) { return given[static_cast<std::size_t>(id)]; }
    bool has(OptionId id) const { return given[static_cast<std::size_t>(id)].given; }
    const Given& at(OptionId id) const { return given[static_cast<std::size_t>(id)]; }
    double number(OptionId id) const { return at(id).number.value; }
};

// "option '--current': '0' is not above 0".
std::string about(OptionId id, std::string_view text, const std::string& reason);
std::string about(const Reading& r, OptionId id, const std::string& reason);

// The same for an option that may have been given with no value.
std::string aboutGiven(const Reading& r, OptionId id, const std::string& reason);

// The same for the request's gap `source`, by its option and its text.
std::string aboutGap(const Reading& r, std::size_t source, const std::string& reason);

// A number option above `least` (0 or 1), or at least it when `orEqual`;
// "" when it is or was not given, else the message.
std::string checkAbove(const Reading& r, OptionId id, double least, bool orEqual);

// The value of an option of one word, or `otherwise` when it was not given.
template <typename Value>
Value wordValue(const Reading& r, OptionId id, std::span<const Word<Value>> table, Value otherwise) {
    return r.has(id) ? valueOfWord(table, r.at(id).text).value_or(otherwise) : otherwise;
}

// The enamel --insulation names; the default when it was not given.
Insulation insulationOf(const Reading& r);

// Reads one option and its value into `r`. Returns "" or the message.
std::string readOption(Reading& r, OptionId id, const char* value);

}  // namespace ballast
