/*
 * Turns calls on the control classes into window messages, packing arguments into message
 * parameters and unpacking the replies. List boxes and combo boxes share the code of CItemList,
 * which takes its message numbers from the table that the derived constructor hands over. Failures
 * reported by the controls come back as -1, an empty text or an empty optional.
 */
#include "platform/Controls.h"

namespace
{
// The initialisers go by position, so their order must match the members of ListMessages in both
// tables.
constexpr ListMessages kListBoxMessages{LB_ADDSTRING,   LB_RESETCONTENT, LB_GETCOUNT,
                                        LB_GETCURSEL,   LB_SETCURSEL,    LB_GETITEMDATA,
                                        LB_SETITEMDATA, LB_GETTEXT,      LB_GETTEXTLEN};
constexpr ListMessages kComboBoxMessages{CB_ADDSTRING,   CB_RESETCONTENT, CB_GETCOUNT,
                                         CB_GETCURSEL,   CB_SETCURSEL,    CB_GETITEMDATA,
                                         CB_SETITEMDATA, CB_GETLBTEXT,    CB_GETLBTEXTLEN};

LPARAM AddressOf(const void* block)
{
    return reinterpret_cast<LPARAM>(block);
}
} // namespace

std::pair<int, int> CEdit::GetSel() const
{
    DWORD start = 0;
    DWORD end = 0;
    // The positions are taken through the pointers because the message's return value has only 16
    // bits for each.
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

int CItemList::AddString(const std::wstring& text, int data) const
{
    const auto index = static_cast<int>(SendMessage(m_messages.addString, 0, AddressOf(text.c_str())));
    // Both failure codes, LB_ERR and LB_ERRSPACE, are negative. In a sorted list the new item need
    // not be the last, so the data goes to the index returned.
    if (index >= 0)
        SendMessage(m_messages.setItemData, index, data);
    return index;
}

int CItemList::GetItemData(int index) const
{
    return index < 0 ? -1 : static_cast<int>(SendMessage(m_messages.getItemData, index));
}

std::wstring CItemList::GetItemText(int index) const
{
    const LRESULT length = index < 0 ? 0 : SendMessage(m_messages.getTextLength, index);
    if (length <= 0)
        return {};
    // One character more for the terminator that the control writes: a text of 5 needs 6, and the
    // resize below brings it back to 5. A failed copy gives -1, which is clamped to an empty text.
    std::wstring text(length + 1, L'\0');
    const LRESULT copied = SendMessage(m_messages.getText, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::max<LRESULT>(copied, 0));
    return text;
}

CListBox::CListBox() : CItemList(kListBoxMessages) {}

CComboBox::CComboBox() : CItemList(kComboBoxMessages) {}

CWindow CComboBox::GetEdit() const
{
    // Null as well for a plain drop-down list, which has no edit child.
    return m_hWnd ? ::FindWindowExW(m_hWnd, nullptr, WC_EDITW, nullptr) : nullptr;
}

void CTabCtrl::InsertItem(int index, std::wstring text) const
{
    // The text is taken by value because pszText wants a writable pointer.
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    SendMessage(TCM_INSERTITEMW, index, AddressOf(&item));
}

CRect CTabCtrl::GetDisplayRect() const
{
    RECT rect = GetRectInParent();
    SendMessage(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

void CDateTimeCtrl::SetFormat(const wchar_t* format) const
{
    SendMessage(DTM_SETFORMATW, 0, AddressOf(format));
}

void CDateTimeCtrl::SetTime(const SYSTEMTIME& time) const
{
    SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, AddressOf(&time));
}

std::optional<SYSTEMTIME> CDateTimeCtrl::GetTime() const
{
    SYSTEMTIME time{};
    // GDT_VALID is 0, which a message sent to no window would also yield, hence the separate test
    // of the handle.
    if (!m_hWnd || SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) != GDT_VALID)
        return std::nullopt;
    return time;
}

bool CToolTipCtrl::Create(CWindow owner, DWORD style)
{
    return CreateEx(0, TOOLTIPS_CLASSW, WS_POPUP | style, {}, owner);
}

void CToolTipCtrl::SendForTool(UINT message, CWindow control) const
{
    if (!control)
        return;
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // With this flag uId is a window handle. Parent and control together identify the tool, so a
    // removal must find the control under the same parent as when it was added.
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = control.GetParent();
    tool.uId = reinterpret_cast<UINT_PTR>(control.m_hWnd);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessage(message, 0, AddressOf(&tool));
}
