/*
 * Checks the model's answers about sizes, sources, limits, rates, profiles and favourites. A test
 * sets fields through the fixture's stat, device and first, asks config and compares the answer
 * with fixed numbers. The steps of one test build on each other, since a flag or resolution set
 * early stays in force until it is changed. Lengths are in units of which 19200 make an inch, so
 * five inches are 96000.
 */
#include "model/ConfigurationFixture.h"

#include "base/ColorProfiles.h"
#include "base/Paths.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
using Lookups = ConfigurationFixture;

TEST_F(Lookups, SizeRectangles)
{
    // Of this entry's 500 by 20000 units, the lookup below raises the width to 768 and leaves the
    // height as it is.
    config.m_pixelOutputSizes.push_back({kFirstPixelUserSizeId, 500, 20000, UNIT_PIXEL, L"Banner"});
    const std::pair<int, Edges> cases[] = {
        {IDS_SIZE_3X5_LANDSCAPE, {0, 0, 96000, 67276}},
        {IDS_SIZE_640X480, {0, 0, 40960, 30720}},
        {IDS_HOLDER_35MM_STRIP, {256, 256, 18432, 27392}},
        {IDS_HOLDER_4X5, {}},
        {kFirstPixelUserSizeId, {0, 0, 768, 20000}},
        {kFirstPaperUserSizeId, {}},
        {IDS_SIZE_FREE, {}},
    };
    // An id without a rectangle of its own, such as the free size or a user size with no entry,
    // must give empty edges rather than fail.
    for (const auto& [id, edges] : cases)
        EXPECT_EQ(EdgesOf(config.GetSizeRect(id)), edges) << id;
    EXPECT_EQ(config.GetSizeName(kFirstPixelUserSizeId), L"Banner");
    EXPECT_EQ(config.GetSizeUnit(kFirstPixelUserSizeId), UNIT_PIXEL);

    stat.m_paperSizeId = IDS_HOLDER_DETECT;
    EXPECT_EQ(EdgesOf(config.GetSizeRect()), EdgesOf(kPlaten));

    // Zooming changes the answer for A4 to the zoom rectangle, while 3X5 still gives its own size.
    stat.m_zoomed = TRUE;
    stat.m_zoomRect = {1, 2, 3, 4};
    EXPECT_EQ(EdgesOf(config.GetSizeRect(IDS_SIZE_A4)), (Edges{1, 2, 3, 4}));
    EXPECT_EQ(EdgesOf(config.GetSizeRect(IDS_SIZE_3X5)), (Edges{0, 0, 67276, 96000}));
}

TEST_F(Lookups, SourceIdIsRecoveredFromItsSettings)
{
    // Mode and channels are set before the ids are tried, because the id is worked out from them
    // together with the source flags and film type. The ids of the last list come back only in
    // Basic mode with one channel.
    const auto recover = [&](UiMode mode, int channels, std::initializer_list<int> ids) {
        stat.m_uiMode = mode;
        config.SetColorMode(channels, 8);
        for (const int id : ids)
        {
            stat.m_sourceFlags = SourceIdToFlags(id);
            config.SetFilmType(SourceIdToFilmType(id));
            EXPECT_EQ(config.GetSourceId(), id);
        }
    };
    recover(UiMode::Advanced, 3, {2040, 2043, 2044, 11810, 11811, 11812, 11813});
    recover(UiMode::Basic, 3, {2285, 2286, 2288, 2290, 2291, 13452, 13454});
    recover(UiMode::Basic, 1, {2287, 2289, 13453, 13455});

    EXPECT_FALSE(SourceChangeClearsPreview(IDS_SOURCE_PHOTO, IDS_SOURCE_DOCUMENT_GREY));
    EXPECT_FALSE(SourceChangeClearsPreview(IDS_SOURCE_NEGATIVE, IDS_SOURCE_MONO_NEGATIVE));
    EXPECT_TRUE(SourceChangeClearsPreview(IDS_SOURCE_NEGATIVE, IDS_SOURCE_POSITIVE));
    EXPECT_TRUE(SourceChangeClearsPreview(IDS_SOURCE_PLATEN, IDS_SOURCE_FEEDER_ONE_SIDED));
}

TEST_F(Lookups, PlatenAndFilmShareTheirViewButNotTheirHolder)
{
    // The flags and the argument name the two sources of a switch. The first call puts the 6X6
    // holder away and brings up detection; the call with both exchanged has to bring 6X6 back.
    stat.m_documentSizeId = IDS_HOLDER_6X6;
    stat.m_sourceFlags = kSourceFilm;
    config.SwitchSourceMemo(kSourcePlaten);
    EXPECT_FALSE(stat.m_thumbnailView);
    EXPECT_EQ(stat.m_documentSizeId, IDS_HOLDER_DETECT);
    stat.m_sourceFlags = kSourcePlaten;
    config.SwitchSourceMemo(kSourceFilm);
    EXPECT_EQ(stat.m_documentSizeId, IDS_HOLDER_6X6);
}

