// The frames that the device detected, and rebuilding the list of areas from them.
#include "model/Configuration.h"

#include "base/Host.h"
#include "model/Geometry.h"

#include <algorithm>
#include <utility>

namespace
{
// What a rebuild puts on the platen. ChoosePlatenLayout picks one and BuildPlatenAreas carries it
// out, except for KeepFrames, which RebuildPlatenAreas handles by leaving the list alone.
enum class PlatenLayout
{
    WholeDocument,
    // Becomes the whole document when the frame is narrower or lower than kMinFrameSide.
    DetectedFrame,
    KeepFrames,
    FrameEach,
    Thumbnails,
};

// The order of the tests is the priority. Without a detected frame even thumbnail view gets the
// whole document, and forceWhole counts only for ordinary scan kinds outside thumbnail view and
// without m_applyToAllAreas.
PlatenLayout ChoosePlatenLayout(const CConfiguration& config, bool forceWhole)
{
    const STAT_BLOCK& stat = config.m_stat;
    if (config.m_detectedQuad.IsZero())
        return PlatenLayout::WholeDocument;
    if (stat.m_thumbnailView)
        return PlatenLayout::Thumbnails;
    if (stat.m_applyToAllAreas)
        return config.m_detectedQuads.empty() ? PlatenLayout::WholeDocument : PlatenLayout::FrameEach;
    // The frames of such a kind are relative to their thumbnails, and mean nothing on the whole image.
    if (!config.IsOrdinaryScanKind())
        return PlatenLayout::DetectedFrame;
    if (forceWhole || !stat.m_previewDone)
        return PlatenLayout::WholeDocument;
    if (stat.m_previewPageOption == FramesOnPreview::Detect)
        return PlatenLayout::DetectedFrame;
    return stat.m_previewPageOption == FramesOnPreview::Keep ? PlatenLayout::KeepFrames
                                                             : PlatenLayout::WholeDocument;
}

/// Empties the list of areas and fills it again with areas that have the current one's settings.
class AreaBuilder
{
public:
    // Constructing it empties the list at once, so a caller that needs the old count must read it
    // before. The pattern is a copy because the new areas overwrite the array entries, the current
    // one among them.
    explicit AreaBuilder(CConfiguration& config) : m_config(config)
    {
        m_pattern.CopySettingsFrom(config.GetArea());
        m_pattern.m_selected = TRUE;
        config.m_stat.m_areaCount = 0;
    }

    CAreaSetting& Pattern() { return m_pattern; }
    bool IsEmpty() const { return m_config.AreaCount() == 0; }

    void Add(const QUAD& quad, bool hasFrame)
    {
        Append(quad, [&](CAreaSetting& area) { area.CopySettingsFrom(m_pattern).m_hasFrame = hasFrame; });
    }

    /// With the pattern's output settings only, as if the user had drawn it.
    void AddDrawn(const QUAD& quad)
    {
        Append(quad, [&](CAreaSetting& area) { area.InitFromTemplate(m_pattern); });
    }

    void AddThumbnails(std::size_t count)
    {
        // The list starts empty, so n is both the thumbnail's number and the index that its area
        // gets.
        for (int n = 0; n < kMaxAreas && std::cmp_less(n, count); ++n)
            Add(m_config.GetAreaBounds(n), /*hasFrame=*/false);
    }

private:
    /// Frames beyond the capacity are left out.
    template <class SetUp>
    void Append(const QUAD& quad, SetUp setUp)
    {
        const int n = m_config.AreaCount();
        if (n == kMaxAreas)
            return;
        // The count goes up first, so that the entry is in use while it is set up. Serial and quad
        // come after setUp so that they replace whatever it copied; the first area added gets
        // serial 0 and lies on top.
        m_config.m_stat.m_areaCount = n + 1;
        setUp(m_config.m_areas[n]);
        m_config.m_areas[n].m_frameSerial = n;
        m_config.SetAreaQuad(quad, n);
    }

