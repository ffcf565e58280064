// What follows from the current source.
#include "model/Configuration.h"

namespace
{
int PlatenPresetId(const CAreaSetting& area)
{
    switch (area.m_mediaType)
    {
    case MediaType::Document:
        return area.IsColor() ? IDS_SOURCE_DOCUMENT_COLOR : IDS_SOURCE_DOCUMENT_GREY;
    case MediaType::Magazine:
        return IDS_SOURCE_MAGAZINE;
    case MediaType::Newspaper:
        return IDS_SOURCE_NEWSPAPER;
    default:
        return IDS_SOURCE_PHOTO;
    }
}

int FilmSourceId(MediaType type)
{
    switch (type)
    {
    case MediaType::ColorPositive:
        return IDS_SOURCE_COLOR_POSITIVE;
    case MediaType::MonoNegative:
        return IDS_SOURCE_MONO_NEGATIVE;
    case MediaType::MonoPositive:
        return IDS_SOURCE_MONO_POSITIVE;
    default:
        return IDS_SOURCE_COLOR_NEGATIVE;
    }
}

int BasicSourceId(const STAT_BLOCK& stat, const CAreaSetting& area)
{
    if (stat.IsPlaten())
        return PlatenPresetId(area);
    if (stat.IsFilm())
        return IsPositive(area.m_mediaType) ? IDS_SOURCE_POSITIVE : IDS_SOURCE_NEGATIVE;
    if (stat.IsOneSidedFeeder())
        return area.IsColor() ? IDS_SOURCE_ONE_SIDED_COLOR : IDS_SOURCE_ONE_SIDED_GREY;
    if (stat.IsTwoSided())
        return area.IsColor() ? IDS_SOURCE_TWO_SIDED_COLOR : IDS_SOURCE_TWO_SIDED_GREY;
    return IDS_SOURCE_PLATEN;
}

SourceMemo MemoOf(std::uint16_t sourceFlags)
{
    if (sourceFlags & kSourcePlaten)
        return SourceMemo::Platen;
    return sourceFlags & kSourceFilm ? SourceMemo::Film : SourceMemo::Other;
}
} // namespace

int CConfiguration::GetSourceId() const
{
    if (m_stat.IsBasicMode())
        return BasicSourceId(m_stat, GetArea());
    if (m_stat.IsPlaten())
        return IDS_SOURCE_PLATEN;
    if (m_stat.IsFilm())
        return FilmSourceId(GetArea().m_mediaType);
    if (m_stat.IsOneSidedFeeder())
        return IDS_SOURCE_FEEDER_ONE_SIDED;
    return m_stat.IsTwoSided() ? IDS_SOURCE_FEEDER_TWO_SIDED : IDS_SOURCE_PLATEN;
}

int CConfiguration::GetColorModeId(int n) const
{
    switch (GetArea(n).BitsPerPixel())
    {
    case 1:
        return IDS_MODE_BLACK_AND_WHITE;
    case 8:
        return IDS_MODE_GREY;
    case 16:
        return IDS_MODE_GREY_16;
    case 48:
        return IDS_MODE_COLOR_48;
    default:
        return IDS_MODE_COLOR;
    }
}

bool CConfiguration::IsNegativeFilm() const
{
    return m_stat.IsFilm() && IsNegative(GetArea().m_mediaType);
}

bool CConfiguration::IsPositiveFilm() const
{
    return m_stat.IsFilm() && IsPositive(GetArea().m_mediaType);
}

bool CConfiguration::IsFilmTypeZeroOneOrAuto() const
{
    const MediaType type = GetArea().m_mediaType;
    return m_stat.IsFilm() && (type == MediaType::ColorNegative || type == MediaType::ColorPositive ||
                               type == MediaType::AutoFilm);
}

bool CConfiguration::IsScannerLineModel() const
{
    return m_deviceInfo.IsScannerLineModel();
}

