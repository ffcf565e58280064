// The final review: all tone adjustments together over the histogram of the result, and the pixel under the
// cursor before and after them. It changes nothing.
#pragma once

#include "dialogs/tone/ChannelToneDialog.h"
#include "dialogs/tone/Magnifier.h"
#include "model/PreviewImage.h"
#include "ui/controls/CustomGammaWindow.h"

/// Posted to the final review when the cursor has moved over, or left, a picture.
constexpr UINT WM_PREVIEW_CURSOR = WM_USER + 4;

class CDlgToneFH : public CChannelToneDialog
{
public:
    CDlgToneFH();

private:
    static constexpr int kWholePreview = -1;

    void InitControls() override;
    void OnColorKindChanged() override;
    void UpdateControls() override;
    void UpdateCurves() override;
    void ShowChannel(int channel) override { m_graph.SetChannel(channel); }
    void OnCursorMoved(WPARAM, LPARAM);

    CCustomGammaWindow m_graph;
    CMagnifier m_magnifier;
    CPoint m_cursorPoint; ///< In the document; it counts while there are colours.
    int m_inputColor = kNoColor;
    int m_outputColor = kNoColor;
    int m_magnifierArea = kWholePreview;
};
