/*
 * Checks how values become text and back: placeholders, numbers, lengths, sizes, ratios and the
 * ids of setting texts. The Text fixture supplies an application state with the English library
 * for the tests that load strings, and undoes locale changes. Lengths are whole units of 1/19200
 * inch, rounded down when shown and up when typed, so the expected values sit right beside those
 * steps.
 */
#include "base/AppState.h"
#include "base/Format.h"
#include "base/Length.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Strings.h"
#include "ids/Strings.h"
#include "platform/Module.h"

#include <gtest/gtest.h>

#include <clocale>

namespace
{
class Text : public testing::Test
{
protected:
    Text() { m_app.m_hLangDll = CLibrary(JoinPath(GetModuleFolder(), L"LD_ENU.DLL")); }
    // The locale belongs to the whole process; left at German, it would put commas into the
    // numbers of later tests.
    ~Text() override { std::setlocale(LC_ALL, "C"); }

    AppState m_app;
};

TEST_F(Text, PlaceholdersTakeFlagsWidthAndPrecision)
{
    EXPECT_EQ(Format(L"%s, %s: %d%%", L"wide", std::wstring(L"Ünï"), -5), L"wide, Ünï: -5%");
    // The argument's own type counts: a uint8_t prints as a number, not a character, and -1
    // becomes a 32-bit unsigned value.
    EXPECT_EQ(Format(L"%04x %02X %lu %+d", 0x409, uint8_t{10}, -1, 3), L"0409 0A 4294967295 +3");
    // 1.005 has no exact binary form and is stored slightly below, hence 1.00.
    EXPECT_EQ(Format(L"%.2f|%6.1f|%.0f|%f", 1.005, 2.26, 7, 0.5), L"1.00|   2.3|7|0.500000");
    EXPECT_EQ(Format(L"%-4s|%4s|%.2s", L"a", L"b", L"cdef"), L"a   |   b|cd");
}

TEST_F(Text, APatternThatDoesNotFitItsArgumentsIsHarmless)
{
    // %s accepts the integer 12, which leaves nothing for %d, so that prints as empty.
    EXPECT_EQ(Format(L"%s and %s%d.", 12), L"12 and .");
    EXPECT_EQ(Format(L"%d%s", L"text", static_cast<const wchar_t*>(nullptr)), L"text");
    EXPECT_EQ(Format(L"%n 50 % done %", 1), L"%n 50 % done %");
    // 1e308 alone has 309 digits; the limit shows that the huge width and precision are cut down.
    EXPECT_LT(Format(L"%99999999999.99999999999f", 1e308).size(), 640U);
}

TEST_F(Text, NumbersFollowTheProcessLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "German"), nullptr);
    EXPECT_EQ(FormatLength(UNIT_INCH, 300, 24000), L"1,25");
    EXPECT_EQ(ParseLength(0, UNIT_INCH, L"1,25"), 24000);
    EXPECT_EQ(FormatRatioAsPercent(0.9996), L"100%");
}

TEST_F(Text, AMissingTextIsEmpty)
{
    EXPECT_EQ(LoadResString(IDS_CANCEL), L"Cancel");
    EXPECT_EQ(LoadResString(65000), L"");
    m_app.m_hLangDll.Reset();
    EXPECT_EQ(LoadResString(IDS_PRODUCT_TITLE), L""); // Which this program itself has.
}

TEST_F(Text, SizesAndRatiosRoundAtTheirThresholds)
{
    // Hundredths round up, so 1023 bytes (0.999 KB) read as 1.00 and one byte over 1 GB as 1.01.
    // Just below 1 MB the text stops at 1023.99 instead of reaching 1024.00.
    const std::pair<double, const wchar_t*> sizes[] = {{0, L"0.01 KB"},          {1023, L"1.00 KB"},
                                                       {1048575, L"1023.99 KB"}, {1 << 20, L"1.00 MB"},
                                                       {1 << 30, L"1.00 GB"},    {(1 << 30) + 1, L"1.01 GB"}};
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(FormatByteSize(bytes), text);
    EXPECT_EQ(FormatRatioAsPercent(0.12945), L"12%");
    EXPECT_EQ(FormatRatioAsPercent(0.99951), L"100%");
}

