// A drop-down list of a settings page, which is told on every tick what it should offer and show.
#pragma once

#include "mainwnd/pages/PageLists.h"
#include "ui/controls/CustomComboBox.h"

#include <optional>

class CSettingList : public CCustomComboBox
{
public:
    /// Touches the box only when the items differ from the last ones.
    void Fill(ListItems items);
    /// Fills the list and, unless it is open, selects the item with the data.
    void Show(ListItems items, int data);

    /// Remembers the selected item and gives its data.
    int TakeSelection();
    /// The same, but nothing when it is the remembered one already.
    std::optional<int> TakeNewSelection();

    /// Of the closed box, in pixels.
    int GetFieldHeight() const;
    void SetFieldHeight(int height) const;

protected:
    void OnSubclassed() override;

private:
    ListItems m_items;
};
