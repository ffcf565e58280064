// The system's controls with their messages as calls. Each gets its window from CDialog::BindControl.
#pragma once

#include "platform/Wnd.h"

#include <optional>
#include <string>
#include <utility>

class CStatic : public CWnd
{
public:
    void SetIcon(HICON icon) const { SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon)); }
};

class CButton : public CWnd
{
public:
    bool GetCheck() const { return SendMessage(BM_GETCHECK) == BST_CHECKED; }
};

class CEdit : public CWnd
{
public:
    /// The first selected character and the one after the last.
    std::pair<int, int> GetSel() const;
    void SetSel(int start, int end) const { SendMessage(EM_SETSEL, start, end); }
    void LimitText(int characters) const { SendMessage(EM_LIMITTEXT, characters); }
    bool GetModify() const { return SendMessage(EM_GETMODIFY); }
};

/// The two list controls answer the same requests under different message numbers.
struct ListMessages
{
    UINT addString, resetContent, getCount, getCurSel, setCurSel, getItemData, setItemData, getText,
        getTextLength;
};

/// An index of -1 means no item.
class CItemList : public CWnd
{
public:
    /// Gives the new item's index.
    int AddString(const std::wstring& text, int data = 0) const;
    void ResetContent() const { SendMessage(m_messages.resetContent); }
    int GetCount() const { return static_cast<int>(SendMessage(m_messages.getCount)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(m_messages.getCurSel)); }
    void SetCurSel(int index) const { SendMessage(m_messages.setCurSel, index); }
    /// -1 for no item.
    int GetItemData(int index) const;
    int GetSelectedData() const { return GetItemData(GetCurSel()); }
    std::wstring GetItemText(int index) const;

protected:
    explicit CItemList(const ListMessages& messages) : m_messages(messages) {}

private:
    const ListMessages& m_messages;
};

class CListBox : public CItemList
{
public:
    CListBox();
};

class CComboBox : public CItemList
{
public:
    CComboBox();
    bool GetDroppedState() const { return SendMessage(CB_GETDROPPEDSTATE); }
    void SetDroppedWidth(int width) const { SendMessage(CB_SETDROPPEDWIDTH, width); }
    void LimitText(int characters) const { SendMessage(CB_LIMITTEXT, characters); }
    /// The edit box inside a combo box that can be typed in.
    CWindow GetEdit() const;
};

class CSpinButtonCtrl : public CWnd
{
public:
    void SetRange(int lower, int upper) const { SendMessage(UDM_SETRANGE32, lower, upper); }
    int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS32)); }
    void SetPos(int position) const { SendMessage(UDM_SETPOS32, 0, position); }
};

class CProgressCtrl : public CWnd
{
public:
    void SetRange(int lower, int upper) const { SendMessage(PBM_SETRANGE32, lower, upper); }
    int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
    void SetPos(int position) const { SendMessage(PBM_SETPOS, position); }
};

class CTabCtrl : public CWnd
{
public:
    void InsertItem(int index, std::wstring text) const;
    int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
    void SetCurSel(int index) const { SendMessage(TCM_SETCURSEL, index); }
    /// Where the pages go, in the parent's client coordinates.
    CRect GetDisplayRect() const;
};

class CDateTimeCtrl : public CWnd
{
public:
    void SetFormat(const wchar_t* format) const;
    void SetTime(const SYSTEMTIME& time) const;
    std::optional<SYSTEMTIME> GetTime() const;
};

/// Tools are whole controls, whose parents are asked for the text with TTN_NEEDTEXTW.
class CToolTipCtrl : public CWnd
{
public:
    bool Create(CWindow owner, DWORD style);
    void AddTool(CWindow control) const { SendForTool(TTM_ADDTOOLW, control); }
    void DelTool(CWindow control) const { SendForTool(TTM_DELTOOLW, control); }
    void Activate(bool active) const { SendMessage(TTM_ACTIVATE, active); }
    void RelayEvent(const MSG& msg) const { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg)); }
    void SetMaxTipWidth(int width) const { SendMessage(TTM_SETMAXTIPWIDTH, 0, width); }

private:
    void SendForTool(UINT message, CWindow control) const;
};
