// The data generator run on small files: a good set generates, and every
// kind of fault stops it with "FILE:LINE: what is wrong" and status 1.
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

using ballast::testing::readFile;
using ballast::testing::TempFolder;

// Each enumerator is used both as an index into kNames and into the outer vector of goodFiles(),
// so the three must stay in the same order.
enum File { Cores, Materials, Wires, Sizes, Curves };

// File names in File order; generate() writes each file's lines under its name here, and the
// expected messages start with the same name.
const char* const kNames[] = {"cores.csv", "materials.csv", "wires.csv", "sizes.csv", "curves.csv"};

// The good files, line by line.
std::vector<std::vector<std::string>> goodFiles() {
    return {
        {
            "# toroids",
            "maker,part_number,material,shape,outside_mm,inside_mm,height_mm,outside_min_mm,outside_max_mm,"
            "inside_min_mm,inside_max_mm,height_min_mm,height_max_mm,coating,mas_name,datasheet_url",
            "TDK,B64290L0022X830,N30,T 41.8/26.2/12.5,41.8,26.2,12.5,,,,,,,epoxy coated,x,https://a.example/?b",
            "Magnetics,0077083A7,Kool M\u00B5 60,T 41/23/15,40.77,23.3,15.4,,,,,,,epoxy coated,y,",
        },
        {
            "# materials",
            "# two comment lines",
            "material,maker,family,initial_permeability,bsat_25C_T,bsat_100C_T,density_kg_m3,loss_model,loss_k,"
            "loss_alpha,loss_beta,loss_a,loss_b,loss_c,loss_d,loss_f_min_hz,loss_f_max_hz,source",
            "N30,TDK,ferrite,4300,,,,,,,,,,,,,,\"a \"\"quoted\"\", source",  // a field over two lines
            "on two lines\"",
            "Kool M\u00B5 60,Magnetics,alloy_powder,60,1.05,,,steinmetz,1.05537,1.541,1.988,,,,,,,s",
            "-26,Micrometals,iron_powder,75,1.8529,,7000,micrometals,,,,1e+09,1.1e+08,1.9e+06,1.9e-13,,,s",
            "M400-50A,EN 10106 grade,silicon_steel,973.82,1.77386,,7700,grade,4,,,,,,,50,50,s",
        },
        {
            "standard,size,build,bare_nominal_mm,bare_min_mm,bare_max_mm,outer_nominal_mm,outer_min_mm,"
            "outer_max_mm,source,mas_name\r",  // line ends as RFC 4180 has them
            "NEMA MW 1000 C,21,2,0.724,,,0.787,,,Nearson,Round 21.0 - Heavy Build\r",
            "IEC 60317,0.56,3,0.56,,,0.653,,,MAS (no maker named),Round 0.56 - Grade 3\r",
        },
        {
            "# sizes",
            "size,outside_mm,inside_mm,height_mm,mas_shape,name_check",
            "T50,12.7,7.7,4.83,T 12.7/7.7/4.8,x",
            "T131,33.02,16.26,11.1,T 33/16.3/11.1,y",
        },
        {
            "# curves",
            "material,applies_to,ac_a,ac_b,ac_c,ac_d,ac_e,ac_f,dc_a,dc_b,dc_c,dc_d,source",
            "-26,,1.316E+02,5.710E-01,8.962E-01,1.448E+23,-5.118E+00,4.139E+02,1.000E-02,9.705E-06,1.720E+00,0,s",
            "Kool M\u00B5 60,,,,,,,,0.01,2.1417191961868097E-6,1.8552832463136577,0,t",
            "Kool M\u00B5 60,58339 58167,,,,,,,0.01,2E-6,2,0,u",
        },
    };
}

// Result of one generator run: the status awaitExit returned and everything the child wrote to
// stderr.
struct Generation {
    int exitStatus;
    std::string err;
};

