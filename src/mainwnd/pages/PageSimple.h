// The page of basic mode, laid out in steps.
#pragma once

#include "mainwnd/pages/PageRules.h"
#include "mainwnd/pages/SettingsPage.h"
#include "ui/PanelScroller.h"
#include "ui/controls/CustomStatic.h"

#include <array>

class CPageSimple : public CSettingsPage
{
public:
    CPageSimple();

    void Refresh() override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnPaint() override;
    void OnSize(UINT type, CSize client) override;
    void OnVScroll(UINT code, int position, CWindow sender) override;
    void OnMouseWheel(int delta, CPoint point) override;
    int GetToolTipStringId(int controlId) const override;
    CSize GetBackgroundOffset() const override;

private:
    void SetPageTexts() const;
    void UpdateCorrectionRows();
    void LayoutRows(const PageView& view);

    void BindCorrectionBoxes();
    void OnDestinationChange();
    void OnOutputSizeChange();
    void OnSwapAspect();
    void OnGutterShadowCheck();
    void OnColorPattern();

    CSettingList m_source;
    CSettingList m_destination;
    CSettingList m_outputSize;
    CCustomButton m_preview;
    CCustomButton m_swapAspect;
    CCustomButton m_colorPattern;
    CCustomButton m_scan;
    CCustomStatic m_framesIcon;
    std::array<CCustomStatic, 6> m_correctionIcons;
    /// Where the panel is lower than the steps, as on a small screen at a high density.
    PanelScroller m_scroller;
    bool m_pendingReprocess = false; ///< The next tick renders the preview, once for all changes since.
};
