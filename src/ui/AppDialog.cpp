/*
 * Ties a template dialog to the application's font size, mirroring, shared tool tip and message
 * boxes. PrepareTemplate adjusts the template, derived dialogs then call the helpers to fill the
 * window, and WindowProc gives back the tools and the lock on WM_DESTROY. A refused entry travels
 * from PostInvalidEntry through the message queue to WindowProc, OnInvalidEntry and finally
 * RefuseEntry.
 */
#include "ui/AppDialog.h"

#include "base/AppState.h"
#include "base/Strings.h"
#include "ids/Strings.h"
#include "ui/MessageBox.h"
#include "ui/UiState.h"
#include "ui/WindowHelpers.h"

namespace
{
// Null for a modeless dialog and for a window that is no CDialog, so callers need only one test.
CDialog* AsModalDialog(HWND window)
{
    auto* const dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(window));
    return dialog && dialog->IsModal() ? dialog : nullptr;
}

BOOL CALLBACK AbandonIfModal(HWND window, LPARAM)
{
    if (CDialog* const dialog = AsModalDialog(window))
        dialog->AbandonModal();
    // TRUE keeps the enumeration going, so that nested modal dialogs are all reached.
    return TRUE;
}

DWORD InheritedExStyle(DialogStyle style, CWindow parent)
{
    if (style == DialogStyle::Language)
        return App().m_rtl ? WS_EX_LAYOUTRTL : 0;
    // For a parent with WS_EX_TOOLWINDOW and WS_EX_LAYOUTRTL, Parent takes over both and
    // ParentDirection only the second.
    return style == DialogStyle::Parent ? parent.GetExStyle() : parent.GetExStyle() & WS_EX_LAYOUTRTL;
}
} // namespace

CAppDialog::CAppDialog(int templateId, CWindow parent, DialogStyle style)
    : CDialog(templateId, parent), m_style(style)
{
    BindNotify<NMTTDISPINFOW>(kAnyControl, TTN_NEEDTEXTW, [this](NMTTDISPINFOW& request) {
        // The tool's idFrom holds the control's window handle, not its ID, so the ID has to be
        // looked up.
        const int controlId = ::GetDlgCtrlID(reinterpret_cast<HWND>(request.hdr.idFrom));
        return Ui().FillToolTipText(request, GetToolTipStringId(controlId));
    });
}

CAppDialog::~CAppDialog()
{
    RemoveToolTips();
}

void CAppDialog::AbandonModalDialogs()
{
    ::EnumThreadWindows(::GetCurrentThreadId(), AbandonIfModal, 0);
}

void CAppDialog::PrepareTemplate(CDialogTemplate& dialogTemplate)
{
    if (App().m_fontSize != 0)
        dialogTemplate.SetFontSize(App().m_fontSize);
    dialogTemplate.AddExStyle(InheritedExStyle(m_style, m_parent));
}

bool CAppDialog::PreTranslateMessage(MSG& msg)
{
    // Tests the top-level window rather than this one, so a page inside a modal dialog relays too.
    if (!m_tools.empty() && AsModalDialog(GetTopLevel()))
        Ui().RelayToToolTip(msg);
    return CDialog::PreTranslateMessage(msg);
}

LRESULT CAppDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
    {
        // Child controls still exist while their parent handles WM_DESTROY, so their handles are
        // still good for DelTool. The list is then empty, which makes the destructor's call do
        // nothing.
        RemoveToolTips();
        m_floatingDialogsLock.reset();
    }
    // DM_SETDEFID has the same number, but names no control.
    else if (message == WM_INVALID_ENTRY && lParam != 0)
    {
        OnInvalidEntry(static_cast<int>(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CAppDialog::SetTexts(int titleId, std::span<const ControlText> texts) const
{
    if (titleId != kNoTitle)
        SetWindowText(LoadResString(titleId));
    for (const ControlText& text : texts)
        SetControlTextById(text.controlId, text.stringId);
}

void CAppDialog::AddToolTips(std::span<const int> controlIds)
{
    if (!Ui().m_toolTip.IsWindow())
        return;
    for (const int id : controlIds)
    {
        if (const CWindow control = GetDlgItem(id))
        {
            Ui().m_toolTip.AddTool(control);
            // Remembered so that RemoveToolTips takes out exactly the tools that this dialog added
            // to the shared control.
            m_tools.push_back(control);
        }
    }
}

void CAppDialog::RemoveToolTips()
{
    for (const CWindow control : m_tools)
        Ui().m_toolTip.DelTool(control);
    m_tools.clear();
}

void CAppDialog::DisableFloatingDialogs()
{
    // A repeated call keeps the one lock that the dialog holds.
    if (!m_floatingDialogsLock)
        m_floatingDialogsLock.emplace();
}

void CAppDialog::IgnoreEnter()
{
    // The dialog manager turns Enter into IDOK when there is no default button; the empty handler
    // swallows it.
    BindCommand(IDOK, [] {});
}

void CAppDialog::EnableControl(int controlId, bool enable) const
{
    ::EnableControl(GetDlgItem(controlId), enable);
}

void CAppDialog::EnableControls(std::initializer_list<int> controlIds, bool enable) const
{
    for (const int id : controlIds)
        EnableControl(id, enable);
}

void CAppDialog::ShowControl(int controlId, bool show) const
{
    ::ShowControl(GetDlgItem(controlId), show);
}

void CAppDialog::SetControlText(int controlId, const std::wstring& text) const
{
    SetDlgItemTextIfChanged(this, controlId, text);
}

void CAppDialog::SetControlTextById(int controlId, int stringId) const
{
    SetDlgItemTextById(this, controlId, stringId);
}

void CAppDialog::PostInvalidEntry(CWindow control, int kind) const
{
    // A null control must not be posted, since WindowProc takes a zero lParam for DM_SETDEFID.
    if (control)
        PostMessage(WM_INVALID_ENTRY, kind, reinterpret_cast<LPARAM>(control.m_hWnd));
}

void CAppDialog::OnInvalidEntry(int /*kind*/, CWindow control)
{
    RefuseEntry(control, this, LoadResString(IDS_INVALID_ENTRY), MB_ICONWARNING);
}

void CAppDialog::RefuseEntry(CWindow control, CWindow owner, const std::wstring& text, UINT style) const
{
    // A box disables its owner by itself, and must be the one to enable it, or another program is activated.
    const CWindow window = GetTopLevel();
    // When this dialog owns the box, as in OnInvalidEntry, both top-level windows are the same and
    // the box does the disabling. A window that was already disabled is left so afterwards.
    const bool disable = window != owner.GetTopLevel() && window.IsWindowEnabled();
    if (disable)
        window.EnableWindow(false);
    ShowMessageBox(0, owner, text, style);
    if (disable)
        window.EnableWindow(true);
    // Comes after enabling, as a disabled window cannot take the focus. The control is checked
    // because it may have been destroyed while the box was open.
    if (control.IsWindow())
        GotoDlgCtrl(control);
}
