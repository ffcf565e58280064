// Fetching the areas' processed images and histograms from the preview that the data-source module holds.
#include "base/Host.h"
#include "base/Numbers.h"
#include "model/Configuration.h"
#include "model/Geometry.h"
#include "model/PreviewImage.h"
#include "platform/WinThread.h"
#include "session/DlgProgress.h"
#include "session/HostProtocol.h"
#include "session/ImageLines.h"
#include "session/ParamBlocks.h"
#include "session/workers/PreviewWorkers.h"
#include "session/workers/Worker.h"

#include <algorithm>
#include <climits>

namespace
{
// Walks the areas in index order and brings each changed one up to date, after first rereading the
// whole preview if the module has rendered it anew. For an area, a ProcessImage request comes
// first, then its lines are drained from the ring buffer in order, then the statistics are asked
// for. The steps share m_stat.m_refreshThumbImages, which a renewed preview sets in the thumbnail
// view and a completed run clears. An area's m_changed is cleared only once all its data has
// arrived, so a broken run leaves it marked.
class AreaImageFetch
{
public:
    explicit AreaImageFetch(CDlgProgress* dialog) : m_dialog(dialog) {}

    bool Run()
    {
        const int count = CountPictures();
        if (count == 0)
        {
            // With no picture to fetch, clearing the marks also makes the count of changed areas
            // below zero, so the preview is not queried either.
            for (CAreaSetting& area : m_config.Areas())
                area.m_changed = FALSE;
        }
        if (m_config.CountChangedAreas() > 0 && !RefreshPreviewImage())
            return FailImage();

        m_totalLines = CountChangedLines();
        for (int index = 0; index < count; ++index)
        {
            if (!FetchArea(index))
                return false;
        }
        // ReadLines shows the bar before it counts a line: three lines show 0, 1 and 2 of 3, and
        // this call shows the 3.
        ShowProgress();
        m_stat.m_refreshThumbImages = FALSE;
        return true;
    }

private:
    // Only the lines of m_frameImage move the bar, because CountChangedLines counts each changed
    // area once. The preview, thumbnails and input images would push it past the total.
    enum class Bar
    {
        Still,
        Moves,
    };

    int CountPictures() const
    {
        if (!m_stat.m_thumbnailView)
            return m_config.AreaCount();
        // A platen without detected frames still has one picture, while film without any has none.
        // With no quads and three areas, this gives 1 for the platen and 0 for film.
        const size_t frames = m_stat.IsPlaten() ? std::max<size_t>(m_config.m_detectedQuads.size(), 1)
                                                : m_config.m_detectedFilmQuads.size();
        return std::min(static_cast<int>(frames), m_config.AreaCount());
    }

    int CountChangedLines() const
    {
        int lines = 0;
        for (int index = 0; index < m_config.AreaCount(); ++index)
        {
            if (m_config.GetArea(index).m_changed)
                lines += Rescale(QuadHeight(m_config.GetAreaQuad(index)), m_config.GetPreviewResolution(),
                                 kUnitsPerInch);
        }
        return lines;
    }

    // Returns a reference so that RefreshPreviewImage can put the count back through it.
    int& ReceivedPreviewLines()
    {
        DIB_IMAGE& preview = m_config.m_previewImage;
        return m_stat.m_zoomed ? preview.m_linesDoneZoomed : preview.m_linesDone;
    }

    /// A change such as the colour mode makes the module render the whole preview anew.
    bool RefreshPreviewImage()
    {
        const auto renewed = host::QueryPreviewData(BuildPreviewParam(m_config, PreviewKind::Detect).m_image);
        // No value means that the query failed; a value of false means that the preview in hand is
        // still current, which counts as success.
        if (!renewed || !*renewed)
            return renewed.has_value();

        // A preview that was cancelled half-way is still only half there.
        const CUndoScope keep = KeepValue(ReceivedPreviewLines(), ReceivedPreviewLines());
        PreparePreviewImage();
        if (!ReadLines(m_config.m_previewImage, Bar::Still))
            return false;
        // A new preview makes all thumbnails stale, so FetchArea then fetches them for unchanged
        // areas too.
        m_stat.m_refreshThumbImages = static_cast<std::uint8_t>(m_stat.m_thumbnailView);
        return true;
    }

    bool FetchArea(int index)
    {
        CAreaSetting& area = m_config.GetArea(index);
        if (m_dialog)
            m_dialog->m_imageIndex = index;
        if (m_stat.m_refreshThumbImages && !FetchThumbnail(index))
            return FailImage();
        if (!area.m_changed)
        {
            // Reported although nothing was fetched, so the dialog hears of skipped areas as well.
            ReportImageDone(index);
            return true;
        }

        if (!RequestCorrectedImage(index))
            return false;
        const bool read = ReadFrameImages(index);
        ReportImageDone(index);
        if (!read || !ReadStatistics(area))
            return FailImage();
        area.m_changed = FALSE;
        return true;
    }

