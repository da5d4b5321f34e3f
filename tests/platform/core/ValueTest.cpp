/*
 * Checks the plain value helpers: numbers read from and written to text, string and UTF-8
 * functions, and matrices and rectangles. Most tests walk a table of inputs with expected results
 * and name the failing row in the message. No state is shared between them.
 */
#include "platform/core/Geometry.h"
#include "platform/core/Text.h"
#include "platform/core/Utf8.h"
#include "support/AppTest.h"

namespace vesko {
namespace {

TEST(Number, TextIsReadWholeAndWrittenShortest) {
    // Text must be a number as a whole, so "12px" gives NaN. The integer drops the fraction and
    // wraps modulo 2^32 into the signed range: 2147483648 becomes the lowest int, -4294967297
    // becomes -1, and NaN or infinity becomes 0.
    const std::tuple<std::string_view, std::string_view, int> cases[] = {
        {"12", "12", 12},
        {" -3.90 ", "-3.9", -3},
        {"+.5", "0.5", 0},
        {"", "0", 0},
        {"0xFF", "255", 255},
        {"1e3", "1000", 1000},
        {"1e-7", "1e-7", 0},
        {"1e21", "1e+21", -559939584},
        {"2147483648", "2147483648", -2147483647 - 1},
        {"-4294967297", "-4294967297", -1},
        {"1e999", "Infinity", 0},
        {"1e-999", "0", 0},
        {"12px", "NaN", 0},
        {"1,5", "NaN", 0},
        {"--1", "NaN", 0},
        {"inf", "NaN", 0},
        {"-", "NaN", 0},
    };
    for (const auto& [text, written, whole] : cases) {
        EXPECT_EQ(formatNumber(toNumber(text)), written) << text;
        EXPECT_EQ(toInt(text), whole) << text;
    }
    // A half is rounded upwards, not away from zero.
    EXPECT_EQ(roundToInt(-2.5), -2);
}

TEST(Text, SplittingKeepsEmptyPiecesAndCaseLeavesOtherBytes) {
    EXPECT_EQ(split(",a,,b", ","), (std::vector<std::string>{"", "a", "", "b"}));
    // Text just inserted is not searched again; otherwise "XXX" would match "XX" for ever.
    EXPECT_EQ(replaceAll("aXXbXX", "XX", "XXX"), "aXXXbXXX");
    EXPECT_EQ(toUpper("café {z}"), "CAFé {Z}");
    EXPECT_EQ(capitalize(trim("\t miA \n")), "MiA");
}

TEST(Utf8, ValidTextRoundTripsAndBrokenTextIsRecognised) {
    EXPECT_EQ(utf8::decode("aé€😀"), U"aé€😀");
    EXPECT_EQ(utf8::substr("aé€😀", 1, 9), "é€😀");
    // In order: a continuation byte alone, an overlong slash, a sequence cut short, a surrogate,
    // and a value above U+10FFFF.
    for (const std::string_view broken : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(utf8::isValid(broken));
    // The letter after the broken sequence is kept and not swallowed with it.
    EXPECT_EQ(utf8::decode("\xE2z"), U"\uFFFDz");
}

TEST(Utf8, TextIsShortenedBetweenCharactersAndClusters) {
    struct Case {
        std::string text;
        std::size_t count;
        std::string shown;
    };
    const std::string e = "e\u0301";
    const std::string family = "\U0001F469\u200D\U0001F467";
    // The count is in code points and the cut moves back to a cluster's start: "a", "e", accent,
    // "b" at 2 would split the accented letter, so only "a" is left. Bytes that are not UTF-8
    // count one each and pass through. The last literal is split because "a" and "b" would
    // otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"hello", 9, "hello"},
        {"hello", 3, "hel"},
        {"h\u00E9llo", 2, "h\u00E9"},
        {"\U0001F600\U0001F600\U0001F600", 2, "\U0001F600\U0001F600"},
        // A letter and its accent stay together, or go together.
        {"a" + e + "b", 2, "a"},
        {"a" + e + "b", 3, "a" + e},
        {"ab" + family, 4, "ab"},
        {"\U0001F44D\U0001F3FD!", 1, "\U0001F44D"},
        {"\U0001F44D\U0001F3FD!", 2, "\U0001F44D\U0001F3FD"},
        // One cluster longer than the whole is cut inside, as nothing else can be shown.
        {family, 2, "\U0001F469\u200D"},
        // No letter carries more than three marks.
        {"e\u0301\u0302\u0303\u0304\u0305z", 9, "e\u0301\u0302\u0303z"},
        {"\xFF\xFE"
         "ab",
         3,
         "\xFF\xFE"
         "a"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(utf8::shortened(test.text, test.count, 3), test.shown) << test.text << " " << test.count;

    // A hundred thousand accents cost what a few do.
    std::string stacked = "\U0001F600";
    for (int accent = 0; accent < 100'000; ++accent)
        stacked += "\u0301";
    EXPECT_EQ(utf8::shortened(stacked, 10, 3), "\U0001F600\u0301\u0301\u0301");
}

TEST(Geometry, TransformsApplyInOrderAndInvert) {
    const Matrix m = Matrix::scaling(-2, 1).then(Matrix::rotation(toRadians(90))).then(Matrix::translation(10, 0));
    // Step by step: (1, 3) is scaled to (-2, 3), turned to (-3, -2) and moved to (7, -2). Another
    // order would end elsewhere.
    EXPECT_LT(distance(m.apply({1, 3}), {7, -2}), 1e-9);
    EXPECT_LT(distance(m.inverse()->apply({7, -2}), {1, 3}), 1e-9);
    EXPECT_NEAR(m.bounds({0, 0, 1, 3}).height, 2, 1e-9);
    // A scale of 0 flattens the plane, so there is no inverse to return.
    EXPECT_FALSE(Matrix::scaling(0, 1).inverse());
}

TEST(Geometry, PixelsAroundAndInsideARectangleRoundEachEdgeOutwardOrInward) {
    struct Case {
        const char* name;
        Rect area;
        IntRect around;
        IntRect inside;
    };
    // Edges are held within this distance either way, so even the width 2 * FAR, 2^29, fits an
    // int.
    constexpr int FAR = 1 << 28;
    // Edges are rounded first and sizes taken from them. For 3.2 to 3.8 the inner edges are 4 and
    // 3, which gives a width of -1: no whole pixel fits, and the size is not raised to 0.
    const std::vector<Case> cases{
        {"whole pixels", {2, 3, 4, 5}, {2, 3, 4, 5}, {2, 3, 4, 5}},
        {"halves", {0.5, 0.5, 2, 2}, {0, 0, 3, 3}, {1, 1, 1, 1}},
        {"left of and above the origin", {-1.5, -2.25, 3, 1}, {-2, -3, 4, 2}, {-1, -2, 2, 0}},
        {"uneven edges", {0.75, 1.25, 2.5, 1.5}, {0, 1, 4, 2}, {1, 2, 2, 0}},
        {"within one pixel", {3.2, 3.2, 0.6, 0.6}, {3, 3, 1, 1}, {4, 4, -1, -1}},
        {"far beyond any screen",
         {-1e300, -5.5, 2e300, 1e300},
         {-FAR, -6, 2 * FAR, FAR + 6},
         {-FAR, -5, 2 * FAR, FAR + 5}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(enclosingPixels(each.area), each.around) << each.name;
        EXPECT_EQ(enclosedPixels(each.area), each.inside) << each.name;
    }
}

} // namespace
} // namespace vesko
