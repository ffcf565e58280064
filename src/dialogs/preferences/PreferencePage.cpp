/*
 * Gives the preference pages a common course of set-up, layout and closing. A page fills its
 * controls and measures its layout on creation; later the dialog passes the largest width factor
 * of all pages to each LayoutRows. OK and Cancel reaching a page are handed on to the parent
 * dialog.
 */
#include "dialogs/preferences/PreferencePage.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "ui/UiState.h"
#include "ui/WindowHelpers.h"

CPreferencePage::CPreferencePage(int templateId, int tabLabelId)
    : CAppPage(templateId, DialogStyle::ParentDirection), m_tabLabelId(tabLabelId)
{
}

bool CPreferencePage::OnInitDialog()
{
    // Must come before the layout is initialised, since the width that the page needs depends on
    // its texts.
    InitControls();
    m_layout.Init(true, this);
    return false;
}

void CPreferencePage::LayoutRows(double factor)
{
    m_layout.ScaleWidth(factor);
    m_layout.CollapseHidden(GetHiddenIds(), false);
}

CWindow CPreferencePage::GetFirstTabStop() const
{
    constexpr DWORD kReachable = WS_TABSTOP | WS_VISIBLE;
    for (const CWindow control : CollectChildWindows(this))
        if ((control.GetStyle() & kReachable) == kReachable && control.IsWindowEnabled())
            return control;
    return nullptr;
}

bool CPreferencePage::PreTranslateMessage(MSG& msg)
{
    Ui().RelayToToolTip(msg);
    // The tool tip only listens; false lets the message go on to its normal handling.
    return false;
}

void CPreferencePage::OnOK()
{
    GetParent().PostMessage(WM_COMMAND, IDOK);
}

void CPreferencePage::OnCancel()
{
    GetParent().SendMessage(WM_COMMAND, IDCANCEL);
}

void CPreferencePage::OnInvalidEntry(int kind, CWindow control)
{
    // The focus cannot go back to a page that the user has left.
    CAppPage::OnInvalidEntry(kind, IsWindowVisible() ? control : CWindow());
}

void CPreferencePage::SetTextWithTitle(int controlId, int stringId) const
{
    std::wstring text = Format(LoadResString(stringId), GetProductTitle());
    // Done after formatting, so that line breaks from the title go as well as those of the string.
    std::erase(text, L'\n');
    SetControlText(controlId, text);
}
