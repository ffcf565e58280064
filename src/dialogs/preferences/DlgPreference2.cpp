#include "dialogs/preferences/DlgPreference2.h"

#include "base/Strings.h"
#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "session/JXVUIApp.h"
#include "ui/DlgLayout.h"
#include "ui/Theme.h"
#include "ui/WindowHelpers.h"

#include <algorithm>

namespace
{
constexpr int kInitialPage = 0;

// The host's loop, which would show a device message, does not run while the dialog is open.
constexpr UINT_PTR kQueuedMessageTimer = 1;
constexpr UINT kQueuedMessagePeriod = 100;
} // namespace

CDlgPreference2::CDlgPreference2(CWindow parent) : CAppDialog(IDD_PREFERENCES, parent, DialogStyle::Parent)
{
    BindNotify(IDC_PREFERENCE_TABS, TCN_SELCHANGE, [this](NMHDR&) { OnTabSelChange(); });
    BindMessage(WM_MOUSEACTIVATE, &CDlgPreference2::OnMouseActivate);
}

void CDlgPreference2::DoDataExchange()
{
    BindControl(IDC_PREFERENCE_TABS, m_tabs);
}

bool CDlgPreference2::OnInitDialog()
{
    SetTexts(IDS_PREFERENCES_TITLE, {{IDOK, IDS_OK}, {IDCANCEL, IDS_CANCEL}});
    CreatePages();
    LayoutPages();
    // The pages stay in front: Tab goes round from the tabs through the page to OK and Cancel.
    SetTabOrder(this, std::array{IDOK, IDCANCEL, IDC_PREFERENCE_TABS});
    BuildTabBrush();
    SelectPage(kInitialPage, false);
    CenterOnMessageOwner();
    DisableFloatingDialogs();
    SetTimer(kQueuedMessageTimer, kQueuedMessagePeriod);
    return false;
}

void CDlgPreference2::CreatePages()
{
    int index = 0;
    for (CPreferencePage* page : m_pages)
    {
        m_tabs.InsertItem(index++, LoadResString(page->GetTabLabelId()));
        page->SetBackground(m_tabBrush);
        page->Create(this);
    }
}

void CDlgPreference2::LayoutPages()
{
    double factor = 1.0;
    for (const CPreferencePage* page : m_pages)
        factor = std::max(factor, page->GetWidthFactor());

    CDlgLayout(factor).Init(true, this);
    for (CPreferencePage* page : m_pages)
    {
        page->LayoutRows(factor);
        page->MoveWindow(m_tabs.GetDisplayRect(), false);
    }
}

void CDlgPreference2::BuildTabBrush()
{
    const CRect pages = m_tabs.GetDisplayRect();
    m_tabBrush = CreateTabBrush(this, {pages.Width(), pages.bottom - m_tabs.GetRectInParent().top});
}

void CDlgPreference2::OnThemeChanged()
{
    BuildTabBrush();
    Default();
}

void CDlgPreference2::SelectPage(int index, bool keepTabFocus)
{
    // An edit checks its text when it loses the focus, which it must do before its page is hidden.
    GotoDlgCtrl(GetDlgItem(IDOK));
    const CPreferencePage* const chosen = m_pages.at(index);
    for (const CPreferencePage* page : m_pages)
        page->ShowWindow(page == chosen ? SW_SHOW : SW_HIDE);

    m_tabs.SetCurSel(index);
    GotoDlgCtrl(&m_tabs);
    if (!keepTabFocus)
        GotoDlgCtrl(chosen->GetFirstTabStop());
}

void CDlgPreference2::OnTabSelChange()
{
    SelectPage(m_tabs.GetCurSel(), true);
}

bool CDlgPreference2::PreTranslateMessage(MSG& msg)
{
    const std::optional<TabKey> key = AsTabKey(msg);
    if (!key || !key->withControl)
        return CAppDialog::PreTranslateMessage(msg);

    const int count = static_cast<int>(m_pages.size());
    const int current = m_tabs.GetCurSel();
    const bool fromPage = ::IsChild(*m_pages.at(current), msg.hwnd);
    SelectPage((current + (key->forward ? 1 : count - 1)) % count, !fromPage);
    return true;
}

LRESULT CDlgPreference2::OnMouseActivate(WPARAM, LPARAM)
{
    // A click takes the focus past the dialog manager, which would leave the heavy border behind.
    const CWindow focus = ::GetFocus();
    if (focus.IsOfClass(WC_BUTTONW) && (focus.GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
    {
        ClearDefaultButton(focus);
        ClearDefaultButton(GetDlgItem(IDOK));
    }
    return Default();
}

void CDlgPreference2::OnTimer(UINT_PTR /*id*/)
{
    // A message waits for the end of whatever a button has started.
    if (IsWindowEnabled() && !m_scannerPage.IsBusy())
        ShowQueuedMessage();
}

void CDlgPreference2::ShowQueuedMessage()
{
    theApp.ShowQueuedMessage(this);
    if (theApp.ApplyMessageVerdict())
        PostMessage(WM_CLOSE);
}

void CDlgPreference2::OnOK()
{
    // An edit with the focus checks its text first.
    GotoDlgCtrl(GetDlgItem(IDOK));
    for (CPreferencePage* page : m_pages)
        page->Save();
    CAppDialog::OnOK();
}
