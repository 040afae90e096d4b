/*
 * Finds units by kind and suffix, lists suffixes for messages, and converts values into the
 * model's units. The length helpers turn a decimal into millimetres exactly and round only once.
 */
#include "units/units.h"

#include "numbers/shortest_text.h"

namespace ballast {

const Unit* findUnit(UnitKind kind, std::string_view suffix) {
    for (const Unit& unit : kUnits) {
        // An empty suffix matches the kind's Same unit, its model unit; the first match in kUnits
        // wins.
        if (unit.kind == kind && (unit.suffix == suffix || (suffix.empty() && unit.operation == UnitOperation::Same))) {
            return &unit;
        }
    }
    // UnitKind::None has no table entry, so a plain unit with factor 1 is returned for it.
    static constexpr Unit kPlain = {UnitKind::None, "", UnitOperation::Same, 1};
    return kind == UnitKind::None && suffix.empty() ? &kPlain : nullptr;
}

std::string unitList(UnitKind kind) {
    std::string list;
    for (const Unit& unit : kUnits) {
        if (unit.kind != kind) continue;
        if (!list.empty()) list += ", ";
        list += unit.suffix;
    }
    return list;
}

double toModelUnit(double value, const Unit& unit) {
    switch (unit.operation) {
        case UnitOperation::Multiply: return value * unit.factor;
        case UnitOperation::Divide: return value / unit.factor;
        case UnitOperation::Same:
        // PerKilogram values pass through unchanged because they need the material's density.
        case UnitOperation::PerKilogram: break;
    }
    return value;
}

ExactMillimetres exactMillimetres(const Unit& lengthUnit) {
    if (lengthUnit.suffix == "mm") return {1, 0};
    if (lengthUnit.suffix == "cm") return {1, 1};
    // Any other suffix is taken as inches: 254 * 10^-1 mm.
    return {254, -1};  // inches
}

double millimetresOf(const DecimalNumber& decimal, const Unit& lengthUnit) {
    const ExactMillimetres mm = exactMillimetres(lengthUnit);
    const double millimetres = valueOf(scaledExactly(decimal, mm.multiplier, mm.exponent));
    // Turns -0 into 0.
    return millimetres == 0 ? 0 : millimetres;
}

double millimetresAsPrinted(double inches) {
    std::string text;
    appendShortest(text, inches);
    TextSource source{text};
    DecimalNumber decimal;
    scanNumber(source, decimal, false);
    // Printing and rescanning makes the millimetres match what typing the printed inches back
    // would give.
    return millimetresOf(decimal, *findUnit(UnitKind::Length, ""));
}

}  // namespace ballast
