/*
 * These helpers check drawn SVGs with a small hand-written XML scanner and check PNGs by their
 * first bytes, for the pictures' tests. The scanner, walk, moves through the text by tags,
 * comments, CDATA and declarations. It keeps a stack of open element names and passes each run of
 * character data to a callback. svgProblem wants only walk's verdict, while svgText gathers the
 * text through the callback and undoes escapes with unescape. Each check returns "" on success or
 * a short description of the first problem met. ScopedEnvironment saves a variable when it is
 * built and puts it back when it is destroyed.
 */
#include "picture_checks.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

namespace ballast::testing {
namespace {

// These are the characters allowed in element and entity names: ASCII letters, digits, '-', '_',
// ':' and '.'.
bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == ':' || c == '.';
}

// "" when every & in `part` starts an entity such as &amp; or &#39;.
std::string entityProblem(std::string_view part) {
    // Each & must be followed by an optional '#', at least one name character, then ';'. So
    // "&amp;" and "&#39;" pass, but "&;", "& x" and an "&x" at the very end fail. The message
    // quotes up to 20 characters from the &.
    for (std::size_t at = part.find('&'); at != std::string_view::npos; at = part.find('&', at + 1)) {
        std::size_t end = at + 1;
        if (end < part.size() && part[end] == '#') ++end;
        const std::size_t nameStart = end;
        while (end < part.size() && isNameCharacter(part[end])) ++end;
        if (end == nameStart || end >= part.size() || part[end] != ';')
            return "a bare & in \"" + std::string(part.substr(at, 20)) + "\"";
    }
    return "";
}

// This relies on the text having passed entityProblem, so every & has a ';' after it. Named
// entities other than these five add nothing, and a numeric reference becomes a single char.
std::string unescape(std::string_view part) {
    std::string text;
    for (std::size_t at = 0; at < part.size(); ++at) {
        if (part[at] != '&') {
            text += part[at];
            continue;
        }
        // end is the ';', and setting at to it lets the loop's ++at step past the entity.
        const std::size_t end = part.find(';', at);
        const std::string_view entity = part.substr(at + 1, end - at - 1);
        if (entity == "amp") text += '&';
        else if (entity == "lt") text += '<';
        else if (entity == "gt") text += '>';
        else if (entity == "quot") text += '"';
        else if (entity == "apos") text += '\'';
        else if (entity.starts_with("#x"))
            text += static_cast<char>(std::strtol(std::string(entity.substr(2)).c_str(), nullptr, 16));
        else if (entity.starts_with("#"))
            text += static_cast<char>(std::strtol(std::string(entity.substr(1)).c_str(), nullptr, 10));
        at = end;
    }
    return text;
}

// The end of the tag that starts at `at` (the index of its '>'), skipping
// quoted attribute values; npos when it does not end.
std::size_t tagEnd(std::string_view text, std::size_t at) {
    // quote holds the open quote character, so a '>' inside a quoted value does not end the tag. A
    // '<' inside quotes yields npos, which the caller reports as an unclosed tag.
    char quote = 0;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
            else if (c == '<') return std::string_view::npos;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

// Walks the document, calling `onText` with each piece of character data.
template <typename OnText>
std::string walk(std::string_view text, OnText onText) {
    // open is the stack of unclosed element names. rootSeen stays true after the root closes, so a
    // second root or a later declaration is still caught.
    std::vector<std::string> open;
    bool rootSeen = false;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '<') {
            std::size_t next = text.find('<', at);
            if (next == std::string_view::npos) next = text.size();
            const std::string_view part = text.substr(at, next - at);
            // Whitespace between top-level parts is allowed; any other text outside the root is an
            // error.
            if (open.empty() && part.find_first_not_of(" \t\r\n") != std::string_view::npos)
                return "text outside the root element";
            if (std::string problem = entityProblem(part); !problem.empty()) return problem;
            onText(part);
            at = next;
            continue;
        }
        const std::string_view rest = text.substr(at);
        // A comment is skipped wherever it appears, and its contents are neither checked nor
        // passed on.
        if (rest.starts_with("<!--")) {
            const std::size_t end = text.find("-->", at);
            if (end == std::string_view::npos) return "an unclosed comment";
            at = end + 3;
        } else if (rest.starts_with("<![CDATA[")) {
            const std::size_t end = text.find("]]>", at);
            if (end == std::string_view::npos || open.empty()) return "a misplaced CDATA section";
            // Nine is the length of "<![CDATA[". The contents go to onText without the entity
            // check, since CDATA needs none.
            onText(text.substr(at + 9, end - at - 9));
            at = end + 3;
        } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
            // Declarations and doctypes are allowed only before the root opens. Each ends at the
            // first '>'.
            if (!open.empty() || rootSeen) return "a declaration inside the document";
            const std::size_t end = text.find('>', at);
            if (end == std::string_view::npos) return "an unclosed declaration";
            at = end + 1;
        } else {
            const std::size_t end = tagEnd(text, at);
            if (end == std::string_view::npos) return "an unclosed tag";
            std::string_view tag = text.substr(at + 1, end - at - 1);
            at = end + 1;
            // This handles "</name>", "<name/>" and "<name a='v'/>". The name is the leading run
            // of name characters, and the attributes follow it.
            const bool closing = tag.starts_with("/");
            const bool selfClosing = tag.ends_with("/");
            if (closing) tag.remove_prefix(1);
            if (selfClosing) tag.remove_suffix(1);
            std::size_t nameEnd = 0;
            while (nameEnd < tag.size() && isNameCharacter(tag[nameEnd])) ++nameEnd;
            const std::string name(tag.substr(0, nameEnd));
            if (name.empty()) return "a tag with no name";
            // The entity check covers the whole tag, attribute values included.
            if (std::string problem = entityProblem(tag); !problem.empty()) return problem;
            if (closing) {
                if (open.empty()) return "</" + name + "> closes nothing open";
                if (open.back() != name) return "</" + name + "> where <" + open.back() + "> should close";
                open.pop_back();
                continue;
            }
            // A start tag with nothing open is a root: it must be the first root and be named svg.
            if (open.empty()) {
                if (rootSeen) return "a second root element <" + name + ">";
                if (name != "svg") return "the root element is <" + name + ">, not <svg>";
                rootSeen = true;
            }
            // A self-closing element opens and closes at once, so it is never pushed.
            if (!selfClosing) open.push_back(name);
        }
    }
    if (!rootSeen) return "no <svg> element";
    if (!open.empty()) return "<" + open.back() + "> is never closed";
    return "";
}

}  // namespace

