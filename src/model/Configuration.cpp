// The configuration's life: its defaults, and loading and saving at the start and end of a session.
#include "model/Configuration.h"

#include "base/AppState.h"
#include "base/Host.h"
#include "base/Length.h"
#include "base/Paths.h"
#include "model/DefaultResolution.h"
#include "model/Geometry.h"

#include <tuple>
#include <utility>

namespace
{
// The configuration constructed last and still alive; each one remembers its predecessor in
// m_outer.
CConfiguration* g_config = nullptr;

std::wstring DefaultScanSound()
{
    // Zeroed, so that a failed call leaves an empty string rather than stray characters.
    wchar_t windows[MAX_PATH] = {};
    ::GetWindowsDirectoryW(windows, MAX_PATH);
    return JoinPath(JoinPath(TextIn(windows), L"Media"), L"PLSAMP1.MID");
}

// Works on the block it is given, not on m_stat, so that GetDefaultStatBlock can apply the same
// defaults to a copy.
void ResetSource(STAT_BLOCK& stat, const DEVICE_INFO& device)
{
    stat.m_sourceFlags = kSourcePlaten;
    stat.m_feederOptions = static_cast<std::uint8_t>(device.m_feederFlags);
    stat.m_paperSizeId = IDS_SIZE_FULL_AREA;
    stat.m_documentSizeId = IDS_HOLDER_DETECT;
    stat.m_useSizeFrame = stat.m_waitRingBuffer = stat.m_continuousRun = FALSE;
    stat.m_hostFeedPolling = FeedPolling::User;
    stat.m_hostTwoSided = stat.m_hostModeE = FALSE;
    stat.m_thumbnailView = TRUE;
    stat.m_percentGlobal = stat.m_percentGlobalAuto = FALSE;
    stat.m_percentGlobalValue = kNeutralPercent;
    // Count and index are reset together, so that the current area stays within the count.
    stat.m_areaCount = 1;
    stat.m_currentArea = 0;
    stat.m_zoomRect = {};
}

void ResetPreferences(STAT_BLOCK& stat, const DEVICE_INFO& device)
{
    CopyText(stat.m_saveFolder, GetTemporaryFolder());
    stat.m_scannerSetting = 1;
    stat.m_silentOn = FALSE;
    stat.m_scanSoundOn = stat.m_endSoundOn = FALSE;
    CopyText(stat.m_scanSoundPath, DefaultScanSound());
    CopyText(stat.m_endSoundPath, L"");

    stat.m_monitorGamma = kDefaultGamma;
    stat.m_colorOption = TRUE;
    stat.m_profilePaths = device.m_defaultProfiles;
    stat.m_colorMatchMode.fill(ColorMatchMode::Recommended);

    stat.m_scanResultWindow = stat.m_scanPageCheck = stat.m_noUiShrinkFrames = FALSE;
    stat.m_afterScanAction =
        device.IsScannerLineModel() ? AfterScanAction::AskPreferClose : AfterScanAction::Close;
    stat.m_optionByte = 12;
    // Reset only when the host leaves the choice to the user; otherwise the present value stands.
    if (stat.m_hostLargeImageLimits == HostLargeImages::UserChoice)
        stat.m_largeImageLimits = FALSE;
    stat.m_storedOptionA = 0;
    stat.m_storedOptionB = 1;

    stat.m_previewPageRadio = PreviewAtStart::Keep;
    stat.m_previewPageOption = FramesOnPreview::Detect;
    stat.m_frameMarginPlaten = stat.m_frameMarginOther = FrameMargin::Keep;
    stat.m_dontShowAgain.fill(FALSE);
}

void ResetWindows(STAT_BLOCK& stat)
{
    constexpr RECT kUnplaced{kNeverPlaced, kNeverPlaced, kNeverPlaced, kNeverPlaced};
    stat.m_toneDialogOpen.fill(FALSE);
    stat.m_correctionPanelCollapsed = stat.m_toneBcCollapsed = stat.m_progressDetails = TRUE;
    stat.m_mainWindowWidth = 0;
    stat.m_mainWindowPlacement = {};
    stat.m_infoWindowRect = kUnplaced;
    stat.m_toneDialogRects.fill(kUnplaced);
}
} // namespace

CConfiguration& Config()
{
    // Dereferenced without a check, so a CConfiguration must be alive whenever this is called.
    return *g_config;
}

// Becomes the current configuration before the body runs and keeps the former one for the
// destructor to restore. Nested configurations must therefore be destroyed in reverse order of
// construction.
CConfiguration::CConfiguration() : m_outer(std::exchange(g_config, this))
{
    InitStatBlock(m_stat);
    m_sizeIdBySource.fill(IDS_HOLDER_DETECT);
}

CConfiguration::~CConfiguration()
{
    g_config = m_outer;
}

// True means that a stored session was resumed. False covers both fresh defaults and a loaded
// session whose preview could not be fetched, in which case the loaded settings remain.
bool CConfiguration::InitializeSettings(bool load, bool keepMode)
{
    SetGeometryBaseResolution(m_deviceInfo.m_baseResolution);
    // If loading fails, control falls through to the defaults below.
    if (load && SerializeSettingsFiles(/*store=*/false, /*full=*/true))
        return ResumeStoredSession();

    if (!keepMode)
        m_stat.m_uiMode = App().m_noUI ? UiMode::NoWindow : UiMode::Basic;
    ResetSource(m_stat, m_deviceInfo);
    ResetPreferences(m_stat, m_deviceInfo);
    ResetWindows(m_stat);
    ResetPreviewState();
    ForgetFavorites();
    // Follows the reset of m_stat, because ResetArea reads the mode from it and ResetTone the
    // monitor gamma.
    ResetGroupDefaults();
    m_sizeIdBySource.fill(IDS_HOLDER_DETECT);
    m_thumbnailViewBySource.fill(FALSE);
    m_thumbnailViewBySource[SourceMemo::Film] = TRUE;
    return false;
}

