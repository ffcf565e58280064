// The level that parts black from white, over the histogram.
#pragma once

#include "dialogs/tone/ToneDialog.h"
#include "ui/controls/CustomGammaWindow.h"

class CDlgToneTH : public CToneDialog
{
public:
    CDlgToneTH();

private:
    void InitControls() override;
    void ArrangeControls() override;
    void UpdateControls() override;

    int GetValue(int /*row*/) const override { return Tone().m_threshold; }
    bool StoreValue(int /*row*/, int value) override { return Config().SetThreshold(value); }
    bool ResetValues() override { return Config().SetThreshold(Config().m_deviceInfo.m_defaultThreshold); }

    CCustomGammaWindow m_graph;
};
