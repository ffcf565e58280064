/*
 * Carries out changes of view, mode and source on the shared configuration and brings the window
 * into line with it. The functions for view and mode first return to the default paper size, then
 * rebuild the areas and undo any zoom; a change of source starts afresh only when the class of
 * source differs. Order matters throughout, since the new flags must be stored before the areas
 * are rebuilt from them and the old images released while the old areas still exist. Each public
 * function normally ends in ReprocessPreview, which renders what has changed.
 */
#include "mainwnd/ModeSwitching.h"

#include "base/Host.h"
#include "base/Length.h"
#include "mainwnd/MainFrame.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/PreviewCommands.h"
#include "mainwnd/SwitchingRules.h"
#include "model/Configuration.h"
#include "model/Geometry.h"
#include "session/JXVUIApp.h"
#include "ui/MessageBox.h"

#include <algorithm>

namespace
{
bool HasDefaultPaperSize()
{
    return Config().m_stat.m_paperSizeId == Config().GetDefaultPaperSize();
}

/// A preview of another paper size does not show the whole document, and goes with it.
void ReturnToDefaultPaperSize()
{
    if (HasDefaultPaperSize())
        return;
    Config().m_stat.m_paperSizeId = Config().GetDefaultPaperSize();
    Config().DiscardPreview();
    MainPage().ResetToneChannels();
}

void ReturnToThumbnailGrid()
{
    // In the thumbnail view IsZoomedIn means a single enlarged thumbnail, so toggling returns to
    // the grid without a scan. A zoomed full preview is left alone, and callers test m_zoomed for
    // that.
    if (Config().m_stat.m_thumbnailView && IsZoomedIn())
        ToggleZoomedView();
}

/// Undoes the zoom tool. True when it had been used.
bool ResetZoomLevel()
{
    // The old level is read and cleared in one step, so a second call returns false and leaves the
    // scroll bars alone.
    if (std::exchange(Config().m_stat.m_zoomLevel, 0) == 0)
        return false;
    MainView().GetPicture().UpdateScrollBars({});
    return true;
}

void HidePictures()
{
    MainView().UpdateNavigationButtons();
    MainView().ShowPictures(false);
}

/// The end of every rebuilding of the areas that keeps the preview.
void ShowRebuiltAreas()
{
    CConfiguration& config = Config();
    // A rebuild that finds nothing still leaves one area to work on: 0 becomes 1, while 3 stays 3.
    config.m_stat.m_areaCount = std::max(config.m_stat.m_areaCount, 1);
    config.SetOutputSize(kOwnSize);
    if (config.m_stat.HasThumbnails())
        config.ResetAreaMarks();
    MainView().ShowPictures();
}

// The view

/// False when nothing was found to crop.
bool RebuildAreasForView(bool thumbnails)
{
    CConfiguration& config = Config();
    STAT_BLOCK& stat = config.m_stat;
    stat.m_thumbnailView = thumbnails;
    // Must come before RebuildAreas, because it walks the areas by their current count and would
    // otherwise miss old ones that the rebuild drops.
    ReleaseImagesOfAllAreas();
    stat.m_singleThumbnail = FALSE;
    stat.m_toolMode = ToolMode::Crop;
    config.GetArea().ResetTone();
    const bool cropped = config.RebuildAreas(false, true);

    const int dpi = config.GetArea().m_resolution;
    // Only thumbnails on the platen have the resolution converted; elsewhere the area's own value
    // is set again.
    config.SetResolution(stat.IsPlaten() && stat.HasThumbnails() ? ThumbnailResolution(dpi) : dpi);
    if (stat.m_percentGlobal)
        config.ResetPercent();
    if (!stat.m_previewDone)
        config.SetScale(1.0);
    // Without a finished preview the own size is not even tried. The free size is the fallback
    // both then and when the own size is refused.
    if (!stat.m_previewDone || !config.SetOutputSize(kOwnSize))
        config.SetOutputSize(IDS_SIZE_FREE);
    config.ForgetFavorites();
    return cropped;
}

void ReportNoFramesFound()
{
    if (Config().m_stat.m_previewDone)
        ShowMainWindowMessage(App().m_noUI ? MessageNumber::NoFramesFoundNoUi : MessageNumber::NoFramesFound);

    // The message sends the user to this button.
    if (const CWindow button = MainTool().GetDlgItem(IDC_TOOL_VIEW))
    {
        // Moving the mouse does not depend on the message above: it happens whenever the button
        // has a window.
        const CPoint centre = button.GetWindowRect().CenterPoint();
        ::SetCursorPos(centre.x, centre.y);
    }
}

// The mode

/// The feeder's orientation is set in advanced mode only, and waits there while compact mode is used.
void CarryFeederOrientation(UiMode mode)
{
    CConfiguration& config = Config();
    CAreaSetting& area = config.GetArea();
    if (mode == UiMode::Advanced)
    {
        // Advanced mode takes back what an earlier call put aside.
        area.m_orientation = config.m_savedAreaOrientation;
        area.m_backSideTurn = config.m_savedAreaBackSideTurn;
        return;
    }
    const std::uint8_t standard = config.GetDefaultOrientation();
    // Going to compact mode saves the area's present values; going to any other mode but advanced
    // saves the standard one, so that a later return to advanced starts from the standard. Either
    // way the area itself gets the standard orientation, which is why the saving must come first.
    const bool keep = mode == UiMode::Compact;
    config.m_savedAreaOrientation = keep ? area.m_orientation : standard;
    config.m_savedAreaBackSideTurn = keep ? area.m_backSideTurn : standard;
    area.m_orientation = area.m_backSideTurn = standard;
}

void RebuildAreasForMode(UiMode mode)
{
    CConfiguration& config = Config();
    STAT_BLOCK& stat = config.m_stat;
    if (stat.IsPlaten())
    {
        config.GetArea().m_orientation = config.GetDefaultOrientation();
        config.RebuildPlatenAreas(true);
    }
    else if (stat.IsFilm())
    {
        // Set before the rebuild, so that the film areas are made under holder detection and not
        // under a size chosen earlier.
        stat.m_documentSizeId = IDS_HOLDER_DETECT;
        config.RebuildFilmAreas(false);
        config.SetPercentGlobal(false);
        // The host gets the value after SetPercentGlobal has changed it.
        host::SetAreaOption(stat.m_currentArea, stat.m_percentGlobal);
    }
    else if (stat.IsFeeder())
    {
        CarryFeederOrientation(mode);
        config.ClearPreview();
    }
}

// The source

void StartAfreshOnSource(int sourceId)
{
    CConfiguration& config = Config();
    config.m_stat.m_paperSizeId = config.GetDefaultPaperSize();
    config.m_stat.m_areaCount = 1;
    // Count and index are reset before GetArea is used, so that everything below works on the
    // single first area.
    config.m_stat.m_currentArea = 0;
    config.ResetArea(config.GetArea());
    config.SetOutputSize(IDS_SIZE_FREE);
    // The quad follows from the document size, so the paper size has to be set by now.
    config.SetAreaQuad(config.GetDocumentQuad());
    config.ApplyGroupDefaults(sourceId, true);
    config.SetResolution(kDefaultResolution);
    config.ResetPercent();
    config.SetPercentGlobal(false);
    theApp.NotifyHostSource();
    config.SetFilmType(SourceIdToFilmType(sourceId));
}

void ChangeFilmType(int sourceId, int previousId)
{
    CConfiguration& config = Config();
    const STAT_BLOCK& stat = config.m_stat;
    // Each view has its own kind of zoom to undo: the enlarged thumbnail here, the zoomed scan
    // below.
    ReturnToThumbnailGrid();
    if (stat.m_zoomed)
        LeaveZoom();

    config.ApplyGroupDefaults(sourceId, false);
    config.ResetPercent();
    if (!stat.m_previewDone)
        config.SetPercentGlobal(false);
    config.SetFilmType(SourceIdToFilmType(sourceId));
    if (stat.m_thumbnailView)
    {
        for (CAreaSetting& area : config.Areas())
            area.m_orientation = config.GetDefaultOrientation();
    }
    // Only a change between positive and negative film resets the destination, size, category and
    // unit. Going from one positive source to another keeps them.
    if (IsPositiveFilmSource(sourceId) != IsPositiveFilmSource(previousId))
    {
        config.SetDestination(Destination::Print);
        config.SetOutputSize(IDS_SIZE_FREE);
        config.SetDocumentCategory(DocumentCategory::Photo);
        config.SetUnit(GetDefaultUnit());
    }

    config.RebuildAreas(false, false);
    ShowRebuiltAreas();
    config.SetResolution(kDefaultResolution);
}

void KeepPaperSizeThatFeederTakes()
{
    CConfiguration& config = Config();
    if (FeederTakesPaperSize(config.m_stat.m_paperSizeId, config.IsTwoSidedSource()))
        return;
    config.m_stat.m_paperSizeId = config.GetDefaultPaperSize();
    // The area still has the extent of the refused paper, so it is fitted to the new one.
    config.SetAreaQuad(config.GetDocumentQuad());
}

void ApplyPresetToEveryArea(const SourcePreset& preset, MediaType mediaType)
{
    CConfiguration& config = Config();
    AreaFlags selected;
    // All areas are selected for the time of the setters below, so that the preset reaches each of
    // them, and then get their own marks back. Marks of 1, 0, 1 become 1, 1, 1 and end as 1, 0, 1.
    for (int n = 0; n < config.AreaCount(); ++n)
        selected[n] = std::exchange(config.GetArea(n).m_selected, TRUE);

    config.SetColorMode(preset.channels, 8);
    config.SetFilmType(mediaType);
    config.SetDocumentCategory(preset.category);
    config.SetSwitchC(true);
    config.SetSwitchD(preset.removePrintPattern);

    for (int n = 0; n < config.AreaCount(); ++n)
        config.GetArea(n).m_selected = selected[n];
}
} // namespace

