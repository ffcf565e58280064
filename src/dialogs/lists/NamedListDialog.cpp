/*
 * Runs the editing of a named list: choosing an entry shows it, Save replaces or appends by name,
 * Delete removes, and a completed save or deletion enables OK. An index in the list box also
 * serves as the position in the derived class's entries, so both must keep the same order. OnSave
 * and OnDelete therefore change the entries first and bring the list box into line straight after.
 * Text that the code puts into the name edit raises the same change notification as typing, which
 * keeps the Save button up to date.
 */
#include "dialogs/lists/NamedListDialog.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "dialogs/lists/NamedList.h"
#include "ids/Strings.h"
#include "model/Favorites.h"
#include "ui/DlgLayout.h"
#include "ui/MessageBox.h"

#include <algorithm>

CNamedListDialog::CNamedListDialog(int templateId, CWindow parent, const ControlIds& ids, int capacity,
                                   int resultId)
    : CAppDialog(templateId, parent), m_resultId(resultId), m_ids(ids), m_capacity(capacity)
{
    IgnoreEnter();
    BindCommand(ids.name, EN_CHANGE, &CNamedListDialog::OnNameChange);
    BindCommand(ids.list, LBN_SELCHANGE, &CNamedListDialog::OnSelectionChange);
    BindCommand(ids.save, &CNamedListDialog::OnSave);
    BindCommand(ids.remove, &CNamedListDialog::OnDelete);
    BindCommand(ids.ok, &CNamedListDialog::OnClickOk);
    BindCommand(ids.cancel, [this] { OnCancel(); });
}

void CNamedListDialog::DoDataExchange()
{
    BindControl(m_ids.name, m_nameEdit);
    BindControl(m_ids.list, m_list);
}

bool CNamedListDialog::FinishInitDialog()
{
    m_nameEdit.LimitText(kMaxNameLength);
    EnableControl(m_ids.ok, false);
    AddToolTips({m_ids.name, m_ids.save, m_ids.remove, m_ids.list, m_ids.ok, m_ids.cancel});
    CDlgLayout().Init(true, this);
    DisableFloatingDialogs();
    GotoDlgCtrl(&m_nameEdit);
    // False tells the dialog manager that the focus has been set here and must stay there.
    return false;
}

void CNamedListDialog::FillList()
{
    m_list.ResetContent();
    for (const std::wstring& name : GetNames())
        m_list.AddString(name);
    // The selection goes to the last place that the capacity allows: with a capacity of 10 that is
    // index 9, even if the stored list has 12 entries.
    if (IsFull())
        m_list.SetCurSel(m_capacity - 1);
    EnableControl(m_ids.remove, IsFull());
    ProposeEntry();
}

void CNamedListDialog::ShowEntry(int position)
{
    m_nameEdit.SetWindowText(m_list.GetItemText(position));
}

void CNamedListDialog::ProposeEntry()
{
    m_nameEdit.SetWindowText(IsFull() ? m_list.GetItemText(m_capacity - 1)
                                      : ProposeName(LoadResString(IDS_PROPOSED_NAME), GetTakenNames()));
}

void CNamedListDialog::ShowLastPlace()
{
    m_list.SetCurSel(m_capacity - 1);
    // SetCurSel sends no LBN_SELCHANGE, so the handler is called by hand to show the entry and
    // enable Delete.
    OnSelectionChange();
}

void CNamedListDialog::StartNewEntry()
{
    m_list.SetCurSel(-1);
    ProposeEntry();
    EnableControl(m_ids.remove, false);
}

/// A list box scrolls only as far as it must to show its selection.
void CNamedListDialog::ScrollTo(int position) const
{
    const int last = m_list.GetCount() - 1;
    // Passing through both ends makes the final view independent of where the list stood before.
    // After the last of five entries is deleted, position 4 is past the new last index 3, and the
    // minimum selects 3.
    for (const int step : {0, last, std::min(position, last)})
        m_list.SetCurSel(step);
}

void CNamedListDialog::UpdateSaveButton()
{
    const std::wstring name = TrimName(m_nameEdit.GetWindowText());
    EnableControl(m_ids.save, !name.empty() && WouldChangeList(name));
}

bool CNamedListDialog::IsTextOf(std::span<const int> stringIds, const std::wstring& name)
{
    return std::ranges::any_of(stringIds, [&](int id) { return IsSameName(name, LoadResString(id)); });
}

void CNamedListDialog::OnNameChange()
{
    // The edit's own limit holds only for what is typed or pasted.
    if (const std::wstring text = m_nameEdit.GetWindowText(); text.size() > kMaxNameLength)
    {
        // This raises EN_CHANGE again, but the shortened text passes the check, so it nests no
        // further. Setting the text also moves the caret to the start, hence the SetSel after it.
        m_nameEdit.SetWindowText(text.substr(0, kMaxNameLength));
        m_nameEdit.SetSel(kMaxNameLength, kMaxNameLength);
    }
    UpdateSaveButton();
}

void CNamedListDialog::OnSelectionChange()
{
    const int position = m_list.GetCurSel();
    if (position < 0)
        return;
    EnableControl(m_ids.remove, true);
    ShowEntry(position);
}

void CNamedListDialog::OnSave()
{
    if (!AcceptFields())
        return;
    const std::wstring name = TrimName(m_nameEdit.GetWindowText());
    SetControlText(m_ids.name, name);
    // A name that is not found gets the index after the last entry, which stands for appending
    // from here on.
    const int position = FindName(GetNames(), name).value_or(m_list.GetCount());
    if (name.empty() || !AcceptName(name) || !AcceptPosition(position, name) || !ConfirmSave())
        return;

    m_resultId = SaveEntry(position, name);
    // Compared before AddString raises the count. A replaced entry was found by this very name, so
    // its line in the list box needs no change.
    if (position == m_list.GetCount())
        ScrollTo(m_list.AddString(name));
    EnableControl(m_ids.ok, true);
    if (IsFull())
        ShowLastPlace();
    else
        StartNewEntry();
}

bool CNamedListDialog::AcceptPosition(int position, const std::wstring& name)
{
    // Comes before the test for a full list, so that an existing entry can still be replaced when
    // there is no room for another.
    if (position < m_list.GetCount())
        return ShowMessageByNumber(MessageNumber::AskReplaceEntry, this, name) == IDOK;
    if (!IsFull())
        return true;
    ShowMessageBox(0, this, Format(LoadResString(IDS_LIST_FULL), m_capacity), MB_ICONWARNING);
    ShowLastPlace();
    // Has to follow ShowLastPlace, whose change of the name may enable Save again through
    // UpdateSaveButton.
    EnableControl(m_ids.save, false);
    return false;
}

void CNamedListDialog::OnDelete()
{
    const int position = m_list.GetCurSel();
    if (position < 0 ||
        ShowMessageByNumber(MessageNumber::AskDeleteEntry, this, m_list.GetItemText(position)) != IDOK)
        return;

    DeleteEntry(position);
    m_list.SendMessage(LB_DELETESTRING, position);
    ScrollTo(position);
    EnableControl(m_ids.ok, true);
    StartNewEntry();
}

void CNamedListDialog::OnClickOk()
{
    StoreEntries();
    EndDialog(IDOK);
}
