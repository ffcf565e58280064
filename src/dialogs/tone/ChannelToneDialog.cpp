/*
 * Keeps the channel list, the shown channel and the graph of a tone dialog in step. Changes of
 * channel go through SelectChannel, which hands the channel to the derived class by ShowChannel.
 * UpdateControls compares the tone settings with a copy and asks for new curves only when they
 * differ; clearing that copy makes the next update compute them again.
 */
#include "dialogs/tone/ChannelToneDialog.h"

#include "ids/Images.h"
#include "ids/Strings.h"

#include <utility>

CChannelToneDialog::CChannelToneDialog(const ToneDialogForm& form, const ChannelForm& channelForm)
    : CToneDialog(form), m_channelForm(channelForm)
{
    BindCommand(channelForm.channelListId, CBN_SELCHANGE, &CChannelToneDialog::OnSelchangeChannel);
}

void CChannelToneDialog::InitControls()
{
    BindControl(m_channelForm.channelListId, m_channelList);
    AddPicture({m_channelForm.outputScaleId, IDB_SCALE_VERTICAL}, ImageMode::NineGrid);
    AddPicture({m_channelForm.inputScaleId, IDB_SCALE_HORIZONTAL}, ImageMode::NineGrid);
}

/// Dialog units are not square, and fitting the texts only widens.
void CChannelToneDialog::ArrangeControls()
{
    const CRect output = GetDlgItem(m_channelForm.outputScaleId).GetRectInParent();
    // The height of the output scale sets the side: at 200 pixels high, the input scale becomes
    // 200 wide and the graph 200 by 200, starting at the left of the one and the top of the other.
    const int side = output.Height();
    const CWindow inputScale = GetDlgItem(m_channelForm.inputScaleId);
    CRect input = inputScale.GetRectInParent();
    input.right = input.left + side;
    inputScale.MoveWindow(input);
    GetDlgItem(m_channelForm.graphId).MoveWindow({CPoint(input.left, output.top), CSize(side, side)});
}

void CChannelToneDialog::OnColorKindChanged()
{
    m_channelList.ClearItems();
    if (Config().GetArea().IsColor())
    {
        m_channelList.AddItemById(kMasterChannel, IDS_CHANNEL_MASTER);
        m_channelList.AddItemById(kRedChannel, IDS_CHANNEL_RED);
        m_channelList.AddItemById(kGreenChannel, IDS_CHANNEL_GREEN);
        m_channelList.AddItemById(kBlueChannel, IDS_CHANNEL_BLUE);
    }
    else
    {
        m_channelList.AddItemById(kMasterChannel, IDS_CHANNEL_GREY);
    }
    m_channelList.CommitItems();
    // The master channel is in both lists, so this selection is valid for colour and grey alike.
    ResetChannel();
}

void CChannelToneDialog::ResetChannel()
{
    SelectChannel(kMasterChannel);
    m_toneCopy.reset();
}

void CChannelToneDialog::OnSelchangeChannel()
{
    SelectChannel(m_channelList.GetSelectedData());
}

void CChannelToneDialog::SelectChannel(int channel)
{
    // An empty selection or a value out of range keeps the former channel.
    if (channel < 0 || channel >= kToneChannels)
        return;
    m_channel = channel;
    m_channelList.SelectByData(channel);
    ShowChannel(channel);
}

void CChannelToneDialog::UpdateControls()
{
    CToneDialog::UpdateControls();
    if (IsToneBlockChanged())
        UpdateCurves();
}

void CChannelToneDialog::OnShowWindow(bool show)
{
    CToneDialog::OnShowWindow(show);
    if (!show)
        m_toneCopy.reset();
}

bool CChannelToneDialog::IsToneBlockChanged()
{
    // Replaces the copy as it compares, so a second call in the same update would report no
    // change. An empty copy differs from any setting.
    return std::exchange(m_toneCopy, Tone()) != Tone();
}
