// Opens, serves and destroys the main window for the application object, and answers the lower layers' seams
// on its behalf. While there is no window it gives the seams' own answers for that.
#pragma once

#include "dialogs/PreviewSeam.h"
#include "platform/Handles.h"
#include "session/MainWindowSeam.h"

#include <memory>

class CMainFrame;

class CMainWindowRunner final : public MainWindowSeam, public PreviewSeam
{
public:
    /// Connects both seams, until it is destroyed.
    CMainWindowRunner();
    ~CMainWindowRunner() override;
    CMainWindowRunner(const CMainWindowRunner&) = delete;
    CMainWindowRunner& operator=(const CMainWindowRunner&) = delete;

    void RunMainWindow() override;
    void DestroyMainWindow() override;
    bool FilterMessage(MSG& msg) override;

    CWindow MainFrameWindow() const override;
    CWindow PanelWindow() const override;
    CWindow PreviewPane() const override;
    CWindow FirstPicture() const override;
    void SetRefreshTimer(bool running) override;
    void EnableFloatingDialogs(bool enable) override;
    void CloseToneDialogs() override;
    void ResetToneChannels() override;
    void RefreshPicture(int area) override;

    void ReprocessPreview() override;
    void ShowPictures() override;
    std::optional<PreviewPoint> PointOnCurrentPicture(CPoint onScreen) const override;

private:
    bool OpenWindow();
    void StartPreview() const;
    void RunOwnLoop();
    void BuildAccelerators();
    bool BelongsToUs(CWindow window) const;
    bool FilterKey(MSG& msg) const;

    std::shared_ptr<CMainFrame> m_pMainFrame; ///< Changes only while no worker runs.
    CAccelerators m_hAccel;
};
