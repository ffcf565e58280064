/*
 * Checks the configuration as a whole: its defaults, the limits and frames a host asks for, the
 * preparation of a page loop, and what happens to areas and preview when a session is cleared,
 * saved or started again. The tests set up status and device data, call the configuration and then
 * look at its areas. Requests to the data-source module are logged in order by the fixture, so
 * that their sequence, or their absence, can be checked as well. The stored sessions work on a
 * real temporary folder.
 */
#include "model/ConfigurationFixture.h"

#include "base/Format.h"
#include "base/Paths.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
using Session = ConfigurationFixture;

TEST_F(Session, DefaultsFollowTheKindOfSessionAndTheDevice)
{
    // The interface mode is set by hand to show that it survives this call, while the hidden
    // notice is shown again.
    stat.m_uiMode = UiMode::Advanced;
    stat.m_dontShowAgain[Notice::Manual] = TRUE;
    EXPECT_FALSE(config.InitializeSettings(false, true));
    EXPECT_EQ(stat.m_uiMode, UiMode::Advanced);
    EXPECT_FALSE(stat.m_dontShowAgain[Notice::Manual]);
    EXPECT_EQ(stat.m_afterScanAction, AfterScanAction::Close);
    EXPECT_EQ(stat.m_toneDialogRects[ToneDialog::Threshold].bottom, kNeverPlaced);
    EXPECT_TRUE(TextIn(stat.m_scanSoundPath).ends_with(L"\\Media\\PLSAMP1.MID"));

    // Without a user interface the mode is forced to NoWindow, whatever was chosen before; the
    // action after a scan changes along with the model name.
    app.m_noUI = true;
    device.m_modelName = L"Marine 9";
    config.InitializeSettings(false);
    EXPECT_EQ(stat.m_uiMode, UiMode::NoWindow);
    EXPECT_EQ(stat.m_afterScanAction, AfterScanAction::AskPreferClose);
}

TEST_F(Session, GroupDefaultsTakeTheirResolutionFromTheCurrentAreasOutput)
{
    first.m_outputSizeId = IDS_SIZE_A4;
    config.ResetGroupDefaults();
    const auto& groups = config.m_groupDefaults;
    EXPECT_EQ(groups[SourceGroup::Reflective].m_resolution, 150);
    EXPECT_EQ(groups[SourceGroup::ColorFilm].m_resolution, 1200);
    EXPECT_EQ(groups[SourceGroup::MonoFilm].BitsPerPixel(), 8);
    EXPECT_EQ(groups[SourceGroup::Feeder].m_documentCategory, DocumentCategory::Document);
}

TEST_F(Session, DefaultsOnFilmSetTheColourModeByTheFilmTypeButNotForTheAutomaticOne)
{
    const struct
    {
        MediaType type;
        int channels, bits;
    } cases[] = {
        {MediaType::MonoNegative, 1, 8}, {MediaType::ColorPositive, 3, 8}, {MediaType::AutoFilm, 1, 16}};
    for (const auto& c : cases)
    {
        stat.m_sourceFlags = kSourceFilm;
        first.m_mediaType = c.type;
        // One channel of 16 bits matches neither of the two fixed film types, so the automatic row
        // proves that the colour mode was left alone.
        first.m_channels = 1;
        first.m_bitsPerChannel = 16;
        config.RestoreDefaults();
        EXPECT_EQ(first.m_channels, c.channels) << static_cast<int>(c.type);
        EXPECT_EQ(first.m_bitsPerChannel, c.bits) << static_cast<int>(c.type);
    }
}

TEST_F(Session, HostLimitsForceLargeImagesOnlyOnTheScannerLine)
{
    ENABLE_PARAM param{};
    // The same request is ignored under the fixture's model name and obeyed under the one set
    // below, where it also outlasts RestoreDefaults.
    param.m_largeImageLimits = HostLargeImages::On;
    config.ApplyHostLimits(param);
    EXPECT_FALSE(stat.m_largeImageLimits);

    device.m_modelName = L"Marine 9";
    config.ApplyHostLimits(param);
    config.RestoreDefaults();
    EXPECT_TRUE(stat.m_largeImageLimits);
}

