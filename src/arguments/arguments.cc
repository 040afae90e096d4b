#include "arguments/arguments.h"

#include <getopt.h>

#include <string_view>

#include "arguments/design_request.h"
#include "arguments/sweep_text.h"
#include "arguments/reading.h"
#include "arguments/search_request.h"
#include "cores/user_catalogue.h"
#include "pictures/picture_format.h"

namespace ballast {
namespace {

// The message for an option getopt_long could not take: `argument` is the
// word it stood in.
std::string unknownOption(std::string_view argument) {
    if (argument.substr(0, 2) != "--") return "unknown option " + inQuotes(argument.substr(0, 2));
    const std::string_view name = argument.substr(2, argument.find('=') - 2);
    // "--=VALUE" names no option at all; every option would match it.
    if (name.empty()) return "unknown option " + inQuotes(argument);
    std::string matches;
    int count = 0;
    for (const OptionSpec& option : optionTable()) {
        if (option.name.substr(0, name.size()) != name) continue;
        if (count++ > 0) matches += ", ";
        matches += longName(option.id);
    }
    if (count > 1) return "option " + inQuotes(argument.substr(0, name.size() + 2)) + " is ambiguous: " + matches;
    return "unknown option " + inQuotes(argument.substr(0, name.size() + 2));
}

OptionId idOfCode(int code) {
    if (code >= kFirstOptionCode) return static_cast<OptionId>(code - kFirstOptionCode);
    for (const OptionSpec& option : optionTable()) {
        if (option.letter == code) return option.id;
    }
    return OptionId::Help;  // not reached: every short letter is in the table
}

}  // namespace

ArgumentsRead readArguments(int argc, char* const argv[]) {
    Reading r;
    ArgumentsRead read;
    ::opterr = 0;
    ::optind = 0;  // a full reset of getopt_long's state
    for (;;) {
        ::optopt = 0;
        const int code = ::getopt_long(argc, argv, getoptShortOptions(), getoptTable(), nullptr);
        if (code == -1) break;
        if (code == '?' || code == ':') {
            std::string problem;
            if (::optopt >= kFirstOptionCode) {
                const std::string name = longName(idOfCode(::optopt));
                problem = code == ':' ? "option '" + name + "' needs a value" : "option '" + name + "' takes no value";
            } else if (::optopt != 0) {
                const std::string name = longName(idOfCode(::optopt));
                problem = code == ':' ? "option '" + name + "' needs a value"
                                      : "unknown option " + inQuotes(std::string("-") + static_cast<char>(::optopt));
            } else {
                problem = unknownOption(argv[::optind - 1]);
            }
            read.problem = problem;
            return read;
        }
        const OptionId id = idOfCode(code);
        // As in GNU tools, the first of --help and --version is carried out
        // at once: nothing after it is read.
        if (id == OptionId::Help || id == OptionId::Version) {
            read.action = id == OptionId::Help ? Action::Help : Action::Version;
            return read;
        }
        const std::string problem = readOption(r, id, ::optarg);
        if (!problem.empty()) {
            read.problem = problem;
            return read;
        }
    }
    if (::optind < argc) {
        read.problem = "unexpected operand " + inQuotes(argv[::optind]);
        return read;
    }
    // The cores and materials of --catalogue, before any is looked up (and
    // none of an earlier reading's when not given).
    read.problem = loadUserCatalogues(r.catalogueFiles);
    if (!read.problem.empty()) return read;
    r.header.quiet = r.has(OptionId::Quiet);
    r.header.format = wordValue(r, OptionId::Format, std::span<const Word<OutputFormat>>(kOutputFormatWords),
                                kDefaultOutputFormat);
    if (r.has(OptionId::Plot)) {
        if (pictureFormat(r.at(OptionId::Plot).text) == PictureFormat::None) {
            read.problem = about(r, OptionId::Plot, "is not a file name ending in .svg or .png");
            return read;
        }
        r.header.plotFile = r.at(OptionId::Plot).text;
    }
    if (r.has(OptionId::Search)) {
        read.problem = finishSearch(r, read.search);
        read.header = std::move(r.header);
        read.action = Action::Search;
        return read;
    }
    read.problem = searchOnlyGiven(r);
    if (!read.problem.empty()) return read;
    for (OptionId id : {OptionId::ListCores, OptionId::ListMaterials}) {
        if (!r.has(id)) continue;
        if (r.has(OptionId::Plot)) {
            read.problem = about(r, OptionId::Plot, "goes with rows or a search, not with " + longName(id));
            return read;
        }
        // A listing takes nothing but its format (and --quiet, which has no
        // note to silence, and --catalogue, whose entries it lists): any
        // other option would be dropped unseen.
        const std::string reason = "goes without " + longName(id) + ", which takes only --format";
        for (const OptionSpec& option : optionTable()) {
            if (option.id == id || option.id == OptionId::Format || option.id == OptionId::Quiet ||
                option.id == OptionId::Catalogue || !r.has(option.id)) {
                continue;
            }
            read.problem = aboutGiven(r, option.id, reason);
            return read;
        }
        if (!r.gaps.empty()) {  // the gaps are kept apart, in their order
            read.problem = aboutGap(r, 0, reason);
            return read;
        }
        read.action = id == OptionId::ListCores ? Action::ListCores : Action::ListMaterials;
        read.listText = r.at(id).text;
        read.header.format = r.header.format;
        return read;
    }
    read.problem = finishRequest(r, read.rows);
    read.header = std::move(r.header);
    return read;
}

}  // namespace ballast
