/*
 * This decides a picture's format from the end of its file name and writes the gnuplot commands
 * that select the matching terminal. pictureFormat compares the name's end, with its letters
 * folded to lower case, against ".svg" and then ".png". pictureFileProblem and terminalCommands
 * both build on that answer.
 */
#include "pictures/picture_format.h"

#include <cstddef>

namespace ballast {
namespace {

// The name must be longer than the suffix, and the character before the suffix must not be '/'. So
// ".svg" and "out/.png" give false while "a.SVG" gives true. Only the name is folded, so
// lowerSuffix must be lower case.
bool endsWithFolded(std::string_view name, std::string_view lowerSuffix) {
    if (name.size() <= lowerSuffix.size()) return false;
    const std::size_t start = name.size() - lowerSuffix.size();
    if (name[start - 1] == '/') return false;  // only an extension: a hidden file
    for (std::size_t i = 0; i < lowerSuffix.size(); ++i) {
        char c = name[start + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerSuffix[i]) return false;
    }
    return true;
}

}  // namespace

PictureFormat pictureFormat(std::string_view fileName) {
    if (endsWithFolded(fileName, ".svg")) return PictureFormat::Svg;
    if (endsWithFolded(fileName, ".png")) return PictureFormat::Png;
    return PictureFormat::None;
}

std::string pictureFileProblem(std::string_view fileName) {
    if (pictureFormat(fileName) != PictureFormat::None) return "";
    return "its name does not end in .svg or .png";
}

// For example, 800 by 500 gives " size 800,500". For Png, gnuplot chooses between pngcairo and png
// when it runs. Padding the list with a space and searching for " pngcairo " matches that whole
// name only.
std::string terminalCommands(PictureFormat format, int width, int height) {
    const std::string size = " size " + std::to_string(width) + "," + std::to_string(height);
    if (format == PictureFormat::Svg)
        return "set terminal svg" + size + " fixed noenhanced font 'Sans,12' background rgb 'white'\n";
    // gnuplot's list of terminals starts with a space and separates them with spaces.
    return "if (strstrt(GPVAL_TERMINALS.' ', ' pngcairo ') > 0) {\n"
           "    set terminal pngcairo" + size + " noenhanced font 'Sans,10' background rgb 'white'\n"
           "} else {\n"
           "    set terminal png" + size + " noenhanced font 'Sans,10' background rgb 'white'\n"
           "}\n";
}

}  // namespace ballast