// Writes `files` into `folder` and runs the generator on them.
Generation generate(const std::vector<std::vector<std::string>>& files, const std::string& folder) {
    // Binary mode keeps each '\n' as written, so the wires lines that end in "\r" reach the
    // generator with CRLF endings.
    for (int file : {Cores, Materials, Wires, Sizes, Curves}) {
        std::ofstream stream(folder + "/" + kNames[file], std::ios::binary);
        for (const std::string& line : files[static_cast<std::size_t>(file)]) stream << line << '\n';
    }
    // The program path is argv[0], followed by the five inputs in File order and then the three
    // output sources the tests read back.
    std::vector<std::string> args = {BALLAST_EMBED_DATA,         folder + "/cores.csv",     folder + "/materials.csv",
                                     folder + "/wires.csv",      folder + "/sizes.csv",     folder + "/curves.csv",
                                     folder + "/core_data.cc",   folder + "/wire_data.cc",  folder + "/curve_data.cc"};
    const std::string errPath = folder + "/stderr";
    // The child replaces itself with the generator, and the parent waits for it and collects its
    // stderr from a file.
    const pid_t child = ::fork();
    if (child == 0) {
        // Opening the file with O_TRUNC and dup2-ing it onto descriptor 2 sends the generator's
        // messages to errPath, which the parent reads once the child is gone.
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(err, 2);
        // The argv that execv takes is a null-terminated array of mutable char pointers, built
        // here from the child's copy of args.
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        // The pointers stay valid because args lives until execv replaces the process; the call
        // reaches _exit(127) only if execv returns.
        argv.push_back(nullptr);
        ::execv(BALLAST_EMBED_DATA, argv.data());
        ::_exit(127);
    }
    // The file is read only after this returns, so it holds the child's whole output.
    const int status = ballast::testing::awaitExit(child, 60);
    return {status, readFile(errPath)};
}

// The good files must produce no message at all, and the expected fragments show how text and
// numbers come out in the generated C++.
TEST(EmbedData, GoodFilesGenerateWithTheirTextEscaped) {
    TempFolder folder;
    const Generation run = generate(goodFiles(), folder.path);
    // ASSERT stops the test before reading outputs that a failed run may not have written, and it
    // prints the generator's message.
    ASSERT_EQ(0, run.exitStatus) << run.err;
    EXPECT_EQ("", run.err);
    const std::string cores = readFile(folder.path + "/core_data.cc");
    // µ (U+00B5) is the UTF-8 bytes 0xC2 0xB5, written in the output as the octal escapes
    // \302\265.
    EXPECT_NE(std::string::npos, cores.find("{\"Kool M\\302\\265 60\", \"Magnetics\", MaterialFamily::AlloyPowder"));
    // The doubled quotes in the CSV field become one quote each, escaped as \", and the line break
    // inside the quoted field becomes \012.
    EXPECT_NE(std::string::npos, cores.find("\"a \\\"quoted\\\", source\\012on two lines\", false},"));
    // The ? is emitted as \?, which C++ reads as a plain question mark.
    EXPECT_NE(std::string::npos, cores.find("\"https://a.example/\\?b\""));
    // N30 is the first data row of materials.csv, so the TDK core points at kCoreMaterials[0];
    // Kool Mµ 60 is second and gives [1].
    EXPECT_NE(std::string::npos, cores.find("41.8, 26.2, 12.5, &kCoreMaterials[0]"));
    EXPECT_NE(std::string::npos, cores.find("40.77, 23.3, 15.4, &kCoreMaterials[1],\n     \"\", false, false},"));
    // The sizes in the one iron-powder mix with a curve, after the stock toroids, their stocking not on record.
    EXPECT_NE(std::string::npos, cores.find("{\"Micrometals\", \"T50-26\", \"-26\", \"T 12.7/7.7/4.8\", \"\", 12.7, 7.7, "
                                            "4.83, &kCoreMaterials[2], \"\", true, false},\n"
                                            "    {\"Micrometals\", \"T131-26\", \"-26\", \"T 33/16.3/11.1\", \"\", "
                                            "33.02, 16.26, 11.1, &kCoreMaterials[2], \"\", true, false},\n};"));
    // The count is 2, the two rows of cores.csv, and it does not include the two size entries
    // added after them.
    EXPECT_NE(std::string::npos, cores.find("builtInStockCount() { return 2; }"));
    const std::string curves = readFile(folder.path + "/curve_data.cc");
    // Values are reprinted in shortest form, so 1.316E+02 becomes 131.6, 5.710E-01 becomes 0.571
    // and 0 becomes 0.0.
    EXPECT_NE(std::string::npos, curves.find("{\"-26\", \"\", true, 131.6, 0.571, 0.8962, 1.448e+23, -5.118, 413.9, true, "
                                             "0.01, 9.705e-06, 1.72, 0.0, 2,\n     \"s\"},"));
    // A row with no ac_ coefficients gets false before them, and each empty coefficient becomes
    // kUnknown; 2E-6 comes out as 2e-06 and 2 as 2.0.
    EXPECT_NE(std::string::npos, curves.find("{\"Kool M\\302\\265 60\", \"58339 58167\", false, kUnknown, kUnknown, "
                                             "kUnknown, kUnknown, kUnknown, kUnknown, true, 0.01, 2e-06, 2.0, 0.0, 1,"));
    const std::string wires = readFile(folder.path + "/wire_data.cc");
    // The CRLF row still parses: "NEMA MW 1000 C" maps to WireStandard::Nema, size 21 becomes
    // 21.0, and empty tolerance fields become kUnknown.
    EXPECT_NE(std::string::npos, wires.find("{WireStandard::Nema, 21.0, 2, 0.724, kUnknown, kUnknown, 0.787, "
                                            "kUnknown, kUnknown, \"Nearson\"}"));
}

