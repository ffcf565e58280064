// Silent mode: a switch that is kept with the settings or, where the device keeps it, also a daily schedule.
// The dialog works on the configuration; RunSilentSetting exchanges that with the device.
#pragma once

#include "platform/Controls.h"
#include "ui/AppDialog.h"

class CDlgSilentSetting : public CAppDialog
{
public:
    explicit CDlgSilentSetting(CWindow owner);

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void LoadSettings();
    void StoreSettings() const;
    void SetDefaults();
    void UpdateLayout() const;
    void SelectMode(int mode);
    void OnClickMode();

    CDateTimeCtrl m_startPicker;
    CDateTimeCtrl m_endPicker;
};
