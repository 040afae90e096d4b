/*
 * Builds the English text the command line prints around its rows: why a trial misses, why a gap
 * option was refused, the notes above the rows, the trim's summary and notes, and the message when
 * a search finds no design that works. Helpers in the anonymous namespace name a figure, a
 * least-loss failure and the option that made a gap, and the public functions join these into
 * sentences. Figures meant to be read go through formatFixed or appendFixed, and figures a user
 * may copy back go through appendShortest. Several functions return an empty string when there is
 * nothing to say, so a caller can test with empty().
 */
#include "command_line/messages.h"

#include <cmath>

#include "arguments/option_value.h"
#include "numbers/number_format.h"
#include "numbers/shortest_text.h"

namespace ballast {
namespace {

// Each Figure becomes the words a message uses after "the", so figureNames can list several.
const char* figureName(Figure figure) {
    switch (figure) {
        case Figure::Gap: return "gap";
        case Figure::Inductance: return "inductance";
        case Figure::Turns: return "turns";
        case Figure::VoltsPerTurn: return "volts per turn";
        case Figure::PeakFlux: return "peak flux density";
        case Figure::PercentOfBsat: return "percentage of the saturation flux density";
        case Figure::TurnsWound: return "turns wound";
        case Figure::Fill: return "fill";
        case Figure::CopperFill: return "copper fill";
        case Figure::CurrentDensity: return "current density";
        case Figure::WireLength: return "wire's length";
        case Figure::Resistance: return "resistance";
        case Figure::CopperLoss: return "copper loss";
        case Figure::VoltageDrop: return "voltage drop";
        case Figure::Surface: return "surface";
        case Figure::CoreLoss: return "core loss";
    }
    // Reached only for a value outside the enum's cases; the message then lists an empty name
    // instead of failing.
    return "";
}

// The wording matches the problem texts that finish in least_loss.cc writes, so a refusal reads
// the same as the search's own report.
const char* leastLossFailureText(LeastLossFailure failure) {
    switch (failure) {
        case LeastLossFailure::NoneFits: return "no gap has a winding that fits";
        case LeastLossFailure::NoFiniteLoss:
            return "no gap whose winding fits has a loss that is a finite number (the design's quantities are out of "
                   "range)";
        case LeastLossFailure::AllSaturate: return "every gap whose winding fits saturates the core";
        case LeastLossFailure::AllRunAway: return "every gap whose winding fits runs away thermally";
        case LeastLossFailure::SaturateOrRunAway:
            return "every gap whose winding fits saturates the core or runs away thermally";
        // None is no failure, so it has no text and falls through to the empty string.
        case LeastLossFailure::None: break;
    }
    return "";
}

// "option '--flux': '9000'", or "option '--least-loss'" for a gap with no value.
std::string gapOptionNamed(const TrialRequest& request, const RowsHeader& header, std::size_t source) {
    // The option is found from the gap's kind. Only an option that takes a value gets its typed
    // text, taken from the header at the same index as the gap.
    const OptionId id = gapOption(request.gaps[source].kind);
    std::string named = "option '" + longName(id) + "'";
    if (optionSpec(id).value != ValueKind::None) named += ": " + inQuotes(header.gapTexts[source]);
    return named;
}

}  // namespace

// Every reason the row fails is collected, winding first and then heat, so the reader sees all
// misses at once rather than only the first.
std::string missesOf(const WoundDesign& design, const Row& row, double maxFluxPercent) {
    std::string why;
    // "; " goes only between reasons, so one reason stands alone and none gives an empty string.
    auto add = [&why](const std::string& reason) { why += (why.empty() ? "" : "; ") + reason; };
    const Winding& w = row.winding;
    if (!w.fits) {
        // No layers means the turns cannot pass through the hole at all, so a fill percentage
        // would mean nothing. Otherwise the fill is set beside the limit.
        add(w.layers == 0 ? "its turns do not go through the hole"
                          : "it does not fit: " + formatFixed(w.fillPercent, 0, 1) + " % of the hole, " +
                                formatFixed(design.winding->maxFillPercent, 0, 1) + " % allowed");
    }
    // Heat verdicts need a heated row with a known state; without them the winding's fit is the
    // only reason given.
    if (row.heated && row.heat.known) {
        // A state that never settles has no temperature, so saturation and rise are not judged at
        // all.
        if (!row.heat.state.settled) {
            add("it runs away thermally");
        } else {
            // Saturation and nearness to it exclude each other: a saturating row is not also told
            // it is near saturation.
            if (row.saturates) {
                // A hot saturation flux density that is not finite is written as words, because
                // the material's figures do not reach that temperature.
                const std::string bsat = std::isfinite(row.heat.bsatHotGauss)
                                             ? formatFixed(row.heat.bsatHotGauss, 0, 0)
                                             : std::string("beyond the material's figures");
                add("it saturates: " + formatFixed(row.trial.B, 0, 0) + " gauss, " + bsat + " at " +
                    formatFixed(row.heat.state.T, 0, 1) + " C");
            } else if (row.fluxPercentOfBsat > maxFluxPercent) {
                add("its flux is too near saturation: " + formatFixed(row.fluxPercentOfBsat, 0, 1) +
                    " % of the saturation flux density, " + formatFixed(maxFluxPercent, 0, 1) + " % allowed");
            }
            // The limit is an absolute temperature, ambient plus the allowed rise, but the message
            // reports the rise. With air at 40 C and 50 C allowed, a winding at 91 C runs hot.
            if (row.heat.state.T > design.heat.ambientC + design.heat.maxRiseC) {
                add("it runs hot: " + formatFixed(row.heat.state.dT, 0, 1) + " C above the air, " +
                    formatFixed(design.heat.maxRiseC, 0, 1) + " C allowed");
            }
        }
    }
    return why;
}

namespace {

}  // namespace

// The joins give "the A", "the A and the B", and for three figures "the A, the B and the C": "the
// " for the first, ", the " between, and " and the " before the last.
std::string figureNames(const std::vector<Figure>& figures) {
    std::string text;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        text += i == 0 ? "the " : (i + 1 == figures.size() ? " and the " : ", the ");
        text += figureName(figures[i]);
    }
    return text;
}

