#include "platform/Scope.h"
#include "ui/controls/CustomButton.h"
#include "ui/controls/NumberText.h"
#include "ui/controls/SliderModel.h"

#include <gtest/gtest.h>

#include <clocale>

namespace
{
TEST(NumberText, FollowsTheLocaleAndTheMode)
{
    ASSERT_NE(std::setlocale(LC_NUMERIC, "German"), nullptr);
    const ScopeExit restore([] { std::setlocale(LC_NUMERIC, "C"); });

    constexpr NumberSyntax kTwoDecimals{.sign = true, .decimals = true, .maxDecimals = 2};
    for (const wchar_t* text : {L"", L"-", L"-1,25", L"-,25", L"7,"})
        EXPECT_TRUE(IsNumberText(text, kTwoDecimals)) << text;
    for (const wchar_t* text :
         {L"-1,255", L"1-2", L"1,2,3", L"1.5", L"--1", L"1x", L"-abc", L"-5x", L"1e5", L"-1e2", L"+1", L" 1"})
        EXPECT_FALSE(IsNumberText(text, kTwoDecimals)) << text;

    EXPECT_TRUE(IsNumberText(L"12", {}));
    EXPECT_FALSE(IsNumberText(L"-12", {}));
    EXPECT_FALSE(IsNumberText(L"1,5", {}));
    EXPECT_FALSE(IsNumberText(L"1e5", {}));
    EXPECT_TRUE(IsNumberText(L"1,23456", {.decimals = true, .maxDecimals = 0}));
}

TEST(NumberText, RefusesWhatNoIntegerHolds)
{
    EXPECT_EQ(ReadInteger(L"-42"), -42);
    EXPECT_EQ(ReadInteger(L""), 0);
    for (const wchar_t* text : {L"inf", L"-inf", L"nan", L"1e99", L"99999999999", L"1e5", L"0x10"})
        EXPECT_EQ(ReadInteger(text), std::nullopt) << text;
}

TEST(SliderModel, KeepsThreeThumbsApart)
{
    struct Case
    {
        int thumb, draggedTo, stopsAt;
    };
    for (const Case c :
         {Case{0, 150, 150}, Case{0, 250, 190}, Case{1, 5, 15}, Case{1, 255, 195}, Case{2, 12, 20}})
    {
        SliderModel model{.values = {10, 100, 200}, .maximum = 255, .thumbCount = 3};
        model.Drag(c.thumb, c.draggedTo);
        EXPECT_EQ(model.values.at(c.thumb), c.stopsAt);
    }
}

TEST(SliderModel, MapsValuesToPlacesAndBack)
{
    const SliderModel model{.values = {-50, -50, 50}, .minimum = -100, .maximum = 99, .thumbCount = 3};
    constexpr SliderTrack kTrack{.width = 420, .margin = 10};
    constexpr SliderTrack kMirrored{.width = 420, .margin = 10, .mirrored = true};
    EXPECT_EQ(model.XFromValue(-100, kTrack), 10);
    EXPECT_EQ(model.XFromValue(-100, kMirrored), 410);
    EXPECT_EQ(model.ValueFromX(110, kMirrored), 50);
    EXPECT_EQ(model.ValueFromX(1000, kTrack), 99);
    EXPECT_EQ(model.NearestThumb(120, kTrack), 0);
    EXPECT_EQ(model.NearestThumb(120, kMirrored), 2);
    EXPECT_EQ(model.ValueFromX(5, {.width = 20, .margin = 10}), -100) << "a track of no length";
}

TEST(ButtonState, RanksWhatTheButtonIsDoing)
{
    using enum ButtonState;
    EXPECT_EQ(GetButtonState(ButtonLook::ToolBar, ODS_HOTLIGHT, true), Marked);
    EXPECT_EQ(GetButtonState(ButtonLook::ToolBar, ODS_SELECTED, true), Pressed);
    EXPECT_EQ(GetButtonState(ButtonLook::ToolBar, ODS_FOCUS, false), Normal);
    EXPECT_EQ(GetButtonState(ButtonLook::Push, ODS_HOTLIGHT, true), Pressed);
    EXPECT_EQ(GetButtonState(ButtonLook::Push, ODS_HOTLIGHT | ODS_FOCUS, false), Hot);
    EXPECT_EQ(GetButtonState(ButtonLook::Skinned, ODS_FOCUS, false), Marked);
    EXPECT_EQ(GetButtonState(ButtonLook::Skinned, ODS_DISABLED | ODS_SELECTED, true), Disabled);
}
} // namespace
