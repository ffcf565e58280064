/*
 * Checks which controls the basic and advanced pages hide or disable, and the texts and lengths
 * they show or read. The visibility rules are plain functions from a PageView to control ids, so
 * one table-driven helper serves them all. Expected ids are put together from named groups, which
 * shows what each state adds. The size texts need a whole configuration and therefore run on the
 * AppTest fixture.
 */
#include "mainwnd/pages/PageRules.h"

#include "ids/Controls.h"
#include "model/Configuration.h"
#include "model/Geometry.h"
#include "support/library/AppTest.h"

#include <gmock/gmock.h>

#include <vector>

namespace
{
using Ids = std::vector<int>;

// The first operand is copied, so the shared groups stay unchanged. Duplicates are kept, and as
// the comparison counts them, groups joined for one case must not overlap.
Ids operator+(Ids first, const Ids& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct Case
{
    const char* name;
    PageView view;
    Ids ids;
};

/// Compares what the rule says about the controls of interest, or about all when none are named.
void Check(Ids (*rule)(const PageView&), std::initializer_list<Case> cases, const Ids& ofInterest = {})
{
    for (const Case& c : cases)
    {
        Ids ids = rule(c.view);
        // With a list of interest, other ids are dropped before comparing, so a rule may hide or
        // disable more than the table says. Without one, the result has to match completely.
        if (!ofInterest.empty())
            std::erase_if(ids, [&](int id) { return std::ranges::count(ofInterest, id) == 0; });
        EXPECT_THAT(ids, testing::UnorderedElementsAreArray(c.ids)) << c.name;
    }
}
} // namespace

TEST(PageRules, TheAdvancedPageShowsTheRowsOfItsSourceAndTheToneButtonsOfItsColourMode)
{
    const Ids holder{IDC_DOCUMENT_SIZE_LABEL, IDC_DOCUMENT_SIZE};
    const Ids orientation{IDC_ORIENTATION_LABEL, IDC_ORIENTATION_ICON, IDC_OPEN_SIDE};
    const Ids threshold{IDC_OPEN_THRESHOLD};
    const Ids balance{IDC_OPEN_COLOR_BALANCE};
    // No ids of interest are passed, so a newly hidden control makes this test fail until it is
    // added here. The threshold button is hidden in all cases but black and white, where the other
    // tone buttons go instead. A compact view loses zoom and preview but keeps the output size,
    // which the feeder also loses.
    Check(AdvancedHiddenIds,
          {
              {"platen", {.platen = true}, holder + orientation + threshold},
              {"film", {.film = true}, orientation + threshold + Ids{IDC_PAPER_SIZE_LABEL, IDC_PAPER_SIZE}},
              {"feeder",
               {.feeder = true},
               holder + threshold +
                   Ids{IDC_OUTPUT_SIZE_LABEL, IDC_OUTPUT_SIZE, IDC_ADVANCED_ZOOM, IDC_ADVANCED_PREVIEW}},
              {"page by page",
               {.platen = true, .compact = true},
               holder + orientation + threshold + Ids{IDC_ADVANCED_ZOOM, IDC_ADVANCED_PREVIEW}},
              {"grey", {.platen = true, .color = false}, holder + orientation + threshold + balance},
              {"black and white",
               {.platen = true, .color = false, .blackAndWhite = true},
               holder + orientation + balance +
                   Ids{IDC_OPEN_BRIGHTNESS_CONTRAST, IDC_OPEN_LEVELS, IDC_OPEN_TONE_CURVE,
                       IDC_OPEN_FINAL_REVIEW}},
          });
}

TEST(PageRules, TheAdvancedPageDisablesWhatCannotBeChangedNow)
{
    const Ids width{IDC_FRAME_WIDTH};
    const Ids sizes{IDC_FRAME_WIDTH, IDC_SCALE};
    const Ids zoom{IDC_ADVANCED_ZOOM};
    // The first case disables nothing and serves as the baseline. Missing film previews also block
    // the scan, while a platen without one loses only the zoom. Selecting two frames blocks the
    // width but not the scale, as one width cannot stand for both, whereas a fixed output size
    // blocks the two together.
    Check(
        AdvancedDisabledIds,
        {
            {"one frame", {.platen = true, .detected = true, .hasFrame = true}, {}},
            {"no preview", {.platen = true}, zoom},
            {"two frames selected",
             {.platen = true, .detected = true, .severalSelected = true, .hasFrame = true},
             width + zoom},
            {"fixed size", {.platen = true, .detected = true, .hasFrame = true, .freeSize = false}, sizes},
            {"feeder", {.feeder = true}, sizes + zoom},
            {"thumbnails to come",
             {.platen = true, .thumbnails = true},
             sizes + zoom + Ids{IDC_OUTPUT_SIZE, IDC_PAPER_SIZE}},
            {"film to come",
             {.film = true},
             sizes + zoom + Ids{IDC_OUTPUT_SIZE, IDC_OPEN_LEVELS, IDC_ADVANCED_SCAN}},
            {"one thumbnail of several enlarged",
             {.film = true,
              .detected = true,
              .thumbnails = true,
              .singleThumbnail = true,
              .severalAreas = true},
             {IDC_FAVORITE_CHOICE, IDC_PAPER_SIZE}},
            {"zoomed film",
             {.film = true, .detected = true, .zoomed = true, .hasFrame = true},
             {IDC_FAVORITE_CHOICE, IDC_PAPER_SIZE, IDC_COLOR_MODE}},
            {"multi-crop",
             {.platen = true, .detected = true, .multiCrop = true, .hasFrame = true},
             sizes + zoom + Ids{IDC_FAVORITE_CHOICE, IDC_OUTPUT_SIZE, IDC_UNIT, IDC_OPEN_LEVELS}},
            {"colour profiles",
             {.platen = true, .detected = true, .hasFrame = true, .colorMatching = ColorMatchMode::Profiles},
             {IDC_OPEN_LEVELS}},
        },
        {IDC_FAVORITE_CHOICE, IDC_PAPER_SIZE, IDC_COLOR_MODE, IDC_FRAME_WIDTH, IDC_SCALE, IDC_OUTPUT_SIZE,
         IDC_UNIT, IDC_OPEN_LEVELS, IDC_ADVANCED_ZOOM, IDC_ADVANCED_SCAN});
}

TEST(PageRules, TheBasicPageOffersTheCorrectionsThatSuitTheOriginal)
{
    // This control is hidden in every case below, whatever the original.
    const Ids never{IDC_BASIC_ENHANCE_PHOTO};
    const Ids forPhotos{IDC_BASIC_DUST, IDC_BASIC_FADING, IDC_BASIC_LIFT_SHADOWS};
    const Ids forDocuments{IDC_BASIC_ENHANCE_DOCUMENT, IDC_BASIC_GUTTER_SHADOW};
    const Ids needPreview{IDC_BASIC_PREVIEW, IDC_BASIC_OUTPUT_SIZE, IDC_BASIC_COLOR_PATTERN};
    // A photo on a platen without backlight keeps only the fading correction, while film on a
    // device with one shows all three. A document hides them even when the backlight is there. The
    // feeder hides the gutter shadow but still offers the document enhancement.
    Check(BasicHiddenIds,
          {
              {"document", {.platen = true, .deviceHasBacklight = true}, never + forPhotos},
              {"photo",
               {.platen = true, .photo = true},
               never + forDocuments + Ids{IDC_BASIC_DUST, IDC_BASIC_LIFT_SHADOWS}},
              {"film", {.film = true, .photo = true, .deviceHasBacklight = true}, never + forDocuments},
              {"feeder", {.feeder = true}, never + forPhotos + needPreview + Ids{IDC_BASIC_GUTTER_SHADOW}},
          },
          never + forPhotos + forDocuments + needPreview);
}

TEST(PageRules, TheBasicPagesCorrectionsNeedAPreviewAndTheRecommendedColours)
{
    const Ids colour{IDC_BASIC_FADING, IDC_BASIC_COLOR_PATTERN};
    // The colour controls need a preview as well, so this group contains them. Adding both groups
    // in one case would list them twice.
    const Ids needPreview = colour + Ids{IDC_BASIC_DUST, IDC_BASIC_LIFT_SHADOWS};
    const Ids enhance{IDC_BASIC_ENHANCE_DOCUMENT};
    const Ids needFilm{IDC_BASIC_OUTPUT_SIZE, IDC_BASIC_SCAN};
    // The feeder has no preview either, yet the document enhancement stays enabled there. Profiles
    // and no matching both disable enhancement, fading and shadow lifting, but only profiles
    // disable the colour pattern too.
    Check(BasicDisabledIds,
          {
              {"previewed", {.platen = true, .detected = true}, {}},
              {"no preview", {.platen = true}, needPreview + enhance},
              {"film to come", {.film = true}, needPreview + enhance + needFilm},
              {"feeder", {.feeder = true}, needPreview},
              {"grey", {.platen = true, .detected = true, .color = false}, colour},
              {"colour profiles",
               {.platen = true, .detected = true, .colorMatching = ColorMatchMode::Profiles},
               colour + enhance + Ids{IDC_BASIC_LIFT_SHADOWS}},
              {"no colour matching",
               {.platen = true, .detected = true, .colorMatching = ColorMatchMode::None},
               enhance + Ids{IDC_BASIC_FADING, IDC_BASIC_LIFT_SHADOWS}},
          },
          needPreview + enhance + needFilm);
}

TEST(PageRules, TheShortestSideCanBeTypedAsItIsShown)
{
    // The least side is displayed as a rounded number of millimetres, so typing that number back
    // must not give a frame below the minimum. The second bound keeps the result from landing more
    // than one unit above it.
    EXPECT_GE(ParseFrameLength(L"4", UNIT_MM, 300), kMinFrameSide);
    EXPECT_LE(ParseFrameLength(L"4.0", UNIT_MM, 300), kMinFrameSide + 1);
    EXPECT_EQ(ParseFrameLength(L"4.1", UNIT_MM, 300), 3100);
    // The same digit in inches is far above the minimum and is taken exactly.
    EXPECT_EQ(ParseFrameLength(L"4", UNIT_INCH, 300), 4 * kUnitsPerInch);
}

TEST(PageRules, AGreyImageKeepsOnlyTheMasterChannelOfAFavourite)
{
    TONE_SETTING expected = NeutralTone(1800);
    // The master channel differs from neutral as well, so a rule that simply reset the whole
    // setting would fail.
    expected.m_shadow[kMasterChannel] = 20;
    TONE_SETTING tone = expected;
    tone.m_highlight[kRedChannel] = 200;
    tone.m_colorBalance[kGreenChannel] = 10;
    tone.m_curvePointCount[kBlueChannel] = 3;
    // One field of each colour channel is changed, a different one for each, to cover the
    // highlight, the balance and the curve with its points.
    tone.m_curvePoints[kBlueChannel][1] = {100, 50};

    NeutralizeColorChannels(tone);
    EXPECT_EQ(tone, expected);
}

using PageSizeTexts = AppTest;

TEST_F(PageSizeTexts, TurnWithTheImageAndAreEmptyWhereNothingIsKnown)
{
    m_config.RestoreDefaults();
    m_stat.m_thumbnailView = FALSE;
    m_config.SetUnit(UNIT_INCH);
    m_config.SetAreaQuad(QuadFromRect({0, 0, 2 * kUnitsPerInch, 3 * kUnitsPerInch}));
    // The later texts depend on this scale, so the test stops if it is refused.
    ASSERT_TRUE(m_config.SetScale(2.0));
    // The frame is 2 inches wide and 3 high in the image. After the quarter turn it reads 3.00 by
    // 2.00, and at a scale of 2 the output is 6.00 by 4.00.
    m_config.GetArea().m_orientation = kOrientationQuarterTurn;

    SizeTexts texts = GetSizeTexts(m_config);
    EXPECT_EQ(texts.frameWidth + L" " + texts.frameHeight, L"3.00 2.00");
    EXPECT_EQ(texts.outputWidth + L" " + texts.outputHeight, L"6.00 4.00");
    EXPECT_EQ(texts.scale, L"200%");

    ASSERT_TRUE(m_config.SetOutputSize(IDS_SIZE_4X6));
    texts = GetSizeTexts(m_config);
    // The texts are joined, so a single one that is not empty makes the check fail. With a fixed
    // output size the frame and scale stay blank, while the output width is still known.
    EXPECT_EQ(texts.frameWidth + texts.frameHeight + texts.scale, L"");
    EXPECT_NE(texts.outputWidth, L"");

    // Changing the source alone is enough to blank the output and data sizes, although the fixed
    // size is still set.
    m_stat.m_sourceFlags = kSourceFilm;
    texts = GetSizeTexts(m_config);
    EXPECT_EQ(texts.outputWidth + texts.outputHeight + texts.dataSize, L"");
}