std::string svgProblem(const std::string& text) {
    // These cheap checks come before the walk. An empty or all-whitespace text makes last npos,
    // which gives the ending message.
    if (!text.starts_with("<?xml") && !text.starts_with("<svg")) return "does not start with <?xml or <svg";
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    if (last == std::string::npos || !std::string_view(text).substr(0, last + 1).ends_with("</svg>"))
        return "does not end with </svg>";
    return walk(text, [](std::string_view) {});
}

// The walk's verdict is ignored, so on a broken document this returns the text gathered before the
// problem. Runs of only whitespace between tags are skipped.
std::string svgText(const std::string& text) {
    std::string shown;
    walk(text, [&shown](std::string_view part) {
        const std::size_t first = part.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return;
        // find_last_not_of gives an index within part, so adding one and subtracting first gives
        // the trimmed length.
        shown += unescape(part.substr(first, part.find_last_not_of(" \t\r\n") + 1 - first));
        shown += '\n';
    });
    return shown;
}

bool hasPngSignature(const std::string& bytes) {
    // The view is built with an explicit length so exactly the PNG format's eight signature bytes
    // are compared.
    return bytes.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8));
}

// This writes a "#!/bin/sh" script, then sets mode 0755 so the script can be run by its path.
std::string writeFakeGnuplot(const std::string& folder, const std::string& name, const std::string& body) {
    const std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary) << "#!/bin/sh\n" << body << "\n";
    ::chmod(path.c_str(), 0755);
    return path;
}

// Whether the variable was set, and a copy of its value, are saved before it is changed. A null
// value unsets it.
ScopedEnvironment::ScopedEnvironment(const char* variable, const char* value) : name(variable) {
    const char* before = std::getenv(variable);
    hadOld = before != nullptr;
    if (hadOld) old = before;
    if (value != nullptr) {
        ::setenv(variable, value, 1);
    } else {
        ::unsetenv(variable);
    }
}

// The saved value is restored, or the variable is removed if it was not set before.
ScopedEnvironment::~ScopedEnvironment() {
    if (hadOld) {
        ::setenv(name.c_str(), old.c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
}

}  // namespace ballast::testing
