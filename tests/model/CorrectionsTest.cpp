/*
 * Checks which corrections are offered and which are applied for a given source, mode and image,
 * and how they are reported. A set of corrections is turned into one line of names, so that a
 * table row can hold the whole expected result and a failure shows the difference as text. The
 * report test goes on from a bare context to one with a detected image, keeping the same area, to
 * show what detection changes.
 */
#include "model/Corrections.h"

#include "base/Strings.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
/// Switches in small letters, levels in capitals.
std::string Names(const CorrectionSet& set)
{
    // The order here fixes the order in the expected texts: a set with category, switchA and
    // levelA gives "category a A". Case alone tells a switch from a level of the same letter.
    const std::pair<bool, const char*> all[] = {
        {set.category, "category"},
        {set.switchA, "a"},
        {set.switchB, "b"},
        {set.switchC, "c"},
        {set.switchD, "d"},
        {set.levelA, "A"},
        {set.levelBInfrared, "infrared"},
        {set.levelB, "B"},
        {set.levelC, "C"},
        {set.levelD, "D"},
        {set.gutterShadow, "gutter"},
        {set.modeE, "enhance"},
    };
    std::string names;
    for (const auto& [member, name] : all)
        if (member)
            names.append(names.empty() ? "" : " ").append(name);
    return names;
}

TEST(Corrections, OfferedAndAppliedBySourceModeAndImage)
{
    constexpr UiMode kAdvanced = UiMode::Advanced;
    // A row names only what departs from the default context. Offered and applied are separate
    // results: in the first row levelA is offered but not applied, and switchA is the reverse. The
    // two film rows show that infrared needs a suitable film as well as the device, since the
    // silver row has both device flags and still lacks it.
    const struct
    {
        const char* name;
        CorrectionContext context;
        const char* offered;
        const char* applied;
    } cases[] = {
        {"platen before a preview",
         {.platen = true, .mode = kAdvanced, .color = true},
         "category c d A B C gutter",
         "a c d B C enhance"},
        {"magazine on the platen",
         {.platen = true,
          .mode = kAdvanced,
          .detected = true,
          .color = true,
          .category = DocumentCategory::Magazine,
          .deviceHasBacklight = true},
         "category b c d A B C D gutter",
         "category a b c d A B C D gutter enhance"},
        {"basic photo",
         {.platen = true, .detected = true, .thumbnailView = true, .photo = true, .color = true},
         "category c d A B C gutter enhance",
         "category c d A B C D"},
        {"basic document",
         {.platen = true, .detected = true, .category = DocumentCategory::Document},
         "category c d B C gutter enhance",
         "category a b c d B C gutter enhance"},
        {"matched colours",
         {.platen = true, .mode = kAdvanced, .detected = true, .colorMatching = true, .color = true},
         "c d B C gutter",
         "a c d B C gutter"},
        {"black and white feeder",
         {.feeder = true, .mode = kAdvanced, .blackAndWhite = true},
         "",
         "a enhance"},
        {"colour film",
         {.film = true,
          .mode = kAdvanced,
          .detected = true,
          .percentGlobal = true,
          .largeImages = true,
          .photo = true,
          .infraredFilm = true,
          .color = true,
          .deviceHasInfrared = true,
          .deviceUsesInfrared = true,
          .deviceHasFineFilmScan = true},
         "category a c A infrared C",
         "category c A infrared C enhance"},
        {"silver film",
         {.film = true, .photo = true, .deviceHasInfrared = true, .deviceUsesInfrared = true},
         "category c C enhance",
         "category a c C"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Names(OfferedCorrections(c.context)), c.offered) << c.name;
        EXPECT_EQ(Names(AppliedCorrections(c.context)), c.applied) << c.name;
    }
    // Relies on the platen row before a preview staying first: its category is not applied there,
    // and asking for the display image adds it.
    EXPECT_TRUE(AppliedCorrections(cases[0].context, /*displayImage=*/true).category);
}

TEST(Corrections, EnhancementTakesOverInTheReport)
{
    // Zeroed, so that the fields not set below cannot influence the report.
    AREA_RECORD area{};
    area.m_modeE = EnhanceMode::Document;
    area.m_documentCategory = DocumentCategory::Document;
    // Both levels get the same value on purpose: further down one is reported as 0 and the other
    // as 3.
    area.m_levelA = area.m_gutterShadowLevel = CorrectionLevel::High;

    CorrectionContext context{.platen = true};
    EXPECT_EQ(ReportCorrections(context, area).category, 4);
    // Same context and area as the line before, but the report in progress says automatic where
    // the other one gives the category as 4.
    EXPECT_EQ(ReportCorrectionsInProgress(context, area).category, kSettingAutomatic);

    // Detection is the only thing that changes between the reports. A high levelA is now reported
    // as 0, so the report does not simply repeat what the area holds.
    context.detected = true;
    const CorrectionReport report = ReportCorrections(context, area);
    EXPECT_EQ(report.switchC, kSettingAutomatic);
    EXPECT_EQ(report.levelA, 0);
    EXPECT_EQ(report.gutterShadow, 3);
}
} // namespace
