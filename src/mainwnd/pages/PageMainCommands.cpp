// The advanced page's lists and buttons.
#include "mainwnd/pages/PageMain.h"

#include "base/Host.h"
#include "ids/Controls.h"
#include "mainwnd/MainFrame.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/PreviewCommands.h"
#include "mainwnd/pages/ToneButtons.h"
#include "model/Configuration.h"

#include <algorithm>

namespace
{
// Splits the chosen list entry into the two values that SetColorMode takes. A false result from
// that call ends the function before the exposure, the tones or the tone dialogs' channels are
// touched.
void ApplyColorModeId(int id)
{
    CConfiguration& config = Config();
    const bool grey = id == IDS_MODE_GREY || id == IDS_MODE_GREY_16 || id == IDS_MODE_BLACK_AND_WHITE;
    // IDS_MODE_GREY_16 gives 1 and 16, IDS_MODE_COLOR_48 gives 3 and 16, and
    // IDS_MODE_BLACK_AND_WHITE gives 1 and 1, because the call below overrides the depth of 8
    // computed here. An id that is not named in these two lines counts as colour with a depth of
    // 8.
    const int depth = id == IDS_MODE_GREY_16 || id == IDS_MODE_COLOR_48 ? 16 : 8;
    if (!config.SetColorMode(grey ? 1 : 3, id == IDS_MODE_BLACK_AND_WHITE ? 1 : depth))
        return;

    // The exposure and the tones were chosen for the other mode.
    if (config.m_stat.m_percentGlobal)
        config.ResetPercent();
    // This call stands between the test of the flag above and the report to the host below, so the
    // host is told the flag as it is after the change.
    config.SetPercentGlobal(false);
    host::SetAreaOption(config.m_stat.m_currentArea, config.m_stat.m_percentGlobal);
    config.ResetTones(false);
    MainPage().ResetToneChannels();
}

/// The unit in which the output size is defined; the free size has none.
std::optional<LengthUnit> UnitOfOutputSize()
{
    const CAreaSetting& area = Config().GetArea();
    // The empty result differs from every unit, so comparing two results also notices a change
    // between the free size and a fixed one.
    return area.IsFreeSize() ? std::nullopt : std::optional(Config().GetSizeUnit(area.m_outputSizeId));
}

void ResetWindowsToDefaults()
{
    if (MainFrame().ComputeInitialPlacement())
        MainFrame().ApplyStoredPlacement();
    MainPage().PositionFloatingDialogs();
    MainPage().CloseToneDialogs();
    MainPage().m_information.ShowWindow(SW_HIDE);
}

void ApplyFavoriteOrExplain(int id)
{
    CConfiguration& config = Config();
    // Zero means that the favorite was applied. Any other result is the id of a paper size, which
    // the message names together with the favorite.
    if (const int paperSizeId = config.ApplyFavorite(id); paperSizeId != 0)
    {
        const std::vector<FAVORITE_SETTING>& favorites = config.GetFavoriteList();
        const auto favorite = std::ranges::find(favorites, id, &FAVORITE_SETTING::m_id);
        ShowMainWindowMessage(MessageNumber::FavoriteOtherPaperSize, favorite->m_name,
                              config.GetSizeName(paperSizeId));
        // Selects the entry for no favorite after a refusal, and leaves without rendering the
        // preview again.
        config.ApplyFavorite(IDS_FAVORITE_NONE);
        return;
    }
    ReprocessPreview();
    MainView().ShowPictures();
    MainPage().ShowToneDialogs(true);
}

void OnResetTones()
{
    Config().ResetTones(true);
    MainPage().ResetToneChannels();
    ReprocessPreview();
}

void OnKeepAspect()
{
    Config().ToggleKeepAspect();
}

void OnSwapAspect()
{
    Config().SwapAspect();
    ReprocessPreview();
}
} // namespace

// Handlers that need only shared state are free functions; those that need the page or one of its
// lists are members.
void CPageMain::BindPageCommands()
{
    BindCommand(IDC_FAVORITE_CHOICE, CBN_SELCHANGE, &CPageMain::OnFavoriteChange);
    BindCommand(IDC_SOURCE, CBN_SELCHANGE, [this] { OnSourceChange(m_source); });
    BindCommand(IDC_PAPER_SIZE, CBN_SELCHANGE, &CPageMain::OnPaperSizeChange);
    BindCommand(IDC_DOCUMENT_SIZE, CBN_SELCHANGE, &CPageMain::OnDocumentSizeChange);
    BindCommand(IDC_OPEN_SIDE, &CPageMain::OnOpenSide);
    BindCommand(IDC_COLOR_MODE, CBN_SELCHANGE, &CPageMain::OnColorModeChange);
    BindCommand(IDC_KEEP_ASPECT, OnKeepAspect);
    BindCommand(IDC_OUTPUT_SIZE, CBN_SELCHANGE, &CPageMain::OnOutputSizeChange);
    BindCommand(IDC_SWAP_ASPECT, OnSwapAspect);
    BindCommand(IDC_TONE_FAVORITE_CHOICE, CBN_SELCHANGE, &CPageMain::OnToneFavoriteChange);
    BindCommand(IDC_RESET_TONES, OnResetTones);
    BindCommand(IDC_ADVANCED_ZOOM, ToggleZoomedView);
    BindPreviewButton(IDC_ADVANCED_PREVIEW);
    BindScanButton(IDC_ADVANCED_SCAN);
}

