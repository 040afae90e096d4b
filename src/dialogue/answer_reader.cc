/*
 * Reads one answer by peeking at bytes ahead and consuming only those that belong to it, so the
 * rest stays for the next read. Doubles go through the shared decimal scanner by way of
 * ConsoleSource; ints are scanned here digit by digit, saturating at int's limits. A word that is
 * not a number is consumed whole up to white space, with a capped, printable copy kept.
 */
#include "dialogue/answer_reader.h"

#include <limits>

#include "numbers/decimal_scan.h"

namespace ballast {
namespace {

bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

// The console's input as a source for the number scanner.
struct ConsoleSource {
    Console& console;
    int peek(std::size_t ahead) { return peekByte(console, ahead); }
    void consume(std::size_t count) { consumeBytes(console, count); }
};

// Skips white space. Returns false when the input has ended.
bool skipSpace(Console& console) {
    for (;;) {
        const int c = peekByte(console, 0);
        if (c < 0) return false;
        if (!isSpace(c)) return true;
        consumeBytes(console, 1);
    }
}

// Skips the word ahead, up to the next white space, keeping what is shown.
void skipWord(Console& console, std::string& word) {
    word.clear();
    for (;;) {
        const int c = peekByte(console, 0);
        if (c < 0 || isSpace(c)) return;
        consumeBytes(console, 1);
        // Bytes past kShownWordLength are still consumed, only not kept.
        if (word.size() < kShownWordLength) word += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
}

}  // namespace

AnswerRead readDoubleAnswer(Console& console, double& value, std::string& word) {
    if (!skipSpace(console)) return AnswerRead::Ended;
    ConsoleSource source{console};
    DecimalNumber number;
    if (!scanNumber(source, number, true)) {
        skipWord(console, word);
        return AnswerRead::NotANumber;
    }
    value = valueOf(number);
    return AnswerRead::Number;
}

AnswerRead readIntAnswer(Console& console, int& value, std::string& word) {
    if (!skipSpace(console)) return AnswerRead::Ended;
    const int signByte = peekByte(console, 0);
    const std::size_t sign = (signByte == '+' || signByte == '-') ? 1 : 0;
    const bool negative = signByte == '-';
    // The sign is only peeked at, so for "- 1" or "+x" nothing is consumed before the whole word
    // is skipped.
    if (!isDigit(peekByte(console, sign))) {
        skipWord(console, word);
        return AnswerRead::NotANumber;
    }
    consumeBytes(console, sign);
    // Accumulated negatively, so the most negative int is reachable.
    constexpr int kMin = std::numeric_limits<int>::min();
    int accumulated = 0;
    for (int c; isDigit(c = peekByte(console, 0));) {
        const int digit = c - '0';
        // Overflow test before the step: for "2147483648", -214748364 is not below (kMin + 8) / 10
        // = -214748364, so it becomes -2147483648; once at kMin it stays there for any further
        // digit.
        accumulated = (accumulated < (kMin + digit) / 10) ? kMin : accumulated * 10 - digit;
        consumeBytes(console, 1);
    }
    if (negative) {
        value = accumulated;
    } else {
        // kMin cannot be negated, and it also marks any positive overflow, so both give INT_MAX.
        value = accumulated == kMin ? std::numeric_limits<int>::max() : -accumulated;
    }
    return AnswerRead::Number;
}

}  // namespace ballast
