// Following an image from the device to the host.
#include "base/Host.h"
#include "model/Configuration.h"
#include "session/DlgProgress.h"
#include "session/workers/Worker.h"

namespace
{
/// Learns from a film image how long the others will take.
class FilmTiming
{
public:
    FilmTiming(CDlgProgress& dialog, int area, int resolution)
        : m_dialog(dialog), m_area(area), m_resolution(resolution)
    {
    }

    void Note(std::uint32_t done)
    {
        // With dust removal, the first fifth of the progress is the infrared pass, which has another speed.
        constexpr std::uint32_t kInfraredPassEnd = 201;
        CConfiguration& config = Config();
        const CAreaSetting& area = config.GetArea(m_area);
        if (!config.m_stat.IsFilm() || done == 0)
            return;
        if (!std::exchange(m_estimated, true))
            m_dialog.PrepareEstimates(m_area);
        if ((area.m_levelB != CorrectionLevel::None && done <= kInfraredPassEnd) ||
            std::exchange(m_measured, true))
            return;
        const int speed = host::GetSpeedFactor();
        if (const int load = area.m_loadFactor / kUnitLoadFactor; load != 0)
            config.SetRate(m_resolution, speed / load);
    }

private:
    CDlgProgress& m_dialog;
    int m_area;
    int m_resolution;
    bool m_estimated = false;
    bool m_measured = false;
};

/// The device may stop in the middle of an image to adjust itself. False when it does not answer.
bool ShowInterruptions(CDlgProgress& dialog, bool& interrupted)
{
    const auto status = host::GetDeviceStatus();
    if (!status)
        return false;
    const bool wasInterrupted = std::exchange(interrupted, status->m_status == DeviceActivity::Adjusting);
    if (interrupted)
        dialog.ShowPhase(Phase::DevicePaused);
    else if (wasInterrupted)
        dialog.SetPhase(Phase::Scan, Tick::NoWait);
    return true;
}

void ShowProgress(CDlgProgress& dialog, const PROGRESS_INFO& progress)
{
    dialog.m_progressTick = ::GetTickCount();
    dialog.m_progressDone = progress.m_done;
    dialog.m_progressTotal = progress.m_total;
    dialog.SetProgress(progress.m_done, progress.m_total);
    if (progress.m_done > 0 && dialog.m_imageEndTick != 0)
        dialog.m_timingStarted = true;
}
} // namespace

bool TrackTransferProgress(CDlgProgress& dialog, int area, int rateIndex)
{
    dialog.ResetBar();
    FilmTiming timing(dialog, area, rateIndex);
    bool interrupted = false;

    const bool complete = PollUntil(&dialog, [&]() -> std::optional<bool> {
        if (HasDeviceEndedPage())
            return true;
        if (!ShowInterruptions(dialog, interrupted))
            return std::nullopt;
        const auto progress = host::GetProgressInfo();
        if (!progress)
            return std::nullopt;
        // Before the window sees the first progress of an image, whose time would count from the last one.
        timing.Note(progress->m_done);
        ShowProgress(dialog, *progress);
        return progress->m_done >= progress->m_total;
    });
    if (complete)
    {
        dialog.m_imageEndTick = ::GetTickCount();
        dialog.m_timingStarted = false;
    }
    return complete;
}

bool WaitForTransfer(CDlgProgress* dialog)
{
    return PollUntil(dialog, []() -> std::optional<bool> {
        if (HasDeviceEndedPage())
            return true;
        const auto progress = host::GetProgressInfo();
        if (!progress)
            return std::nullopt;
        return progress->m_done >= progress->m_total;
    });
}
