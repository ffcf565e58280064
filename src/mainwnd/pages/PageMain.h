// The page of advanced mode: every setting of the original and the output, the image-correction panel and the
// buttons of the tone dialogs.
#pragma once

#include "mainwnd/pages/PageMain2_Sub.h"
#include "mainwnd/pages/PageRules.h"
#include "mainwnd/pages/SettingsPage.h"
#include "ui/controls/CustomEdit.h"
#include "ui/controls/CustomStatic.h"

#include <array>

class CPageMain : public CSettingsPage
{
public:
    CPageMain();

    void Refresh() override;

    /// Widens the page to the panel's factor and creates the image-correction panel on it.
    void CreateSubPage(double widthFactor);
    /// Tab has run out of the image-correction panel.
    void FocusAfterSubPage(bool forward);
    /// True for a message of the resolution list's edit box, which the tool tip must not see.
    bool RelayResolutionToolTip(const MSG& msg) const;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnSize(UINT type, CSize client) override;
    HBRUSH OnCtlColor(HDC dc, CWindow control, UINT message) override;
    int GetToolTipStringId(int controlId) const override;
    bool OnTabKey(TabKey key) override;
    void OnInvalidEntry(int kind, CWindow control) override;

private:
    /// What a refused entry was.
    enum EntryKind
    {
        kLengthEntry = 0,
        kScaleEntry = 1,
        kResolutionEntry = 2,
    };

    void SetPageTexts();
    void SetPageImages();
    void AddPageToolTips();
    void RefreshLists();
    void LayoutRows(const PageView& view, bool force = false);
    void ArrangeToneButtons();
    void PlaceSubPage();

    // The lists and buttons (PageMainCommands.cpp)
    void BindPageCommands();
    void BindToneButtons();
    void OnPaperSizeChange();
    void OnDocumentSizeChange();
    void OnOpenSide();
    void OnColorModeChange();
    void OnOutputSizeChange();
    void OnFavoriteChange();
    void OnToneFavoriteChange();

    // The fields in which numbers are typed (PageMainFields.cpp)
    void BindFields();
    void InitFields();
    void SetSizeEditModes(LengthUnit unit);
    /// With `force`, also the sizes that are being edited.
    void RefreshSizeFields(bool force);
    void ShowResolution(int dpi);
    void OnUnitChange();
    void OnInputSizeKillFocus(bool height);
    void OnOutputLengthKillFocus(bool height);
    void OnScaleKillFocus();
    bool OnScaleSpin(NMUPDOWN& step);
    void OnResolutionChange();
    void OnResolutionKillFocus();
    void OnResolutionDropDown();
    void OnResolutionCloseUp();

    CPageMain2_Sub m_subPage;

    CSettingList m_favorite;
    CSettingList m_source;
    CSettingList m_paperSize;
    CSettingList m_documentSize;
    CSettingList m_colorMode;
    CSettingList m_unit;
    CSettingList m_resolution;
    CSettingList m_outputSize;
    CSettingList m_toneFavorite;

    CCustomEdit m_frameWidth;
    CCustomEdit m_frameHeight;
    CCustomEdit m_resolutionEdit;
    CCustomEdit m_outputWidth;
    CCustomEdit m_outputHeight;
    CCustomEdit m_scale;
    CSpinButtonCtrl m_scaleSpin;

    CCustomButton m_keepAspect;
    CCustomButton m_swapAspect;
    std::array<CCustomButton, kToneDialogCount> m_toneButtons;
    CCustomButton m_preview;
    CCustomButton m_scan;

    CCustomStatic m_orientationIcon;
    std::array<CCustomStatic, 5> m_sizeLabels;
    bool m_dataSizeOverLimit = false;
};
