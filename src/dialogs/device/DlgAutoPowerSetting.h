// Whether the scanner switches itself on, and when it switches itself off. The dialog works on the
// configuration; RunAutoPowerSetting exchanges that with the device.
#pragma once

#include "ui/AppDialog.h"
#include "ui/controls/CustomComboBox.h"

class CDlgAutoPowerSetting : public CAppDialog
{
public:
    explicit CDlgAutoPowerSetting(CWindow owner);

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void FillLists();
    /// As the device numbers it; "never" while nothing is selected.
    int GetPowerOffChoice() const;
    void StoreChoice() const;

    CCustomComboBox m_powerOn;
    CCustomComboBox m_powerOff;
};
