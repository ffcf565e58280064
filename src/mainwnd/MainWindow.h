// How the parts of the main window find each other. The objects outlive their windows for as long as any of
// their code is on the stack, so these may be called without a test even after the host has ended the
// session from inside a modal loop.
#pragma once

class CMainFrame;
class CMainPage;
class CMainTool;
class CMainView2;

CMainFrame& MainFrame();
/// The settings panel.
CMainPage& MainPage();
/// It has no window in a session without the full window.
CMainTool& MainTool();
/// The preview pane.
CMainView2& MainView();