void SwitchThumbnailView(bool thumbnails)
{
    STAT_BLOCK& stat = Config().m_stat;
    // Only another paper size costs the preview, so only then is there a question. A refusal
    // returns before anything has changed.
    if (!HasDefaultPaperSize() && !ConfirmPreviewLoss())
        return;
    ReturnToDefaultPaperSize();
    const bool cropped = RebuildAreasForView(thumbnails);

    // The result is not needed, as both branches below update the pictures anyway.
    ResetZoomLevel();
    if (stat.m_zoomed)
        LeaveZoom();
    else
        HidePictures();

    // Thumbnails cannot be cut from a preview that broke off.
    if (thumbnails && stat.m_imageError)
    {
        ClearPreviewAndFilmTones();
        // Set again after the clearing, so that the record of the broken-off preview outlasts it.
        stat.m_imageError = TRUE;
        return;
    }

    MainPage().ResetToneChannels();
    // Has to be set before ReprocessPreview, which clears it when it is done.
    stat.m_refreshThumbImages = thumbnails;
    ReprocessPreview();
    // The frame is tested because ReprocessPreview may run a progress window, and the host can end
    // the session from inside it.
    if (!cropped && MainFrame())
        ReportNoFramesFound();
}

void ChangeUiMode(UiMode mode)
{
    CConfiguration& config = Config();
    STAT_BLOCK& stat = config.m_stat;
    MainPage().CloseToneDialogs();
    MainPage().m_information.ShowWindow(SW_HIDE);
    if (!stat.m_thumbnailView)
        ReleaseImagesOfAllAreas();

    stat.m_uiMode = mode;
    ReturnToDefaultPaperSize();
    ReturnToThumbnailGrid();
    stat.m_scanKind = ScanKind::Plain;
    config.GetArea().ResetForSource();
    config.ResetGroupDefaults();
    config.SetScale(1.0);

    stat.m_toolMode = ToolMode::Crop;
    // Kept for the test below: LeaveZoom shows the pictures itself, so they are hidden only when
    // the zoom tool was used without a zoomed scan.
    const bool wasMagnified = ResetZoomLevel();
    if (stat.m_zoomed)
        LeaveZoom();
    else if (wasMagnified)
        HidePictures();

    RebuildAreasForMode(mode);
    ShowRebuiltAreas();
    config.SetFilmType(SourceIdToFilmType(config.GetSourceId()));
    ReprocessPreview();
}

