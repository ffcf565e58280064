/*
 * Gives the settings pages their shared button skins, keyboard handling and command handlers. A
 * handler takes a choice from a list, asks where something would be lost, and then writes to the
 * configuration or hands the request to the session. The lists remember their last selection,
 * which tells a new choice from a repeated one and lets a rejected one be put back. Scanning first
 * runs a refresh tick, so that pending changes are in the configuration before the request.
 */
#include "mainwnd/pages/SettingsPage.h"

#include "ids/Controls.h"
#include "ids/Images.h"
#include "mainwnd/MainPage.h"
#include "mainwnd/MainTool.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/ModeSwitching.h"
#include "mainwnd/PreviewCommands.h"
#include "session/JXVUIApp.h"
#include "session/MainWindowSeam.h"
#include "ui/Drawing.h"
#include "ui/WindowHelpers.h"

#include <algorithm>

void CSettingsPage::BindPreviewButton(int id)
{
    BindCommand(id, &CSettingsPage::OnPreview);
}

void CSettingsPage::BindScanButton(int id)
{
    BindCommand(id, &CSettingsPage::OnScan);
}

void CSettingsPage::SetPreviewSkin(CCustomButton& button)
{
    button.SetImages({IDB_PREVIEW_SKIN, IDB_PREVIEW_SKIN_DISABLED, IDB_PREVIEW_SKIN_PRESSED,
                      IDB_PREVIEW_SKIN_HOT, IDB_PREVIEW_SKIN_FOCUSED, IDB_PREVIEW_SKIN_HOT_FOCUSED},
                     ButtonLook::Skinned, ButtonText::Shown);
}

void CSettingsPage::SetScanSkin(CCustomButton& button)
{
    button.SetImages({IDB_SCAN_SKIN, IDB_SCAN_SKIN_DISABLED, IDB_SCAN_SKIN_PRESSED, IDB_SCAN_SKIN_HOT,
                      IDB_SCAN_SKIN_FOCUSED, IDB_SCAN_SKIN_HOT_FOCUSED},
                     ButtonLook::Skinned, ButtonText::Shown);
}

void CSettingsPage::SetButtonIcon(CCustomButton& button, int imageId)
{
    button.SetImages({.normal = imageId}, ButtonLook::Push, ButtonText::Hidden);
}

void CSettingsPage::MakeBold(std::initializer_list<int> controlIds)
{
    // The page holds the font because a control that is given one does not own it; it must live as
    // long as the labels use it.
    m_boldFont = CreateBoldFont(GetFont());
    for (const int id : controlIds)
        GetDlgItem(id).SetFont(m_boldFont);
}

void CSettingsPage::EnableControlsExcept(std::span<const int> controlIds) const
{
    // The listed controls are disabled, not just left as they are. Controls that the layout does
    // not hold are not touched.
    for (const LAYOUT_ITEM& item : m_layout.ReferenceItems())
        ::EnableControl(item.control, std::ranges::find(controlIds, item.id) == controlIds.end());
}

void CSettingsPage::OnSetFocus()
{
    GotoDlgCtrl(FirstTabStop());
}

void CSettingsPage::FocusLastControl()
{
    // Searching backwards from the first tab stop wraps round to the last one.
    GotoDlgCtrl(::GetNextDlgTabItem(m_hWnd, FirstTabStop(), TRUE));
}

bool CSettingsPage::PreTranslateMessage(MSG& msg)
{
    if (const auto tab = AsTabKey(msg); tab && OnTabKey(*tab))
        return true;
    return CAppPage::PreTranslateMessage(msg);
}

bool CSettingsPage::OnTabKey(TabKey key)
{
    // Ctrl+Tab leaves at once. Otherwise a true result from StepFocus means that the focus has to
    // leave the page. The key is used up in either case.
    if (key.withControl)
        MainTool().SetFocus();
    else if (StepFocus(key.forward))
        LeavePage(key.forward);
    return true;
}