TEST_F(Text, SettingValuesOutsideTheirListsReadAsOff)
{
    EXPECT_EQ(GetSettingTextId(4, SettingText::Category), IDS_CATEGORY_DOCUMENT);
    EXPECT_EQ(GetSettingTextId(6, SettingText::Category), IDS_VALUE_OFF);
    EXPECT_EQ(GetSettingTextId(4, SettingText::Level), IDS_VALUE_OFF);
    EXPECT_EQ(GetSettingTextId(2, SettingText::Switch), IDS_VALUE_OFF);
    // 255 is automatic for a level but lies outside the list of a switch.
    EXPECT_EQ(GetSettingTextId(255, SettingText::Level), IDS_VALUE_AUTOMATIC);
    EXPECT_EQ(GetSettingTextId(255, SettingText::InvertedSwitch), IDS_VALUE_OFF);
    EXPECT_EQ(GetSettingTextId(0, SettingText::InvertedSwitch), IDS_VALUE_ON);
}

TEST(Length, IsShownRoundedDown)
{
    EXPECT_EQ(FormatLength(UNIT_INCH, 300, 19199), L"0.99");
    // 3072 / 19200 * 25.4 is 4.064 mm, cut to one decimal.
    EXPECT_EQ(FormatLength(UNIT_MM, 300, 3072), L"4.0");
    EXPECT_EQ(FormatLength(UNIT_MM, 300, 19200), L"25.4");
    EXPECT_EQ(FormatLength(UNIT_PIXEL, 300, 19199), L"299");
    EXPECT_EQ(FormatLength(UNIT_PIXEL, 19200, 224504), L"224504");
    EXPECT_EQ(FormatLength(3, 300, 19200), L"");
}

TEST(Length, IsTypedRoundedUpAndNeverWrapsAround)
{
    const struct
    {
        // 0 counts as 300 dpi: 3 pixels give 3 * 19200 / 300 = 192.
        int dpi;
        int unit;
        const wchar_t* text;
        // The result rises to a multiple of the step: 1 inch is 19200, and with step 7 it becomes
        // 2743 * 7 = 19201.
        double step;
        int length;
    } cases[] = {
        {0, UNIT_MM, L"4.064", 1, 3073},
        {0, UNIT_MM, L"4.0", 1, 3024},
        {0, UNIT_MM, L"25.4", 1, 19200},
        {0, UNIT_INCH, L"0.04", 1, 768},
        {0, UNIT_INCH, L"1", 7, 19201},
        {0, UNIT_PIXEL, L"3", 1, 192},
        {700, UNIT_PIXEL, L"1", 1, 28},
        {0, UNIT_PIXEL, L"1", 0.125, 128},
        {0, UNIT_PIXEL, L"2", 0.125, 128},
        {0, 3, L"1", 1, 0},
        {0, UNIT_MM, L"wide", 1, 0},
        {0, UNIT_MM, L"nan", 1, 0},
        {0, UNIT_INCH, L"1e99", 1, kHugeNumber},
        {0, UNIT_MM, L"-1e99", 1, -kHugeNumber},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLength(c.dpi, c.unit, c.text, c.step), c.length) << c.text;
}

TEST(Length, SegmentsAreMeasuredInWholePixels)
{
    // At 75 dpi a pixel is 256 units, so the width is cut to 3 pixels and the 3-4-5 triangle gives
    // 5.
    EXPECT_EQ(GetSegmentLength({0, 0}, {3 * 256 + 255, 4 * 256}, 75, 75), 5 * 256);
    EXPECT_EQ(GetSegmentLength({0, 0}, {0, 224504}, 19200, 19200), 224504);
    // A horizontal segment uses the first resolution: 19300 / 256 is cut to 75 pixels, or 19200.
    // At 300 dpi it would be 19264.
    EXPECT_EQ(GetSegmentLength({0, 0}, {19300, 0}, 75, 300), 19200);
    EXPECT_EQ(GetSegmentLength({0, 0}, {19200, 0}, 0, 0), 0);
}

TEST(Length, LetterPaperIsForTheAmericasButBrazil)
{
    for (const int country : {1, 52, 59, 501})
        EXPECT_TRUE(IsLetterPaperCountry(country)) << country;
    for (const int country : {44, 55, 60, 600})
        EXPECT_FALSE(IsLetterPaperCountry(country)) << country;
}
} // namespace
