// The main road: tell the data-source module what is to come, start each pass and follow it to its end.
#include "base/AppState.h"
#include "base/Host.h"
#include "model/Configuration.h"
#include "model/Geometry.h"
#include "platform/WinThread.h"
#include "session/DlgProgress.h"
#include "session/HostProtocol.h"
#include "session/ParamBlocks.h"
#include "session/workers/Pages.h"
#include "session/workers/ScanWorkers.h"
#include "session/workers/Worker.h"

#include <algorithm>
#include <optional>

namespace
{
/// One pass over the areas of the preview, which are then cut from it.
bool CutsPreviewedAreas(ScanKind kind)
{
    return kind == ScanKind::SingleDocument || kind == ScanKind::MultiDocument;
}

/// One pass, in which the areas are found and from which they are then cut.
bool CutsDetectedAreas(ScanKind kind)
{
    return kind == ScanKind::DetectSingle || kind == ScanKind::DetectMulti ||
           kind == ScanKind::DetectUpright || kind == ScanKind::DetectMultiBuffered;
}

class ScanRun
{
public:
    explicit ScanRun(CDlgProgress& dialog) : m_dialog(dialog) {}

    bool Run(Begin begin)
    {
        if (m_dialog.CurrentPhase() != Phase::DetectingDocument)
            m_dialog.ShowPhase(Phase::Preparing);
        std::optional<CUndoScope> onePassForEachArea;
        if (CutsPreviewedAreas(m_stat.m_scanKind) && IsTooFineForOnePass())
        {
            m_stat.m_scanKind = ScanKind::MultiDocumentByArea;
            onePassForEachArea.emplace([this] {
                if (m_stat.m_scanKind == ScanKind::MultiDocumentByArea)
                    m_stat.m_scanKind = ScanKind::MultiDocument;
            });
        }
        if (begin == Begin::Now && !BeginWhenReady(&m_dialog))
            return false;
        if (!host::SetAreaCount(CountImagesToAnnounce()))
            return false;

        int firstPass = 0;
        if (m_stat.m_scanKind == ScanKind::FeederDetect)
        {
            const PageEnd end = RunDetectProtocol();
            if (end != PageEnd::Next)
                return end == PageEnd::Stop;
            m_stat.m_scanKind = ScanKind::FeederDetected;
            firstPass = 1;
        }
        if (CutsPreviewedAreas(m_stat.m_scanKind) && !AnnounceAreas())
            return false;
        return RunPasses(firstPass);
    }

private:
    /// Above this the module could not hold a pass over all the areas.
    bool IsTooFineForOnePass() const
    {
        constexpr int kFinestSharedPassDpi = 600;
        return std::ranges::any_of(m_config.Areas(), [](const CAreaSetting& area) {
            return area.m_checked && area.GetEffectiveScale() * area.m_resolution > kFinestSharedPassDpi;
        });
    }

    int CountImagesToAnnounce() const
    {
        const bool open =
            App().m_manualSession && (m_stat.m_continuousRun == 1 || m_stat.m_continuousRun2 == 1);
        return open ? kUnlimitedImages : m_config.CountAreasToScan();
    }

    int CountPasses() const
    {
        if (m_stat.IsFeeder() || m_config.RepeatsPages())
            return m_config.CountAreasToScan();
        return CutsPreviewedAreas(m_stat.m_scanKind) || CutsDetectedAreas(m_stat.m_scanKind)
                   ? 1
                   : m_config.AreaCount();
    }

    /// Without a preview of the platen there were no thumbnails to check.
    bool IsUnchecked(int area) const
    {
        const bool checksCount = m_stat.m_thumbnailView && (!m_stat.IsPlaten() || m_stat.m_previewDone);
        return checksCount && !m_config.GetArea(area).m_checked;
    }

    bool AnnounceAreas() const
    {
        for (int index = 0; index < m_config.AreaCount(); ++index)
        {
            if (IsUnchecked(index))
                continue;
            if (!host::SetAreaParam(BuildScanParam(m_config, m_config.GetAreaIndexForImage(index))))
                return false;
            if (m_stat.IsFeeder())
                break;
        }
        return true;
    }

    bool RunPasses(int first)
    {
        const int passes = CountPasses();
        if (m_stat.IsFilm())
            m_dialog.StartTiming(passes);

        const bool onePassForEachArea = m_stat.IsFilm() || m_stat.m_scanKind == ScanKind::MultiDocumentByArea;
        for (int pass = first, done = first; pass < passes && done < m_stat.m_maxAreas; ++pass)
        {
            const int area = m_config.GetAreaIndexForImage(pass);
            m_dialog.m_imageIndex = pass;
            if (!onePassForEachArea || !IsUnchecked(area))
            {
                if (!RunPass(area) || !DeliverPass(area))
                    return false;
                ++done;
            }
            const PageEnd end = HandlePageEnd(m_dialog);
            if (end != PageEnd::Next)
                return end == PageEnd::Stop;
            m_config.DropDetectionForScanKind();
        }
        return true;
    }

