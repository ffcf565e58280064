#include "ui/controls/CustomEdit.h"

#include "base/Strings.h"

#include <imm.h>

#include <utility>

namespace
{
/// Some languages put the sign before the number.
std::optional<int> ReadPercent(const std::wstring& text)
{
    const size_t start = text.find_first_not_of(L"%\u066A \u00A0\u200E\u200F");
    return start == std::wstring::npos ? 0 : ReadInteger(text.substr(start));
}
} // namespace

CCustomEdit::CCustomEdit()
{
    for (const UINT message : {WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, WM_UNDO})
    {
        BindMessage(message, [this](WPARAM, LPARAM) {
            m_changeState = EditState::Changed;
            return Default();
        });
    }
}

void CCustomEdit::SetInputMode(EditMode mode, int maxDecimals)
{
    m_mode = mode;
    m_syntax.sign = mode == EDIT_MODE_SIGNED_DECIMAL || mode == EDIT_MODE_SIGNED_INTEGER;
    m_syntax.decimals = mode == EDIT_MODE_SIGNED_DECIMAL || mode == EDIT_MODE_DECIMAL;
    m_syntax.maxDecimals = m_syntax.decimals ? maxDecimals : -1;
    // Numbers run left to right in every language; a mirrored edit may show 2.20 as 20.2.
    if (mode != EDIT_MODE_TEXT && IsMirrored())
        ModifyStyleEx(WS_EX_LAYOUTRTL | WS_EX_RTLREADING, 0);
}

void CCustomEdit::SetText(const std::wstring& text) const
{
    const std::optional<int> percent =
        m_mode == EDIT_MODE_PERCENT && !text.empty() ? ReadPercent(text) : std::nullopt;
    SetWindowText(percent ? FormatPercent(*percent) : text);
}

bool CCustomEdit::IsValidText(const std::wstring& text) const
{
    return m_mode == EDIT_MODE_TEXT || m_mode == EDIT_MODE_PERCENT || IsNumberText(text, m_syntax);
}

std::optional<int> CCustomEdit::GetInt() const
{
    const std::optional<std::wstring> text = GetValidText();
    if (!text)
        return std::nullopt;
    if (m_mode != EDIT_MODE_PERCENT)
        return ReadInteger(*text);
    SetText(*text);
    return ReadPercent(*text);
}

std::optional<std::wstring> CCustomEdit::GetValidText() const
{
    std::wstring text = GetWindowText();
    return IsValidText(text) ? std::optional(std::move(text)) : std::nullopt;
}

void CCustomEdit::OnSetFocus()
{
    m_changeState = EditState::Focused;
    m_imeClosed = m_mode != EDIT_MODE_TEXT && SetImeOpen(false);
    Default();
}

void CCustomEdit::OnKillFocus()
{
    Default();
    // The owner may have refused the entry and handed the focus back already.
    if (HasFocus())
        return;
    if (std::exchange(m_imeClosed, false))
        SetImeOpen(true);
    m_changeState = EditState::Idle;
}

void CCustomEdit::OnKeyDown(UINT key)
{
    if (key == VK_TAB)
    {
        const CWindow dialog = m_pTabTarget ? *m_pTabTarget : GetParent();
        dialog.PostMessage(WM_NEXTDLGCTL, IsKeyDown(VK_SHIFT));
    }
    else if (key == VK_ESCAPE)
    {
        // The parent may be a combo box, whose open list this closes.
        GetParent().PostMessage(WM_KEYDOWN, VK_ESCAPE);
    }
    else
    {
        if (key == VK_DELETE)
            m_changeState = EditState::Changed;
        Default();
    }
}

void CCustomEdit::OnChar(wchar_t character)
{
    const std::wstring before = GetWindowText();
    const auto [start, end] = GetSel();
    Default();

    if (character == VK_BACK || IsValidText(GetWindowText()))
    {
        if (GetModify())
            m_changeState = EditState::Changed;
        return;
    }
    SetText(before);
    SetSel(start, end);
    SendMessage(EM_SCROLLCARET);
}

bool CCustomEdit::SetImeOpen(bool open) const
{
    const HIMC context = ::ImmGetContext(m_hWnd);
    if (!context)
        return false;
    const bool wasOpen = ::ImmGetOpenStatus(context);
    if (wasOpen != open)
        ::ImmSetOpenStatus(context, open);
    ::ImmReleaseContext(m_hWnd, context);
    return wasOpen;
}