TEST_F(Session, HostFrameIsCutToWholePixels)
{
    // At 300 dpi a pixel is 64 units, so 19201 is cut to 19200. At 7 dpi 19199 units hold six
    // whole pixels, and 6 * 19200 / 7 gives 16457; rounding the pixel size first would give 16452.
    // 224505 * 19200 exceeds 32 bits, so the product needs a wider type. Zero dpi must give an
    // empty frame and not a division by zero.
    const struct
    {
        unsigned dpi;
        int asked;
        int given;
    } cases[] = {{300, 19201, 19200}, {19200, 224505, 224505}, {7, 19199, 16457}, {0, 19200, 0}};
    for (const auto& c : cases)
    {
        ENABLE_PARAM param{};
        param.m_sourceFlags = kSourcePlaten;
        // The left edge is kept as asked; only the width and the height are cut to pixels.
        param.m_docLeft = 64;
        param.m_docWidth = param.m_docHeight = c.asked;
        param.m_resolution = c.dpi;
        config.ApplyHostSettings(param);
        EXPECT_EQ(EdgesOf(first.m_quad), (Edges{64, 0, 64 + c.given, c.given})) << c.dpi;
    }
}

TEST_F(Session, TwoSidedHostRequestMakesTwinAreas)
{
    ENABLE_PARAM param{};
    param.m_sourceFlags = kSourceFeederTwoSided;
    param.m_docWidth = param.m_docHeight = 96000;
    param.m_resolution = 200;
    param.m_levelB1 = CorrectionLevel::Low;
    param.m_levelB2 = CorrectionLevel::Medium;
    // No valid kind: it has to end up as Sensor. The scanner setting below is a marker that leaves
    // the stored value at 1.
    param.m_feedKind = 9;
    param.m_scannerSetting = ENABLE_PARAM::kKeepScannerSetting;
    config.ApplyHostSettings(param);

    EXPECT_THAT(Each(&AREA_RECORD::m_resolution), ElementsAre(200, 200));
    EXPECT_THAT(Each(&AREA_RECORD::m_levelB), ElementsAre(3, 3));
    // The frame is centred across the width: (163200 - 96000) / 2 = 33600, and 33600 + 96000 =
    // 129600.
    EXPECT_EQ(EdgesOf(config.GetAreaQuad(1)), (Edges{33600, 0, 129600, 96000}));
    EXPECT_EQ(stat.m_feedKind, FeedKind::Sensor);
    EXPECT_EQ(stat.m_scannerSetting, 1);
}

TEST_F(Session, CompactWindowReportsItsFullWidth)
{
    // The window is 300 wide here but 700 in full. The report keeps the right edge at 800 and
    // moves the left one to 800 - 700 = 100.
    stat.m_mainWindowPlacement.rcNormalPosition = {500, 10, 800, 400};
    stat.m_mainWindowWidth = 700;
    stat.m_uiMode = UiMode::Compact;
    config.CountScan();
    // This second scan must not appear in the counters, so their sum stays 1.
    stat.m_uiMode = UiMode::NoWindow;
    config.CountScan();
    stat.m_uiMode = UiMode::Compact;

    DISABLE_RESULT result{};
    config.FillDisableResult(&result, 0x0407);
    EXPECT_EQ(EdgesOf(result.m_windowRect), (Edges{100, 10, 800, 400}));
    EXPECT_THAT(result.m_useCounters, ElementsAre(0, 0, 0, 0, 0, 0, 1));
    EXPECT_EQ(stat.m_operationState, OperationState::Idle);
}

TEST_F(Session, PageLoopPreparesEachSource)
{
    // Both host wishes stay set for the whole test; the two-sided one takes effect in the feeder
    // step at the end.
    stat.m_hostModeE = stat.m_hostTwoSided = TRUE;
    config.SetColorMode(1, 8);
    config.PreparePageLoopSettings(true);
    EXPECT_EQ(stat.m_scanKind, ScanKind::DetectMulti);
    EXPECT_EQ(first.m_modeE, EnhanceMode::Auto);
    EXPECT_EQ(first.BitsPerPixel(), 8);

    // Film discards the 8-bit grey chosen above and goes to 24 bits, where the first source kept
    // it.
    stat.m_sourceFlags = kSourceFilm;
    config.PreparePageLoopSettings(false);
    EXPECT_EQ(stat.m_scanKind, ScanKind::FilmFrames);
    EXPECT_EQ(first.m_resolution, 1200);
    EXPECT_EQ(first.m_levelB, CorrectionLevel::Medium);
    EXPECT_EQ(first.BitsPerPixel(), 24);

    // The host's wish turns the one-sided feeder into a two-sided one, which brings a second area.
    // Its height is that of the platen and not the 268800 of the longest source.
    stat.m_sourceFlags = kSourceFeederOneSided;
    config.PreparePageLoopSettings(false);
    EXPECT_EQ(stat.m_sourceFlags, kSourceFeederTwoSided);
    EXPECT_THAT(Each(&AREA_RECORD::m_modeE), ElementsAre(2, 2));
    EXPECT_EQ(QuadHeight(config.GetAreaQuad(1)), kPlaten.bottom);
}

