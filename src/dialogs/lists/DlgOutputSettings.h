// Adds and deletes the user's own output sizes: one list of paper sizes and one of pixel sizes.
#pragma once

#include "dialogs/lists/NamedListDialog.h"
#include "dialogs/lists/OutputSizeRules.h"
#include "ui/controls/CustomComboBox.h"
#include "ui/controls/CustomEdit.h"

#include <jxvui/Settings.h>

#include <array>
#include <string>
#include <vector>

class CDlgOutputSettings : public CNamedListDialog
{
public:
    /// IDD_OUTPUT_SIZES lets the user switch lists; IDD_OUTPUT_SIZES_BASIC keeps to the destination's.
    CDlgOutputSettings(int templateId, CWindow parent, int sizeId, Destination destination);

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnCancel() override;
    void OnInvalidEntry(int kind, CWindow control) override;

    std::vector<std::wstring> GetNames() const override { return NamesOf(WorkList()); }
    std::vector<std::wstring> GetTakenNames() const override;
    int SaveEntry(int position, const std::wstring& name) override;
    void DeleteEntry(int position) override;
    void StoreEntries() override;

    bool AcceptFields() override;
    bool AcceptName(const std::wstring& name) override;

    void ShowEntry(int position) override;
    void ProposeEntry() override;
    bool WouldChangeList(const std::wstring& name) const override;

private:
    using SizeList = std::vector<OUTPUT_SIZE>;

    bool EditsPixels() const { return m_destination == Destination::Display; }
    int FirstId() const { return EditsPixels() ? kFirstPixelUserSizeId : kFirstPaperUserSizeId; }
    SizeList& WorkList() { return m_workLists[EditsPixels()]; }
    const SizeList& WorkList() const { return m_workLists[EditsPixels()]; }
    const SizeList& OtherList() const { return m_workLists[!EditsPixels()]; }

    void SelectList(Destination destination);
    void SetUnit(LengthUnit unit);
    void ShowSize(int width, int height);
    void OnUnitChange();
    /// Takes what was typed into the edit. False when it was out of range, which is reported.
    bool TakeSide(CCustomEdit& edit, int& side);

    CCustomEdit m_widthEdit;
    CCustomEdit m_heightEdit;
    CCustomComboBox m_kindCombo;
    CCustomComboBox m_unitCombo;

    int m_initialId;
    Destination m_destination;           ///< Chooses the list.
    std::array<SizeList, 2> m_workLists; ///< The paper sizes, then the pixel sizes.
    OutputSizeUsers m_users;

    // The fields, exactly: their texts are rounded.
    LengthUnit m_unit = UNIT_INCH;
    int m_width = 0;
    int m_height = 0;
};