// A gap that is not finite ends the message there. Otherwise, for any gap not typed directly, the
// gap found is named, since the user never saw it.
std::string notFiniteMessage(const TrialRequest& request, const RowsHeader& header, std::size_t source, double G,
                             const std::vector<Figure>& unfinite) {
    std::string message = gapOptionNamed(request, header, source);
    if (!std::isfinite(G)) {
        return message + " gives a gap that is not a finite number (the design's quantities are out of range)";
    }
    message += " gives";
    if (request.gaps[source].kind != GapKind::Given) {
        message += ", at the gap ";
        appendShortest(message, G);
        message += " in,";
    }
    return message + " a trial with no finite value for " + figureNames(unfinite) +
           " (the design's quantities are out of range)";
}

std::string refusalMessage(const TrialRequest& request, const RowsHeader& header, const GapRefusal& refusal) {
    switch (refusal.reason) {
        case GapRefusal::Reason::NotFinite:
            return notFiniteMessage(request, header, refusal.source, 0, refusal.unfinite);
        // 197.5 asks for fewer turns than 197.9, which is why the unrounded least is shown beside
        // its whole count.
        case GapRefusal::Reason::TooFewTurns: {
            // The least turns accepted are the core's own with no gap,
            // unrounded: 197.9 may be, 197.5 may not, and "198" alone would
            // tell neither.
            std::string message = gapOptionNamed(request, header, refusal.source) + " is fewer than the ";
            appendShortest(message, refusal.leastTurns);
            // The whole count rounds up, so 197.9 becomes 198 whole turns.
            return message + " turns the core needs with no gap (" + formatFixed(std::ceil(refusal.leastTurns), 0, 0) +
                   " whole turns)";
        }
        case GapRefusal::Reason::NoLeastLoss:
            return gapOptionNamed(request, header, refusal.source) + " finds no gap: " +
                   leastLossFailureText(refusal.leastLoss);
        case GapRefusal::Reason::CurveUnreached:
            return gapOptionNamed(request, header, refusal.source) +
                   " asks more of the core than its permeability curve gives: no number of turns reaches the "
                   "inductance on it";
    }
    return "";
}