TEST_F(Lookups, GroupDefaultsKeepSixteenBitsOnlyWhereOffered)
{
    // The group asks for 16 bits, but the first call still ends in plain grey. The same call gives
    // 16-bit grey once m_scanPageCheck is set.
    config.m_groupDefaults[SourceGroup::MonoFilm].m_bitsPerChannel = 16;
    config.ApplyGroupDefaults(IDS_SOURCE_MONO_NEGATIVE, true);
    EXPECT_EQ(config.GetColorModeId(), IDS_MODE_GREY);
    EXPECT_EQ(first.m_resolution, 1200);
    stat.m_scanPageCheck = TRUE;
    config.ApplyGroupDefaults(IDS_SOURCE_MONO_NEGATIVE, true);
    EXPECT_EQ(config.GetColorModeId(), IDS_MODE_GREY_16);
}

TEST_F(Lookups, DataSizeSurvivesTheHighestResolution)
{
    // The area is 8.5 by 11.7 inches, which at 300 dpi makes 2550 by 3510 pixels of three bytes.
    EXPECT_EQ(config.GetAreaDataSize(), 2550.0 * 3510 * 3);
    EXPECT_TRUE(config.HasEnoughDiskSpace());
    config.SetResolution(19200);
    // The pixel count alone, about 36.7 billion, is too large for 32 bits. The .0 on the first
    // factor keeps the expected product in floating point as well.
    EXPECT_EQ(config.GetAreaDataSize(), 163200.0 * 224640 * 3);

    first.m_scale = 1000;
    EXPECT_FALSE(config.HasEnoughDiskSpace());
}

TEST_F(Lookups, HostLimitsReplaceTheDriversOwn)
{
    // At 2400 dpi the page is 20400 pixels wide and 28080 high, which passes. Turned on its side
    // it is 28080 wide and meets the driver's limit, until the larger limits are switched on.
    config.SetResolution(2400);
    EXPECT_EQ(config.CheckOutputLimits(), OutputLimit::None);
    config.RotateAreas(OrientationStep::RotateLeft);
    EXPECT_EQ(config.CheckOutputLimits(), OutputLimit::Driver);
    stat.m_largeImageLimits = TRUE;
    EXPECT_EQ(config.CheckOutputLimits(), OutputLimit::None);

    // The page is still turned, so at 4800 dpi it is 56160 pixels wide and 40800 high. That fits a
    // host limit of 60000 but not a width of 50000.
    config.SetResolution(4800);
    device.m_hostMaxWidth = device.m_hostMaxHeight = 60000;
    EXPECT_EQ(config.CheckOutputLimits(), OutputLimit::None);
    device.m_hostMaxWidth = 50000;
    EXPECT_EQ(config.CheckOutputLimits(), OutputLimit::Host);
}

TEST_F(Lookups, ThumbnailsOnThePlatenWarnSoonerAndRoundTheResolution)
{
    config.SetColorMode(1, 16);
    config.SetResolution(600);
    EXPECT_TRUE(config.GetScanWarnings().sixteenBit);
    EXPECT_FALSE(config.GetScanWarnings().overLimit);
    EXPECT_EQ(config.RoundScanResolution(1201), 1201);

    // Thumbnail view alone does not raise the limit warning; it comes once all areas are checked.
    stat.m_thumbnailView = stat.m_previewDone = TRUE;
    EXPECT_FALSE(config.GetScanWarnings().overLimit);
    config.SetAllAreasChecked(true);
    EXPECT_TRUE(config.GetScanWarnings().overLimit);
    // In this view a resolution goes up to the next step, so 1201 becomes 2400, where it stayed
    // 1201 before. 38400 is the ceiling, to which 99999 comes down.
    for (const auto& [dpi, rounded] : {std::pair{1200, 1200}, {1201, 2400}, {19200, 19200}, {99999, 38400}})
        EXPECT_EQ(config.RoundScanResolution(dpi), rounded);
}

TEST_F(Lookups, FirstMeasuredRateEstimatesTheOthersOnce)
{
    EXPECT_EQ(config.GetRateStep(600), 0);
    device.m_resolutions = {300, 600, 1200};
    // 75 dpi lies below the list and counts as step 0. Being the first rate, its 10 also fills
    // later steps with multiples: 20, 40, 80, 80 and 160. The 11 measured at 300 dpi then replaces
    // step 0 alone.
    config.SetRate(75, 10);
    config.SetRate(300, 11);
    EXPECT_THAT(stat.m_scanRates, ElementsAre(11, 20, 40, 80, 80, 160, 0, 0));
    // 9600 dpi is beyond the list and takes the rate of its last entry, step 2.
    EXPECT_EQ(config.GetRate(9600), 40);

    // The list has nine entries, yet a resolution beyond them gives step 7, not 8.
    device.m_resolutions2 = {1, 2, 3, 4, 5, 6, 1200, 2400, 4800};
    EXPECT_EQ(config.GetRateStepSecond(2400), 6);
    EXPECT_EQ(config.GetRateStepSecond(9600), 7);
}

