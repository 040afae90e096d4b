// The one reading of a number from text, for the dialogue's answers and the
// command line's values alike: an optional sign, decimal digits with at most
// one point (at least one digit), then optionally `e` or `E`, an optional sign
// and digits; with `infinityAndNaN` also "inf", "infinity" and "nan" (with an
// optional "(chars)") in any case. Any number of digits is read and the value
// is the double nearest to the decimal written, rounded once (ties to even),
// in the classic locale whatever the process's. Memory stays bounded however
// long the text: past kKeptDigits significant digits only whether the rest is
// zero is kept, which is all a double's rounding can depend on.
//
// The text comes from a source with two operations: `int peek(std::size_t
// ahead)`, the byte `ahead` places on (-1 past the end), and `void
// consume(std::size_t count)`. Lookahead stays a few bytes plus the length of
// a "nan(...)", so the console's stream serves as a source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "numbers/decimal_value.h"

namespace ballast {

// Significant digits kept of a decimal number. A double is decided by at most
// 767 of them; past that, what is left only matters as being zero or not.
inline constexpr std::size_t kKeptDigits = 800;
// An exponent written beyond this is as good as infinite.
inline constexpr std::int64_t kExponentCap = 1'000'000'000;
// The longest n-char-sequence taken in "nan(...)".
inline constexpr std::size_t kMaxNanChars = 64;

struct DecimalNumber {
    enum class Kind { Decimal, Infinity, NaN };
    Kind kind = Kind::Decimal;
    bool negative = false;
    std::string digits;         // significant digits without leading zeros ("" is 0)
    std::int64_t exponent = 0;  // the number is digits * 10^exponent
    bool exact = true;          // false when nonzero digits past kKeptDigits were dropped
};

// The double nearest to `number` (an infinity when too large, 0 when too small).
inline double valueOf(const DecimalNumber& number) {
    double magnitude = 0;
    switch (number.kind) {
        case DecimalNumber::Kind::Decimal: magnitude = nearestDouble(number.digits, number.exponent); break;
        case DecimalNumber::Kind::Infinity: magnitude = std::numeric_limits<double>::infinity(); break;
        case DecimalNumber::Kind::NaN: magnitude = std::numeric_limits<double>::quiet_NaN(); break;
    }
    return number.negative ? -magnitude : magnitude;
}

// A whole text as a source.
struct TextSource {
    std::string_view text;
    std::size_t at = 0;
    int peek(std::size_t ahead) const {
        return at + ahead < text.size() ? static_cast<unsigned char>(text[at + ahead]) : -1;
    }
    void consume(std::size_t count) { at += count; }
};

namespace scan_detail {

inline bool isDigit(int c) { return c >= '0' && c <= '9'; }
inline int lower(int c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

template <typename Source>
bool spells(Source& in, std::size_t at, std::string_view letters) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (lower(in.peek(at + i)) != letters[i]) return false;
    }
    return true;
}

// Takes the decimal number that starts at the next byte (a digit, or a point
// followed by a digit) into `number`.
template <typename Source>
void takeDecimal(Source& in, DecimalNumber& number) {
    std::string& digits = number.digits;
    std::int64_t exponent = 0;
    bool droppedNonZero = false;
    auto keep = [&](int c, bool fractional) {
        if (digits.empty() && c == '0') {
            if (fractional) --exponent;
        } else if (digits.size() < kKeptDigits) {
            digits += static_cast<char>(c);
            if (fractional) --exponent;
        } else {
            if (!fractional) ++exponent;
            droppedNonZero = droppedNonZero || c != '0';
        }
    };
    int c;
    while (isDigit(c = in.peek(0))) {
        keep(c, false);
        in.consume(1);
    }
    if (c == '.') {
        in.consume(1);
        while (isDigit(c = in.peek(0))) {
            keep(c, true);
            in.consume(1);
        }
    }
    if (lower(c) == 'e') {
        const int next = in.peek(1);
        const std::size_t sign = (next == '+' || next == '-') ? 1 : 0;
        if (isDigit(in.peek(1 + sign))) {
            const bool negative = next == '-';
            in.consume(1 + sign);
            std::int64_t written = 0;
            while (isDigit(c = in.peek(0))) {
                if (written < kExponentCap) written = written * 10 + (c - '0');
                in.consume(1);
            }
            exponent += negative ? -written : written;
        }
    }
    if (droppedNonZero) {
        // A nonzero digit past the kept ones decides a rounding tie as a
        // digit right after them would.
        digits += '1';
        --exponent;
        number.exact = false;
    }
    number.exponent = exponent;
}

}  // namespace scan_detail

// Reads the number that starts at the next byte of `in` into `number` and
// returns true; returns false, taking nothing, when no number starts there.
// The byte after the number is left unread.
template <typename Source>
bool scanNumber(Source& in, DecimalNumber& number, bool infinityAndNaN) {
    using scan_detail::isDigit;
    using scan_detail::lower;
    using scan_detail::spells;
    number = DecimalNumber{};
    const int signByte = in.peek(0);
    const std::size_t sign = (signByte == '+' || signByte == '-') ? 1 : 0;
    const int first = in.peek(sign);
    if (isDigit(first) || (first == '.' && isDigit(in.peek(sign + 1)))) {
        number.negative = signByte == '-';
        in.consume(sign);
        scan_detail::takeDecimal(in, number);
        return true;
    }
    if (!infinityAndNaN) return false;
    if (spells(in, sign, "inf")) {
        number.kind = DecimalNumber::Kind::Infinity;
        number.negative = signByte == '-';
        in.consume(sign + (spells(in, sign + 3, "inity") ? 8 : 3));
        return true;
    }
    if (spells(in, sign, "nan")) {
        std::size_t length = 3;
        if (in.peek(sign + 3) == '(') {
            std::size_t i = sign + 4;
            for (int c; i < sign + 4 + kMaxNanChars; ++i) {
                c = in.peek(i);
                if (!(isDigit(c) || (lower(c) >= 'a' && lower(c) <= 'z') || c == '_')) break;
            }
            if (in.peek(i) == ')') length = i + 1 - sign;
        }
        number.kind = DecimalNumber::Kind::NaN;
        number.negative = signByte == '-';
        in.consume(sign + length);
        return true;
    }
    return false;
}

}  // namespace ballast

namespace ballast {

// `number` times `multiplier` * 10^`shift`, exactly (a few more digits).
inline DecimalNumber scaledExactly(const DecimalNumber& number, std::uint32_t multiplier, int shift) {
    DecimalNumber result = number;
    std::string& digits = result.digits;
    std::uint64_t carry = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        const std::uint64_t product = static_cast<std::uint64_t>(digits[i] - '0') * multiplier + carry;
        digits[i] = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    while (carry > 0 && !digits.empty()) {
        digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
        carry /= 10;
    }
    result.exponent += shift;
    return result;
}

}  // namespace ballast
