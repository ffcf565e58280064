// The page-by-page scan: the device says where each original lies, and the settings follow from that.
#include "base/Host.h"
#include "platform/WinThread.h"
#include "session/DlgProgress.h"
#include "session/DlgScanResult.h"
#include "session/JXVUIApp.h"
#include "session/MainWindowSeam.h"
#include "session/workers/Pages.h"
#include "session/workers/ScanWorkers.h"
#include "session/workers/Worker.h"

namespace
{
/// The user's settings that each page overwrites, put back when the scope ends.
CUndoScope KeepUserSettings()
{
    STAT_BLOCK& stat = Config().m_stat;
    return CUndoScope([&stat, thumbnailView = stat.m_thumbnailView, paperSizeId = stat.m_paperSizeId,
                       scanKind = stat.m_scanKind, sourceFlags = stat.m_sourceFlags,
                       mediaType = Config().GetArea().m_mediaType] {
        stat.m_thumbnailView = thumbnailView;
        stat.m_paperSizeId = paperSizeId;
        stat.m_scanKind = scanKind;
        stat.m_sourceFlags = sourceFlags;
        Config().GetArea().m_mediaType = mediaType;
    });
}

bool ScanPage(CDlgProgress& dialog)
{
    CConfiguration& config = Config();
    STAT_BLOCK& stat = config.m_stat;
    const std::uint8_t orientation = config.GetArea().m_orientation;
    const auto source = host::GetSource();
    if (!source)
        return false;

    stat.m_sourceFlags = *source;
    stat.m_paperSizeId = config.GetDefaultPaperSize();
    stat.m_thumbnailView = FALSE;
    config.PreparePageLoopSettings(theApp.m_noUI);
    theApp.m_hostMessages.ResetPageEndStep();

    bool scanned = false;
    if (stat.IsPlaten() || stat.IsFeeder())
        scanned = RunScan(dialog, Begin::Done);
    else if (stat.IsFilm())
        scanned = RunDetectScan(dialog, Begin::Done);
    config.GetArea().m_orientation = orientation;
    return scanned;
}

bool ScanPages(CDlgProgress& dialog)
{
    const STAT_BLOCK& stat = Config().m_stat;
    const bool continuous = stat.m_continuousRun == 1 || stat.m_continuousRun2 == 1;
    while (ScanPage(dialog))
    {
        const PageEnd end = continuous ? AskNextPage(dialog) : PageEnd::Stop;
        if (end != PageEnd::Next)
            return end == PageEnd::Stop;
        dialog.Show(dialog.m_visible);
        RestartBar(dialog);
        dialog.m_pageCount = 0;
    }
    return false;
}

bool RunPageLoop(CDlgProgress& dialog)
{
    CConfiguration& config = Config();
    const CUndoScope kept = KeepUserSettings();
    config.EndPreview();
    config.ClearPreview(/*keepAreas=*/true);
    MainWindow().ResetToneChannels();

    const bool searches = config.m_deviceInfo.HasFilmUnit() && !config.IsScannerLineModel();
    dialog.ShowPhase(searches ? Phase::DetectingDocument : Phase::Preparing);
    if (!BeginWhenReady(&dialog))
        return false;
    if (dialog.m_pResultDlg)
        dialog.m_pResultDlg->Show(!dialog.IsAborted());

    const bool scanned = ScanPages(dialog);
    config.DiscardPreview();
    if (scanned)
        MainWindow().ResetToneChannels();
    return scanned;
}
} // namespace

UINT MultiPageThreadProc(CDlgProgress* dialog)
{
    const bool scanned = RunPageLoop(*dialog);
    if (!scanned)
        host::SetCancelFlag();
    return EndWorker(dialog, !scanned);
}
