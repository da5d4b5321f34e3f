#include "platform/core/Geometry.h"
#include "platform/core/Text.h"
#include "platform/core/Utf8.h"
#include "support/AppTest.h"

namespace vesko {
namespace {

TEST(Number, TextIsReadWholeAndWrittenShortest) {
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
    EXPECT_EQ(roundToInt(-2.5), -2);
}

TEST(Text, SplittingKeepsEmptyPiecesAndCaseLeavesOtherBytes) {
    EXPECT_EQ(split(",a,,b", ","), (std::vector<std::string>{"", "a", "", "b"}));
    EXPECT_EQ(replaceAll("aXXbXX", "XX", "XXX"), "aXXXbXXX");
    EXPECT_EQ(toUpper("café {z}"), "CAFé {Z}");
    EXPECT_EQ(capitalize(trim("\t miA \n")), "MiA");
}

TEST(Utf8, ValidTextRoundTripsAndBrokenTextIsRecognised) {
    EXPECT_EQ(utf8::decode("aé€😀"), U"aé€😀");
    EXPECT_EQ(utf8::substr("aé€😀", 1, 9), "é€😀");
    for (const std::string_view broken : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(utf8::isValid(broken));
    EXPECT_EQ(utf8::decode("\xE2z"), U"\uFFFDz");
}

TEST(Geometry, TransformsApplyInOrderAndInvert) {
    const Matrix m = Matrix::scaling(-2, 1).then(Matrix::rotation(toRadians(90))).then(Matrix::translation(10, 0));
    EXPECT_LT(distance(m.apply({1, 3}), {7, -2}), 1e-9);
    EXPECT_LT(distance(m.inverse()->apply({7, -2}), {1, 3}), 1e-9);
    EXPECT_NEAR(m.bounds({0, 0, 1, 3}).height, 2, 1e-9);
    EXPECT_FALSE(Matrix::scaling(0, 1).inverse());
}

} // namespace
} // namespace vesko
