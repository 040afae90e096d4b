// What the engine is asked of one design: the design on its core
// (wound_design.h), the gaps to try in the order asked, and a trim from a
// measured trial winding. A gap is a value: one given, in inches, with its
// millimetres as written; a sweep's grid; or a question the engine answers,
// the gap for a peak flux density (gauss), for a number of turns, or whose
// wound part loses least. Nothing here knows how any of it was typed.
#pragma once

#include <optional>
#include <vector>

#include "trials/gap_sweep.h"
#include "trials/wound_design.h"

namespace ballast {

enum class GapKind { Given, Sweep, Flux, Turns, LeastLoss };

struct GapSpec {
    GapKind kind = GapKind::Given;
    double value = 0;        // Given: the gap, inches; Flux: gauss; Turns: turns
    double millimetres = 0;  // Given: the gap in millimetres as written
    GapSweep sweep;          // Sweep: its grid
};

// Whether `kind` is a question the engine solves rather than a gap given.
inline bool solvedGap(GapKind kind) {
    return kind == GapKind::Flux || kind == GapKind::Turns || kind == GapKind::LeastLoss;
}

// A trial winding of `wound` turns that measured `measuredMillihenries`.
struct TrimSpec {
    double measuredMillihenries = 0;
    double wound = 0;
};

struct TrialRequest {
    WoundDesign design;
    std::vector<GapSpec> gaps;
    std::optional<TrimSpec> trim;
};

}  // namespace ballast