// A trial with no finite value exits with 2; every other refusal exits with 1.
int refusalStatus(const GapRefusal& refusal) { return refusal.reason == GapRefusal::Reason::NotFinite ? 2 : 1; }

// Only a sweep names the gap, because each of its rows has its own gap and the option alone does
// not show which one failed.
std::string curveUnreachedMessage(const TrialRequest& request, const RowsHeader& header, const Row& row) {
    std::string message = gapOptionNamed(request, header, row.gap.source) + " gives";
    if (request.gaps[row.gap.source].kind == GapKind::Sweep) {
        message += ", at the gap ";
        appendShortest(message, row.trial.G);
        message += " in,";
    }
    return message + " a trial that the core's permeability curve cannot reach: no number of turns reaches the "
                     "inductance on it";
}

// The notes come in a fixed order: a missing saturation figure, then how the core's loss is known,
// then one note for each gap option whose flux could not be reached.
std::vector<std::string> rowNotes(const TrialRequest& request, const RowsHeader& header, const GapPlan& plan,
                                  bool everyLossKnown) {
    std::vector<std::string> notes;
    const WoundDesign& design = request.design;
    const CoreMaterial* material = design.material;
    // The note is given only when a material is set and no saturation flux density is, either
    // given or from record.
    if (material != nullptr && !design.Bsat) {
        notes.push_back("the material " + std::string(material->name) +
                        " has no saturation flux density on record: give --bsat for the rows to say how near they "
                        "come to it");
    }
    if (design.winding) {
        switch (coreLossSource(design)) {
            case CoreLossSource::GradeFigureOnly:
                // The grade's single figure is enough when it already gave every row a loss, so
                // the note is dropped in that case.
                if (everyLossKnown) break;
                notes.push_back("the core's loss is known only at 1.5 T and 50 Hz: the material " +
                                std::string(material->name) +
                                " has its grade's figure there and no exponents on record to carry it to another flux "
                                "or frequency; give --core-loss-density for the winding's temperature and the verdict");
                break;
            // Two wordings are used: with no material the user is told to give one, and with a
            // material the user is told why its record is not enough.
            case CoreLossSource::NotKnown:
                notes.push_back(material == nullptr
                                    ? std::string("the core's loss is not known: give --material or "
                                                  "--core-loss-density for the winding's temperature and the verdict")
                                    : "the core's loss is not known: the material " + std::string(material->name) +
                                          " has no loss model on record that holds at this flux and frequency; give "
                                          "--core-loss-density for the winding's temperature and the verdict");
                break;
            case CoreLossSource::Given:
            case CoreLossSource::Fit: break;
        }
    }
    // A flux asked above the no-gap flux cannot be reached by any gap, so that option's row falls
    // back to no gap.
    for (const UnreachedFlux& flux : plan.unreached) {
        notes.push_back(gapOptionNamed(request, header, flux.source) +
                        " is above the peak flux density with no gap, " + formatFixed(flux.noGapFlux, 0, 0) +
                        " gauss; its row has no gap");
    }
    return notes;
}

// Empty when both the turns and the effective gap are finite. Otherwise the message names
// whichever is not finite, or both.
std::string trimNotFiniteMessage(const TrimResult& trim, const RowsHeader& header) {
    const bool turns = std::isfinite(trim.trim.turns);
    const bool gap = std::isfinite(trim.trim.effectiveGap);
    if (turns && gap) return "";
    const std::string what = !turns && !gap ? "the turns and the effective gap" : !turns ? "the turns" : "the effective gap";
    return "option '--measured': " + inQuotes(header.measuredText) + " gives a trim with no finite value for " + what +
           " (the design's quantities are out of range)";
}

std::string trimNote(const TrimResult& trim, const RowsHeader& header) {
    // Written as !(x < 0) so that a gap that is not a number gives no note here;
    // trimNotFiniteMessage reports that case instead.
    if (!(trim.trim.effectiveGap < 0)) return "";
    return "option '--measured': " + inQuotes(header.measuredText) +
           " is more than the winding gives with no gap: the core is more permeable than stated, and the gap it "
           "implies is below 0";
}

