// The floating window that lists the settings in force. The settings panel owns it and refreshes it at every
// tick; closing only hides it. While it exists, the computer is not allowed to sleep.
#pragma once

#include "platform/Handles.h"
#include "session/SettingRows.h"
#include "ui/AppDialog.h"
#include "ui/DlgLayout.h"
#include "ui/PanelScroller.h"
#include "ui/controls/TextLabels.h"

#include <memory>

#include <vector>

class CDlgInformation : public CAppDialog
{
public:
    CDlgInformation();
    ~CDlgInformation() override;

    /// Does nothing while the window is hidden, unless forced.
    void UpdateContents(bool force = false);

protected:
    bool OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnSize(UINT type, CSize client) override;
    void OnVScroll(UINT code, int position, CWindow sender) override;
    void OnMouseWheel(int delta, CPoint point) override;
    bool OnSetCursor(CWindow under, int hitTest) override;
    void OnCancel() override { ShowWindow(SW_HIDE); }
    void OnDestroy() override;

private:
    void OnGetMinMaxInfo(WPARAM, LPARAM info);

    std::vector<std::unique_ptr<COneLineLabel>> m_rowTexts; ///< Labels and values.
    CIcon m_icon;
    CDlgLayout m_layout;
    SettingRowsView m_rowsView;
    std::vector<int> m_hiddenIds;
    PanelScroller m_scroller;
};
