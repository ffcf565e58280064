// The tone curve of each channel: dragged by its points, or chosen from a list.
#pragma once

#include "dialogs/tone/ChannelToneDialog.h"
#include "ui/controls/CustomToneCurveWindow.h"

class CDlgToneCV : public CChannelToneDialog
{
public:
    CDlgToneCV();

private:
    void InitControls() override;
    void UpdateControls() override;
    void ShowChannel(int channel) override { m_curve.SetChannel(channel); }
    void LockTracking(bool lock) override { m_curve.m_trackingLock = lock; }

    bool ResetValues() override { return Config().ResetToneCurves(); }
    void OnCurveChanged(WPARAM stage, LPARAM);
    void OnSelchangePreset();

    CCustomToneCurveWindow m_curve;
    CCustomComboBox m_presetList;
};
