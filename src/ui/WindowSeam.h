// What a message box or a modal dialog must know of, and do to, the windows of the layers above.
#pragma once

#include "platform/Window.h"

/// The defaults stand for a session without any of those windows. Boxes are shown on the worker thread too,
/// so every function may be called on it.
class WindowSeam
{
public:
    virtual ~WindowSeam() = default;

    virtual CWindow MainFrameWindow() const { return nullptr; }
    /// Top-most, so it is hidden while a box is up.
    virtual CWindow ScanResultWindow() const { return nullptr; }
    /// The information window and the tone dialogs.
    virtual void EnableFloatingDialogs(bool /*enable*/) {}
};

/// Connects the seam, which must outlive the connection; null puts the default back.
void SetWindowSeam(WindowSeam* seam);
WindowSeam& OtherWindows();

/// The owner of boxes and modal dialogs: the main window while it is visible, else the host's window.
CWindow GetMessageOwner();

/// Keeps the floating windows disabled. Locks nest, so a box over a modal dialog does not free them early.
class FloatingDialogsLock
{
public:
    FloatingDialogsLock();
    ~FloatingDialogsLock();
    FloatingDialogsLock(const FloatingDialogsLock&) = delete;
    FloatingDialogsLock& operator=(const FloatingDialogsLock&) = delete;
};
