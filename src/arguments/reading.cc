/*
 * Fills a Reading one option at a time and builds the messages that name an option by its long
 * name and its value as typed. readOption dispatches on the option's value kind from the option
 * table. Flags and texts are stored as given, and words are checked against the option's word
 * table. Sweeps and the gap-giving numbers are appended to the gap list, with their text kept at
 * the same index in header.gapTexts, and other numbers are read with their unit. A later plain
 * option overwrites the earlier one, while gaps and catalogue files accumulate; the about
 * functions later turn a Reading back into messages.
 */
#include "arguments/reading.h"

#include "arguments/sweep_text.h"
#include "cores/core_materials.h"
#include "trials/search_request.h"

namespace ballast {
namespace {

// The gap an option of a number asks for, if any.
bool gapOfOption(OptionId id, GapKind& kind) {
    // Only --gap, --flux and --turns give a gap from a number; --sweep and --least-loss reach the
    // gap list through their own value kinds in readOption.
    switch (id) {
        case OptionId::Gap: kind = GapKind::Given; return true;
        case OptionId::Flux: kind = GapKind::Flux; return true;
        case OptionId::Turns: kind = GapKind::Turns; return true;
        default: return false;
    }
}

// The words an option of one word takes, for the message that refuses another.
std::string wordsOf(OptionId id) {
    // The default covers every other word option, here --format; this switch and the one in
    // isWordOf must list the same options, so a refusal quotes the words the check used.
    switch (id) {
        case OptionId::Family: return wordChoice(std::span<const Word<MaterialFamily>>(kMaterialFamilyWords));
        case OptionId::Rank: return wordChoice(std::span<const Word<SearchRank>>(kSearchRankWords));
        case OptionId::Insulation: return wordChoice(std::span<const Word<Insulation>>(kInsulationWords));
        default: return wordChoice(std::span<const Word<OutputFormat>>(kOutputFormatWords));
    }
}

// Whether `text` is one of the words of the option `id`.
bool isWordOf(OptionId id, std::string_view text) {
    switch (id) {
        case OptionId::Family: return valueOfWord(std::span<const Word<MaterialFamily>>(kMaterialFamilyWords), text).has_value();
        case OptionId::Rank: return valueOfWord(std::span<const Word<SearchRank>>(kSearchRankWords), text).has_value();
        case OptionId::Insulation: return valueOfWord(std::span<const Word<Insulation>>(kInsulationWords), text).has_value();
        default: return valueOfWord(std::span<const Word<OutputFormat>>(kOutputFormatWords), text).has_value();
    }
}

// Keeps gaps and header.gapTexts the same length and in step, so aboutGap finds the text of gap
// `source` at the same index.
void addGap(Reading& r, const GapSpec& gap, std::string_view text) {
    r.gaps.push_back(gap);
    r.header.gapTexts.emplace_back(text);
}

}  // namespace

std::string about(OptionId id, std::string_view text, const std::string& reason) {
    return "option '" + longName(id) + "': " + inQuotes(text) + " " + reason;
}

std::string about(const Reading& r, OptionId id, const std::string& reason) { return about(id, r.at(id).text, reason); }

std::string aboutGiven(const Reading& r, OptionId id, const std::string& reason) {
    const ValueKind kind = optionSpec(id).value;
    // A flag, or an optional-text option given bare, has no value to quote, so the message names
    // the option alone.
    if (kind == ValueKind::None || (kind == ValueKind::OptionalText && r.at(id).text.empty())) {
        return "option '" + longName(id) + "' " + reason;
    }
    return about(r, id, reason);
}

std::string aboutGap(const Reading& r, std::size_t source, const std::string& reason) {
    // The gap's kind tells which option gave it; a flag such as --least-loss is named alone, since
    // its stored text is "".
    const OptionId id = gapOption(r.gaps[source].kind);
    if (optionSpec(id).value == ValueKind::None) return "option '" + longName(id) + "' " + reason;
    return about(id, r.header.gapTexts[source], reason);
}

std::string checkAbove(const Reading& r, OptionId id, double least, bool orEqual) {
    if (!r.has(id)) return "";
    const double value = r.number(id);
    if (orEqual ? value >= least : value > least) return "";
    // Only 0 or 1 can be spelled, so `least` must be one of them; for example --current 0 with
    // least 0 and orEqual false gives "is not above 0".
    return about(r, id, std::string(orEqual ? "is below " : "is not above ") + (least == 0 ? "0" : "1"));
}

Insulation insulationOf(const Reading& r) {
    return wordValue(r, OptionId::Insulation, std::span<const Word<Insulation>>(kInsulationWords), kDefaultInsulation);
}

std::string readOption(Reading& r, OptionId id, const char* value) {
    const OptionSpec& option = optionSpec(id);
    // A null value reads as empty text, so flags and bare optional-text options take the same path
    // as the rest.
    const std::string_view text = value != nullptr ? value : "";
    switch (option.value) {
        case ValueKind::None:
            r[id].given = true;
            // --least-loss also adds a gap with "" as its text, so gapTexts stays aligned with
            // gaps.
            if (id == OptionId::LeastLoss) addGap(r, GapSpec{GapKind::LeastLoss, 0, 0, {}}, "");
            return "";
        case ValueKind::Text:
        case ValueKind::OptionalText:
            // Catalogue files accumulate in order, while the Given entry below keeps only the last
            // text.
            if (id == OptionId::Catalogue) r.catalogueFiles.emplace_back(text);
            r[id] = {true, std::string(text), {}};
            return "";
        case ValueKind::Word:
            // Refused before storing, so a bad word leaves any earlier value of the option in
            // place.
            if (!isWordOf(id, text)) return about(id, text, "is not " + wordsOf(id));
            r[id] = {true, std::string(text), {}};
            return "";
        case ValueKind::Sweep: {
            GapSpec gap{GapKind::Sweep, 0, 0, {}};
            const std::string problem = readGapSweep(text, gap.sweep);
            if (!problem.empty()) return about(id, text, problem);
            addGap(r, gap, text);
            return "";
        }
        case ValueKind::Number: break;
    }
    OptionNumber number;
    const std::string problem = readOptionNumber(text, option.unit, number);
    if (!problem.empty()) return about(id, text, problem);
    GapKind kind;
    if (gapOfOption(id, kind)) {
        // --gap may be 0, but --flux and --turns must be above 0; the negated form also refuses a
        // NaN.
        if (kind == GapKind::Given ? number.value < 0 : !(number.value > 0)) {
            return about(id, text, kind == GapKind::Given ? "is below 0" : "is not above 0");
        }
        GapSpec gap{kind, number.value, 0, {}};
        // Only a --gap is a length, so only it keeps millimetres from its decimal as typed.
        if (kind == GapKind::Given) gap.millimetres = millimetresAsTyped(number);
        addGap(r, gap, text);
        return "";
    }
    // Other numbers are stored with their text and unit; their ranges are checked later, for
    // example by checkAbove.
    r[id] = {true, std::string(text), number};
    return "";
}

}  // namespace ballast
