#include "mainwnd/PreviewCommands.h"

#include "base/Host.h"
#include "dialogs/Launchers.h"
#include "ids/Strings.h"
#include "mainwnd/MainFrame.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/ModeSwitching.h"
#include "model/PreviewImage.h"
#include "platform/Scope.h"
#include "session/DlgProgress.h"
#include "session/DlgWaitMessage.h"
#include "session/HostProtocol.h"
#include "session/JXVUIApp.h"
#include "session/MainWindowSeam.h"
#include "session/workers/PreviewWorkers.h"
#include "session/workers/Worker.h"
#include "ui/MessageBox.h"

namespace
{
bool g_reprocessing = false;

constexpr DWORD kReadyQueryInterval = 100;

// The exit codes of the wait for the scanner.
constexpr UINT kReady = 0;
constexpr UINT kNoAnswer = 1;
constexpr UINT kGivenUp = 2;
constexpr UINT kTimedOut = 3;

void ShowDeviceErrorBox(std::uint32_t code)
{
    const RefreshPause pause;
    ShowMessageBox(0, GetMessageOwner(), Config().FormatDeviceError(code, kErrorForBox), MB_ICONERROR);
}

UINT WaitReadyThreadProc(CDlgWaitMessage* dialog)
{
    SendBeginOperation();
    const ULONGLONG end = ::GetTickCount64() + kLongestReadyWaitMs;
    while (true)
    {
        const auto ready = host::GetReadyState();
        if (!ready)
            return kNoAnswer;
        if (ready->m_state != READY_STATE::kBusy)
            return kReady;
        if (::GetTickCount64() >= end)
            return kTimedOut;
        if (!dialog->Pause(kReadyQueryInterval))
            return kGivenUp;
    }
}

/// Before the zoomed preview is given up for the whole document, so that a scanner that stays busy leaves it
/// as it was: under a window that offers Cancel, and with an end.
bool WaitUntilDeviceReady()
{
    const RefreshPause pause;
    CDlgWaitMessage wait(MainFrame());
    wait.m_textId = IDS_PHASE_BUSY;
    const UINT outcome = wait.Run(WaitReadyThreadProc);
    if (outcome == kTimedOut && MainFrame())
        ShowDeviceErrorBox(kHostMessageDeviceBusy);
    return outcome == kReady && MainFrame();
}

/// Does nothing once the host has ended the session from inside an earlier step's message loop.
void RunUnderProgress(CDlgProgress::WorkerProc worker)
{
    if (!MainFrame())
        return;
    CDlgProgress progress(MainFrame());
    progress.m_pfnWorker = worker;
    progress.DoModal();
}

void FetchChangedImages()
{
    CConfiguration& config = Config();
    STAT_BLOCK& stat = config.m_stat;
    const RefreshPause pause;
    const CWaitCursor wait;
    const bool pictureForEachArea = stat.IsFilm() || (stat.IsPlaten() && stat.m_thumbnailView);
    if (pictureForEachArea && config.CountChangedAreas() > 1)
    {
        stat.m_operationState = OperationState::FetchingWithProgress;
        RunUnderProgress(ThumbnailThreadProc);
    }
    else
    {
        stat.m_operationState = OperationState::FetchingImages;
        EndWorker(nullptr, !RunThumbnailScan(nullptr));
    }
}

void RepaintPictures()
{
    const STAT_BLOCK& stat = Config().m_stat;
    CMainView2& view = MainView();
    if (!stat.m_thumbnailView)
    {
        view.GetPicture().Invalidate();
        view.GetPicture().UpdateWindow();
    }
    else if (stat.m_singleThumbnail)
    {
        view.RefreshPicture(kCurrentArea);
    }
    else
    {
        for (int area = 0; area < Config().AreaCount(); ++area)
            view.RefreshPicture(area);
    }
}

bool ConfirmNewPreview()
{
    const CConfiguration& config = Config();
    const CAreaSetting& area = config.GetArea();
    if (config.m_stat.IsPlaten() && area.m_gutterShadowLevel != CorrectionLevel::None &&
        area.m_mediaType != MediaType::Photo)
        ExplainGutterShadow();

    const bool replacesFilmFrames = config.m_stat.HasThumbnails() && !config.m_detectedFilmQuads.empty();
    return !replacesFilmFrames || Ask(Question::ReplaceThumbnails);
}

/// Without the full window the frame stays hidden until there is something to choose from.
void ShowFrameOrGiveUp()
{
    if (Config().m_detectedFilmQuads.empty())
    {
        theApp.RequestClose();
        return;
    }
    MainFrame().ApplyStoredPlacement();
    MainPage().SetUiMode();
}

void RebuildAreasForNewPreview()
{
    const STAT_BLOCK& stat = Config().m_stat;
    if (stat.IsPlaten() && !stat.m_thumbnailView)
        ResetAreasAfterPreview(stat.m_applyToAllAreas);
    else if (stat.IsPlaten() || stat.IsFilm())
        SwitchThumbnailView(stat.m_thumbnailView);
}

/// Puts a frame back as it was, which is no change of settings: the favourites stay selected.
void RestoreFrame(const QUAD& frame)
{
    STAT_BLOCK& stat = Config().m_stat;
    const ScopedValue favorite(stat.m_selectedFavoriteId, stat.m_selectedFavoriteId);
    const ScopedValue toneFavorite(stat.m_selectedToneFavoriteId, stat.m_selectedToneFavoriteId);
    Config().SetAreaQuad(frame);
}

/// False when the pass did not come to its end, cancelled or failed. What it leaves is its own: the error
/// flag and the count of lines are those of this pass, not of the preview before it.
bool RunZoomPass()
{
    STAT_BLOCK& stat = Config().m_stat;
    // Should the host end the session under the progress window, this keeps the part from being stored.
    const ScopedValue previewing(stat.m_operationState, OperationState::Previewing);
    stat.m_imageError = FALSE;
    RunUnderProgress(PreviewThreadProc);
    return stat.m_previewDone && !stat.m_imageError;
}

/// False when the pass, zooming in or out, did not come to its end. The scanner then holds part of a preview
/// in place of the one before it, so neither can be shown.
bool ScanZoomedPreview()
{
    CConfiguration& config = Config();
    STAT_BLOCK& stat = config.m_stat;
    CAreaSetting& area = config.GetArea();
    const ScopedValue threshold(area.m_tone.m_threshold, area.m_tone.m_threshold);

    ComputeZoomRect(config);
    const QUAD frame = config.GetAreaQuad();
    stat.m_previewDone = FALSE;
    config.ReleaseAreaImages(config.ResolveArea(kCurrentArea));
    MainView().ShowPictures();

    const bool whole = RunZoomPass();
    RestoreFrame(frame);
    if (stat.m_zoomed)
        area.m_hasFrame = TRUE;
    return whole;
}
} // namespace

