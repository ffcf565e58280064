// What the tool bar's buttons do.
#include "mainwnd/MainTool.h"

#include "mainwnd/MainFrame.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/ModeSwitching.h"
#include "mainwnd/PreviewCommands.h"
#include "model/Configuration.h"
#include "session/OnlineHelp.h"

namespace
{
void OnClearPreview()
{
    // ConfirmPreviewLoss agrees at once when no preview is finished, so the user is asked only
    // when there is something to lose.
    if (ConfirmPreviewLoss())
        ClearPreviewAndFilmTones();
}

void OnTurn(OrientationStep step)
{
    // Turning ends in ShowPictures alone, without the ReprocessPreview that OnFitFrame and
    // OnAutoCrop need after changing the areas.
    Config().RotateAreas(step);
    MainView().ShowPictures();
}

void OnCheckAll(bool checked)
{
    Config().SetAllAreasChecked(checked);
    MainView().ShowPictures();
}

void OnFitFrame()
{
    Config().FitAreaToContent();
    ReprocessPreview();
}

void OnDeleteFrames()
{
    // The button is about to be disabled, and the next frame is the user's likely next step.
    MainView().FocusCurrentPicture();
    MainView().Invalidate();
    MainView().GetPicture().DeleteSelectedFrames();
}

void OnAutoCrop()
{
    Config().RebuildAreas(true, false);
    Config().SetOutputSize(kOwnSize);
    ReprocessPreview();
}

void OnHelp()
{
    // The mode is read at the press, so the page opened follows a mode changed since the commands
    // were bound.
    OpenOnlineHelp(Config().m_stat.IsBasicMode() ? HelpPage::Basic : HelpPage::Advanced, MainFrame());
}
} // namespace

void CMainTool::BindToolCommands()
{
    // Captures the mode by value, because the inner handler runs long after this function has
    // returned. Calling Refresh right after the change brings the buttons up to date without
    // waiting for the next tick.
    const auto bindTool = [this](int id, ToolMode mode) {
        BindCommand(id, [this, mode] {
            Config().m_stat.m_toolMode = mode;
            Refresh();
        });
    };
    bindTool(IDC_TOOL_CROP, ToolMode::Crop);
    bindTool(IDC_TOOL_HAND, ToolMode::Hand);
    bindTool(IDC_TOOL_ZOOM, ToolMode::Zoom);

    // The target is the opposite of the flag at the moment of the press. If the user declines to
    // lose the preview, the flag stays as it is and the next press asks for the same view again.
    BindCommand(IDC_TOOL_VIEW, [] { SwitchThumbnailView(!Config().m_stat.m_thumbnailView); });
    BindCommand(IDC_TOOL_CLEAR_PREVIEW, OnClearPreview);
    BindCommand(IDC_TOOL_MIRROR, [] { OnTurn(OrientationStep::Mirror); });
    BindCommand(IDC_TOOL_ROTATE_LEFT, [] { OnTurn(OrientationStep::RotateLeft); });
    BindCommand(IDC_TOOL_ROTATE_RIGHT, [] { OnTurn(OrientationStep::RotateRight); });
    BindCommand(IDC_TOOL_CHECK_ALL, [] { OnCheckAll(true); });
    BindCommand(IDC_TOOL_UNCHECK_ALL, [] { OnCheckAll(false); });
    BindCommand(IDC_TOOL_FIT_FRAME, OnFitFrame);
    BindCommand(IDC_TOOL_DELETE_FRAME, OnDeleteFrames);
    BindCommand(IDC_TOOL_AUTO_CROP, OnAutoCrop);
    // This button and the next have their own ids but run the same command.
    BindCommand(IDC_TOOL_SELECT_ALL_THUMBNAILS, [] { MainPage().SelectAllAreas(); });
    BindCommand(IDC_TOOL_SELECT_ALL_FRAMES, [] { MainPage().SelectAllAreas(); });
    BindCommand(IDC_TOOL_INFORMATION, [] { MainPage().ToggleInformation(); });
    BindCommand(IDC_TOOL_HELP, OnHelp);
}
