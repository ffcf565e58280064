// Names the product, the scanner and the driver's version, and lets the user choose the display language of
// the next start.
#pragma once

#include "platform/Controls.h"
#include "ui/AppDialog.h"
#include "ui/controls/CustomComboBox.h"
#include "ui/controls/TextLabels.h"

#include <array>

class CDlgAbout : public CAppDialog
{
public:
    explicit CDlgAbout(CWindow parent);

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ShowProduct() const;
    void FillLanguages();

    CStatic m_icon;
    std::array<COneLineLabel, 3> m_productLines; ///< Product, driver version and copyright.
    CCustomComboBox m_languageCombo;
};
