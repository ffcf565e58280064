/*
 * Checks what the setters store, which areas they reach and mark as changed, and when a selected
 * favourite is dropped. MakeAreas gives a test its areas with a favourite selected, a setter is
 * called on config, and the test reads the areas, the state or the returned flag. Selection
 * matters to the order of calls: SelectArea or SelectAllAreas decides beforehand which areas the
 * next setter works on.
 */
#include "model/ConfigurationFixture.h"

#include <gmock/gmock.h>

#include <functional>

using testing::ElementsAre;

namespace
{
using Setters = ConfigurationFixture;

TEST_F(Setters, EachHasItsScopeMarkAndFavourites)
{
    constexpr CorrectionLevel kHigh = CorrectionLevel::High;
    const struct
    {
        const char* name;
        std::function<void()> set;
        // Reads as areas 0, 1 and 2. Grey has 1, 0, 1, so it reaches the area that is not selected
        // but skips the one that is grey already; mode E has 1, 1, 0 and marks a selected area
        // even if it has the value.
        std::vector<int> changed; ///< Area 1 has the value already; area 2 is not selected.
        bool keepsFavorite;
        bool keepsToneFavorite;
    } cases[] = {
        {"unit", [&] { config.SetUnit(UNIT_PIXEL); }, {0, 0, 0}, false, true},
        {"resolution", [&] { config.SetResolution(600); }, {0, 0, 0}, false, true},
        {"destination", [&] { config.SetDestination(Destination::Display); }, {0, 0, 0}, true, true},
        {"depth", [&] { config.SetColorMode(3, 16); }, {0, 0, 0}, false, false},
        {"grey", [&] { config.SetColorMode(1, 8); }, {1, 0, 1}, false, false},
        {"film type", [&] { config.SetFilmType(MediaType::MonoPositive); }, {1, 1, 1}, true, true},
        {"mode E", [&] { config.SetModeE(EnhanceMode::Photo); }, {1, 1, 0}, false, false},
        {"switch A", [&] { config.SetSwitchA(true); }, {0, 0, 0}, false, true},
        {"switch B", [&] { config.SetSwitchB(true); }, {1, 1, 0}, false, false},
        {"switch C", [&] { config.SetSwitchC(false); }, {1, 1, 0}, false, true},
        {"switch D", [&] { config.SetSwitchD(true); }, {0, 0, 0}, false, true},
        {"level A", [&] { config.SetLevelA(kHigh); }, {1, 1, 0}, false, true},
        {"level B", [&] { config.SetLevelB(kHigh); }, {0, 0, 0}, false, true},
        {"level D", [&] { config.SetLevelD(kHigh, true); }, {1, 1, 1}, false, true},
        {"percent", [&] { config.SetPercent(150); }, {1, 0, 0}, false, false},
        {"threshold", [&] { config.SetThreshold(90); }, {1, 1, 0}, false, false},
        {"preset", [&] { config.SetCurvePreset(0, CurvePreset::Darken); }, {1, 0, 0}, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeAreas(1);
        // This first run only produces an area that has the new value. It is kept aside, because
        // MakeAreas starts over.
        c.set();
        const CAreaSetting set = first;
        MakeAreas(3);
        config.m_areas[1] = set;
        // The copy brings its mark from the first run along. Without clearing it, the expected
        // marks of area 1 would prove nothing.
        config.m_areas[1].m_changed = config.m_areas[2].m_selected = FALSE;

        c.set();
        EXPECT_EQ(Each(&AREA_RECORD::m_changed), c.changed);
        EXPECT_EQ(stat.m_selectedFavoriteId == kFirstFavoriteId, c.keepsFavorite);
        EXPECT_EQ(stat.m_selectedToneFavoriteId == kFirstFavoriteId, c.keepsToneFavorite);
    }
}

TEST_F(Setters, MultiCropSpreadsCorrectionsButNotTones)
{
    MakeAreas(2);
    config.SelectArea(0);
    // With this on, level C goes to both areas, whereas the contrast stays with the current one.
    stat.m_applyToAllAreas = TRUE;
    config.SetLevelC(CorrectionLevel::Low);
    config.SetBrightnessContrast(ToneControl::Contrast, kRedChannel, 10);
    EXPECT_THAT(Each(&AREA_RECORD::m_levelC), ElementsAre(1, 1));
    EXPECT_EQ(first.m_tone.m_contrast[kRedChannel], 10);
    EXPECT_EQ(config.m_areas[1].m_tone.m_contrast[kRedChannel], kNeutralToneLevel);
}

TEST_F(Setters, ScaleStaysWithinWhatTheResolutionAllows)
{
    MakeAreas(2);
    // Area 1 gets 1200 dpi directly and area 0 gets 600 through the setter while it alone is
    // selected. Both are selected for the scaling.
    config.m_areas[1].m_resolution = 1200;
    config.SelectArea(0);
    config.SetResolution(600);
    config.SelectAllAreas();
    EXPECT_FALSE(config.SetScale(0.2));
    EXPECT_FALSE(config.SetScale(40));
    // Resolution times scale may reach 19200. 32 times 600 just does, while 32 times 1200 does
    // not, so area 1 keeps its width. The call still returns true, as one area took the scale.
    EXPECT_TRUE(config.SetScale(32));
    EXPECT_THAT(Each(&AREA_RECORD::m_outputWidth), ElementsAre(32 * 38400, 38400));

    config.SetResolution(4800);
    // The higher resolution pulls the scale down from 32 to 4, since 4 times 4800 is again 19200.
    EXPECT_EQ(first.m_scale, 4);
    EXPECT_FALSE(config.SetResolution(0));
}

TEST_F(Setters, DefaultResolutionFollowsDestinationSizeAndSource)
{
    const auto defaults = [&](std::uint16_t source, int sizeId) {
        stat.m_sourceFlags = source;
        first.m_outputSizeId = sizeId;
        std::vector<int> resolutions;
        for (const Destination destination :
             {Destination::Print, Destination::Display, Destination::TextRecognition})
        {
            config.SetDestination(destination);
            // The default is asked for after the destination is set, because it depends on it. A
            // fixed output size outweighs film: film gives 1200 for the free size but 300, 150 and
            // 300 for A4.
            config.SetResolution(kDefaultResolution);
            resolutions.push_back(first.m_resolution);
        }
        return resolutions;
    };
    EXPECT_THAT(defaults(kSourcePlaten, IDS_SIZE_FREE), ElementsAre(300, 150, 300));
    EXPECT_THAT(defaults(kSourceFilm, IDS_SIZE_FREE), ElementsAre(1200, 1200, 1200));
    EXPECT_THAT(defaults(kSourceFilm, IDS_SIZE_A4), ElementsAre(300, 150, 300));
}

TEST_F(Setters, GlobalPercentageStartsFromTheCurrentArea)
{
    MakeAreas(2);
    config.SetPercent(150);
    EXPECT_TRUE(config.SetPercentGlobal(true));
    // Resetting clears the area's own value but not the global one, which began as a copy of its
    // 150. Leaving global mode therefore shows 100.
    config.ResetPercent();
    EXPECT_EQ(config.GetEffectivePercent(), 150);
    EXPECT_TRUE(config.SetPercentGlobal(false));
    EXPECT_EQ(config.GetEffectivePercent(), 100);

    MakeAreas(2);
    // Area 0 has just its automatic flag off and is not marked when that comes back on. Area 1 has
    // 150 percent to lose and is marked. The favourite stays selected.
    first.m_percentAuto = FALSE;
    config.m_areas[1].m_percent = 150;
    config.SetPercentAuto(true);
    EXPECT_THAT(Each(&AREA_RECORD::m_changed), ElementsAre(0, 1));
    EXPECT_EQ(stat.m_selectedFavoriteId, kFirstFavoriteId);
}

TEST_F(Setters, LevelsHoldEachOtherInPlace)
{
    const TONE_SETTING& tone = first.m_tone;
    const auto after = [&](LevelKind kind, int value) {
        config.SetLevels(kind, kGreenChannel, value);
        return std::array<int, 4>{tone.m_shadow[kGreenChannel], tone.m_midtone[kGreenChannel],
                                  tone.m_highlight[kGreenChannel], tone.m_midtoneRatio[kGreenChannel]};
    };
    // The shadow stops 10 below the highlight, at 245, and the midtone keeps 5 from either.
    EXPECT_THAT(after(LevelKind::Shadow, 250), ElementsAre(245, 250, 255, 500));
    EXPECT_THAT(after(LevelKind::Shadow, -4), ElementsAre(0, 128, 255, 500));
    // 64 of 255 is 250.98 thousandths, stored as 250. A new highlight places the midtone by this
    // ratio: a quarter of 99 is 24.75, which gives 25.
    EXPECT_THAT(after(LevelKind::Midtone, 64), ElementsAre(0, 64, 255, 250));
    EXPECT_THAT(after(LevelKind::Highlight, 99), ElementsAre(0, 25, 99, 250));
    // A quarter of 10 would be 2.5, but the midtone may not come nearer than 5. The ratio stays
    // 250, so the next highlight of 255 puts the midtone back at 64.
    EXPECT_THAT(after(LevelKind::Highlight, 3), ElementsAre(0, 5, 10, 250));
    EXPECT_THAT(after(LevelKind::Highlight, 999), ElementsAre(0, 64, 255, 250));
    EXPECT_THAT(after(LevelKind::Reset, 0), ElementsAre(0, 128, 255, 500));
    // kToneChannels is one past the last channel and must be refused.
    EXPECT_FALSE(config.SetLevels(LevelKind::Shadow, kToneChannels, 5));
}

TEST_F(Setters, CurveTakesThePointsThatFit)
{
    const TONE_SETTING& tone = first.m_tone;
    EXPECT_FALSE(config.SetCurvePreset(kRedChannel, CurvePreset::Straight));
    // The point at 300 does not fit. The call returns false, yet the preset becomes Custom, so
    // false does not mean that nothing was touched.
    EXPECT_FALSE(config.SetToneCurve(kRedChannel, std::vector<POINT>{{0, 0}, {255, 255}, {300, 7}}));
    EXPECT_EQ(tone.m_curvePreset[kRedChannel], CurvePreset::Custom);

    // Twenty points are more than a curve holds; the rest are dropped rather than the whole curve
    // refused.
    EXPECT_TRUE(config.SetToneCurve(kRedChannel, std::vector<POINT>(20, {9, 9})));
    EXPECT_EQ(tone.m_curvePointCount[kRedChannel], kMaxCurvePoints);
    EXPECT_EQ(tone.m_curvePoints[kGreenChannel], NeutralTone().m_curvePoints[kGreenChannel]);

    EXPECT_TRUE(config.ResetToneCurves());
    EXPECT_EQ(tone, NeutralTone());
}

TEST_F(Setters, ClearingTheFeedersPreviewLeavesAnOutputOfSomeSize)
{
    stat.m_sourceFlags = kSourceFeederTwoSided;
    stat.m_paperSizeId = IDS_SIZE_A4;
    ASSERT_TRUE(config.SetOutputSize(IDS_SIZE_A5));
    config.ClearPreview();
    for (const int side : {0, 1})
        EXPECT_EQ(config.GetOutputPixels(side).cx, 2480) << side;
}

TEST_F(Setters, ColourMatchingAppliesOnlyWhereTheDeviceAndImageAllow)
{
    config.SetColorMatchMode(ColorMatchMode::Profiles);
    EXPECT_EQ(config.GetEffectiveColorMatchMode(), ColorMatchMode::Profiles);

    stat.m_sourceFlags = kSourceFeederOneSided;
    config.SetColorMatchMode(ColorMatchMode::Recommended);
    // For the feeder the new mode is not stored, so the earlier choice is still there on return to
    // the platen.
    EXPECT_EQ(stat.m_colorMatchMode[ImageKind::Color], ColorMatchMode::Profiles);

    stat.m_sourceFlags = kSourcePlaten;
    config.SetColorMode(1, 8);
    // The argument is judged in place of the stored mode. Grey turns profiles into the recommended
    // mode but allows none; one bit per pixel does not allow none either.
    EXPECT_EQ(config.GetEffectiveColorMatchMode(ColorMatchMode::Profiles), ColorMatchMode::Recommended);
    EXPECT_EQ(config.GetEffectiveColorMatchMode(ColorMatchMode::None), ColorMatchMode::None);
    config.SetColorMode(1, 1);
    EXPECT_EQ(config.GetEffectiveColorMatchMode(ColorMatchMode::None), ColorMatchMode::Recommended);
}
} // namespace
