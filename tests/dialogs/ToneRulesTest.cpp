/*
 * Checks the plain rules behind the tone dialogs: which dialog a colour kind offers, how picked
 * colours and level limits are worked out, where a stored dialog corner ends up, and when a
 * changed preview is due. Apart from the debounce test, each check passes values in and compares
 * the result. That last test drives one Debounce object through a chain of calls, so its steps
 * depend on their order.
 */
#include "dialogs/tone/ToneRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{
/// At which tick the rendering comes; 0 for never.
int TicksUntilDue(Debounce& debounce)
{
    // The bound lies well past one quiet period, so 0 means that nothing is pending, not that the
    // wait was too short.
    for (int tick = 1; tick <= 3 * Debounce::kQuietTicks; ++tick)
    {
        if (debounce.Tick())
            return tick;
    }
    return 0;
}
} // namespace

TEST(ToneRules, EachColourKindOffersItsDialogs)
{
    // In the order of ToneDialog.
    const std::pair<int, std::string> kinds[]{{1, "-----+"},  {8, "+-+++-"},  {16, "+-+++-"},
                                              {24, "+++++-"}, {48, "+++++-"}, {3, "??????"}};
    for (const auto& [kind, expected] : kinds)
    {
        std::string offered;
        for (int dialog = 0; dialog < kToneDialogCount; ++dialog)
        {
            const auto answer = IsToneDialogOffered(static_cast<ToneDialog>(dialog), kind);
            // An empty answer becomes '?', which keeps "no answer" for the unknown kind 3 apart
            // from a plain no.
            offered += !answer ? '?' : *answer ? '+' : '-';
        }
        EXPECT_EQ(offered, expected) << kind;
    }
}

TEST(ToneRules, AnEyedropperFillsTheChannelsThatSuitTheImage)
{
    using Levels = std::vector<PickedLevel>;
    constexpr int kColor = 0x102030;
    EXPECT_EQ(GetPickedLevels(kColor, 24, kMasterChannel), (Levels{{1, 0x10}, {2, 0x20}, {3, 0x30}}));
    EXPECT_EQ(GetPickedLevels(kColor, 48, kBlueChannel), (Levels{{3, 0x30}}));
    // A grey image gets the same value 0x20 in the master and all three channels, while black and
    // white gets no levels at all.
    EXPECT_EQ(GetPickedLevels(kColor, 8, kMasterChannel),
              (Levels{{0, 0x20}, {1, 0x20}, {2, 0x20}, {3, 0x20}}));
    EXPECT_EQ(GetPickedLevels(kColor, 1, kMasterChannel), Levels{});
}

TEST(ToneRules, LevelsLeaveEachOtherRoom)
{
    TONE_SETTING tone = NeutralTone();
    tone.m_shadow[kRedChannel] = 40;
    tone.m_highlight[kRedChannel] = 205;
    // Shadow and highlight stay 10 apart and the midtone 5 from either: with 40 and 205 that gives
    // 205 - 10 = 195, 45 to 200, and 40 + 10 = 50.
    EXPECT_EQ(GetLevelRange(tone, kRedChannel, LevelKind::Shadow), (ValueRange{0, 195}));
    EXPECT_EQ(GetLevelRange(tone, kRedChannel, LevelKind::Midtone), (ValueRange{45, 200}));
    EXPECT_EQ(GetLevelRange(tone, kRedChannel, LevelKind::Highlight), (ValueRange{50, 255}));
}

TEST(ToneRules, AnyStoredCornerEndsUpInTheWorkArea)
{
    constexpr CRect kWork(0, 30, 1000, 700);
    // A 300 x 400 dialog can start at 1000 - 300 = 700 across and 700 - 400 = 300 down at most.
    // The INT_MAX and INT_MIN corners would overflow if the size were added before clamping.
    const std::pair<CPoint, CPoint> cases[]{{{100, 100}, {100, 100}},
                                            {{900, 600}, {700, 300}},
                                            {{INT_MAX, INT_MIN}, {700, 30}},
                                            {{INT_MIN, INT_MAX}, {0, 300}}};
    for (const auto& [stored, expected] : cases)
        EXPECT_TRUE(ToneDialogRect(stored, {300, 400}, kWork) == CRect(expected, CSize(300, 400)))
            << stored.x;
}

TEST(ToneRules, AChangeIsRenderedOnceAndNeverLost)
{
    Debounce debounce;
    // Restart on an idle object must not start a wait.
    debounce.Restart();
    EXPECT_EQ(TicksUntilDue(debounce), 0);

    debounce.AfterRest();
    EXPECT_FALSE(debounce.Tick());
    // One tick has already passed, so a due tick of 10 rather than 9 shows that a new change
    // begins the wait afresh.
    debounce.AfterRest();
    EXPECT_EQ(TicksUntilDue(debounce), 10);
    EXPECT_EQ(TicksUntilDue(debounce), 0);

    debounce.AfterRest();
    debounce.AtNextTick();
    EXPECT_EQ(TicksUntilDue(debounce), 1);

    // An entry that is finished by a click on another area.
    debounce.AtNextTick();
    // Restart turns the pending immediate rendering into a full wait instead of dropping it.
    debounce.Restart();
    EXPECT_EQ(TicksUntilDue(debounce), 10);
}