bool CConfiguration::IsOrdinaryScanKind() const
{
    const ScanKind kind = m_stat.m_scanKind;
    return kind == ScanKind::Plain || kind == ScanKind::AutoCrop || kind == ScanKind::FeederDetect ||
           kind == ScanKind::FeederDetected;
}

std::uint8_t CConfiguration::GetDefaultOrientation() const
{
    if (!m_stat.IsFilm() || !m_stat.m_thumbnailView)
        return kOrientationUpright;
    const std::optional<int> holder = HolderIndex(m_detectedSizeId);
    return holder ? m_deviceInfo.m_holderOrientation[*holder] : kOrientationQuarterTurn;
}

void CConfiguration::SwitchSourceMemo(std::uint16_t oldSourceFlags)
{
    const SourceMemo from = MemoOf(oldSourceFlags);
    m_sizeIdBySource[from] = m_stat.m_documentSizeId;
    m_thumbnailViewBySource[from] = m_stat.m_thumbnailView;
    // The platen and film share their view.
    if (from != SourceMemo::Other)
        m_thumbnailViewBySource[SourceMemo::Platen] = m_thumbnailViewBySource[SourceMemo::Film] =
            m_stat.m_thumbnailView;

    const SourceMemo to = MemoOf(m_stat.m_sourceFlags);
    m_stat.m_documentSizeId = m_sizeIdBySource[to];
    m_stat.m_thumbnailView = m_thumbnailViewBySource[to];
    m_stat.m_applyToAllAreas = FALSE;
    m_stat.m_scanKind =
        m_stat.IsPlaten() && m_stat.HasThumbnails() ? ScanKind::MultiDocument : ScanKind::Plain;
}

void CConfiguration::ApplyGroupDefaults(int sourceId, bool all)
{
    const CAreaSetting& group = m_groupDefaults[SourceIdToGroup(sourceId)];
    SetColorMode(group.m_channels, group.m_bitsPerChannel);
    if (!all)
        return;

    if (group.IsSixteenBit() && !m_stat.m_scanPageCheck)
        SetColorMode(group.m_channels, 8);
    SetDocumentCategory(group.m_documentCategory);
    SetModeE(group.m_modeE);
    SetSwitchB(group.m_switchB);
    SetSwitchC(group.m_switchC);
    SetSwitchD(group.m_switchD);
    SetLevelB(group.m_levelB);
    SetLevelA(group.m_levelA);
    SetGutterShadowLevel(group.m_gutterShadowLevel);
    SetLevelC(group.m_levelC);
    SetLevelD(group.m_levelD);
    SetSwitchA(group.m_switchA);
    SetResolution(group.m_resolution);
}

CorrectionContext CConfiguration::GetCorrectionContext(int n) const
{
    const CAreaSetting& area = GetArea(n);
    return {
        .platen = m_stat.IsPlaten(),
        .film = m_stat.IsFilm(),
        .feeder = m_stat.IsFeeder(),
        .mode = m_stat.m_uiMode,
        .detected = m_stat.m_detectionValid != FALSE,
        .thumbnailView = m_stat.m_thumbnailView != FALSE,
        .multiCrop = m_stat.m_applyToAllAreas != FALSE,
        .percentGlobal = m_stat.m_percentGlobal != FALSE,
        .largeImages = m_stat.IsAdvancedMode() && m_stat.m_largeImageLimits,
        .colorMatching = GetEffectiveColorMatchMode() != ColorMatchMode::Recommended,
        .photo = m_stat.IsFilm() || GetArea().m_mediaType == MediaType::Photo,
        .infraredFilm = IsFilmTypeZeroOneOrAuto(),
        .blackAndWhite = area.IsBlackAndWhite(),
        .color = area.IsColor(),
        .category = area.m_documentCategory,
        .deviceHasInfrared = m_deviceInfo.HasInfrared(),
        .deviceUsesInfrared = m_deviceInfo.TakesInfraredLevel(),
        .deviceHasFineFilmScan = m_deviceInfo.HasFineFilmScan(),
        .deviceHasBacklight = m_deviceInfo.HasBacklightCorrection(),
    };
}