    /// A thumbnail that breaks off is kept as far as it came.
    bool FetchThumbnail(int index)
    {
        if (!host::ProcessImage(BuildImageParam(m_config, index, ImageUse::AreaImage)))
            return false;
        CAreaSetting& area = m_config.GetArea(index);
        const RECT size = QuadSizeRect(m_config.GetDetectedQuad(index), m_stat.IsPlaten());
        PrepareDibImage(area.m_thumbImage, size, area.m_bitsPerChannel, area.m_channels);
        ReadLines(area.m_thumbImage, Bar::Still);
        return true;
    }

    bool RequestCorrectedImage(int index)
    {
        // The call below is the same as in FetchThumbnail; only this flag tells the two requests
        // apart. It is put back on return because the areas still to come need their thumbnails.
        const CUndoScope corrected = KeepValue<std::uint8_t>(m_stat.m_refreshThumbImages, FALSE);
        return host::ProcessImage(BuildImageParam(m_config, index, ImageUse::AreaImage));
    }

    bool ReadFrameImages(int index)
    {
        CAreaSetting& area = m_config.GetArea(index);
        const auto read = [&](DIB_IMAGE& image, Bar bar) {
            PrepareDibImage(image, QuadBoundingRect(m_config.GetAreaQuad(index)), area.m_bitsPerChannel,
                            area.m_channels);
            const int received = m_stat.m_thumbnailView ? 0 : ReceivedPreviewLines();
            return ReadLines(image, bar, received != 0 ? received - image.m_top : INT_MAX);
        };
        if (!read(area.m_frameImage, Bar::Moves))
            return false;

        const bool hasNoTone = m_config.GetArea().IsBlackAndWhite() ||
                               m_config.GetEffectiveColorMatchMode() == ColorMatchMode::Profiles;
        if (!hasNoTone)
            return read(area.m_frameInputImage, Bar::Still);
        // No second image is read in this case, so the one from earlier settings must not linger.
        FreeDibImage(area.m_frameInputImage);
        return true;
    }

    // A missing load factor keeps the old value, but a missing histogram is a failure. The input
    // histogram is stored and flagged before the output one is requested, so it stays even if that
    // fails.
    static bool ReadStatistics(CAreaSetting& area)
    {
        area.m_loadFactor = host::GetLoadFactor().value_or(area.m_loadFactor);
        const auto input = host::GetImageStat(ImageDB::kInputHistogram);
        if (!input)
            return false;
        area.m_histogramA = *input;
        area.m_histogramANew = TRUE;
        const auto output = host::GetImageStat(ImageDB::kOutputHistogram);
        if (!output)
            return false;
        area.m_histogramB = *output;
        area.m_histogramBNew = TRUE;
        return true;
    }

    /// The lines from `realLines` on lie where the preview never got to, and are stored black.
    bool ReadLines(DIB_IMAGE& image, Bar bar, int realLines = INT_MAX)
    {
        std::vector<std::uint8_t> line = MakeLineBuffer(image);
        for (int y = 0; y < image.m_height; ++y)
        {
            if (CancelIfAborted(m_dialog) || !host::ReadRingBuffer(line))
                return false;
            // Blackened only after being read: the line has to leave the ring buffer all the same,
            // or the next image would start with leftovers of this one.
            if (y >= realLines)
                std::ranges::fill(line, 0);
            PutDibLine(line, image, y);
            if (bar == Bar::Moves)
            {
                ShowProgress();
                ++m_linesDone;
            }
        }
        return true;
    }

    void ShowProgress()
    {
        if (m_dialog)
            m_dialog->SetProgress(m_linesDone, m_totalLines);
    }

    void ReportImageDone(int index)
    {
        if (m_dialog)
            m_dialog->ReportImageDone(index);
    }

    // Gives false so that callers can record the error and leave in one statement.
    bool FailImage()
    {
        m_stat.m_imageError = TRUE;
        return false;
    }

    CDlgProgress* m_dialog;
    CConfiguration& m_config = Config();
    // Must stay declared after m_config, since members are initialised in order of declaration and
    // this one refers into it.
    STAT_BLOCK& m_stat = m_config.m_stat;
    int m_linesDone = 0;
    int m_totalLines = 0;
};
} // namespace

bool RunThumbnailScan(CDlgProgress* dialog)
{
    if (dialog)
        dialog->SetPhase(Phase::ProcessingImages, Tick::Wait);
    SendBeginOperation();
    SendOperationState(DeviceOperation::Idle);
    // A fresh object for each run, as the line counters start at zero and are not reset.
    return AreaImageFetch(dialog).Run();
}

UINT ThumbnailThreadProc(CDlgProgress* dialog)
{
    return EndWorker(dialog, !RunThumbnailScan(dialog));
}
