// What the four pages of the preferences share. Their templates have DS_CONTROL, so the dialog around them
// handles Tab, Enter, Esc and the mnemonics as if the controls were its own.
#pragma once

#include "model/Configuration.h"
#include "ui/AppPage.h"
#include "ui/DlgLayout.h"

#include <algorithm>
#include <vector>

/// A radio button and the value that it stands for.
template <class Value>
struct RadioChoice
{
    int controlId;
    Value value;
};

/// The first choice is also the one for a value that is not listed.
template <class Value, std::size_t Count>
using RadioGroup = std::array<RadioChoice<Value>, Count>;

class CPreferencePage : public CAppPage
{
public:
    CPreferencePage(int templateId, int tabLabelId);

    int GetTabLabelId() const { return m_tabLabelId; }
    /// How much wider than its template the page must be for its texts.
    double GetWidthFactor() const { return m_layout.WidthFactor(); }
    /// Widens the page and closes the rows that the device has no use for.
    void LayoutRows(double factor);
    /// Null when every control is disabled.
    CWindow GetFirstTabStop() const;

    /// Writes what the page shows into the configuration.
    virtual void Save() = 0;

    bool PreTranslateMessage(MSG& msg) override;

protected:
    /// Sets the texts, the tool tips and the present settings.
    virtual void InitControls() = 0;
    virtual std::vector<int> GetHiddenIds() const { return {}; }

    bool OnInitDialog() final;
    void OnOK() final;
    void OnCancel() final;
    void OnInvalidEntry(int kind, CWindow control) final;

    /// For a text that names the product.
    void SetTextWithTitle(int controlId, int stringId) const;

    template <class Value, std::size_t Count>
    void ShowChoice(const RadioGroup<Value, Count>& group, Value value) const
    {
        const auto found = std::ranges::find(group, value, &RadioChoice<Value>::value);
        const int checkedId = (found != group.end() ? *found : group.front()).controlId;
        // Unchecking a button, even one that is unchecked, takes it out of the Tab order.
        for (const auto& choice : group)
            ::CheckDlgButton(m_hWnd, choice.controlId, choice.controlId == checkedId);
    }

    template <class Value, std::size_t Count>
    Value GetChoice(const RadioGroup<Value, Count>& group) const
    {
        for (const auto& choice : group)
            if (IsDlgButtonChecked(choice.controlId))
                return choice.value;
        return group.front().value;
    }

    /// Stores a value that differs, after which the settings are no longer those of a favourite.
    template <class Field, class Value>
    static void StorePreference(Field& field, Value value)
    {
        if (field == static_cast<Field>(value))
            return;
        field = static_cast<Field>(value);
        Config().ForgetFavorites();
    }

private:
    int m_tabLabelId;
    CDlgLayout m_layout;
};
