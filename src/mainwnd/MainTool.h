// The tool bar above the preview. Its buttons come and go with the source, the mode and the view, and those
// that do not fit move into a menu behind the chevron.
#pragma once

#include "mainwnd/ToolBarRules.h"
#include "platform/Gdi.h"
#include "ui/AppPage.h"
#include "ui/DlgLayout.h"
#include "ui/controls/CustomButton.h"

#include <array>
#include <vector>

class CMainTool : public CAppPage
{
public:
    CMainTool();

    /// On every refresh tick.
    void Refresh();

    bool PreTranslateMessage(MSG& msg) override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnSize(UINT type, CSize client) override;
    void OnSetFocus() override;
    void OnThemeChanged() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void LoadButtonImages(const ToolBarView& view);
    void UpdateButtonStates(const ToolBarView& view);
    void BuildButtonList(const ToolBarView& view);
    void LayoutButtons();
    void UpdateBackgroundBrush();

    // The overflow menu (MainToolOverflow.cpp)
    void OnOverflow();
    CMenu BuildOverflowMenu();
    void MeasureMenuItem(MEASUREITEMSTRUCT& item) const;
    void DrawMenuItem(const DRAWITEMSTRUCT& item) const;

    // Commands (MainToolCommands.cpp)
    void BindToolCommands();

    std::array<CCustomButton, kToolButtons.size()> m_buttons;
    CCustomButton m_chevron;
    CBrush m_brush;
    CDlgLayout m_layout;
    std::vector<int> m_excludedIds;
    std::vector<LAYOUT_ITEM> m_items; ///< Closed up over the excluded ones, before any overflow.
    std::vector<int> m_overflowIds;
    int m_menuTextWidth = 0;
};
