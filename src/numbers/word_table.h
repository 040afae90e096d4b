// The words an option of one word may be written as, each with the value it
// stands for: one table per kind of value, kept in the room that owns the
// value, serves the reading of the option, its messages and the output that
// names the value. A word is matched exactly (case counts). The awkward case:
// a value with no word in its table has the empty text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ballast {

template <typename Value>
struct Word {
    std::string_view text;
    Value value;
};

// The value `text` stands for in `table`; none when it is no word of it.
template <typename Value>
std::optional<Value> valueOfWord(std::span<const Word<Value>> table, std::string_view text) {
    for (const Word<Value>& word : table) {
        if (word.text == text) return word.value;
    }
    return std::nullopt;
}

// The word of `value` in `table`; "" when it has none.
template <typename Value>
std::string_view wordOf(std::span<const Word<Value>> table, Value value) {
    for (const Word<Value>& word : table) {
        if (word.value == value) return word.text;
    }
    return "";
}

// The words of `table` as a choice for a message: "table, csv or json".
template <typename Value>
std::string wordChoice(std::span<const Word<Value>> table) {
    std::string text;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i > 0) text += i + 1 == table.size() ? " or " : ", ";
        text += table[i].text;
    }
    return text;
}

}  // namespace ballast
