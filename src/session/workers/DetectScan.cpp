// Film without a preview of the user's: a preview finds the frames, and all of them are scanned.
#include "session/DlgProgress.h"
#include "session/DlgScanResult.h"
#include "session/JXVUIApp.h"
#include "session/workers/ScanWorkers.h"
#include "session/workers/Worker.h"
#include "ui/MessageBox.h"
#include "ui/WindowSeam.h"

#include <jxvui/JXVDB.h>

namespace
{
void GiveUp(CDlgProgress& dialog, MessageNumber withWindow, MessageNumber withoutWindow)
{
    if (dialog.m_pResultDlg)
        dialog.m_pResultDlg->Close();
    dialog.Show(false);
    ShowMessageByNumber(theApp.m_noUI ? withoutWindow : withWindow, GetMessageOwner());
    g_ImageDB.SetCancelFlag();
}

void MakeAreasOfFrames(CConfiguration& config)
{
    // The frames are turned upright as they lie in the holder, unless the host has asked for a turn.
    const bool hostTurns = config.m_stat.m_scanKind != ScanKind::FilmFrames &&
                           config.GetArea().m_orientation != kOrientationUpright;
    config.m_stat.m_thumbnailView = TRUE;
    config.RebuildAreas(/*useHolder=*/false, /*setOrientation=*/!hostTurns);
    config.SetResolution(config.RoundScanResolution(config.GetArea().m_resolution));
    config.SetOutputSize(kOwnSize);
    config.ClearLevelBForMonoNegative();
    config.m_stat.m_refreshThumbImages = TRUE;
    config.SetAllAreasChecked(true);
}
} // namespace

bool RunDetectScan(CDlgProgress& dialog, Begin begin)
{
    CConfiguration& config = Config();
    const STAT_BLOCK& stat = config.m_stat;
    const bool pageByPage = stat.m_scanKind == ScanKind::FilmFrames;
    config.AddDetectedFrame(DetectedFrameKind::Film, std::nullopt);
    if (!RunPreviewScan(&dialog, PreviewKind::Detect, begin) || !stat.m_previewDone || stat.m_imageError ||
        !ReadDetectedFrames(&dialog))
        return false;

    if (pageByPage && config.m_detectedSizeId > IDS_HOLDER_35MM_SLIDE)
    {
        GiveUp(dialog, MessageNumber::DocumentSizeUnsupported, MessageNumber::DocumentSizeUnsupportedNoUi);
        return false;
    }
    if (config.m_detectedFilmQuads.empty())
    {
        if (pageByPage)
            GiveUp(dialog, MessageNumber::NoDocumentFound, MessageNumber::NoDocumentFoundNoUi);
        else
            GiveUp(dialog, MessageNumber::NoFramesFound, MessageNumber::NoFramesFoundNoUi);
        theApp.RequestClose();
        return false;
    }

    MakeAreasOfFrames(config);
    const bool processed = RunThumbnailScan(nullptr);
    return RunScan(dialog, begin) && processed;
}

UINT DetectScanThreadProc(CDlgProgress* dialog)
{
    return EndWorker(dialog, !RunDetectScan(*dialog, Begin::Now));
}
