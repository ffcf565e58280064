// What the four pages of the preferences share. Their templates have DS_CONTROL, so the dialog around them
// handles Tab, Enter, Esc and the mnemonics as if the controls were its own.
#pragma once

#include "model/Configuration.h"
#include "ui/AppPage.h"
#include "ui/DlgLayout.h"

#include <vector>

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