    CConfiguration& m_config;
    CAreaSetting m_pattern;
};

void BuildPlatenAreas(CConfiguration& config, PlatenLayout layout)
{
    STAT_BLOCK& stat = config.m_stat;
    AreaBuilder builder(config);
    // These three are not taken over from the current area: every rebuilt platen area starts with
    // the automatic, neutral percentage and a free aspect.
    builder.Pattern().m_percentAuto = TRUE;
    builder.Pattern().m_percent = kNeutralPercent;
    builder.Pattern().m_keepAspect = FALSE;

    if (layout == PlatenLayout::Thumbnails)
    {
        if (stat.m_previewDone && !config.m_detectedQuads.empty())
            stat.m_scanKind = ScanKind::MultiDocument;
        // At least one, so that the list is not left empty when no single documents were found.
        builder.AddThumbnails(std::max<std::size_t>(config.m_detectedQuads.size(), 1));
        config.ResetAreaMarks();
        // Returns here because SelectArea(0) at the end would undo the selection of all thumbnails
        // that ResetAreaMarks has just made.
        return;
    }

    const QUAD& detected = config.m_detectedQuad;
    if (layout == PlatenLayout::FrameEach)
    {
        stat.m_scanKind = ScanKind::MultiDocument;
        for (const QUAD& frame : config.m_detectedQuads)
            builder.AddDrawn(frame);
    }
    else if (layout == PlatenLayout::DetectedFrame &&
             std::min(QuadWidth(detected), QuadHeight(detected)) >= kMinFrameSide)
        builder.Add(detected, /*hasFrame=*/true);
    else
        builder.Add(config.GetDocumentQuad(), /*hasFrame=*/false);
    config.SelectArea(0);
}

// Takes the holder's fixed frames or the detected ones, as the size id says. If neither source
// gives a frame, one area of the chosen size is added, so the list never stays empty.
void AddFilmFrames(const CConfiguration& config, AreaBuilder& builder, bool useHolder)
{
    const int sizeId = config.m_stat.m_documentSizeId;
    if (const std::optional<int> holder = CConfiguration::HolderIndex(sizeId); holder && useHolder)
    {
        for (const RECT& frame : config.m_deviceInfo.m_holderFrames[*holder])
            builder.Add(QuadFromRect(frame), /*hasFrame=*/true);
    }
    else if (sizeId == IDS_HOLDER_DETECT)
    {
        for (const QUAD& frame : config.m_detectedFilmQuads)
            builder.Add(frame, /*hasFrame=*/true);
    }
    if (builder.IsEmpty())
        builder.Add(QuadFromRect(config.GetSizeRect(sizeId)), /*hasFrame=*/true);
}

// Relies on the holder ids following IDS_HOLDER_35MM_STRIP in the order of the codes 0 to 7. Code
// 3 gives the strip's id plus 3, 8 is mapped by name, and from 9 on the strip is assumed.
int HolderOfCode(int code)
{
    constexpr int kLargeFormat = 8;
    if (code == kLargeFormat)
        return IDS_HOLDER_4X5;
    return code < kLargeFormat ? IDS_HOLDER_35MM_STRIP + code : IDS_HOLDER_35MM_STRIP;
}

int FilmOfCode(int code)
{
    switch (code)
    {
    case 0x00:
        return IDS_SOURCE_COLOR_POSITIVE;
    case 0x10:
        return IDS_SOURCE_MONO_POSITIVE;
    case 0x11:
        return IDS_SOURCE_MONO_NEGATIVE;
    // Every other code counts as colour negative, unknown ones included.
    default:
        return IDS_SOURCE_COLOR_NEGATIVE;
    }
}
} // namespace