TEST_F(Session, ClearingThePreviewKeepsOrDropsTheAreas)
{
    MakeAreas(3);
    stat.m_previewDone = TRUE;
    config.m_areas[2].m_frameImage.Allocate(2, 2);
    // With true the areas stay and only their images go.
    config.ClearPreview(true);
    EXPECT_EQ(stat.m_areaCount, 3);
    EXPECT_FALSE(config.m_areas[2].m_frameImage.HasPixels());

    // With false the page option decides, and Keep has the same result for the number of areas.
    stat.m_previewPageOption = FramesOnPreview::Keep;
    config.ClearPreview(false);
    EXPECT_EQ(stat.m_areaCount, 3);

    stat.m_previewPageOption = FramesOnPreview::Detect;
    // The one remaining area takes its settings from the selected area, hence the 600, but its
    // frame is the whole platen again.
    config.SelectArea(2);
    config.SetResolution(600);
    config.ClearPreview(false);
    EXPECT_THAT(Each(&AREA_RECORD::m_resolution), ElementsAre(600));
    EXPECT_EQ(EdgesOf(first.m_quad), EdgesOf(kPlaten));

    // A two-sided feeder needs an area for each side, so the reset ends with two that share the
    // same frame.
    stat.m_sourceFlags = kSourceFeederTwoSided;
    config.ClearPreview(false);
    EXPECT_EQ(stat.m_areaCount, 2);
    EXPECT_EQ(config.m_areas[1].m_quad, first.m_quad);
    // Clearing is internal: the module is not asked for anything in any of the four calls.
    EXPECT_THAT(codes, ElementsAre());
}

// Gives a session with two areas and a finished preview a settings folder of its own. The process
// id in the folder's name keeps test programs that run side by side apart.
class StoredSession : public ConfigurationFixture
{
protected:
    StoredSession()
    {
        ::CreateDirectoryW(m_folder.c_str(), nullptr);
        CopyText(stat.m_settingsFolder, JoinPath(m_folder, L""));
        MakeAreas(2);
        stat.m_previewDone = TRUE;
        config.m_previewImage.Allocate(4, 4);
    }

    ~StoredSession() override
    {
        // RemoveDirectoryW removes only empty folders, so the files have to go first.
        for (const std::wstring& name : ListFiles(m_folder, L"*"))
            ::DeleteFileW(JoinPath(m_folder, name).c_str());
        ::RemoveDirectoryW(m_folder.c_str());
    }

private:
    const std::wstring m_folder =
        JoinPath(GetTemporaryFolder(), Format(L"session%u", ::GetCurrentProcessId()));
};

TEST_F(StoredSession, KeptPreviewIsStoredAndRestoredByTheModule)
{
    config.SaveSettings();
    EXPECT_TRUE(config.InitializeSettings(true));
    // The first two requests come from saving, the last from starting again.
    EXPECT_THAT(codes, ElementsAre(HOST_BEGIN_OPERATION, HOST_SAVE_PREVIEW, HOST_LOAD_PREVIEW));
    EXPECT_EQ(stat.m_areaCount, 2);

    // When the module cannot restore the preview, the session must drop it: it asks for the end of
    // the preview and falls back to one area, although two were saved.
    failingCode = HOST_LOAD_PREVIEW;
    EXPECT_FALSE(config.InitializeSettings(true));
    EXPECT_EQ(codes.back(), HOST_END_PREVIEW);
    EXPECT_FALSE(stat.m_previewDone);
    EXPECT_EQ(stat.m_areaCount, 1);
}

TEST_F(StoredSession, UnwantedPreviewIsEndedBeforeSaving)
{
    // With no preview wanted at the start, the end request is the only one: nothing is stored and
    // the next start does not ask to load.
    stat.m_previewPageRadio = PreviewAtStart::None;
    // A turned back side belongs to the preview that is given up, so the value must be 0 in the
    // next session.
    first.m_backSideTurn = kBackSideTurned;
    config.SaveSettings();
    EXPECT_TRUE(config.InitializeSettings(true));
    EXPECT_THAT(codes, ElementsAre(HOST_END_PREVIEW));
    EXPECT_THAT(Each(&AREA_RECORD::m_backSideTurn), ElementsAre(0));
}

TEST_F(StoredSession, PreviewIsNotStoredWhenTheSettingsAreNot)
{
    // The folder does not exist, so the settings cannot be written. The module must then not store
    // a preview that no settings belong to.
    CopyText(stat.m_settingsFolder, JoinPath(TextIn(stat.m_settingsFolder), L"missing\\"));
    config.SaveSettings();
    EXPECT_THAT(codes, ElementsAre());
}
} // namespace
