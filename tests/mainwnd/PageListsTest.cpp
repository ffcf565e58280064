/*
 * Checks the entries the pages put in their lists for a given device, source, destination and set
 * of user entries. The AppTest fixture supplies the device, status and configuration; a test
 * changes these and then builds the list anew. Entries are mostly compared by their data values
 * and in order, since that order is what the user sees.
 */
#include "mainwnd/pages/PageLists.h"

#include "model/Configuration.h"
#include "support/library/AppTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
std::vector<int> DataOf(const ListItems& items)
{
    std::vector<int> data;
    for (const ListItem& item : items)
        data.push_back(item.data);
    return data;
}
} // namespace

using PageLists = AppTest;

TEST_F(PageLists, SourcesFollowTheDevice)
{
    m_device.m_caps.sources = kSourcePlaten | kSourceFeederOneSided;
    EXPECT_THAT(DataOf(FillSourceList(m_config)),
                ElementsAre(IDS_SOURCE_PLATEN, IDS_SOURCE_FEEDER_ONE_SIDED));
    // The presets are checked by their last entry alone, which is enough to show that the
    // one-sided feeder was taken into account.
    EXPECT_EQ(FillSourcePresetList(m_config).back().data, IDS_SOURCE_ONE_SIDED_GREY);

    // A device that scans both sides in one pass offers one-sided feeding too, although its own
    // flag is not set here.
    m_device.m_caps.sources = kSourcePlaten | kSourceTwoSidedOnePass;
    EXPECT_THAT(DataOf(FillSourceList(m_config)),
                ElementsAre(IDS_SOURCE_PLATEN, IDS_SOURCE_FEEDER_ONE_SIDED, IDS_SOURCE_FEEDER_TWO_SIDED));

    m_device.m_caps.sources = kSourcePlaten | kSourceFilm;
    // Two bits are set, so two holders follow the entry for detection.
    m_device.m_caps.holders = 0x09;
    EXPECT_EQ(FillSourceList(m_config).back().data, IDS_SOURCE_MONO_POSITIVE);
    EXPECT_THAT(DataOf(FillDocumentSizeList(m_config)),
                ElementsAre(IDS_HOLDER_DETECT, IDS_HOLDER_35MM_STRIP, IDS_HOLDER_4X5));
}

TEST_F(PageLists, ResolutionsAndColourModesFollowTheSource)
{
    // The limits differ on purpose, so that a list built from the wrong one shows up: film begins
    // at its preview resolution of 300 and runs to 4800, while the two-sided feeder ends at 600.
    m_device.m_maxResolution = m_device.m_maxResolutionLimited = 4800;
    m_device.m_filmPreviewResolution = 300;
    m_device.m_maxResolutionSecond = 600;
    m_device.m_caps.platenDepths = m_device.m_caps.filmDepths = DEPTH_COLOR_48;
    m_stat.m_scanPageCheck = TRUE;
    const struct
    {
        std::uint16_t source;
        std::vector<int> resolutions, modes;
    } cases[] = {
        {kSourcePlaten,
         {75, 100, 150, 200, 300, 400, 600, 1200},
         {IDS_MODE_COLOR, IDS_MODE_COLOR_48, IDS_MODE_GREY, IDS_MODE_BLACK_AND_WHITE}},
        {kSourceFilm,
         {300, 600, 1200, 2400, 4800},
         {IDS_MODE_COLOR, IDS_MODE_COLOR_48, IDS_MODE_GREY, IDS_MODE_GREY_16}},
        {kSourceFeederTwoSided,
         {75, 150, 300, 600},
         {IDS_MODE_COLOR, IDS_MODE_GREY, IDS_MODE_BLACK_AND_WHITE}},
    };
    for (const auto& c : cases)
    {
        m_stat.m_sourceFlags = c.source;
        EXPECT_EQ(DataOf(FillResolutionList(m_config)), c.resolutions) << c.source;
        EXPECT_EQ(DataOf(FillColorModeList(m_config)), c.modes) << c.source;
    }

    m_stat.m_sourceFlags = kSourceFilm;
    // Applying the settings to all areas takes the two deeper modes out of the film list.
    m_stat.m_applyToAllAreas = TRUE;
    EXPECT_THAT(DataOf(FillColorModeList(m_config)), ElementsAre(IDS_MODE_COLOR, IDS_MODE_GREY));
}

