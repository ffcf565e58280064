/*
 * Checks the rules behind the list dialogs without opening a window: how names are proposed,
 * trimmed and compared, how ids are renumbered, and which sizes are accepted. The cases mostly sit
 * on both sides of a boundary, so a change to a rule shows up in the row beside it.
 */
#include "dialogs/lists/NamedList.h"

#include "dialogs/lists/OutputSizeRules.h"

#include <jxvui/Settings.h>

#include <gtest/gtest.h>

using Names = std::vector<std::wstring>;

TEST(NamedList, ProposesTheFirstFreeNumber)
{
    // The bare name stands for number 1. With B, B-2 and B-4 taken, 3 is the first gap. "b" does
    // not occupy "B", because case counts. "B-x" has no number but still blocks the bare name,
    // whereas a number too long to hold blocks nothing.
    const struct
    {
        Names names;
        const wchar_t* proposal;
    } cases[] = {
        {{}, L"B"},
        {{L"B-2", L"b", L"AB"}, L"B"},
        {{L"B-4", L"B", L"B-2"}, L"B-3"},
        {{L"B-x"}, L"B-2"},
        {{L"B", L"B-1", L"B-0", L"B_2nd"}, L"B-3"},
        {{L"B", L"B-2 old", L"B-2\u3000", L"B--2"}, L"B-2"},
        {{L"B-99999999999999999999"}, L"B"},
    };
    for (const auto& [names, proposal] : cases)
        EXPECT_EQ(ProposeName(L"B", names), proposal) << testing::PrintToString(names);
}

TEST(NamedList, TrimsBlanksOfBothWidths)
{
    EXPECT_EQ(TrimName(L" \u3000a b\u3000 "), L"a b");
    EXPECT_EQ(TrimName(L" \u3000"), L"");
}

// Marks that only set the writing direction are ignored wherever they stand. Blanks and case still
// count, so names have to be trimmed before they are compared.
TEST(NamedList, ANameIsTheSameWhateverDirectionMarksItsTextCarries)
{
    EXPECT_TRUE(IsSameName(L"\u0625\u0636\u0627\u0641\u0629...", L"\u0625\u0636\u0627\u0641\u0629...\u200F"));
    EXPECT_TRUE(IsSameName(L"\u202BAdd\u202C", L"Add"));
    EXPECT_FALSE(IsSameName(L"Add ", L"Add"));
    EXPECT_FALSE(IsSameName(L"Add", L"add"));
}

TEST(NamedList, IdsFollowPositions)
{
    std::vector<OUTPUT_SIZE> list;
    for (const wchar_t* name : {L"a", L"b", L"c"})
        PutEntry(list, 2000, static_cast<int>(list.size()), name).m_width = 1;
    // Putting an entry at an occupied position starts from a blank one: the width of 1 that "c"
    // had is gone.
    EXPECT_EQ(PutEntry(list, 2000, 2, L"d").m_width, 0);

    const Renumbering renumbering = RemoveEntry(list, 2000, 1);
    EXPECT_EQ(NamesOf(list), (Names{L"a", L"d"}));
    EXPECT_EQ(list[1].m_id, 2001);
    EXPECT_EQ(renumbering.Follow(2000), 2000);
    EXPECT_EQ(renumbering.Follow(2002), 2001);
    // 2001 was removed itself, and the other two were never in the list, which held 2000 to 2002.
    // Neither kind has a new id.
    for (const int id : {1000, 2001, 2003})
        EXPECT_EQ(renumbering.Follow(id), std::nullopt) << id;
}

TEST(OutputSizeRules, EachLimitCanBeTypedAndReadsAsTyped)
{
    const struct
    {
        LengthUnit unit;
        const wchar_t *below, *least, *most, *above;
    } cases[] = {
        {UNIT_INCH, L"0.03", L"0.04", L"33.33", L"33.34"},
        {UNIT_MM, L"0.9", L"1.0", L"846.6", L"846.7"},
        {UNIT_PIXEL, L"11", L"12", L"10000", L"10001"},
    };
    for (const auto& [unit, below, least, most, above] : cases)
    {
        const SideLimits limits = GetSideLimits(unit);
        EXPECT_LT(ParseSide(unit, below), limits.minimum);
        EXPECT_EQ(ParseSide(unit, least), limits.minimum);
        EXPECT_EQ(ParseSide(unit, most), limits.maximum);
        EXPECT_GT(ParseSide(unit, above), limits.maximum);
        // The text shown for a limit must parse back to exactly that limit; otherwise a message
        // would name a value that the field then refuses.
        EXPECT_EQ(FormatSide(unit, limits.minimum), least);
        EXPECT_EQ(FormatSide(unit, limits.maximum), most);
    }
}

TEST(OutputSizeRules, TallSizesMayBeNarrowerThanWideOnes)
{
    EXPECT_FALSE(IsTooNarrow(53, 1));
    EXPECT_TRUE(IsTooNarrow(54, 1));
    EXPECT_FALSE(IsTooNarrow(1, 73));
    EXPECT_TRUE(IsTooNarrow(1, 74));
}
