// The scrolling panel of image corrections, which the advanced page keeps on its placeholder.
#pragma once

#include "mainwnd/pages/CorrectionPanelRules.h"
#include "mainwnd/pages/SettingList.h"
#include "platform/Controls.h"
#include "ui/AppPage.h"
#include "ui/DlgLayout.h"
#include "ui/PanelScroller.h"
#include "ui/controls/CustomButton.h"
#include "ui/controls/CustomEdit.h"

#include <array>
#include <vector>

class CConfiguration;

class CPageMain2_Sub : public CAppPage
{
public:
    CPageMain2_Sub();

    /// Creates the window, with lists whose fields are `comboHeight` high and
    /// widened as the page is. The page then shows it and moves it into place.
    void CreateOn(CWindow page, int comboHeight, double widthFactor);

    /// On every refresh tick, after the page's own rows.
    void Refresh();
    /// After the page has moved or resized the panel.
    void UpdateScrollBar();
    /// Tab has come in from the page. When it runs out again, CPageMain::FocusAfterSubPage takes over.
    void FocusFromPage(bool forward);

    bool PreTranslateMessage(MSG& msg) override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnVScroll(UINT code, int position, CWindow sender) override;
    void OnMouseWheel(int delta, CPoint point) override;
    void OnInvalidEntry(int kind, CWindow control) override;
    int GetToolTipStringId(int controlId) const override;
    CSize GetBackgroundOffset() const override;

private:
    static constexpr std::size_t kListCount = 11;

    CSettingList& List(int controlId);
    void FillLists();
    void EnableControls();
    void RefreshLists();
    void RefreshExposure();
    void LayoutRows();

    // The handlers (PageMain2_SubHandlers.cpp)

    void BindHandlers();
    /// The data of the item that the user has just chosen, which the list then remembers.
    int TakeChoice(int controlId);
    template <class Result, class Value>
    void BindSetter(int controlId, Result (CConfiguration::*setter)(Value));
    void OnSwitchCChange();
    void OnSwitchDChange();
    void NoteOpposedSwitches(int controlId, bool switchedOn, bool otherIsOn);
    void OnLevelDChange();
    void OnGutterShadowChange();
    void OnSwitchAChange();
    void OnFoldButton();
    void OnPercentAutoCheck();
    void OnPercentKillFocus();
    LRESULT OnPercentSpin(const NMUPDOWN& step);
    void OnPercentGlobal();

    std::array<CSettingList, kListCount> m_lists;
    CCustomButton m_foldButton;
    CCustomEdit m_percentEdit;
    CSpinButtonCtrl m_percentSpin;
    CDlgLayout m_layout;
    std::vector<int> m_hiddenIds;
    int m_comboHeight = 0;
    PanelScroller m_scroller;
    RenderCountdown m_render;
};
