// The scanning window: a frame around the tool bar, the preview pane below it and the settings panel at the
// side. It docks the three, remembers its place, and shrinks to the panel alone in page-by-page mode.
#pragma once

#include "mainwnd/MainPage.h"
#include "mainwnd/MainTool.h"
#include "mainwnd/preview/MainView2.h"
#include "platform/FrameWnd.h"

#include <memory>

/// The view that a frame comes with. The panes cover its place, so it stays hidden.
class CMainBase : public CView
{
};

class CMainFrame : public CFrameWnd
{
public:
    /// Becomes the object that MainFrame() gives.
    CMainFrame();
    ~CMainFrame() override;

    /// Creates the frame, hidden, with all its panes.
    bool Create(CWindow owner, const CRect& place = {});

    /// Makes sure that the stored placement fits the screen. True when it was replaced by the default.
    bool ComputeInitialPlacement();
    /// Shows the frame at the stored placement.
    void ApplyStoredPlacement();
    void CollapsePreviewPane(bool collapse);
    /// At the end of the session. A frame destroyed in any other way ends the session.
    void DestroyAtSessionEnd();

    // The panes live as long as the frame; they have windows while it has one.
    const std::unique_ptr<CMainTool> m_pMainTool = std::make_unique<CMainTool>();
    const std::unique_ptr<CMainView2> m_pMainView = std::make_unique<CMainView2>();
    const std::unique_ptr<CMainPage> m_pMainPage = std::make_unique<CMainPage>();

protected:
    bool PreCreateWindow(CREATESTRUCTW& create) override;
    int OnCreate() override;
    void OnDestroy() override;
    void OnClose() override;
    void OnSize(UINT type, CSize client) override;
    void OnActivate(UINT state) override;
    void OnPaint() override;
    bool OnSetCursor(CWindow under, int hitTest) override;

private:
    LRESULT OnMouseActivate(WPARAM, LPARAM);
    LRESULT OnDisplayChange(WPARAM, LPARAM);
    LRESULT OnGetMinMaxInfo(WPARAM, LPARAM limits);
    LRESULT OnSysCommand(WPARAM command, LPARAM);

    void AddAboutCommand() const;
    bool CreatePanes();
    void RememberFocus();
    int GetCollapsedFrameWidth() const;
    void SetMinimumSize(const CRect& workArea);

    CMainBase m_base;
    CWindow m_pLastFocus; ///< Gets the focus back when the frame is activated again.
    // In pixels of the screen, since the work area that they are measured against is.
    int m_minWidth;
    int m_minHeight;
    bool m_placed = false;
    bool m_sessionEnding = false;
    CMainFrame* m_outer; ///< What MainFrame() gave before.
};
