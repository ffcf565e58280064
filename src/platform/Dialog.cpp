#include "platform/Dialog.h"

#include "platform/Module.h"
#include "platform/Scope.h"
#include "platform/WinApp.h"

#include <utility>

namespace
{
bool IsInput(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}
} // namespace

CDialog::CDialog(int templateId, CWindow parent) : m_templateId(templateId), m_parent(parent) {}

bool CDialog::Create(int templateId, CWindow parent)
{
    m_templateId = templateId;
    // A window that has gone since would fail the creation. Without it the dialog stands alone, as a modal
    // one does.
    m_parent = parent.IsWindow() ? parent : nullptr;
    return CreateIndirect(m_parent);
}

int CDialog::DoModal()
{
    if (m_hWnd)
        return kFailed;
    const CWindow owner = FindOwner();
    m_disabledOwner = owner.IsWindowEnabled() ? owner : nullptr;
    m_modal = true;
    m_ended = false;
    m_result = IDCANCEL;

    const ScopeExit close([&] {
        // The owner is enabled while the dialog still exists, or another program would be activated.
        m_disabledOwner.EnableWindow(true);
        if (m_hWnd && ::GetActiveWindow() == m_hWnd && owner.IsWindowVisible())
            ::SetActiveWindow(owner);
        DestroyWindow();
        m_modal = false;
    });
    m_disabledOwner.EnableWindow(false);

    if (!CreateIndirect(owner))
        return kFailed;
    if (!m_ended && ShowsAtOnce())
        ShowWindow(SW_SHOWNORMAL);
    RunModalLoop();
    return m_result;
}

void CDialog::AbandonModal()
{
    m_disabledOwner.EnableWindow(true);
    DestroyWindow();
}

CWindow CDialog::FindOwner() const
{
    if (m_parent.IsWindow())
        return m_parent.GetTopLevel();
    const CWinApp* app = GetWinApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : ::GetActiveWindow();
}

void CDialog::RunModalLoop()
{
    while (m_hWnd && !m_ended)
    {
        MSG msg{};
        if (::GetMessageW(&msg, nullptr, 0, 0) <= 0)
        {
            // The request to quit is for the host's loop, beneath ours.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (!WalkPreTranslateTree(msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

void CDialog::EndDialog(int result)
{
    if (!m_modal)
    {
        ShowWindow(SW_HIDE);
        return;
    }
    // Once the flag is set, the dialog's own thread may destroy this object.
    const CWindow window = m_hWnd;
    m_result = result;
    m_ended = true;
    window.PostMessage(WM_NULL);
}

bool CDialog::CreateIndirect(CWindow parent)
{
    CDialogTemplate dialogTemplate(m_templateId);
    if (m_hWnd || !dialogTemplate.Get())
        return false;
    PrepareTemplate(dialogTemplate);

    const CActivationScope activation;
    m_initialized = false;
    HWND window = ::CreateDialogIndirectParamW(GetModuleInstance(), dialogTemplate.Get(), parent, DialogProc,
                                               reinterpret_cast<LPARAM>(this));
    if (window && !m_initialized)
        ::DestroyWindow(window);
    return m_hWnd != nullptr;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam)
{
    // From here on the object gets the messages before the dialog manager does.
    if (message != WM_INITDIALOG)
        return FALSE;
    return CatchAll(false, [&] { return reinterpret_cast<CDialog*>(lParam)->Initialize(window); });
}

bool CDialog::Initialize(HWND window)
{
    SubclassWindow(window);
    DoDataExchange();

    const CPoint corner = GetWindowRect().TopLeft();
    const bool defaultFocus = OnInitDialog();
    const bool placedByOwner = std::exchange(m_placedByOwner, false);
    if (!placedByOwner && !(GetStyle() & WS_CHILD) && GetWindowRect().TopLeft() == corner)
        CenterWindow();
    m_initialized = true;
    return defaultFocus;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window can be destroyed by a sent message, while the modal loop sleeps.
    if (message == WM_NCDESTROY && m_modal && !m_ended)
        ::PostMessageW(nullptr, WM_NULL, 0, 0);
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CDialog::OnCommand(int id, UINT code)
{
    if (code != BN_CLICKED || (id != IDOK && id != IDCANCEL))
        return false;
    if (id == IDOK)
        OnOK();
    else
        OnCancel();
    return true;
}

bool CDialog::PreTranslateMessage(MSG& msg)
{
    return IsInput(msg.message) && ::IsDialogMessageW(m_hWnd, &msg);
}

void CDialog::GotoDlgCtrl(CWindow control) const
{
    if (control)
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control.m_hWnd), TRUE);
}

CRect CDialog::MapDialogRect(CRect units) const
{
    ::MapDialogRect(m_hWnd, &units);
    return units;
}
