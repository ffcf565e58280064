// Shadow, midtone and highlight of each channel over the histogram: typed, dragged or picked in the preview.
#pragma once

#include "dialogs/tone/ChannelToneDialog.h"
#include "model/PreviewImage.h"
#include "ui/controls/CustomButton.h"
#include "ui/controls/CustomGammaWindow.h"

#include <optional>

class CDlgToneHS : public CChannelToneDialog
{
public:
    /// The final review follows the eyedropper, and must outlive this dialog.
    explicit CDlgToneHS(const CWindow& finalReview);

private:
    void InitControls() override;
    void ArrangeControls() override;
    void OnColorKindChanged() override;
    void UpdateControls() override;
    void UpdateCurves() override;
    void ShowChannel(int channel) override { m_graph.SetChannel(channel); }
    void LockTracking(bool lock) override { m_slider.m_trackingLock = lock; }

    bool SetLevels(int channel, int value, LevelKind kind);
    bool ResetValues() override;
    void OnVScroll(UINT code, int position, CWindow sender) override;
    void OnKillfocusValue(LevelKind kind);

    // Picking (DlgToneHSPicking.cpp). The dialog holds the mouse meanwhile, so it sees it over the preview.
    void BindPickers();
    void InitPickers();
    void EnablePickers() const;
    void OnClickPicker(LevelKind kind);
    void ShowPickerCursor() const;
    void EndPicking();
    bool OnSetCursor(CWindow under, int hitTest) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnKillFocus() override;
    void OnActivate(UINT state) override;
    void OnCaptureChanged() override;
    void OnShowWindow(bool show) override;

    const CWindow& m_finalReview;
    CCustomGammaWindow m_graph;
    CCustomSlider m_slider; ///< Its thumbs are numbered as LevelKind is.
    IndexedArray<LevelKind, CToneEdit, 3> m_edits;
    IndexedArray<LevelKind, CCustomButton, 4> m_pickers;
    std::optional<LevelKind> m_pickMode;
    int m_pickedColor = kNoColor;
};
