// The base of the editors of named lists: a name, Save, Delete and the list itself. It asks the questions and
// keeps the controls in step; the derived class keeps a working copy of the entries, which only OK stores.
#pragma once

#include "platform/Controls.h"
#include "ui/AppDialog.h"

#include <span>
#include <string>
#include <vector>

class CNamedListDialog : public CAppDialog
{
public:
    int m_resultId; ///< Of the entry that the caller should apply after OK.

protected:
    struct ControlIds
    {
        int name;
        int save;
        int remove;
        int list;
        int ok;
        int cancel;
    };

    CNamedListDialog(int templateId, CWindow parent, const ControlIds& ids, int capacity, int resultId);

    // The entries

    /// Those of the list that is being edited.
    virtual std::vector<std::wstring> GetNames() const = 0;
    /// Those that a proposed name keeps clear of.
    virtual std::vector<std::wstring> GetTakenNames() const { return GetNames(); }
    /// Replaces the entry at the position, or appends one, and gives its id.
    virtual int SaveEntry(int position, const std::wstring& name) = 0;
    virtual void DeleteEntry(int position) = 0;
    /// Writes the working copy into the configuration.
    virtual void StoreEntries() = 0;

    // What can stop a save, in the order in which it is asked. Each tells the user why.

    virtual bool AcceptFields() { return true; }
    virtual bool AcceptName(const std::wstring& name) = 0;
    virtual bool ConfirmSave() { return true; }

    // The fields

    virtual void ShowEntry(int position);
    /// Fills the fields in for a new entry.
    virtual void ProposeEntry();
    /// Whether saving the fields under the name would change the list.
    virtual bool WouldChangeList(const std::wstring& /*name*/) const { return true; }

    void DoDataExchange() override;

    /// The last step of OnInitDialog, with its result.
    bool FinishInitDialog();
    void FillList();
    /// A stored list may be longer than the editor would let it grow.
    bool IsFull() const { return m_list.GetCount() >= m_capacity; }
    void ShowLastPlace();
    void UpdateSaveButton();

    static bool IsTextOf(std::span<const int> stringIds, const std::wstring& name);

    CEdit m_nameEdit;
    CListBox m_list;

private:
    void OnNameChange();
    void OnSelectionChange();
    void OnSave();
    void OnDelete();
    void OnClickOk();

    bool AcceptPosition(int position, const std::wstring& name);
    void ScrollTo(int position) const;
    void StartNewEntry();

    ControlIds m_ids;
    int m_capacity;
};