void CSettingsPage::LeavePage(bool forward)
{
    if (forward)
        MainPage().GotoDlgCtrl(MainPage().GetDlgItem(IDC_PREFERENCES));
    else
        MainPage().FocusTabs();
}

bool CSettingsPage::Confirm(MessageNumber question)
{
    return ShowMainWindowMessage(question) == IDOK;
}

std::optional<int> CSettingsPage::RunListEditor(ModalDialog editor) const
{
    int chosen = 0;
    if (ShowModalDialog(this, &chosen, editor) != IDOK)
        return std::nullopt;
    return chosen;
}

void CSettingsPage::OnSourceChange(CSettingList& list)
{
    // Not from the list, which may have no item for the source that the host asked for.
    const int previousId = Config().GetSourceId();
    const std::optional<int> sourceId = list.TakeNewSelection();
    if (!sourceId)
        return;

    const STAT_BLOCK& stat = Config().m_stat;
    const bool clearsPreview = SourceChangeClearsPreview(previousId, *sourceId);
    // Asks only when there is something to lose: a valid detection if the change clears the
    // preview, or a zoomed film preview if it does not. Without a valid detection, a clearing
    // change goes ahead unasked.
    const bool confirmed =
        clearsPreview ? !stat.m_detectionValid || Confirm(MessageNumber::AskChangeSource)
                      : !(stat.IsFilm() && stat.m_zoomed) || Confirm(MessageNumber::AskChangeSourceZoomed);
    if (!confirmed)
    {
        // The list has already taken the new item, so the old source must be selected again.
        list.SelectByData(previousId);
        return;
    }

    if (clearsPreview)
    {
        DiscardShownPreview();
        Config().SetResolution(kDefaultResolution);
        // Film has no tones to adjust before its preview.
        if (stat.IsAdvancedMode() && SourceIdToClass(*sourceId) == SourceClass::Film)
            MainPage().CloseToneDialogs();
    }
    ChangeSource(*sourceId, previousId);
}

std::optional<int> CSettingsPage::TakeOutputSize(CSettingList& list, ModalDialog editor) const
{
    const int sizeId = list.GetSelectedData();
    if (sizeId < 0)
    {
        // An entry with negative data is no size, so the selection returns to the last one taken.
        list.SetCurSel(list.m_lastSel);
        return std::nullopt;
    }
    if (sizeId != kEditOutputSizes)
        return list.TakeSelection();
    // The editor opens only when its entry is newly selected; if it is the remembered one already,
    // nothing happens. An ordinary size, in contrast, is taken even when chosen again.
    return list.TakeNewSelection() ? RunListEditor(editor) : std::nullopt;
}

void CSettingsPage::SetOutputSizeOrWarn(int sizeId)
{
    if (!Config().SetOutputSize(sizeId))
        ShowMainWindowMessage(MessageNumber::OutputSizeUnreachable);
}

void CSettingsPage::RefreshPanelNow()
{
    // Sent rather than posted, so the tick has been handled when this returns.
    MainPage().SendMessage(WM_TIMER, ID_TIMER_REFRESH);
}

// A shortcut key posts its command, which may arrive while a box is refusing the entry that the key ended.

void CSettingsPage::OnPreview()
{
    if (GetTopLevel().IsWindowEnabled())
        RunPreviewCommand();
}

void CSettingsPage::OnScan()
{
    if (!GetTopLevel().IsWindowEnabled())
        return;
    // The tick runs first so that the scan uses the latest entries. The page's window may be gone
    // afterwards, hence the test that follows.
    RefreshPanelNow();
    if (IsWindow())
    {
        // The request is checked first, and a refusal or a question may be shown.
        const RefreshPause pause;
        // Compact mode asks for the page loop, other modes for a scan. The pause lasts until the
        // state has been set.
        theApp.SetSessionState(Config().m_stat.IsCompactMode() ? SESSION_PAGE_LOOP_REQUESTED
                                                               : SESSION_SCAN_REQUESTED);
    }
}