    bool RunPass(int area)
    {
        CountPage(m_dialog);
        if (CancelIfAborted(&m_dialog))
            return false;
        const SCAN_PARAM param = BuildScanParam(m_config, area);
        bool started = CutsPreviewedAreas(m_stat.m_scanKind) || host::SetAreaParam(param);
        if (started)
        {
            SendOperationState(DeviceOperation::Running);
            started = host::StartScan(param);
        }
        if (started)
            m_dialog.m_transferStarted = true;
        return FollowPass(started, area, param);
    }

    bool FollowPass(bool started, int area, const SCAN_PARAM& param)
    {
        const bool flowing = started && WatchDeviceStatus(&m_dialog);
        SendOperationState(DeviceOperation::Idle);
        if (!flowing)
            return false;
        m_dialog.SetPhase(Phase::Scan, Tick::NoWait);
        if (TrackTransferProgress(m_dialog, area, param.m_outputResolution))
            return true;
        m_dialog.Abort();
        return false;
    }

    /// A pass is either the image itself or what the images are cut from.
    bool DeliverPass(int area)
    {
        const ScanKind kind = m_stat.m_scanKind;
        if (HasDeviceEndedPage())
            return true;
        if (CutsDetectedAreas(kind))
        {
            if (!ReadDetectedFrames(&m_dialog))
                return false;
            m_config.BuildAreasFromDetection();
        }
        else if (!CutsPreviewedAreas(kind) && kind != ScanKind::MultiDocumentByArea)
        {
            ReadResultThumbnails(m_dialog);
            return true;
        }

        if (m_stat.m_useSizeFrame && !WatchDeviceStatus(&m_dialog))
            return false;
        if (kind != ScanKind::MultiDocumentByArea)
            return TransferAreas(std::nullopt);
        const PushedPhase scanning(&m_dialog);
        return TransferAreas(area);
    }

    bool TransferAreas(std::optional<int> only)
    {
        // Where the passes are counted as pages, the areas within one are not.
        const bool countsAreas = !only && !m_config.RepeatsPages();
        m_dialog.SetPhase(m_stat.m_useSizeFrame ? Phase::ScanningSizeFrame : Phase::TransferringAreas,
                          countsAreas ? Tick::Wait : Tick::NoWait);
        const int announced = CountImagesToAnnounce();
        if (!host::SetAreaCount(announced))
            return false;

        const int all = m_stat.IsFeeder() ? announced : m_config.AreaCount();
        const int end = only ? *only + 1 : all;
        for (int image = only.value_or(0), sent = 0; image < end && sent < m_stat.m_maxAreas; ++image)
        {
            const int area = m_stat.IsFeeder() ? m_config.GetAreaIndexForImage(image) : image;
            m_dialog.m_imageIndex = image;
            if (CancelIfAborted(&m_dialog))
                return false;
            if (IsUnchecked(area))
                continue;
            if (countsAreas)
                CountPage(m_dialog);
            if (HasDeviceEndedPage())
                break;
            const SCAN_PARAM param = BuildScanParam(m_config, area, ScanStep::AreaTransfer);
            if (!host::TransferArea(param) ||
                !TrackTransferProgress(m_dialog, area, param.m_outputResolution))
                return false;
            ReadResultThumbnails(m_dialog);
            ++sent;
        }
        return true;
    }

    /// The first sheet in the feeder is measured, and then delivered at its size.
    PageEnd RunDetectProtocol()
    {
        CountPage(m_dialog);
        SendOperationState(DeviceOperation::Running);
        const SCAN_PARAM param = BuildScanParam(m_config, 0);
        if (!FollowPass(host::SetAreaParam(param) && host::StartDetect(param), 0, param))
            return PageEnd::Failed;

        const auto sheet = host::GetDetectRect();
        if (!sheet)
            return PageEnd::Failed;
        const QUAD quad =
            QuadFromRect(CRect(sheet->m_topLeft, CPoint(sheet->m_bottomRight) - sheet->m_topLeft));
        m_config.SetAreaQuad(quad, 0);
        if (m_config.IsTwoSidedSource())
            m_config.SetAreaQuad(quad, 1);

        if (!host::ScanDetected(BuildScanParam(m_config, 0)))
            return PageEnd::Failed;
        m_dialog.m_transferStarted = true;
        if (!WaitForTransfer(&m_dialog))
            return PageEnd::Failed;
        ReadResultThumbnails(m_dialog);
        return HandlePageEnd(m_dialog);
    }

    CDlgProgress& m_dialog;
    CConfiguration& m_config = Config();
    STAT_BLOCK& m_stat = m_config.m_stat;
};
} // namespace

bool RunScan(CDlgProgress& dialog, Begin begin)
{
    return ScanRun(dialog).Run(begin);
}

UINT ScanThreadProc(CDlgProgress* dialog)
{
    return EndWorker(dialog, !RunScan(*dialog, Begin::Now));
}