void CConfiguration::ResetDetection()
{
    m_stat.m_detectionValid = FALSE;
    if (!m_stat.IsPlaten())
    {
        if (m_stat.IsFilm())
            m_detectedFilmQuads.clear();
        return;
    }

    m_detectedQuads.clear();
    m_detectedQuad = GetDocumentQuad();
    // Without a preview image the frame is the whole document, but the detection stays marked as
    // not valid.
    if (m_previewImage.m_height <= 0)
        return;
    m_stat.m_detectionValid = TRUE;
    // A zoomed preview has its own count of finished lines. While lines are missing, the frame is
    // folded to no height, which makes BuildPlatenAreas fall back from the detected frame to the
    // whole document.
    const int lines = m_stat.m_zoomed ? m_previewImage.m_linesDoneZoomed : m_previewImage.m_linesDone;
    if (lines < m_previewImage.m_height)
        m_detectedQuad.m_bottomLeft.y = m_detectedQuad.m_bottomRight.y = m_detectedQuad.m_topLeft.y;
}

void CConfiguration::AddDetectedFrame(DetectedFrameKind kind, const std::optional<DEVICE_FRAME>& frame)
{
    // Any value other than Platen or Film is handled as Document. That frame replaces the previous
    // one instead of joining a list.
    if (kind != DetectedFrameKind::Platen && kind != DetectedFrameKind::Film)
    {
        m_detectedQuad = frame ? host::ToQuad(*frame) : QUAD{};
        m_stat.m_detectionValid = frame.has_value();
        return;
    }

    std::vector<QUAD>& frames = kind == DetectedFrameKind::Film ? m_detectedFilmQuads : m_detectedQuads;
    if (!frame)
        frames.clear();
    else if (frames.size() < kMaxAreas)
        frames.push_back(host::ToQuad(*frame));
    // Platen frames leave the flag alone; on the platen the document frame decides it.
    if (kind == DetectedFrameKind::Film)
        m_stat.m_detectionValid = frame.has_value();
}

// The lower byte is the holder, the upper one the film. For 0x1003 the holder is the strip's id
// plus 3, the film is mono positive and the result is 0x1000.
int CConfiguration::SetDetectedKind(std::uint16_t code)
{
    m_detectedSizeId = HolderOfCode(LOBYTE(code));
    m_detectedMediaType = FilmOfCode(HIBYTE(code));
    return code & 0xFF00;
}

bool CConfiguration::RebuildAreas(bool useHolder, bool setOrientation)
{
    // Must precede the rebuild: the builder copies the current area's settings into the new areas.
    if (setOrientation)
        GetArea().m_orientation = GetDefaultOrientation();
    if (m_stat.IsPlaten())
        return RebuildPlatenAreas(/*forceWhole=*/false);
    return m_stat.IsFilm() && RebuildFilmAreas(useHolder);
}

bool CConfiguration::RebuildPlatenAreas(bool forceWhole)
{
    // Chosen before the scan kind goes back to Plain, because the choice asks IsOrdinaryScanKind.
    const PlatenLayout layout = ChoosePlatenLayout(*this, forceWhole);
    const int oldCount = AreaCount();
    m_stat.m_scanKind = ScanKind::Plain;
    if (layout == PlatenLayout::KeepFrames)
        MarkAllAreasChanged();
    else
        BuildPlatenAreas(*this, layout);
    ReleaseSurplusAreas(oldCount);
    return true;
}