// With a winding, the verdict is missesOf with 100 % as the flux limit, plus the current-range
// checks. It is empty when heat is unknown or the row works. Without a winding, saturation is the
// only reason.
std::string trimmedNote(const TrimResult& t, const WoundDesign& design) {
    if (!t.trimmed) return "";
    const Row& row = *t.trimmed;
    std::string why;
    if (design.winding) {
        if (!(row.heated && row.heat.known) || row.works) return "";
        why = missesOf(design, row, 100);
        if (design.Imin && !row.holdsInductance) why += (why.empty() ? "" : "; ") + std::string("it does not hold its inductance at the least current");
        if (design.Imax && row.saturatesAtMaxCurrent) why += (why.empty() ? "" : "; ") + std::string("it saturates at the most current");
    } else if (row.saturates) {
        why = "it saturates: " + formatFixed(row.trial.B, 0, 0) + " gauss, " +
              formatFixed(row.fluxPercentOfBsat, 0, 1) + " % of the saturation flux density";
    }
    if (why.empty()) return "";
    return "the trimmed part would not work: " + why;
}

// One line gives the turns and the inductance measured, then the whole turns to wind for the
// inductance required, then the effective gap.
std::string trimSummary(const TrimResult& t) {
    std::string line;
    appendShortest(line, t.measured.wound);
    line += " turns measured ";
    appendShortest(line, t.measured.measuredMillihenries);
    line += " mH: wind ";
    appendFixed(line, t.trim.turns, 0, 0);
    line += " turns for ";
    appendFixed(line, t.requiredMillihenries, 0, 1);
    line += " mH; effective gap ";
    appendFixed(line, t.trim.effectiveGap, 0, 4);
    line += " in";
    return line;
}

// Each reason a catalogue core was skipped, as words to go in the search's report.
std::string skipReasonText(SkipReason reason) {
    switch (reason) {
        case SkipReason::NoPermeability: return "no permeability on record";
        case SkipReason::NoSaturation: return "no saturation on record";
        case SkipReason::NoLossModel: return "no loss model on record";
        case SkipReason::CurveUnreached: return "its permeability curve cannot reach the inductance";
    }
    // Reached only for a value outside the enum's cases.
    return "";
}

// Four cases are handled. With a nearest design, its core, wire, gap and misses are named. With no
// core searched, the catalogue was either filtered out or skipped whole. With no candidate, no
// gauge carries the current. Any other case gets the bare "no design works".
std::string nothingWorksMessage(const SearchRequest& search, const SearchOutcome& outcome) {
    std::string message = "no design works";
    if (outcome.closest) {
        const SearchDesign& c = *outcome.closest;
        message += "; the nearest is " + std::string(c.design.core->partNumber) + " (" +
                   std::string(c.design.core->material) + ") with AWG ";
        appendShortest(message, c.design.winding->wire.size);
        message += " at the gap ";
        appendShortest(message, c.row.trial.G);
        message += " in: " + missesOf(c.design, c.row, search.maxFluxPercent);
    } else if (outcome.coresSearched == 0) {
        // The cores skipped for their figures are counted apart.
        message += outcome.skipped.empty() ? ": no core of the catalogue passes the filters"
                                           : ": no core of the catalogue was searched";
    } else if (outcome.candidates == 0) {
        // No gauge is thick enough: say which is the thickest and what it carries.
        message += ": no whole AWG of " + std::string(insulationName(search.insulation)) +
                   " build in the table carries ";
        // The current and the density limit are shown in shortest text, so the user can compare
        // them with the values they typed.
        appendShortest(message, search.line.I);
        message += " A at ";
        appendShortest(message, search.maxCurrentDensity);
        message += " A/mm2 or less";
        // The first whole gauge is taken as the thickest. The current it carries is its bare
        // copper area times the density limit, so 1 mm2 at 4 A/mm2 carries 4 A.
        const std::vector<double> gauges = wholeAwgSizes(search.insulation);
        if (!gauges.empty()) {
            const std::optional<Wire> thickest = awgWire(gauges.front(), search.insulation);
            if (thickest) {
                message += " (the thickest, AWG ";
                appendShortest(message, gauges.front());
                message += ", carries ";
                appendFixed(message, copperAreaSquareMillimetres(thickest->bare) * search.maxCurrentDensity, 0, 1);
                message += " A)";
            }
        }
        message += "; give a higher --max-current-density";
    }
    return message;
}

}  // namespace ballast
