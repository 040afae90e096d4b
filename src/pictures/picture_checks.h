// What the pictures' tests check of a drawn file: that an SVG is well-formed
// XML (an optional declaration, doctype and comments, then one root element
// <svg> whose tags all close in order, every & starting an entity, no < in
// text or attributes) and the text it shows; that a PNG begins with the
// format's 8-byte signature. The awkward case: gnuplot escapes & < > in text,
// so text is compared after undoing the XML escapes.
#pragma once

#include <string>

namespace ballast::testing {

// "" when `text` is a well-formed SVG document, else what is wrong with it.
std::string svgProblem(const std::string& text);

// The character data of the document, escapes undone, each element's text
// on a line of its own without the spaces around it.
std::string svgText(const std::string& text);

bool hasPngSignature(const std::string& bytes);

// Writes an executable shell script `name` in `folder` that runs `body`, a
// stand-in for gnuplot to name in BALLAST_GNUPLOT; returns its path.
std::string writeFakeGnuplot(const std::string& folder, const std::string& name, const std::string& body);

// Sets an environment variable for the life of the object, then puts back
// what was there.
struct ScopedEnvironment {
    ScopedEnvironment(const char* name, const char* value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    std::string name, old;
    bool hadOld;
};

}  // namespace ballast::testing
