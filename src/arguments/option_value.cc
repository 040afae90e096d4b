/*
 * Reads a number option's text whole: it scans the decimal, matches what follows against the units
 * of the option's kind, and converts once into the model's unit, refusing overflow and nonzero
 * underflow. Also quotes a value for a message.
 */
#include "arguments/option_value.h"

#include <cmath>

namespace ballast {

double millimetresAsTyped(const OptionNumber& length) { return millimetresOf(length.decimal, *length.unit); }

std::string readOptionNumber(std::string_view text, UnitKind kind, OptionNumber& number) {
    if (text.empty()) return "is an empty value";
    TextSource source{text};
    DecimalNumber decimal;
    // The scan stops at the first character that is not part of the number; source.at then marks
    // where the suffix begins.
    const bool scanned = scanNumber(source, decimal, false);
    // A unit may stand a space apart, as "50 Hz" typed as one word.
    std::string_view suffix = scanned ? text.substr(source.at) : std::string_view();
    // Spaces are skipped only for a kind with units, and only when something follows them. So "4
    // mm" reads, while "4 " keeps a one-space suffix, matches no unit and is refused.
    if (kind != UnitKind::None && suffix.starts_with(' ') && suffix.find_first_not_of(' ') != std::string_view::npos) {
        suffix.remove_prefix(suffix.find_first_not_of(' '));
    }
    // A bare number reads with the unit findUnit gives for an empty suffix. A suffix of another
    // kind, or any suffix at all for UnitKind::None, gives nullptr.
    const Unit* unit = scanned ? findUnit(kind, suffix) : nullptr;
    if (unit == nullptr) {
        if (kind == UnitKind::None) return "is not a number";
        return "is not a number with a unit (" + unitList(kind) + ")";
    }
    const double value = toModelUnit(valueOf(decimal), *unit);
    if (!std::isfinite(value)) return "is not a finite number";
    // A nonzero decimal that converts to 0, such as 1e-400, is refused. A written zero such as
    // "-0" reads.
    if (value == 0 && !decimal.digits.empty()) return "is not 0 but too small for a number";
    number.decimal = decimal;
    number.unit = unit;
    // The suffix counts as given whenever anything followed the number, including the spaces of "4
    // mm".
    number.suffixGiven = source.at < text.size();
    // Turns -0 into +0, so value is never -0.
    number.value = value == 0 ? 0 : value;
    return "";
}

std::string inQuotes(std::string_view text) {
    std::string shown = "'";
    // Stops after kShownValueLength bytes. Each byte outside printable ASCII becomes '?', one per
    // byte of a multibyte character.
    for (std::size_t i = 0; i < text.size() && i < kShownValueLength; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        shown += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    return shown + "'";
}

}  // namespace ballast