void CPageMain::BindToneButtons()
{
    // The dialog is copied into each handler, so a button keeps its own dialog after the loop has
    // moved on.
    for (const ToneButton& button : kToneButtons)
        BindCommand(button.id, [dialog = button.dialog] { MainPage().m_toneDialogs.Toggle(dialog); });
}

void CPageMain::OnPaperSizeChange()
{
    CConfiguration& config = Config();
    STAT_BLOCK& stat = config.m_stat;
    const std::optional<int> sizeId = m_paperSize.TakeNewSelection();
    // The question is asked only if there is a preview to lose. Refusing it leaves the
    // configuration as it was.
    if (!sizeId || (stat.m_previewDone && !Confirm(MessageNumber::AskChangePaperSize)))
        return;

    stat.m_paperSizeId = *sizeId;
    config.SetOutputSize(IDS_SIZE_FREE);
    // The areas were laid out on the old paper, so all of them are selected and then deleted. The
    // calls below go through GetArea() again rather than keep a reference across the deletion.
    config.SelectAllAreas();
    config.DeleteSelectedAreas();
    if (stat.IsFeeder())
        config.GetArea().m_orientation = config.GetArea().m_backSideTurn = config.GetDefaultOrientation();
    DiscardShownPreview();
    config.SetScale(1.0);
}

void CPageMain::OnDocumentSizeChange()
{
    if (const std::optional<int> sizeId = m_documentSize.TakeNewSelection())
    {
        Config().SetSizeSelection(*sizeId);
        ReprocessPreview();
    }
}

void CPageMain::OnOpenSide()
{
    // Leaving the dialog in any other way than with OK does not redraw the pictures.
    if (ShowModalDialog(this, nullptr, ModalDialog::OpenSide) == IDOK)
        MainView().ShowPictures();
}

void CPageMain::OnColorModeChange()
{
    const std::optional<int> modeId = m_colorMode.TakeNewSelection();
    if (!modeId)
        return;
    ApplyColorModeId(*modeId);
    ReprocessPreview();
    MainPage().ShowToneDialogs(false);
    // Comes last, so that the focus ends on the list whatever showing the tone dialogs did with
    // it.
    GotoDlgCtrl(m_colorMode);
}

void CPageMain::OnOutputSizeChange()
{
    // Has to be read before the new size is set, because it is derived from the size that is
    // stored now.
    const std::optional<LengthUnit> unitBefore = UnitOfOutputSize();
    const std::optional<int> sizeId = TakeOutputSize(m_outputSize, ModalDialog::OutputSettings);
    if (!sizeId)
        return;

    CConfiguration& config = Config();
    const bool pixels = config.GetSizeUnit(*sizeId) == UNIT_PIXEL;
    config.SetDestination(pixels ? Destination::Display : Destination::Print);
    SetOutputSizeOrWarn(*sizeId);
    // A change from one size in millimetres to another keeps the resolution. A change from
    // millimetres to pixels, or from the free size to a fixed one, resets it.
    if (UnitOfOutputSize() != unitBefore)
        config.SetResolution(kDefaultResolution);
    ReprocessPreview();
}

void CPageMain::OnFavoriteChange()
{
    std::optional<int> id = m_favorite.TakeNewSelection();
    // An empty selection equals neither special entry, so it passes both branches and ends at the
    // last test.
    if (id == IDS_EDIT_LIST)
    {
        // Closing the editor without a choice selects no favorite, so the entry that opens the
        // editor is not applied as if it were one.
        id = RunListEditor(ModalDialog::FavoriteSetting).value_or(IDS_FAVORITE_NONE);
    }
    else if (id == IDS_FAVORITE_DEFAULTS)
    {
        if (!Confirm(Config().m_stat.m_previewDone ? MessageNumber::AskRestoreDefaultsWithPreview
                                                   : MessageNumber::AskRestoreDefaults))
            return;
        // Reached only after the user has agreed. The preview goes before the settings it was made
        // with are replaced.
        DiscardShownPreview();
        Config().RestoreDefaults();
        RefreshPanelNow();
        ResetWindowsToDefaults();
        id = IDS_FAVORITE_NONE;
    }
    // The editor and the question run their own message loops, during which the page can be
    // destroyed, so the window is checked before anything more is done.
    if (id && IsWindow())
        ApplyFavoriteOrExplain(*id);
}

void CPageMain::OnToneFavoriteChange()
{
    std::optional<int> id = m_toneFavorite.TakeNewSelection();
    if (id == IDS_EDIT_LIST)
        id = RunListEditor(ModalDialog::FavoriteTone).value_or(IDS_TONE_FAVORITE_NONE);
    if (!id || !IsWindow())
        return;

    CConfiguration& config = Config();
    config.ApplyToneFavorite(*id);
    // Grey is what remains when the current area is neither colour nor black and white. This one
    // answer then holds for each selected area in the loop.
    const bool grey = !config.GetArea().IsColor() && !config.GetArea().IsBlackAndWhite();
    for (CAreaSetting& area : config.Areas())
    {
        // Must follow ApplyToneFavorite, which would otherwise put its values over the neutral
        // ones. Areas that are not selected keep their tones.
        if (grey && area.m_selected)
            NeutralizeColorChannels(area.m_tone);
    }
    MainPage().ShowToneDialogs(true);
    ReprocessPreview();
}