bool CConfiguration::RebuildFilmAreas(bool useHolder)
{
    // Without a preview the areas stay untouched, and this still counts as success.
    if (!m_stat.m_previewDone)
        return true;

    const int oldCount = AreaCount();
    AreaBuilder builder(*this);
    CAreaSetting& pattern = builder.Pattern();
    // The detected type replaces only the automatic setting, and only if it is a film type; a type
    // the user chose stays.
    if (pattern.m_mediaType == MediaType::AutoFilm &&
        SourceIdToClass(m_detectedMediaType) == SourceClass::Film)
        pattern.m_mediaType = SourceIdToFilmType(m_detectedMediaType);
    pattern.m_keepAspect = FALSE;
    m_stat.m_scanKind = ScanKind::Plain;

    // Outside thumbnail view this is true even with no detected frames, since AddFilmFrames then
    // supplies an area itself.
    const bool found = !m_stat.m_thumbnailView || !m_detectedFilmQuads.empty();
    if (m_stat.m_thumbnailView)
    {
        builder.AddThumbnails(m_detectedFilmQuads.size());
        if (!found)
        {
            // AddThumbnails has added nothing here, so one area of the holder's size keeps the
            // list usable while the caller is told false.
            const QUAD holderFrame = QuadFromRect(GetSizeRect(m_stat.m_documentSizeId));
            builder.Add(QuadSizeAtOrigin(holderFrame, /*measured=*/false), /*hasFrame=*/false);
            m_stat.m_detectionValid = FALSE;
        }
        ResetAreaMarks();
    }
    else
    {
        AddFilmFrames(*this, builder, useHolder);
        m_stat.m_detectionValid = TRUE;
        MakeFirstAreaCurrent();
    }
    ReleaseSurplusAreas(oldCount);
    return found;
}

// Must run after the rebuild, with the count from before it. From five areas down to two, it
// releases 2, 3 and 4; if the list grew, it does nothing.
void CConfiguration::ReleaseSurplusAreas(int oldCount)
{
    for (int n = AreaCount(); n < oldCount; ++n)
        ReleaseArea(n);
}

bool CConfiguration::DetectsOneDocument() const
{
    return m_stat.m_scanKind == ScanKind::SingleDocument || m_stat.m_scanKind == ScanKind::DetectSingle;
}

void CConfiguration::BuildAreasFromDetection()
{
    // Read before any area is added, as the first Add may overwrite the current area.
    const bool hasFrame = GetArea().m_hasFrame;
    AreaBuilder builder(*this);
    builder.Pattern().m_checked = TRUE;
    const auto addStraightened = [&](const QUAD& frame) {
        builder.Add(QuadSizeAtOrigin(frame, m_stat.IsPlaten()), hasFrame);
    };

    // For this kind the frame keeps its place and angle; the other branches use only its size,
    // placed at the origin.
    if (m_stat.m_scanKind == ScanKind::DetectUpright)
        builder.Add(m_detectedQuad, hasFrame);
    else if (DetectsOneDocument() || m_detectedQuads.empty())
        addStraightened(m_detectedQuad);
    else
        std::ranges::for_each(m_detectedQuads, addStraightened);

    // The new list may be shorter than the old one. Each branch above adds at least one area, so
    // the index cannot become negative.
    m_stat.m_currentArea = std::min(m_stat.m_currentArea, AreaCount() - 1);
    SetOutputSize(kOwnSize);
}

void CConfiguration::DropDetectionForScanKind()
{
    const ScanKind kind = m_stat.m_scanKind;
    if (kind != ScanKind::DetectSingle && kind != ScanKind::DetectMulti &&
        kind != ScanKind::DetectMultiBuffered)
        return;

    // Cleared before the deletion, so that ReleaseArea does not call the data-source module for
    // each area.
    m_stat.m_previewDone = FALSE;
    DeleteSelectedAreas();
    if (m_stat.IsPlaten())
    {
        // A zero frame makes the next ChoosePlatenLayout settle on the whole document.
        m_detectedQuad = {};
        m_detectedQuads.clear();
    }
    else if (m_stat.IsFilm())
        m_detectedFilmQuads.clear();
}

// Goes by the film type that the device detected, not by the type set in each area.
void CConfiguration::ClearLevelBForMonoNegative()
{
    if (m_detectedMediaType != IDS_SOURCE_MONO_NEGATIVE)
        return;
    for (CAreaSetting& area : Areas())
        area.m_levelB = CorrectionLevel::None;
}
