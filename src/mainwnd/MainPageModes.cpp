// The panel's commands: switching modes, the preferences, and the window's keyboard shortcuts.
#include "mainwnd/MainPage.h"

#include "dialogs/preferences/DlgPreference2.h"
#include "mainwnd/MainFrame.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/ModeSwitching.h"
#include "mainwnd/PreviewCommands.h"
#include "mainwnd/SwitchingRules.h"
#include "session/HostProtocol.h"
#include "session/JXVUIApp.h"
#include "session/MainWindowSeam.h"
#include "session/notices/AskDialog.h"
#include "ui/WindowHelpers.h"

#include <algorithm>
#include <array>

namespace
{
// IsWindowVisible() is also false when a parent is hidden, so a button on a page that is not
// showing is unavailable.
bool IsAvailable(CWindow button)
{
    return button.IsWindowEnabled() && button.IsWindowVisible();
}

// Posts what a click on the button would send. The button's handler therefore runs after the
// shortcut's has returned.
void PressIfAvailable(CWindow page, int buttonId)
{
    if (IsAvailable(page.GetDlgItem(buttonId)))
        page.PostMessage(WM_COMMAND, buttonId);
}
} // namespace

void CMainPage::BindModeCommands()
{
    // The tab control sends this before TCN_SELCHANGE, so the flag is set by the time
    // OnTabChanged() reads and clears it.
    BindNotify(IDC_MODE_TABS, TCN_SELCHANGING, [this](NMHDR&) { m_userTabChange = true; });
    BindNotify(IDC_MODE_TABS, TCN_SELCHANGE, [this](NMHDR&) { OnTabChanged(); });
    BindCommand(IDC_PREFERENCES, &CMainPage::OnPreferences);

    // Taking the focus first makes an edit box hand over what was typed into it. It goes on to the page: the
    // panel's own first control is Close, which the next Enter would press.
    const auto bindShortcut = [this](int id, auto action) {
        BindCommand(id, [this, action] {
            SetFocus();
            FocusVisiblePage();
            action();
        });
    };
    bindShortcut(ID_PREVIEW, [this] { OnPreviewKey(); });
    bindShortcut(ID_SCAN, [this] { OnScanKey(); });
    bindShortcut(ID_ZOOM_IN, [this] { OnZoomKey(true); });
    bindShortcut(ID_ZOOM_OUT, [this] { OnZoomKey(false); });
    bindShortcut(ID_SELECT_ALL, [this] { SelectAllAreas(); });
    bindShortcut(ID_CLOSE_WINDOW, [this] { OnClose(); });
}

void CMainPage::OnTabChanged()
{
    const ChangedBy changedBy =
        std::exchange(m_userTabChange, false) ? ChangedBy::TabClick : ChangedBy::Program;
    // By now the control has already moved its selection. After a refusal it has to be put back to
    // the mode that still holds.
    if (!SetUiMode(static_cast<UiMode>(m_tabs.GetCurSel()), changedBy))
        SelectTabOfMode();
}

// The user is asked before anything changes, so a refusal leaves the mode as it was. The steps
// after ChangeUiMode() also run when the mode stays the same; that is how a call without a mode
// restores frame, page and focus.
bool CMainPage::SetUiMode(std::optional<UiMode> wanted, ChangedBy changedBy)
{
    if (App().m_noUI)
    {
        m_guidancePage.ShowWindow(SW_SHOW);
        LayoutPages();
        return true;
    }

    STAT_BLOCK& stat = Config().m_stat;
    // A number below Basic counts as Basic, one above Compact as Compact.
    const UiMode mode = std::clamp(wanted.value_or(stat.m_uiMode), UiMode::Basic, UiMode::Compact);
    if (!ConfirmModeChange(mode))
    {
        // Paints at once what the question box had covered.
        UpdateWindow();
        return false;
    }
    if (mode != stat.m_uiMode)
        ChangeUiMode(mode);

    // Before the page is placed, since the page takes its size from the tab area.
    MainFrame().CollapsePreviewPane(mode == UiMode::Compact);
    ShowPageOfMode();
    FocusTabs();
    // After a click the focus stays on the tabs, where the arrow keys can go on switching.
    if (changedBy != ChangedBy::TabClick)
        FocusVisiblePage();
    UpdateWindow();
    return true;
}