STAT_BLOCK CConfiguration::GetDefaultStatBlock() const
{
    // Starts from the current block, so fields that the resets leave alone keep their present
    // values.
    STAT_BLOCK stat = m_stat;
    stat.m_uiMode = App().m_noUI ? UiMode::NoWindow : UiMode::Basic;
    stat.m_scanKind = ScanKind::Plain;
    ResetSource(stat, m_deviceInfo);
    ResetPreferences(stat, m_deviceInfo);
    ResetWindows(stat);
    return stat;
}

bool CConfiguration::ResumeStoredSession()
{
    m_stat.m_selectedToneFavoriteId = IDS_TONE_FAVORITE_NONE;
    // When the preview is not to be kept across sessions, the areas lose the turns that went with
    // it, and no preview is loaded.
    if (m_stat.m_previewPageRadio != PreviewAtStart::Keep)
    {
        for (CAreaSetting& area : Areas())
        {
            area.m_orientation = kOrientationUpright;
            area.m_backSideTurn = kBackSideUpright;
        }
        return true;
    }
    // The host is asked to load only if a preview was stored as done; having none counts as
    // success.
    if (!m_stat.m_previewDone || host::LoadPreview(m_stat.m_settingsFolder))
        return true;
    DiscardPreview();
    return false;
}

void CConfiguration::SaveSettings(bool partialOnly)
{
    if (partialOnly)
    {
        SerializeSettingsFiles(/*store=*/true, /*full=*/false);
        return;
    }
    // Comes before storing, so that the settings are written as they stand without the preview.
    if (m_stat.m_previewPageRadio == PreviewAtStart::None)
        DiscardPreview();
    const bool saved = SerializeSettingsFiles(/*store=*/true, /*full=*/true);
    // The preview is written only after the settings were saved, since ResumeStoredSession relies
    // on the stored m_previewDone to look for it.
    if (saved && m_stat.m_previewDone && m_stat.m_previewPageRadio == PreviewAtStart::Keep)
    {
        host::BeginOperation();
        host::SavePreview(m_stat.m_settingsFolder);
    }
}

void CConfiguration::RestoreDefaults()
{
    // The defaults put the platen in force; the colour mode follows the film that was being scanned, and the
    // automatic film type leaves it to the user.
    const bool film = m_stat.IsFilm();
    InitializeSettings(/*load=*/false, /*keepMode=*/true);
    for (int n = 0; n < AreaCount(); ++n)
    {
        CAreaSetting& area = m_areas[n];
        // Type and colour mode are read out before ResetArea overwrites both.
        const MediaType type = area.m_mediaType;
        const auto colorMode = std::pair{area.m_channels, area.m_bitsPerChannel};
        ResetArea(area);
        // Relies on the order of MediaType: what comes after MonoPositive keeps its channels and
        // depth, while monochrome film up to there gets one channel and the default depth.
        if (film && type > MediaType::MonoPositive)
            std::tie(area.m_channels, area.m_bitsPerChannel) = colorMode;
        else if (film && IsMonochrome(type))
            area.m_channels = 1;
        // ResetArea leaves the area without a frame, so it is given the whole document here.
        SetAreaQuad(GetDocumentQuad(), n);
    }
}

void CConfiguration::ResetArea(CAreaSetting& area)
{
    ResetArea(area, m_stat.IsFilm(), m_stat.IsFilm() && IsMonochrome(area.m_mediaType), std::nullopt);
}

// Takes film and grey from the group instead of the current source, so defaults can be prepared
// for a source that is not in use.
void CConfiguration::ResetArea(CAreaSetting& area, SourceGroup group)
{
    const bool grey = group == SourceGroup::MonoFilm;
    ResetArea(area, grey || group == SourceGroup::ColorFilm, grey, group);
}

void CConfiguration::ResetArea(CAreaSetting& area, bool film, bool grey, std::optional<SourceGroup> group)
{
    area.m_unit = GetDefaultUnit();
    area.m_selected = TRUE;
    // ResetTone below may set m_changed again if the tone was not neutral yet.
    area.m_checked = area.m_changed = area.m_hasFrame = FALSE;
    area.m_destination = Destination::Print;
    area.m_outputSizeId = IDS_SIZE_FREE;
    area.ClearChosenSize();
    area.m_outputWidth = area.m_outputHeight = 0;
    area.m_resolution = RecordDefaultResolution(GetArea().m_destination, GetArea().IsFreeSize(), film);
    area.m_scale = 1.0;
    area.m_orientation = GetDefaultOrientation();
    area.m_backSideTurn = kBackSideUpright;
    area.m_colorPatternStart = area.m_colorPattern = kNeutralColorPattern;
    area.m_channels = grey ? 1 : 3;
    area.m_bitsPerChannel = 8;
    area.m_mediaType = m_stat.IsAdvancedMode() ? MediaType::Unspecified : MediaType::Photo;
    // Without a group, the category follows the current source.
    area.ResetCorrections(group);
    area.ResetTone();
    area.ClearHistograms();
}

void CConfiguration::ResetGroupDefaults()
{
    // The loop index becomes the enum value, so the groups must be numbered from 0 without gaps.
    for (int group = 0; group < kSourceGroupCount; ++group)
        ResetArea(m_groupDefaults[group], static_cast<SourceGroup>(group));
}