void ReprocessPreview()
{
    if (g_reprocessing)
        return;
    const ScopedValue reprocessing(g_reprocessing, true);

    STAT_BLOCK& stat = Config().m_stat;
    MainView().EnsureThumbnails();
    if (stat.m_previewDone)
    {
        FetchChangedImages();
    }
    else
    {
        for (CAreaSetting& area : Config().Areas())
            area.m_changed = FALSE;
    }
    stat.m_operationState = OperationState::Idle;
    stat.m_refreshThumbImages = FALSE;
    RepaintPictures();
}

void RunPreviewCommand()
{
    STAT_BLOCK& stat = Config().m_stat;
    if (!ConfirmNewPreview())
        return;
    if (stat.m_zoomed && !ToggleZoom(false))
        return;

    stat.m_operationState = OperationState::Previewing;
    Config().ClearPreview(true);
    MainPage().ResetToneChannels();
    MainView().ShowPictures();
    RunUnderProgress(PreviewDetectThreadProc);

    if (MainFrame())
    {
        if (App().m_noUI)
            ShowFrameOrGiveUp();
        RebuildAreasForNewPreview();
    }
    stat.m_operationState = OperationState::Idle;
    MainView().ShowPictures();
}

void ResetAreasAfterPreview(bool applyToAllAreas)
{
    CConfiguration& config = Config();
    config.m_stat.m_applyToAllAreas = applyToAllAreas;
    ReleaseImagesOfAllAreas();
    config.m_stat.m_singleThumbnail = FALSE;
    config.m_stat.m_toolMode = ToolMode::Crop;
    config.RebuildAreas(false, true);
    config.SetOutputSize(kOwnSize);
    config.ForgetFavorites();
    ReprocessPreview();
}

bool ToggleZoom(bool reprocess)
{
    if (Config().m_stat.m_zoomed && !WaitUntilDeviceReady())
        return false;
    if (!ScanZoomedPreview())
    {
        DiscardShownPreview();
        return false;
    }
    if (reprocess)
        ReprocessPreview();
    return true;
}

void LeaveZoom()
{
    if (ToggleZoom(false))
        return;
    // The zoomed preview cannot stand for the whole document.
    Config().DiscardPreview();
    MainView().ShowPictures();
}

bool IsZoomedIn()
{
    const STAT_BLOCK& stat = Config().m_stat;
    return stat.m_thumbnailView ? stat.m_singleThumbnail : stat.m_zoomed;
}

void ToggleZoomedView()
{
    STAT_BLOCK& stat = Config().m_stat;
    if (!stat.m_thumbnailView)
    {
        ToggleZoom(true);
        return;
    }
    stat.m_singleThumbnail = !stat.m_singleThumbnail;
    MainView().ApplySingleThumbnailZoom();
}

void ReleaseImagesOfAllAreas()
{
    // One by one, since kAllAreas would take the preview image too.
    for (int area = 0; area < Config().AreaCount(); ++area)
        Config().ReleaseAreaImages(area);
}

void DiscardShownPreview()
{
    Config().DiscardPreview();
    MainView().ShowPictures();
    MainPage().ResetToneChannels();
}

void ClearPreviewAndFilmTones()
{
    DiscardShownPreview();
    if (Config().m_stat.IsFilm())
        MainPage().CloseToneDialogs();
}

bool ConfirmPreviewLoss()
{
    if (!Config().m_stat.m_previewDone)
        return true;
    return ShowMainWindowMessage(MessageNumber::AskClearPreview) == IDOK;
}

bool Ask(Question question)
{
    const RefreshPause pause;
    return MainFrame() && ShowAskDialog(question, MainFrame()) == IDOK;
}

int ShowMainWindowMessage(MessageNumber number, const MessageArgument& first, const MessageArgument& second)
{
    const RefreshPause pause;
    return ShowMessageByNumber(number, GetMessageOwner(), first, second);
}

void ExplainGutterShadow()
{
    ShowModalDialog(MainFrame(), nullptr, ModalDialog::GutterShadow);
}