void CMainPage::ShowPageOfMode()
{
    const STAT_BLOCK& stat = Config().m_stat;
    // Page-by-page mode works with the advanced page, in the panel alone.
    CSettingsPage* page = nullptr;
    if (stat.IsBasicMode())
        page = &m_basicPage;
    else if (stat.IsAdvancedMode() || stat.IsCompactMode())
        page = &m_advancedPage;
    for (CSettingsPage* const other : std::array<CSettingsPage*, 2>{&m_basicPage, &m_advancedPage})
    {
        // Between advanced and page-by-page mode the page is the same one, so it is not hidden in
        // between.
        if (other != page)
            ::ShowControl(*other, false);
    }
    // Placed and brought up to date while hidden, a page that comes into view changes without painting, and
    // is painted once, whole, as it appears.
    if (page)
        page->MoveWindow(m_tabs.GetDisplayRect());
    Refresh();
    if (page)
    {
        ::ShowControl(*page, true);
        page->Invalidate();
    }
}

// Does more than ask: when the preview is the price and the user agrees, the paper size goes back
// to the default and the shown preview is discarded. The mode itself is left for SetUiMode() to
// change.
bool CMainPage::ConfirmModeChange(UiMode mode)
{
    CConfiguration& config = Config();
    const bool defaultPaper = config.m_stat.m_paperSizeId == config.GetDefaultPaperSize();
    switch (GetModeChangeCost(config.m_stat.m_uiMode, mode, defaultPaper, config.m_stat.m_previewDone))
    {
    case ModeChangeCost::Nothing:
        return true;
    case ModeChangeCost::Settings:
        return Ask(Question::ModeChange);
    case ModeChangeCost::Preview:
        break;
    }

    if (!Ask(Question::ModeChangeDiscardsPreview))
        return false;
    config.m_stat.m_paperSizeId = config.GetDefaultPaperSize();
    DiscardShownPreview();
    return true;
}

void CMainPage::OnPreferences()
{
    CConfiguration& config = Config();
    // Read before the dialog opens, as the dialog can change it.
    const bool wasSingleThumbnail = config.m_stat.m_singleThumbnail;
    // Lasts to the end of the function, so no tick reads the settings while the dialog is open or
    // its results are being applied.
    const RefreshPause pause;
    if (CDlgPreference2(this).DoModal() != IDOK)
        return;

    // Falls back to 8 bits with the same number of channels: 3 channels of 16 bits become 3 of 8.
    if (!config.m_stat.m_scanPageCheck && config.GetArea().IsSixteenBit())
        config.SetColorMode(config.GetArea().m_channels, 8);
    if (config.GetEffectiveColorMatchMode() == ColorMatchMode::Profiles)
        CloseToneDialogs();
    if (wasSingleThumbnail)
        MainView().ApplySingleThumbnailZoom();
    ReprocessPreview();
    MainView().ShowPictures();
    SendSaveFolder();
}

// Unlike OnPreviewKey(), does not look whether the button is available. Does nothing in
// page-by-page mode.
void CMainPage::PostPreviewCommand() const
{
    if (Config().m_stat.IsBasicMode())
        m_basicPage.PostMessage(WM_COMMAND, IDC_BASIC_PREVIEW);
    else if (Config().m_stat.IsAdvancedMode())
        m_advancedPage.PostMessage(WM_COMMAND, IDC_ADVANCED_PREVIEW);
}

// Only the page of the present mode is visible, so the shortcuts need not ask for the mode.

void CMainPage::OnPreviewKey()
{
    PressIfAvailable(m_basicPage, IDC_BASIC_PREVIEW);
    PressIfAvailable(m_advancedPage, IDC_ADVANCED_PREVIEW);
}

void CMainPage::OnScanKey()
{
    PressIfAvailable(m_basicPage, IDC_BASIC_SCAN);
    PressIfAvailable(m_advancedPage, IDC_ADVANCED_SCAN);
    PressIfAvailable(m_guidancePage, IDC_GUIDANCE_SCAN);
}

void CMainPage::OnZoomKey(bool zoomIn)
{
    // Toggles only when the wanted state differs from the present one, so zooming in twice does
    // not zoom out again.
    if (IsAvailable(m_advancedPage.GetDlgItem(IDC_ADVANCED_ZOOM)) && zoomIn != IsZoomedIn())
        ToggleZoomedView();
}

void CMainPage::SelectAllAreas()
{
    Config().SelectAllAreas();
    MainView().ShowPictures();
}