TEST_F(PageLists, TheUsersSizesStandWithTheirKind)
{
    m_config.m_paperOutputSizes = {{kFirstPaperUserSizeId, 1, 1, UNIT_MM, L"Album"}};
    m_config.m_pixelOutputSizes = {{kFirstPixelUserSizeId, 1, 1, UNIT_PIXEL, L"Banner"}};
    // Takes the last two entries, so the list must hold at least that many.
    const auto tail = [](const ListItems& items) { return DataOf({items.end() - 2, items.end()}); };

    const ListItems all = FillOutputSizeList(m_config);
    const auto album = std::ranges::find(all, L"Album", &ListItem::name);
    // The next check steps one entry back and two ahead from this position, so the test has to
    // stop here if the name is not found.
    ASSERT_NE(album, all.end());
    // The user's paper size stands directly after the last built-in one and before the entry with
    // data -1, not at the end of the whole list.
    EXPECT_THAT(DataOf({album - 1, album + 2}), ElementsAre(IDS_SIZE_A3, kFirstPaperUserSizeId, -1));
    EXPECT_THAT(tail(all), ElementsAre(kFirstPixelUserSizeId, kEditOutputSizes));

    // The basic page lists only the kind that suits the destination: paper sizes for print, pixel
    // sizes for display, and no user sizes for text recognition.
    m_config.GetArea().m_destination = Destination::Print;
    EXPECT_THAT(tail(FillBasicOutputSizeList(m_config)),
                ElementsAre(kFirstPaperUserSizeId, kEditOutputSizes));
    m_config.GetArea().m_destination = Destination::Display;
    EXPECT_THAT(tail(FillBasicOutputSizeList(m_config)),
                ElementsAre(kFirstPixelUserSizeId, kEditOutputSizes));
    m_config.GetArea().m_destination = Destination::TextRecognition;
    EXPECT_THAT(DataOf(FillBasicOutputSizeList(m_config)), ElementsAre(IDS_SIZE_FREE));
}

TEST_F(PageLists, FavouritesNeedAPreview)
{
    m_config.GetFavoriteList().emplace_back().m_id = kFirstFavoriteId;
    // The stored favourite is already there but stays out, and so does the entry for editing the
    // list, until a preview exists.
    EXPECT_THAT(DataOf(FillFavoriteList(m_config)), ElementsAre(IDS_FAVORITE_NONE, IDS_FAVORITE_DEFAULTS));
    m_stat.m_previewDone = TRUE;
    EXPECT_THAT(DataOf(FillFavoriteList(m_config)),
                ElementsAre(IDS_FAVORITE_NONE, IDS_FAVORITE_DEFAULTS, kFirstFavoriteId, IDS_EDIT_LIST));
}

TEST_F(PageLists, AutomaticToneOffersWhatSuitsTheSource)
{
    const auto offeredFor = [this](std::uint16_t source) {
        // The source is set before each list is built, so the calls do not depend on their order.
        m_config.m_stat.m_sourceFlags = source;
        return DataOf(FillCategoryList(m_config));
    };
    EXPECT_THAT(offeredFor(kSourcePlaten), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(offeredFor(kSourceFilm), ElementsAre(0, static_cast<int>(DocumentCategory::Photo)));
    EXPECT_THAT(offeredFor(kSourceFeederOneSided),
                ElementsAre(0, static_cast<int>(DocumentCategory::Document)));
}
