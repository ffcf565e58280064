// Discarding the preview and what was made from it.
#include "model/Configuration.h"

#include "base/Host.h"

#include <algorithm>

namespace
{
void ResetOutput(CConfiguration& config)
{
    const STAT_BLOCK& stat = config.m_stat;
    const bool wholePlaten = stat.IsPlaten() && !stat.m_thumbnailView;
    if (wholePlaten && stat.m_previewPageOption == FramesOnPreview::Keep)
        return;

    config.SetScale(1.0);
    if (!stat.IsPlaten())
    {
        config.SetAreaQuad(config.GetDocumentQuad(), 0);
        config.GetArea().m_hasFrame = FALSE;
    }
    else if (wholePlaten && stat.m_previewPageOption == FramesOnPreview::Clear)
        config.SetOutputSize(IDS_SIZE_FREE);
    else if (wholePlaten && stat.m_previewPageOption == FramesOnPreview::Detect)
        config.SetOutputSize(config.GetArea().m_outputSizeId);
}

void ReduceToOneArea(CConfiguration& config)
{
    STAT_BLOCK& stat = config.m_stat;
    CAreaSetting& first = config.m_areas[0];
    first.m_resolution = config.GetArea().m_resolution;
    first.m_unit = config.GetArea().m_unit;
    first.m_destination = config.GetArea().m_destination;
    first.m_selected = TRUE;
    first.m_hasFrame = FALSE;

    const bool dropsFrames = stat.m_previewPageOption == FramesOnPreview::Clear ||
                             stat.m_previewPageOption == FramesOnPreview::Detect;
    if (stat.IsPlaten() && !stat.m_thumbnailView && !dropsFrames)
        return;

    stat.m_areaCount = 1;
    stat.m_currentArea = 0;
    if (!stat.IsPlaten())
    {
        first.ClearChosenSize();
        // Film is fitted to its output size again once its frames are found. Sheets are scanned as they
        // are set up now, and a fixed size that has lost its lengths would give an image of no pixels.
        if (!stat.IsFilm() && !first.IsFreeSize())
        {
            first.m_outputSizeId = IDS_SIZE_FREE;
            config.ApplyScale(1.0, 0);
        }
        return;
    }
    if (stat.m_thumbnailView)
        config.SetOutputSize(IDS_SIZE_FREE);
    // Deleting the only area resets it to the whole document.
    config.DeleteSelectedAreas();
}
} // namespace

bool CConfiguration::EndPreview()
{
    if (!m_stat.m_previewDone)
        return false;
    const bool ended = host::EndPreview();
    m_stat.m_previewDone = FALSE;
    return !ended;
}

void CConfiguration::ResetPreviewState()
{
    m_stat.m_toolMode = ToolMode::Crop;
    m_stat.m_scanKind = ScanKind::Plain;
    m_stat.m_previewDone = m_stat.m_imageError = m_stat.m_detectionValid = FALSE;
    m_stat.m_zoomLevel = 0;
    m_stat.m_zoomed = m_stat.m_singleThumbnail = m_stat.m_applyToAllAreas = FALSE;
}

void CConfiguration::ClearPreview(bool keepAreas)
{
    ResetPreviewState();
    m_detectedQuad = {};
    m_detectedQuads.clear();
    m_detectedFilmQuads.clear();
    m_detectedSizeId = IDS_HOLDER_35MM_STRIP;
    ResetPercent();
    ForgetFavorites();

    for (CAreaSetting& area : Areas())
    {
        if (!m_stat.IsFeeder())
            area.m_orientation = GetDefaultOrientation();
        area.ResetTone();
        area.m_selected = TRUE;
    }
    ReleaseAreaImages(kAllAreas);
    ResetOutput(*this);
    if (keepAreas)
        return;

    ReduceToOneArea(*this);
    if (m_stat.IsTwoSided())
    {
        MakeBackSideArea();
        SetDestination(Destination::Print);
    }
}

void CConfiguration::DiscardPreview()
{
    EndPreview();
    ClearPreview(/*keepAreas=*/false);
}

void CConfiguration::ReleaseAreaImages(int n)
{
    if (n >= 0)
    {
        if (n < kMaxAreas)
            m_areas[n].ReleaseImages();
        return;
    }

    const ImageLock lock;
    if (m_previewImage.HasPixels())
        std::fill_n(m_previewImage.m_bits, m_previewImage.m_dataSize, 0);
    m_previewImage.m_dirty = TRUE;
    m_previewImage.m_linesDone = m_previewImage.m_linesDoneZoomed = m_previewImage.m_height;
    for (CAreaSetting& area : m_areas)
        area.ReleaseImages();
}

int CConfiguration::GetPreviewResolution() const
{
    if (m_stat.m_zoomed)
        return m_stat.m_zoomResolution;
    return m_stat.IsFilm() ? m_deviceInfo.m_filmPreviewResolution : m_deviceInfo.m_baseResolution;
}
