// A tone dialog that shows one channel at a time, chosen in a list, in a square graph between two scales.
#pragma once

#include "dialogs/tone/ToneDialog.h"
#include "ids/Controls.h"
#include "ui/controls/CustomComboBox.h"

#include <optional>

struct ChannelForm
{
    int channelListId;
    int graphId;
    int outputScaleId = IDC_GRAPH_OUTPUT_SCALE; ///< Beside the graph; its height is the graph's side.
    int inputScaleId = IDC_GRAPH_INPUT_SCALE;   ///< Below the graph.
};

class CChannelToneDialog : public CToneDialog
{
public:
    void ResetChannel() override;

protected:
    CChannelToneDialog(const ToneDialogForm& form, const ChannelForm& channelForm);

    int Channel() const { return m_channel; }
    /// Gives the channel to the graph.
    virtual void ShowChannel(int channel) = 0;

    /// For a graph whose curves the data-source module computes.
    virtual void UpdateCurves() {}

    void InitControls() override;
    void ArrangeControls() override;
    void OnColorKindChanged() override;
    /// Also calls UpdateCurves, when they are out of date.
    void UpdateControls() override;
    void OnShowWindow(bool show) override;

private:
    void OnSelchangeChannel();
    void SelectChannel(int channel);
    bool IsToneBlockChanged();

    ChannelForm m_channelForm;
    CCustomComboBox m_channelList;
    int m_channel = kMasterChannel;
    std::optional<TONE_SETTING> m_toneCopy; ///< What the curves were computed for; nothing forces new ones.
};
