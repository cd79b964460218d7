// Cross-reference numbers: the number inside the first pair of @ signs, and what lines without
// one yield.
#include "gedcom/Xref.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

using rw::gedcom::GetXref;

namespace {

TEST(GetXref, NumberInsideFirstPairOfAtSigns) {
    const struct {
        const char* line;
        std::int32_t number;
    } cases[] = {
        {"0 @I12@ INDI", 12},    {"1 HUSB @I7@", 7},
        {"0 @F103@ FAM", 103},   {"1 CHIL @P0012@", 12},
        {"1 FAMS @F4@ @F9@", 4}, {"0 @PERSON1@ INDI", 1},
        {"0 @I-5@ INDI", -5},    {"0 @I+5@ INDI", 5},
        {"0 @F1.5@ FAM", 2},     {"0 @F2.5@ FAM", 2},
        {"0 @F.5@ FAM", 0},      {"0 @X1.2.3@ FAM", 2},
        {"0 @I 12@ INDI", 12},   {"0 @I2147483647@ INDI", 2147483647},
    };
    for (const auto& c : cases) {
        const auto xref = GetXref(c.line);
        ASSERT_TRUE(xref.number.has_value()) << c.line;
        EXPECT_EQ(*xref.number, c.number) << c.line;
    }
}

TEST(GetXref, LinesWithoutANumberYieldNone) {
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"0 @PARENTS@ FAM", "PARENTS"},            // no digit at all
        {"0 @F1A@ FAM", "F1A"},                    // digits, but not at the end
        {"0 @I99999999999@ INDI", "I99999999999"}, // does not fit 32 bits
        {"0 @@ INDI", ""},
        {"1 HUSB I7", ""},  // no @ sign
        {"1 HUSB @I7", ""}, // one @ sign
        {"", ""},
    };
    for (const auto& c : cases) {
        const auto xref = GetXref(c.line);
        EXPECT_FALSE(xref.number.has_value()) << c.line;
        EXPECT_EQ(xref.text, c.text) << c.line;
    }
}

TEST(GetXref, LongCrossReferencesTakeLinearTime) {
    std::string line = "0 @" + std::string(1 << 20, '1') + "X@ INDI";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(GetXref(line).number.has_value());
    line = "0 @I" + std::string(1 << 20, '9') + "@ INDI";
    EXPECT_FALSE(GetXref(line).number.has_value());
    // A quadratic scan of a megabyte takes minutes; this bound only catches that.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

} // namespace
