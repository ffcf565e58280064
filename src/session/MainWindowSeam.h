// Everything that the session, its workers and its windows ask of the main window. The defaults are the
// answers for "there is no main window", so no caller tests for one; the exports connect the real thing.
#pragma once

#include "platform/Window.h"
#include "ui/WindowSeam.h"

/// Sent to the settings panel, which passes it to CJXVUIApp::OnProgressWindow: a transfer's windows are made
/// and destroyed in the panel's window procedure whenever there is a panel.
constexpr UINT WM_PROGRESS_WINDOW = WM_USER + 5;

class MainWindowSeam : public WindowSeam
{
public:
    // The user-interface thread.

    /// Opens the window. Returns at once, or after its own message loop where the session asks for one.
    virtual void RunMainWindow() {}
    /// Destroys the windows, if there are any. The host may be inside one of their modal loops, so their
    /// objects go to CJXVUIApp::Retire and are not deleted here.
    virtual void DestroyMainWindow() {}
    /// True when the message was consumed. The default is the class library's pre-translation.
    virtual bool FilterMessage(MSG& msg);
    /// Hides the six tone dialogs and clears their open flags.
    virtual void CloseToneDialogs() {}
    /// Repaints one thumbnail.
    virtual void RefreshPicture(int /*area*/) {}

    // Either thread, like the functions of WindowSeam.

    /// The settings panel.
    virtual CWindow PanelWindow() const { return nullptr; }
    virtual CWindow PreviewPane() const { return nullptr; }
    /// The picture that shows the whole preview.
    virtual CWindow FirstPicture() const { return nullptr; }
    /// Starting also posts one tick. Prefer a RefreshPause.
    virtual void SetRefreshTimer(bool /*running*/) {}
    virtual void ResetToneChannels() {}

    CWindow ScanResultWindow() const final;
};

/// Connects the seam, also as the WindowSeam. It must outlive the connection; null puts the default back.
void SetMainWindowSeam(MainWindowSeam* seam);
MainWindowSeam& MainWindow();

/// Stops the panel's refresh timer; it ticks again, at once, when the outermost pause ends. Either thread.
class [[nodiscard]] RefreshPause
{
public:
    RefreshPause();
    ~RefreshPause();
    RefreshPause(const RefreshPause&) = delete;
    RefreshPause& operator=(const RefreshPause&) = delete;
};
