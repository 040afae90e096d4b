/*
 * Reads a typed number with an optional unit suffix and turns it into the model's own unit.
 * readExactDecimal keeps the number exactly as typed, as up to 19 significant digits, a power of
 * ten and a sign, and checks the suffix against the table for the quantity's kind. toModelUnit
 * then converts that to a double and scales it by the suffix's factor. readQuantity chains the two
 * and refuses a result that is not finite; each problem is a short phrase, and "" means success.
 */
#include "command_line/quantity_text.h"

#include <charconv>
#include <cmath>

#include "numbers/decimal_value.h"

namespace ballast {
namespace {

// One unit a quantity of a kind may be typed in; the kind's own unit carries '=' and its value is
// left as typed.
struct Suffix {
    UnitKind kind;
    std::string_view text;
    char operation;  // '*' or '/' by `factor`, or '=' for the model's own unit
    double factor;
};

constexpr Suffix kSuffixes[] = {
    {UnitKind::Length, "in", '=', 1},        {UnitKind::Length, "mm", '/', 25.4},
    {UnitKind::Length, "cm", '/', 2.54},     {UnitKind::Area, "in2", '=', 1},
    {UnitKind::Area, "mm2", '/', 645.16},    {UnitKind::Area, "cm2", '/', 6.4516},
    {UnitKind::Flux, "G", '=', 1},           {UnitKind::Flux, "mT", '*', 10},
    {UnitKind::Flux, "T", '*', 10000},       {UnitKind::Inductance, "mH", '=', 1},
    {UnitKind::Inductance, "H", '*', 1000},  {UnitKind::Inductance, "uH", '/', 1000},
};

const Suffix* findSuffix(UnitKind kind, std::string_view text) {
    for (const Suffix& suffix : kSuffixes) {
        if (suffix.kind == kind && suffix.text == text) return &suffix;
    }
    return nullptr;
}

// The kind's suffixes in table order, joined by ", " for the message about a wrong unit; empty for
// a kind with no entry, such as None.
std::string suffixList(UnitKind kind) {
    std::string list;
    for (const Suffix& suffix : kSuffixes) {
        if (suffix.kind != kind) continue;
        if (!list.empty()) list += ", ";
        list += suffix.text;
    }
    return list;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string readExactDecimal(std::string_view text, UnitKind kind, ExactDecimal& decimal, std::string& suffix) {
    if (text.empty()) return "an empty value";
    ExactDecimal read;
    std::size_t at = 0;
    // A lone sign with no digit after it is refused below as not a number.
    if (text[at] == '+' || text[at] == '-') read.negative = text[at++] == '-';
    int significant = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (!isDigit(c)) break;
        anyDigit = true;
        // Leading zeros add nothing to the digits, but each one after the point still lowers the
        // exponent: "0.05" skips both zeros, reaching exponent -1, then reads 5 at exponent -2,
        // giving 5 x 10^-2.
        if (read.digits == 0 && c == '0') {
            if (inFraction) --read.exponent;
            continue;
        }
        // Zeros after the first significant digit count here, so "1.000" reads as digits 1000,
        // exponent -3, and uses 4 of the 19.
        if (++significant > 19) return "more than 19 significant digits";
        read.digits = read.digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (inFraction) --read.exponent;
    }
    if (!anyDigit) return "not a number";
    // An exponent is read only when 'e' or 'E' is followed by a digit, optionally after a sign;
    // otherwise the 'e' stays in the rest and is judged as a suffix.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E') && at + 1 < text.size()) {
        std::size_t end = at + 1;
        if (text[end] == '+' || text[end] == '-') ++end;
        if (end < text.size() && isDigit(text[end])) {
            int written = 0;
            const auto result = std::from_chars(text.data() + end, text.data() + text.size(), written);
            // A written exponent above 400, or one too large for an int, is refused before any
            // conversion.
            if (result.ec != std::errc{} || written > 400) return "not a finite number";
            read.exponent += text[at + 1] == '-' ? -written : written;
            at = static_cast<std::size_t>(result.ptr - text.data());
        }
    }
    const std::string_view rest = text.substr(at);
    if (!rest.empty() && findSuffix(kind, rest) == nullptr) {
        if (kind == UnitKind::None) return "not a number";
        return "not a number with a unit (" + suffixList(kind) + ")";
    }
    // The outputs are written only on success, so after any problem they keep what the caller had.
    decimal = read;
    suffix = rest;
    return "";
}

double toModelUnit(const ExactDecimal& decimal, UnitKind kind, std::string_view suffix) {
    double value = nearestDouble(decimal.digits, decimal.exponent);
    if (decimal.negative) value = -value;
    // An empty suffix, or one marked '=', leaves the value as typed; "25.4 mm" divides 25.4 by
    // 25.4, giving 1, the same as typing "1 in".
    const Suffix* unit = suffix.empty() ? nullptr : findSuffix(kind, suffix);
    if (unit != nullptr && unit->operation == '*') value = value * unit->factor;
    if (unit != nullptr && unit->operation == '/') value = value / unit->factor;
    return value;
}

std::string readQuantity(std::string_view text, UnitKind kind, double& value) {
    ExactDecimal decimal;
    std::string suffix;
    std::string problem = readExactDecimal(text, kind, decimal, suffix);
    if (!problem.empty()) return problem;
    const double converted = toModelUnit(decimal, kind, suffix);
    // Scaling can still overflow, as a huge value in T times 10000 can, so finiteness is checked
    // after conversion; value is left untouched on failure.
    if (!std::isfinite(converted)) return "not a finite number";
    value = converted;
    return "";
}

}  // namespace ballast
