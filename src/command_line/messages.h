// The command line's words for what the engine tells as values: a refusal
// of a design's rows, the notes that go with them, the trim's troubles, and
// why a search found nothing or skipped a core. Each names the options by
// their long names and their values as typed (rows_header.h), in the one
// shape of every message about an option; none ends with a line end.
#pragma once

#include <string>
#include <vector>

#include "arguments/rows_header.h"
#include "trials/gaps.h"
#include "trials/row.h"
#include "trials/search.h"
#include "trials/trial_request.h"
#include "trials/trim.h"

namespace ballast {

// "the turns, the fill and the copper loss".
std::string figureNames(const std::vector<Figure>& figures);

// For the gap `source` of the request, whose trial at the gap G has the
// figures `unfinite` not finite: "option '--turns': '5' gives, at the gap 0
// in, a trial with no finite value for the turns (...)"; a gap that is itself
// no finite number is told as such, and never shown.
std::string notFiniteMessage(const TrialRequest& request, const RowsHeader& header, std::size_t source, double G,
                             const std::vector<Figure>& unfinite);

// Why no row can be written, and the exit status that goes with it: 2 for a
// design whose results are not finite, 1 for a question with no answer.
std::string refusalMessage(const TrialRequest& request, const RowsHeader& header, const GapRefusal& refusal);
int refusalStatus(const GapRefusal& refusal);

// A row of a gap whose trial the core's permeability curve cannot reach.
std::string curveUnreachedMessage(const TrialRequest& request, const RowsHeader& header, const Row& row);

// What standard error is told before the rows, in order: what the design
// lacks for a verdict (a saturation flux density, a core loss, unless
// `everyLossKnown`: a grade's one figure serves every row that lies at its
// point) and the flux densities that no gap reaches.
std::vector<std::string> rowNotes(const TrialRequest& request, const RowsHeader& header, const GapPlan& plan,
                                  bool everyLossKnown);

// A trim whose turns or effective gap are not finite: the message; "" when
// both are.
std::string trimNotFiniteMessage(const TrimResult& trim, const RowsHeader& header);

// A trim whose measurement implies a gap below 0: the note; "" otherwise.
std::string trimNote(const TrimResult& trim, const RowsHeader& header);

// What a design's row misses of working: "it does not fit: ...; it saturates:
// ...; its flux is too near saturation: ...; it runs hot: ..."; "" when it
// misses nothing of these.
std::string missesOf(const WoundDesign& design, const Row& row, double maxFluxPercent);

// The trimmed part judged as any row: "the trimmed part would not work: it
// saturates: ..."; "" when it works, or nothing can be judged.
std::string trimmedNote(const TrimResult& trim, const WoundDesign& design);

// "650 turns measured 240 mH: wind 683 turns for 265.3 mH; effective gap
// 0.0515 in".
std::string trimSummary(const TrimResult& trim);

// "no saturation on record".
std::string skipReasonText(SkipReason reason);

// "no design works" with the nearest design and what it misses, why no core
// was searched, or that no gauge carries the current.
std::string nothingWorksMessage(const SearchRequest& search, const SearchOutcome& outcome);

}  // namespace ballast
