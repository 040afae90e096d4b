#include "cores/name_match.h"

#include <gtest/gtest.h>

#include "cores/core_materials.h"

namespace ballast {
namespace {

#define MICRO "\xc2\xb5"
#define GREEK_MU "\xce\xbc"
#define FLORIN "\xc6\x92"

TEST(NameMatch, SignsTypedOrSpeltWithTheirLetters) {
    const struct {
        const char* name;
        const char* text;
        bool holds;
    } cases[] = {
        {"Kool M" MICRO " 60", "mu 6", true},
        {"Kool M" MICRO " 60", "kool u 60", true},  // u alone, as --material takes it
        {"Kool M" MICRO " 60", "KOOL M" MICRO, true},
        {"Kool M" MICRO " 60", "kool m", true},
        {"Kool M" MICRO " 60", "kool " MICRO, true},
        {"Kool M" MICRO " 60", "kool m" GREEK_MU " 6", true},  // the Greek letter, as some catalogues print it
        {"Kool M" GREEK_MU " 60", MICRO, true},
        {"Kool M" MICRO " H" FLORIN " 60", "hf 60", true},
        {"Kool M" MICRO " H" FLORIN " 60", "u hf", true},
        {"Kool M" MICRO " Ultra 26", "u ultra", true},
        {"XFlux 26", "flux", true},
        {"Kool M" MICRO " 60", "kool mm", false},
        {"Kool M" MICRO " 60", "kool uu", false},
        {"Ferroxcube", "mu", false},
        {"Kool M" MICRO " 60", "mu 61", false},
        // The micro sign typed is the micro sign only.
        {"Kool M" MICRO " 60", MICRO, true},
        {"Kool M" MICRO " 60", "Kool Mu", true},
        {"Kool M" MICRO " 60", "u", true},
        {"Kool M" MICRO " 60", "mu", true},
        {"3C90", MICRO, false},
        {"Sendust", MICRO, false},
        {"Kool Mu 60", MICRO, false},    // spelt with a u, no sign
        {"Kool Mu 60", "mu", true},
        {"Sendust", "u", true},
        {"Kool M" MICRO " 60", MICRO MICRO, false},
        {"Kool M" MICRO " 60", "m" MICRO " 6", true},
        {"Kool M" MICRO " 60", "mm" MICRO, false},
        {"Kool M" MICRO " 60", "\x01", false},  // no byte stands for a sign
        // The florin sign the same way.
        {"Kool M" MICRO " H" FLORIN " 60", FLORIN, true},
        {"XFlux 26", FLORIN, false},
        {"XFlux 26", "f", true},
        {"", "", true},
        {"3C90", "", true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.holds, nameHoldsText(c.name, c.text)) << c.name << " / " << c.text;
}

// Over the materials on record: µ picks out exactly the names with the sign,
// and u or mu picks those out too, with the names spelt with a u.
TEST(NameMatch, OverTheMaterials) {
    std::size_t micro = 0, withSign = 0, u = 0, withU = 0;
    for (const CoreMaterial& m : coreMaterials()) {
        const std::string_view name = m.name;
        const bool sign = name.find(MICRO) != std::string_view::npos || name.find(GREEK_MU) != std::string_view::npos;
        withSign += sign;
        micro += nameHoldsText(name, MICRO);
        EXPECT_EQ(sign, nameHoldsText(name, MICRO)) << name;
        const bool letter = name.find_first_of("uU") != std::string_view::npos;
        withU += sign || letter;
        u += nameHoldsText(name, "u");
        EXPECT_EQ(sign || letter, nameHoldsText(name, "u")) << name;
    }
    EXPECT_GT(withSign, 0u);
    EXPECT_LT(withSign, withU);  // the filter tells them apart
    EXPECT_EQ(withSign, micro);
    EXPECT_EQ(withU, u);
}

}  // namespace
}  // namespace ballast
