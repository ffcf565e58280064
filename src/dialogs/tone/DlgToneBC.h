// Brightness and contrast of each channel, with a graph of their effect that can be folded away.
#pragma once

#include "dialogs/tone/ChannelToneDialog.h"
#include "ui/controls/CustomButton.h"
#include "ui/controls/CustomGammaWindow.h"

#include <vector>

class CDlgToneBC : public CChannelToneDialog
{
public:
    CDlgToneBC();

private:
    void InitControls() override;
    void ArrangeControls() override;
    void UpdateControls() override;
    void UpdateLayout();
    void UpdateCurves() override;
    void ShowChannel(int channel) override { m_graph.SetChannel(channel); }

    int GetValue(int row) const override;
    bool StoreValue(int row, int value) override;
    bool ResetValues() override;
    static void OnClickExpand();

    CCustomGammaWindow m_graph;
    CCustomButton m_expandButton;
    std::vector<int> m_hiddenIds;
};
