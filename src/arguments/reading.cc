#include "arguments/reading.h"

#include <algorithm>
#include <vector>

#include "arguments/gap_sweep.h"

namespace ballast {
namespace {

bool isGapSource(OptionId id) { return id == OptionId::Gap || id == OptionId::Flux || id == OptionId::Turns; }

// The words an option of one word takes.
const std::vector<std::string_view>& wordsOf(OptionId id) {
    static const std::vector<std::string_view> kFamilies = {"ferrite", "alloy_powder", "iron_powder", "silicon_steel"};
    static const std::vector<std::string_view> kRanks = {"loss", "volume", "rise", "copper"};
    static const std::vector<std::string_view> kBuilds = {"single", "heavy", "triple", "quad"};
    static const std::vector<std::string_view> kFormats = {"table", "csv", "json"};
    switch (id) {
        case OptionId::Family: return kFamilies;
        case OptionId::Rank: return kRanks;
        case OptionId::Insulation: return kBuilds;
        default: return kFormats;
    }
}

// "table, csv or json".
std::string choiceOf(const std::vector<std::string_view>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
        text += words[i];
    }
    return text;
}

}  // namespace

std::string about(OptionId id, std::string_view text, const std::string& reason) {
    return "option '" + longName(id) + "': " + inQuotes(text) + " " + reason;
}

std::string about(const Reading& r, OptionId id, const std::string& reason) { return about(id, r.at(id).text, reason); }

std::string aboutGiven(const Reading& r, OptionId id, const std::string& reason) {
    const ValueKind kind = optionSpec(id).value;
    if (kind == ValueKind::None || (kind == ValueKind::OptionalText && r.at(id).text.empty())) {
        return "option '" + longName(id) + "' " + reason;
    }
    return about(r, id, reason);
}

std::string checkAbove(const Reading& r, OptionId id, double least, bool orEqual) {
    if (!r.has(id)) return "";
    const double value = r.at(id).number.value;
    if (orEqual ? value >= least : value > least) return "";
    return about(r, id, std::string(orEqual ? "is below " : "is not above ") + (least == 0 ? "0" : "1"));
}

Insulation insulationOf(const Reading& r) {
    const std::string& name = r.at(OptionId::Insulation).text;
    if (name == "single") return Insulation::Single;
    if (name == "triple") return Insulation::Triple;
    if (name == "quad") return Insulation::Quad;
    return Insulation::Heavy;
}

std::string readOption(Reading& r, OptionId id, const char* value) {
    const OptionSpec& option = optionSpec(id);
    const std::string_view text = value != nullptr ? value : "";
    switch (option.value) {
        case ValueKind::None:
            r[id].given = true;
            if (id == OptionId::LeastLoss) {
                GapSource source;
                source.option = id;
                r.request.gaps.push_back(source);
            }
            return "";
        case ValueKind::Text:
        case ValueKind::OptionalText:
            r[id] = {true, std::string(text), {}};
            return "";
        case ValueKind::Word: {
            const std::vector<std::string_view>& words = wordsOf(id);
            if (std::find(words.begin(), words.end(), text) == words.end()) {
                return about(id, text, "is not " + choiceOf(words));
            }
            if (id == OptionId::Format) {
                r.request.format = text == "table" ? OutputFormat::Table
                                   : text == "csv" ? OutputFormat::Csv
                                                   : OutputFormat::Json;
            }
            r[id] = {true, std::string(text), {}};
            return "";
        }
        case ValueKind::Sweep: {
            GapSource source;
            source.option = id;
            source.text = text;
            const std::string problem = readGapSweep(text, source.sweep);
            if (!problem.empty()) return about(id, text, problem);
            r.request.gaps.push_back(source);
            return "";
        }
        case ValueKind::Number: break;
    }
    OptionNumber number;
    const std::string problem = readOptionNumber(text, option.unit, number);
    if (!problem.empty()) return about(id, text, problem);
    if (isGapSource(id)) {
        if (id == OptionId::Gap ? number.value < 0 : !(number.value > 0)) {
            return about(id, text, id == OptionId::Gap ? "is below 0" : "is not above 0");
        }
        GapSource source;
        source.option = id;
        source.text = text;
        source.value = number.value;
        if (id == OptionId::Gap) {
            source.millimetres = millimetresAsTyped(number);
        }
        r.request.gaps.push_back(source);
        return "";
    }
    r[id] = {true, std::string(text), number};
    return "";
}

}  // namespace ballast
