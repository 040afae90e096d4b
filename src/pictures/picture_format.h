// Which files a picture can be drawn into, told by the name's extension:
// ".svg" (gnuplot's svg terminal) or ".png" (its pngcairo terminal, or its
// plain png one where gnuplot was built without cairo), in either case of
// letters; and the gnuplot commands that choose that terminal, at a size in
// pixels. The awkward case: a name that is only an extension, such as ".svg"
// or "out/.png", is a hidden file with no extension and is refused.
#pragma once

#include <string>
#include <string_view>

namespace ballast {

enum class PictureFormat { None, Svg, Png };

PictureFormat pictureFormat(std::string_view fileName);

// "" when a picture can be drawn into `fileName`, else why not, for a message
// that names the file: "its name does not end in .svg or .png".
std::string pictureFileProblem(std::string_view fileName);

// The script lines that set gnuplot's terminal for `format` (not None),
// `width` by `height` pixels, with text taken literally (no enhanced mode).
std::string terminalCommands(PictureFormat format, int width, int height);

}  // namespace ballast
