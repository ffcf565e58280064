/*
 * Checks which correction rows the panel shows, which of its controls are enabled, and when a
 * change to them is rendered. The first two tests turn a CorrectionContext into a compact list or
 * string, so that each case reads as one line. The third feeds ticks to a single RenderCountdown,
 * whose state carries over from block to block.
 */
#include "mainwnd/pages/CorrectionPanelRules.h"

#include "ids/Controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
std::vector<int> ShownRows(CorrectionContext context, bool collapsed)
{
    // The mode is set here for every case, so the tables leave it out.
    context.mode = UiMode::Advanced;
    const std::vector<int> hidden = HiddenCorrectionIds(context, collapsed);
    std::vector<int> rows{IDC_AUTOMATIC_TONE, IDC_SHOW_THROUGH,  IDC_SHARPEN,       IDC_PRINT_PATTERN,
                          IDC_DUST_SENSOR,    IDC_DUST,          IDC_FADING,        IDC_GRAIN,
                          IDC_LIFT_SHADOWS,   IDC_GUTTER_SHADOW, IDC_EXPOSURE_FOLD, IDC_EXPOSURE,
                          IDC_FINE_FILM_SCAN};
    // Erasing keeps the order of the list above, so the expected rows have to be written in that
    // same order.
    std::erase_if(rows, [&](int id) { return std::ranges::count(hidden, id) != 0; });
    return rows;
}

/// The ticks, counted from 1, at which the preview is rendered.
std::vector<int> Renderings(RenderCountdown& countdown, int ticks, int area = 0)
{
    std::vector<int> at;
    for (int tick = 1; tick <= ticks; ++tick)
    {
        if (countdown.Tick(area))
            at.push_back(tick);
    }
    return at;
}
} // namespace

TEST(CorrectionPanelRules, ShowsTheRowsThatApply)
{
    // Fields a case doesn't name keep their defaults. Folding hides the exposure and fine scan
    // rows but leaves the fold row itself, as that is the way to open them again. Silver film
    // shows no dust sensor row although the device has infrared, because infraredFilm is not set.
    const struct
    {
        const char* name;
        CorrectionContext context;
        bool collapsed;
        std::vector<int> rows;
    } cases[] = {
        {"a magazine on the glass",
         {.platen = true, .color = true, .category = DocumentCategory::Magazine, .deviceHasBacklight = true},
         false,
         {IDC_AUTOMATIC_TONE, IDC_SHOW_THROUGH, IDC_SHARPEN, IDC_PRINT_PATTERN, IDC_DUST, IDC_FADING,
          IDC_GRAIN, IDC_LIFT_SHADOWS, IDC_GUTTER_SHADOW}},
        {"black and white", {.platen = true, .blackAndWhite = true}, false, {IDC_GUTTER_SHADOW}},
        {"the feeder, with colour profiles",
         {.feeder = true, .colorMatching = true, .color = true},
         false,
         {IDC_SHARPEN, IDC_PRINT_PATTERN, IDC_DUST, IDC_GRAIN}},
        {"colour film, folded",
         {.film = true,
          .infraredFilm = true,
          .color = true,
          .deviceHasInfrared = true,
          .deviceHasFineFilmScan = true},
         true,
         {IDC_AUTOMATIC_TONE, IDC_SHARPEN, IDC_DUST_SENSOR, IDC_FADING, IDC_GRAIN, IDC_EXPOSURE_FOLD}},
        {"silver film, unfolded",
         {.film = true, .deviceHasInfrared = true, .deviceHasFineFilmScan = true},
         false,
         {IDC_AUTOMATIC_TONE, IDC_SHARPEN, IDC_GRAIN, IDC_EXPOSURE_FOLD, IDC_EXPOSURE, IDC_FINE_FILM_SCAN}},
        {"a plain film unit",
         {.film = true, .blackAndWhite = true},
         false,
         {IDC_EXPOSURE_FOLD, IDC_EXPOSURE}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownRows(c.context, c.collapsed), c.rows) << c.name;
}

TEST(CorrectionPanelRules, EnablesWhatCanTakeEffect)
{
    // P appears only where manual is set and M is enabled too: the zoomed case asks for manual but
    // yields just "CAL". With percentGlobal set, G stays enabled even when nothing has been
    // detected.
    const struct
    {
        CorrectionContext context;
        bool zoomed;
        bool manual;
        std::string enabled; // Category, Analysed, Lift, Global, Manual, Percent, Fine
    } cases[] = {
        {{.film = true}, false, true, "F"},
        {{.feeder = true}, false, false, "CF"},
        {{.detected = true}, false, false, "CALGMF"},
        {{.detected = true, .largeImages = true}, false, true, "CAGMPF"},
        {{.detected = true}, true, true, "CAL"},
        {{.detected = true, .percentGlobal = true}, false, true, "CALG"},
        {{.percentGlobal = true}, false, true, "G"},
    };
    for (const auto& c : cases)
    {
        const CorrectionEnabling e = EnabledCorrections(c.context, c.zoomed, c.manual);
        std::string letters;
        for (const auto& [on, letter] : {std::pair{e.category, 'C'},
                                         {e.analysed, 'A'},
                                         {e.levelD, 'L'},
                                         {e.percentGlobal, 'G'},
                                         {e.percentAuto, 'M'},
                                         {e.percent, 'P'},
                                         {e.switchA, 'F'}})
            letters.append(on ? 1 : 0, letter);
        EXPECT_EQ(letters, c.enabled);
    }
}

TEST(CorrectionPanelRules, AnotherAreaDropsAnImmediateRenderingAndRestartsADelayedOne)
{
    RenderCountdown countdown;
    // A fresh countdown has nothing pending, so ticking it does nothing.
    EXPECT_TRUE(Renderings(countdown, 30).empty());

    countdown.AtNextTick();
    // The request was made while area 0 was current. The first tick for area 1 drops it, and none
    // of the 30 ticks renders.
    EXPECT_TRUE(Renderings(countdown, 30, 1).empty());

    countdown.AfterDelay();
    // Nine ticks stay just short of the delay, leaving the rendering pending for the next step.
    EXPECT_TRUE(Renderings(countdown, 9, 1).empty());
    // Had the count gone on, the rendering would come at tick 1. The change to area 2 starts it
    // again, and that first tick already counts as one of the ten.
    EXPECT_EQ(Renderings(countdown, 30, 2), std::vector{10});
}