TEST_F(Lookups, DefaultProfilesFillOnlyEmptyPaths)
{
    device.m_modelName = L"LD 1";
    // The path set here must survive the search. The profile for LD 2 belongs to another model and
    // may not be taken, although it too is a positive one.
    config.SetProfilePath(L"mine.icc", ProfileKind::Input);
    config.FindDefaultProfiles(
        std::vector<COLOR_PROFILE_INFO>{{ProfileClass::Scanner, L"r.icc", "LD 1 Reflective"},
                                        {ProfileClass::Scanner, L"p.icc", "LD 1 Positive"},
                                        {ProfileClass::Scanner, L"x.icc", "LD 2 Positive"}});
    EXPECT_STREQ(config.GetProfilePath(ProfileKind::Input), L"mine.icc");
    EXPECT_STREQ(config.GetProfilePath(ProfileKind::Input, true), L"r.icc");
    stat.m_sourceFlags = kSourceFilm;
    EXPECT_STREQ(config.GetProfilePath(ProfileKind::Input), L"p.icc");
}

using Favorites = ConfigurationFixture;

TEST_F(Favorites, SettingBringsItsAreaAndPreferences)
{
    MakeAreas(2);
    config.SelectArea(1);
    // The reference stays valid because nothing more is added to the list while it is in use.
    FAVORITE_SETTING& favorite = config.GetFavoriteList().emplace_back();
    favorite.m_id = kFirstFavoriteId + 3;
    favorite.m_area = first;
    favorite.m_area.m_channels = 1;
    favorite.m_area.m_resolution = 600;
    favorite.m_area.m_keepAspect = TRUE;
    favorite.m_area.m_sizeWidth = favorite.m_area.m_sizeHeight = 5000;
    favorite.m_stat.m_monitorGamma = 1800;
    favorite.m_stat.m_paperSizeId = IDS_SIZE_A4;
    CopyText(favorite.m_stat.m_endSoundPath, L"done.wav");

    // The favourite wants A4 while another paper size is set, so the call returns the size it
    // needs and leaves the areas alone. It returns 0 and applies the favourite once the paper size
    // agrees.
    EXPECT_EQ(config.ApplyFavorite(favorite.m_id), IDS_SIZE_A4);
    EXPECT_THAT(Each(&AREA_RECORD::m_channels), ElementsAre(3, 3));
    stat.m_paperSizeId = IDS_SIZE_A4;
    config.ForgetFavorites();

    EXPECT_EQ(config.ApplyFavorite(favorite.m_id), 0);
    // The channels reach both areas, the resolution just the selected one. The favourite's 5000
    // units do not become the area's size, which is a square of 19200.
    EXPECT_THAT(Each(&AREA_RECORD::m_channels), ElementsAre(1, 1));
    EXPECT_THAT(Each(&AREA_RECORD::m_resolution), ElementsAre(300, 600));
    EXPECT_EQ(EdgesOf(config.GetAreaQuad()), (Edges{0, 19200, 19200, 38400}));
    EXPECT_EQ(first.m_tone.m_gamma[kBlueChannel], 1800);
    EXPECT_STREQ(stat.m_endSoundPath, L"done.wav");

    config.ApplyFavorite(favorite.m_id);
    // The entry is the favourite's offset from kFirstFavoriteId. It is there once, although the
    // favourite was applied more than once.
    EXPECT_THAT(indices, ElementsAre(3));
}

TEST_F(Favorites, ToneComesFromTheListOfTheColourMode)
{
    // The favourite is in the black-and-white list alone. In colour its id finds nothing and the
    // threshold stays neutral; with one bit per pixel the same id brings 40.
    config.m_toneFavorites[ToneFavoriteList::BlackAndWhite].push_back(
        {kFirstFavoriteId, NeutralTone(2200, 40)});
    config.ApplyToneFavorite(kFirstFavoriteId);
    EXPECT_EQ(first.m_tone.m_threshold, kNeutralToneLevel);

    config.SetColorMode(1, 1);
    config.ApplyToneFavorite(kFirstFavoriteId);
    EXPECT_EQ(first.m_tone.m_threshold, 40);
    EXPECT_EQ(stat.m_selectedToneFavoriteId, kFirstFavoriteId);
}
} // namespace
