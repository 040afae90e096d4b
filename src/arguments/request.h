// What a command line asks for, read and checked: the design, the gaps to try
// in the order given, what each trial is asked (saturation, the winding), a
// trim from a measurement, and the form of the output. Plain data; units are
// the model's: volts, amperes, hertz, inches, square inches, gauss,
// millihenries. Each option's text as typed is kept beside its value, for the
// messages, which name only the options that were given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arguments/gap_sweep.h"
#include "arguments/option_table.h"
#include "cores/core_catalogue.h"
#include "cores/core_materials.h"
#include "design/design.h"
#include "thermal/core_loss.h"
#include "winding/wire.h"

namespace ballast {

enum class OutputFormat { Table, Csv, Json };

// One --gap, --sweep, --flux, --turns or --least-loss, in the order given.
struct GapSource {
    OptionId option = OptionId::Gap;
    std::string text;    // the value as typed
    double value = 0;    // the gap (inches), the flux density (gauss) or the turns
    double millimetres = 0;  // a --gap in millimetres, from its decimal as typed
    GapSweep sweep;      // a --sweep's gaps
};

// The wire each trial is wound with, when one is asked for.
struct WindingRequest {
    Wire wire{};
    double maxFillPercent = 40;
};

// Where the saturation flux density comes from.
enum class BsatBasis { Given, At100C, At25C };

// What a wound trial's heat is worked out from.
struct HeatRequest {
    double ambientC = 40;             // a closed fitting
    double maxRiseC = 50;
    double coreVolumeCm3 = 0;         // the catalogue core's Ve; PI * D * A for a core typed by hand
    std::optional<double> givenLossDensity;  // W/m3, by --core-loss-density
    CoreLossFit fit{};                // the material's, when it has one
};

// A trial winding and what it measured.
struct TrimRequest {
    double measuredMillihenries = 0;
    double wound = 0;
    std::string measuredText;  // as typed, for messages
};

// Which results of a search come first.
enum class SearchRank { Loss, Volume, Rise, Copper };

// A search of the catalogue and what it keeps.
struct SearchRequest {
    std::string maker;                      // held in the maker's name; "" any
    std::string material;                   // held in the material's name; "" any
    std::optional<MaterialFamily> family;
    std::optional<double> maxOutsideMm, maxHeightMm;
    bool allowGap = false;                  // gap powder cores too
    double maxCurrentDensity = 6;           // A/mm2
    SearchRank rank = SearchRank::Loss;
    std::size_t top = 10;
    bool verbose = false;
};

struct Request {
    enum class Action { Rows, Help, Version, ListCores, ListMaterials, Search };
    Action action = Action::Rows;
    std::string listText;                     // what a listed entry must hold
    Design design;                            // the seven quantities and D
    double height = 0;                        // the core's height, inches
    bool heightGiven = false;                 // by --height
    const CatalogueCore* core = nullptr;      // a stock core, when one was named
    const CoreMaterial* material = nullptr;   // the core's material, when known
    std::vector<GapSource> gaps;
    std::optional<double> Bsat;               // saturation flux density, gauss
    BsatBasis bsatBasis = BsatBasis::Given;
    std::vector<std::string> notes;           // told on standard error before the rows
    std::optional<WindingRequest> winding;    // each trial is wound
    HeatRequest heat;                         // and says whether it runs cool
    std::optional<TrimRequest> trim;
    OutputFormat format = OutputFormat::Table;
    std::string plotFile;                     // "" for no picture
    SearchRequest search;                     // with Action::Search
};

}  // namespace ballast
