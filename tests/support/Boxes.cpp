/*
 * Recognises, reads and answers message boxes, and can keep a thread from showing any. AnswerBox
 * chains the steps: wait for an enabled box, take its text, click the button and wait until the
 * box is gone. ExpectedBox runs that on a script of its own, because the thread that shows the box
 * is busy until it is answered.
 */
#include "support/Boxes.h"

#include "support/Find.h"
#include "support/Input.h"

#include <shlwapi.h>

namespace test
{
bool IsBox(HWND window)
{
    // A box is a dialog whose procedure is the system's.
    if (ClassOf(window) != L"#32770")
        return false;
    HMODULE module = nullptr;
    wchar_t path[MAX_PATH] = {};
    // The reference count is left alone, so there is no module to free. An address that belongs to
    // no module means that the window is not a box.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(GetWindowLongPtrW(window, DWLP_DLGPROC)), &module))
        return false;
    GetModuleFileNameW(module, path, ARRAYSIZE(path));
    return PathMatchSpecW(PathFindFileNameW(path), L"user32.dll;comctl32.dll");
}

HWND WaitForBox(Where where)
{
    return WaitForWindow([](HWND window) { return IsBox(window) && IsWindowEnabled(window); }, where);
}

std::wstring BoxText(HWND box)
{
    std::wstring text;
    for (HWND child : Descendants(box))
    {
        // Read without a message, so that this also works on a thread that hangs.
        wchar_t line[2048] = {};
        const bool isIcon = (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        if (ClassOf(child) != L"Button" && !isIcon && InternalGetWindowText(child, line, ARRAYSIZE(line)))
            text += (text.empty() ? L"" : L"\n") + std::wstring(line);
    }
    return text;
}

std::wstring AnswerBox(int button, Where where)
{
    HWND box = WaitForBox(where);
    std::wstring text = BoxText(box);
    // A missing button gives a null window, which also counts as invisible.
    if (!IsWindowVisible(FindControl(box, button)))
        Abandon("The box has no button " + std::to_string(button), where);
    Click(box, button, where);
    WaitUntilGone(box, where);
    return text;
}

namespace
{
LRESULT CALLBACK RefuseTopLevelWindows(int code, WPARAM window, LPARAM details)
{
    // A nonzero result makes the creation fail; child windows pass.
    if (code == HCBT_CREATEWND && !(reinterpret_cast<const CBT_CREATEWNDW*>(details)->lpcs->style & WS_CHILD))
        return TRUE;
    return CallNextHookEx(nullptr, code, window, details);
}
} // namespace

WindowsRefused::WindowsRefused(DWORD thread)
    : m_hook(SetWindowsHookExW(WH_CBT, RefuseTopLevelWindows, nullptr, thread))
{
}

WindowsRefused::~WindowsRefused()
{
    UnhookWindowsHookEx(m_hook);
}

ExpectedBox::ExpectedBox(int button, Where where)
    : m_script([this, button, where] { m_text = AnswerBox(button, where); })
{
}

const std::wstring& ExpectedBox::Text() const
{
    // The script writes m_text, so it may be read only after the join.
    m_script.Join();
    return m_text;
}
} // namespace test
