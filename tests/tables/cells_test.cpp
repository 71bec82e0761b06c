/*
 * Checks how ReadCell turns spreadsheet text into numbers, booleans and lists. Read converts one
 * cell into a zeroed field, and ExpectRefused requires that a bad cell leaves that default and
 * logs exactly one error, which it takes so that the teardown does not report it.
 */
#include "tables/cells.h"

#include "support/engine_test.h"

using namespace ContentTables;
using Texts = std::vector<std::string>;

namespace {

class Cells : public EngineTest {
protected:
    template <class T>
    static T Read(std::string_view cell) {
        T field{};
        ReadCell("cost", cell, field);
        return field;
    }

    template <class T>
    static void ExpectRefused(const Texts& cells, const std::string& kind) {
        for (const std::string& cell : cells) {
            EXPECT_EQ(Read<T>(cell), T{}) << cell;
            EXPECT_EQ(Log::TakeErrors(), Texts{"Failed To Convert _cost string: " + cell + " to " + kind});
        }
    }
};

TEST_F(Cells, IntegersTakeSpreadsheetFormsButMustBeWhole) {
    // Brackets and a trailing minus both negate. An exponent may make a fraction whole:
    // 21474836.47e2 is 2147483647.
    const std::pair<const char*, int> cases[] = {{" 12\t", 12},   {"7.0", 7},
                                                 {"1,000", 1000}, {"(5)", -5},
                                                 {"5-", -5},      {"+5", 5},
                                                 {"1e3", 1000},   {"1.5E+1", 15},
                                                 {"\u00a49", 9},  {"-2147483648", INT_MIN},
                                                 {"0.05e2", 5},   {"21474836.47e2", INT_MAX}};
    for (const auto& [cell, value] : cases) EXPECT_EQ(Read<int>(cell), value) << cell;
    // 7.00000000000000001 would round to 7 as a double, so wholeness must be judged on the digits
    // themselves.
    ExpectRefused<int>({"", " 7.5", "2147483648", "-5-", "(5", "(-5)", ",1", "1e", "1 2", ".", "NaN",
                        "7.00000000000000001", "2147483646.9999999999", "1e-99999999999", "- 5", "5 -", "( 5)"},
                       "int");
}

TEST_F(Cells, FloatsReadBackWithAtMostSevenDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"2.00", "2"},     {".5", "0.5"},      {"(1,234.56789)", "-1234.568"},   {"1e7", "1E+07"},
        {"1e-5", "1E-05"}, {"1e-4", "0.0001"}, {"\u00a0-Infinity", "-Infinity"}, {"NaN", "NaN"},
        {"1e-400", "0"}};
    // Comparing text also covers NaN, which never equals itself as a number.
    for (const auto& [cell, text] : cases) EXPECT_EQ(CellText(Read<float>(cell)), text);
    ExpectRefused<float>({"", "1e39", "infinity", "1.2,3"}, "float");
}

TEST_F(Cells, BoolsAreOnlyTheTwoWords) {
    // The explicit length keeps the embedded null character, at which a plain literal would end.
    EXPECT_TRUE(Read<bool>(std::string_view(" tRUE\0 ", 7)));
    EXPECT_FALSE(Read<bool>("False"));
    ExpectRefused<bool>({"1", ""}, "bool");
}

TEST_F(Cells, ListsDropEmptyPiecesBeforeTrimming) {
    // The piece between the two bars is dropped, but the lone space is kept and then trimmed to an
    // empty text.
    EXPECT_EQ(Read<Texts>("\u2003a || |b,c"), (Texts{"a", "", "b,c"}));
    EXPECT_EQ(Read<Texts>(""), Texts{});
    // An unreadable piece keeps its place as 0.
    EXPECT_EQ(Read<std::vector<int>>("1,, 2 ,x,3"), (std::vector{1, 2, 0, 3}));
    EXPECT_EQ(Log::TakeErrors(), Texts{"Failed To Convert _cost string: x to int"});
}

}  // namespace
