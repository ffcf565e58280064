// The settings panel: the mode tabs with their pages, Preferences and Close. It owns the floating windows and
// the refresh timer. Handlers everywhere only change the settings; on each tick, every visible part of the
// window reads them again.
#pragma once

#include "dialogs/DlgInformation.h"
#include "dialogs/tone/ToneDialogs.h"
#include "mainwnd/pages/PageMain.h"
#include "mainwnd/pages/PageSimple.h"
#include "mainwnd/pages/PageThumbWizard.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "ui/AppPage.h"
#include "ui/DlgLayout.h"

#include <atomic>
#include <optional>

constexpr UINT_PTR ID_TIMER_REFRESH = 200;

class CMainPage : public CAppPage
{
public:
    CMainPage();

    /// Either thread. Starting also posts one tick. Prefer a RefreshPause.
    void SetRefreshTimer(bool running);

    // Modes (MainPageModes.cpp)

    enum class ChangedBy
    {
        Program,
        TabClick,
    };

    /// Without a mode, applies the present one again. False when the user refused the change.
    bool SetUiMode(std::optional<UiMode> mode = std::nullopt, ChangedBy changedBy = ChangedBy::Program);
    void FocusTabs();
    void FocusVisiblePage();
    /// Ctrl+Tab towards the preview: the current picture or, when there is none, the page.
    void FocusPreviewOrPage();
    void PostPreviewCommand() const;
    void SelectAllAreas();

    // The floating windows (MainPageFloating.cpp)

    void CreateToneDialogs();
    void DestroyToneDialogs();
    void PositionFloatingDialogs();
    /// Either thread. Prefer a FloatingDialogsLock.
    void EnableFloatingDialogs(bool enable) const;
    /// Opens the tone dialogs by their flags; with `hideOthers`, also hides those that should not be open.
    void ShowToneDialogs(bool hideOthers);
    /// Hides all six, clears their flags and resets their channels.
    void CloseToneDialogs();
    void ResetToneChannels() { m_toneDialogs.ResetChannels(); }
    void ToggleInformation();

    bool PreTranslateMessage(MSG& msg) override;

    CPageSimple m_basicPage;
    CPageMain m_advancedPage;
    CPageThumbWizard m_guidancePage;
    CToneDialogs m_toneDialogs;
    CDlgInformation m_information;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnDestroy() override;
    void OnClose() override;
    void OnSize(UINT type, CSize client) override;
    void OnTimer(UINT_PTR id) override;
    void OnThemeChanged() override;

private:
    void CreateGuidancePage();
    void CreateModePages();
    double AddTabs() const;
    void Refresh();
    void LayoutPages();
    void UpdateTabBrush();
    /// The one that is showing, if any.
    CSettingsPage* VisiblePage();

    void BindModeCommands();
    bool ConfirmModeChange(UiMode mode);
    void ShowPageOfMode();
    void SelectTabOfMode() const;
    void OnTabChanged();
    void OnPreferences();
    void OnPreviewKey();
    void OnScanKey();
    void OnZoomKey(bool zoomIn);
    void FocusOtherPane(bool forward);
    bool OnTabKey(int controlId, TabKey key);

    CTabCtrl m_tabs;
    CDlgLayout m_layout;
    CBrush m_tabBrush;    ///< The tab's background, with which the pages paint themselves and their controls.
    CRect m_tabBrushRect; ///< What the brush was made for.
    std::atomic<bool> m_refreshing = false;
    bool m_userTabChange = false;
    bool m_sizeWasZero = false;
};