// Each case breaks exactly one line of an otherwise good set. It expects status 1 and a stderr of
// exactly "path:line: message" followed by a newline.
TEST(EmbedData, EveryFaultStopsTheBuildAtItsLine) {
    // m, t, w and k are the leading fields of good rows. Cases append the rest, so the first field
    // they supply is density_kg_m3, outside_mm, build and ac_f respectively.
    const std::string m = "M400-50A,EN 10106 grade,silicon_steel,973.82,1.77386,,";
    const std::string t = "TDK,B64290L0022X830,N30,T 41.8/26.2/12.5,";
    const std::string w = "NEMA MW 1000 C,21,";
    const std::string k = "-26,,1.316E+02,5.710E-01,8.962E-01,1.448E+23,-5.118E+00,";
    const struct {
        File file;
        // The line where the generator must report the fault. This can differ from the edited
        // line, as with the repeat cases that also name an earlier line.
        std::size_t line;   // 1-based line of the good file to replace; past its end, a line added
        std::string text;
        int reportedLine;
        // May contain MATERIALS, which stands for the full path of materials.csv; the loop
        // replaces it once the folder is known.
        std::string message;
    } cases[] = {
        {Materials, 3, "material,maker,family", 3,
         "the header line is not \"material,maker,family,initial_permeability,bsat_25C_T,bsat_100C_T,"
         "density_kg_m3,loss_model,loss_k,loss_alpha,loss_beta,loss_a,loss_b,loss_c,loss_d,loss_f_min_hz,"
         "loss_f_max_hz,source\""},
        {Cores, 3, t + "41.8,26.2,12.5,,,,,,epoxy coated,x,y", 3, "16 fields expected, 15 found"},
        {Cores, 5, "", 5, "16 fields expected, 1 found"},
        {Cores, 3, t + "4l.8,26.2,12.5,,,,,,,,x,y", 3, "outside_mm \"4l.8\" is not a finite decimal number"},
        {Cores, 3, t + "41.8,26.2,1e999,,,,,,,,x,y", 3, "height_mm \"1e999\" is not a finite decimal number"},
        {Cores, 3, t + "41.8,26.2,12.5,,,,inf,,,,x,y", 3, "inside_max_mm \"inf\" is not a finite decimal number"},
        {Wires, 2, w + "2,0x1p3,,,0.787,,,N,R", 2, "bare_nominal_mm \"0x1p3\" is not a finite decimal number"},
        {Cores, 3, t + "41.8,-26.2,12.5,,,,,,,,x,y", 3, "inside_mm \"-26.2\" is not positive"},
        {Materials, 8, m + "0,grade,4,,,,,,,50,50,s", 8, "density_kg_m3 \"0\" is not positive"},
        {Materials, 8, m + "7700,grade,4,,,,,,,-1,50,s", 8, "loss_f_min_hz \"-1\" is negative"},
        {Wires, 2, w + "2,0.724,,,0.787,,-0.8,N,R", 2, "outer_max_mm \"-0.8\" is not positive"},
        {Wires, 2, "NEMA MW 1000 C,-21,2,0.724,,,0.787,,,N,R", 2, "size \"-21\" is not positive"},
        {Materials, 8, "M400-50A,EN 10106 grade,ceramic,973.82,1.77386,,7700,grade,4,,,,,,,50,50,s", 8,
         "family \"ceramic\" is not one of \"ferrite\", \"alloy_powder\", \"iron_powder\", \"silicon_steel\""},
        {Materials, 8, m + "7700,Grade,4,,,,,,,50,50,s", 8,
         "loss_model \"Grade\" is not one of empty, \"steinmetz\", \"micrometals\", \"grade\""},
        {Wires, 2, "NEMA MW 1000,21,2,0.724,,,0.787,,,N,R", 2,
         "standard \"NEMA MW 1000\" is not one of \"NEMA MW 1000 C\", \"IEC 60317\", \"IEC 60317-0-7 FIW\""},
        {Materials, 6, "Kool M\u00B5 60,Magnetics,alloy_powder,60,1.05,,,steinmetz,1.05537,1.541,,,,,,,,s", 6,
         "loss_model steinmetz needs loss_beta"},
        {Materials, 7, "-26,Micrometals,iron_powder,75,1.8529,,7000,micrometals,,,,1e+09,1.1e+08,1.9e+06,,,,s", 7,
         "loss_model micrometals needs loss_d"},
        {Materials, 8, m + "7700,grade,,,,,,,,50,50,s", 8, "loss_model grade needs loss_k"},
        {Cores, 3, t + "26.2,41.8,12.5,,,,,,,,x,y", 3, "inside_mm 41.8 is not below outside_mm 26.2"},
        {Cores, 3, t + "41.8,41.8,12.5,,,,,,,,x,y", 3, "inside_mm 41.8 is not below outside_mm 41.8"},
        // A row at odds with itself: a minimum, nominal and maximum out of order, an enamel that takes away.
        {Cores, 3, t + "41.8,26.2,12.5,,41.5,,,,,,x,y", 3, "outside_mm 41.8 is above outside_max_mm 41.5"},
        {Cores, 3, t + "41.8,26.2,12.5,,,,,13,12.9,,x,y", 3, "height_min_mm 13 is above height_mm 12.5"},
        {Materials, 8, m + "7700,grade,4,,,,,,,60,50,s", 8, "loss_f_min_hz 60 is above loss_f_max_hz 50"},
        {Wires, 2, w + "2,0.724,0.73,,0.787,,,N,R", 2, "bare_min_mm 0.73 is above bare_nominal_mm 0.724"},
        {Wires, 2, w + "2,0.724,,,0.787,0.772,0.78,N,R", 2, "outer_nominal_mm 0.787 is above outer_max_mm 0.78"},
        {Wires, 2, w + "2,0.724,,,,0.8,0.79,N,R", 2, "outer_min_mm 0.8 is above outer_max_mm 0.79"},
        {Wires, 2, w + "2,0.724,,,0.7,,,N,R", 2, "outer_nominal_mm 0.7 is not above bare_nominal_mm 0.724"},
        {Wires, 2, w + "2,0.724,,,0.787,0.724,,N,R", 2, "outer_min_mm 0.724 is not above bare_nominal_mm 0.724"},
        {Cores, 3, "TDK,B64290L0022X830,N31,T,41.8,26.2,12.5,,,,,,,,x,y", 3, "material \"N31\" is not in MATERIALS"},
        {Cores, 5, "TDK,b64290-l0022.x830,N30,T,41.8,26.2,12.5,,,,,,,,x,y", 5,
         "part number \"b64290-l0022.x830\" repeats \"B64290L0022X830\" of line 3"},
        {Materials, 9, "KOOL mu 60,Magnetics,alloy_powder,60,,,,,,,,,,,,,,s", 9,
         "material \"KOOL mu 60\" repeats \"Kool M\u00B5 60\" of line 6"},
        {Cores, 3, "TDK,,N30,T,41.8,26.2,12.5,,,,,,,,x,y", 3, "part_number is empty"},
        {Cores, 3, t + ",26.2,12.5,,,,,,,,x,y", 3, "outside_mm is empty"},
        {Wires, 2, w + "2.5,0.724,,,0.787,,,N,R", 2, "build \"2.5\" is not a whole number"},
        {Materials, 8, m + "7700,grade,4,,,,,,,50,50,\"s", 8, "a quoted field is not closed"},
        {Materials, 8, m + "7700,grade,4,,,,,,,50,50,s\"t", 8, "a quote inside a field that does not start with one"},
        {Materials, 8, m + "7700,grade,4,,,,,,,50,50,\"s\"t", 8, "text after the closing quote of a field"},
        {Materials, 8, m + "7700,grade,4,,,,,,,50,50,s\xB5", 8, "a field is not valid UTF-8"},
        {Sizes, 2, "size,outside_mm,inside_mm,height_mm,mas_shape", 2,
         "the header line is not \"size,outside_mm,inside_mm,height_mm,mas_shape,name_check\""},
        {Sizes, 3, "T50,12.7,7.7,4.83,T", 3, "6 fields expected, 5 found"},
        {Sizes, 3, "T-50,12.7,7.7,4.83,T,x", 3, "size \"T-50\" is not T and a whole number"},
        {Sizes, 3, "T,12.7,7.7,4.83,T,x", 3, "size \"T\" is not T and a whole number"},
        {Sizes, 5, "T50,12.7,7.7,4.83,T,x", 5, "size \"T50\" repeats line 3"},
        {Sizes, 3, "T50,12.7,,4.83,T,x", 3, "inside_mm is empty"},
        {Sizes, 3, "T50,12.7,7.7,4.8x,T,x", 3, "height_mm \"4.8x\" is not a finite decimal number"},
        {Sizes, 3, "T50,7.7,12.7,4.83,T,x", 3, "inside_mm 12.7 is not below outside_mm 7.7"},
        {Curves, 2, "material,applies_to,ac_a", 2,
         "the header line is not \"material,applies_to,ac_a,ac_b,ac_c,ac_d,ac_e,ac_f,dc_a,dc_b,dc_c,dc_d,source\""},
        {Curves, 3, k + "4.139E+02,0.01,9.705E-06,1.720E+00,0", 3, "13 fields expected, 12 found"},
        {Curves, 3, "-27" + k.substr(3) + "4.139E+02,,,,,s", 3, "material \"-27\" is not in MATERIALS"},
        {Curves, 3, k + "4.139E+O2,,,,,s", 3, "ac_f \"4.139E+O2\" is not a finite decimal number"},
        {Curves, 3, k + ",,,,,s", 3, "ac_f is empty where ac_a to ac_f are given in part"},
        {Curves, 4, "Kool M\u00B5 60,,,,,,,,0.01,2E-6,,0,t", 4, "dc_c is empty where dc_a to dc_d are given in part"},
        {Curves, 4, "Kool M\u00B5 60,,,,,,,,,,,,t", 4, "neither the ac_ nor the dc_ coefficients are given"},
        {Curves, 6, "Kool M\u00B5 60,,,,,,,,0.01,2E-6,2,0,t", 6, "material \"Kool M\u00B5 60\" for \"\" repeats line 4"},
    };
    // Built once and copied for each case at the copy below, so one case's edit never carries into
    // the next.
    const std::vector<std::vector<std::string>> good = goodFiles();
    for (const auto& c : cases) {
        // A fresh folder per case keeps the stderr file and outputs of an earlier run from being
        // read.
        TempFolder folder;
        std::vector<std::vector<std::string>> files = good;
        std::vector<std::string>& lines = files[static_cast<std::size_t>(c.file)];
        if (c.line <= lines.size()) {
            lines[c.line - 1] = c.text;
        } else {
            lines.push_back(c.text);
        }
        std::string message = c.message;
        const std::string placeholder = "MATERIALS";
        // Only the first occurrence is replaced; none of the messages contains the placeholder
        // more than once.
        if (const std::size_t at = message.find(placeholder); at != std::string::npos) {
            message.replace(at, placeholder.size(), folder.path + "/materials.csv");
        }
        const Generation run = generate(files, folder.path);
        // The case's text is printed on failure to tell which of the many cases broke.
        EXPECT_EQ(1, run.exitStatus) << c.text;
        // The whole stderr must equal this one line, so the generator has to stop at the first
        // fault without printing anything else.
        EXPECT_EQ(folder.path + "/" + kNames[c.file] + ":" + std::to_string(c.reportedLine) + ": " + message + "\n",
                  run.err);
    }
}

// Sizes in an iron-powder mix are named size plus material, here T50 with -26. Part numbers are
// compared ignoring case and separators, as in the b64290-l0022.x830 case, so a stock toroid named
// "t50 26" clashes with the generated T50-26.
TEST(EmbedData, ASizeInAMixNamedAsAStockToroidIsStopsTheBuildAtTheSize) {
    TempFolder folder;
    std::vector<std::vector<std::string>> files = goodFiles();
    files[Cores][3] = "Magnetics,t50 26,-26,T,40.77,23.3,15.4,,,,,,,,y,";
    const Generation run = generate(files, folder.path);
    EXPECT_EQ(1, run.exitStatus);
    // The fault is reported at the size's own line, and the earlier row is named with its file
    // path because it lies in another file.
    EXPECT_EQ(folder.path + "/sizes.csv:3: part number \"T50-26\" repeats \"t50 26\" of " + folder.path +
                  "/cores.csv line 4\n",
              run.err);
}

}  // namespace