void ChangeSource(int sourceId, int previousId)
{
    CConfiguration& config = Config();
    STAT_BLOCK& stat = config.m_stat;
    // The old source's settings are stored first, while the area still holds them. The flags come
    // next, because the tests for film and feeder below must answer for the new source.
    config.m_groupDefaults[SourceIdToGroup(previousId)].CopySettingsFrom(config.GetArea());
    stat.m_sourceFlags = SourceIdToFlags(sourceId);
    config.SwitchSourceMemo(SourceIdToFlags(previousId));

    // Another class of source starts from the defaults. Within film the type changes, within the
    // feeder only the paper size is checked, and a change within the platen needs neither.
    if (SourceIdToClass(sourceId) != SourceIdToClass(previousId))
        StartAfreshOnSource(sourceId);
    else if (stat.IsFilm())
        ChangeFilmType(sourceId, previousId);
    else if (stat.IsFeeder())
        KeepPaperSizeThatFeederTakes();

    if (!stat.m_thumbnailView)
    {
        ReleaseImagesOfAllAreas();
        MainView().ShowPictures();
    }
    config.ResetTones(true);
    MainPage().ResetToneChannels();

    // Applied after the tones are reset and the areas rebuilt, so that the preset has the last
    // word on the settings it covers.
    if (const auto preset = FindSourcePreset(sourceId))
        ApplyPresetToEveryArea(*preset, SourceIdToFilmType(sourceId));
    if (config.IsTwoSidedSource())
    {
        // Both sides lose their frames before the back side's area is made.
        config.GetArea(0).m_hasFrame = config.GetArea(1).m_hasFrame = FALSE;
        config.MakeBackSideArea();
    }
    ReprocessPreview();
}

void SetGutterShadowCorrection(CorrectionLevel level)
{
    CConfiguration& config = Config();
    // Looked up before the new level is written, which would hide the areas that had none. A
    // selected area going from None to a level brings the explanation; moving from one level to
    // another does not.
    const bool newToAnArea = std::ranges::any_of(config.Areas(), [](const CAreaSetting& area) {
        return area.m_selected && area.m_gutterShadowLevel == CorrectionLevel::None;
    });
    if (config.m_stat.IsPlaten() && level != CorrectionLevel::None && newToAnArea)
        ExplainGutterShadow();
    config.SetGutterShadowLevel(level);
    ReprocessPreview();
}
