/*
 * Drives a sample dialog through real windows and simulated input, then checks what the dialog and
 * control wrappers did with it. DoModal does not return until its dialog ends, so modal tests hand
 * their user steps to a Script beforehand or run the dialog on a worker thread. Modeless tests
 * call Show and act on the window from the test body. Handlers copy control values into public
 * members of the dialog object, which outlive the window and can be checked after it has closed.
 */
#include "SampleDialog.h"

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Module.h"
#include "platform/WinApp.h"
#include "platform/WinThread.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace test;

namespace
{
constexpr COLORREF kDrawnColour = RGB(10, 120, 200);

class CDrawnButton : public CButton
{
public:
    int m_clicks = 0;
    bool m_keepsClicks = false;

protected:
    // DC_BRUSH paints with the colour last set on the same DC, so SetDCBrushColor must come before
    // the fill. The solid fill lets a test compare a pixel for equality.
    void DrawItem(const DRAWITEMSTRUCT& item) override
    {
        SetDCBrushColor(item.hDC, kDrawnColour);
        FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }

    // The result decides whether the parent's handler runs too: false passes the command on, true
    // keeps it here. The click is counted in both cases.
    bool OnReflectedCommand(UINT code) override
    {
        m_clicks += code == BN_CLICKED;
        return m_keepsClicks;
    }
};

class CSampleDialog : public CDialog
{
public:
    explicit CSampleDialog(CWindow parent = nullptr) : CDialog(IDD_SAMPLE, parent)
    {
        // The lambda looks up m_onDrawnButton when the click arrives, so a test can replace it
        // after construction.
        BindCommand(IDC_SAMPLE_DRAWN, [this] { m_onDrawnButton(); });
        BindCommand(IDC_SAMPLE_COLOUR, CBN_SELCHANGE, [this] { m_colour = m_colours.GetSelectedData(); });
    }

    bool PreTranslateMessage(MSG& msg) override
    {
        // Returning true drops the key before it is translated into a character. The default of 0
        // is no virtual-key code, so no real key is taken unless a test sets one.
        if (msg.message == WM_KEYDOWN && msg.wParam == m_takenKey)
            return true;
        return CDialog::PreTranslateMessage(msg);
    }

    // The hooks start as empty lambdas because calling an empty std::function would throw.
    std::function<void(CDialogTemplate&)> m_onTemplate = [](CDialogTemplate&) {};
    std::function<void()> m_onInit = [] {};
    std::function<void()> m_onDrawnButton = [] {};
    WPARAM m_takenKey = 0;
    CDrawnButton m_drawn;

    // m_name, m_keep and m_level are written only on OK, whereas m_colour follows each selection
    // change and so also survives a cancel.
    std::wstring m_name;
    int m_colour = 0;
    bool m_keep = false;
    LRESULT m_level = 0;

protected:
    void PrepareTemplate(CDialogTemplate& dialogTemplate) override { m_onTemplate(dialogTemplate); }

    void DoDataExchange() override
    {
        BindControl(IDC_SAMPLE_COLOUR, m_colours);
        BindControl(IDC_SAMPLE_DRAWN, m_drawn);
    }

    bool OnInitDialog() override
    {
        // Each entry carries its own number as data, starting at 1, so a m_colour of 0 means that
        // nothing was picked.
        for (int shade = 1; shade <= 40; ++shade)
            m_colours.AddString(L"Shade " + std::to_wstring(shade), shade);
        m_onInit();
        return true;
    }

    // The controls are read before the base call, since that call ends the dialog.
    void OnOK() override
    {
        m_name = GetDlgItem(IDC_SAMPLE_NAME).GetWindowText();
        m_keep = IsDlgButtonChecked(IDC_SAMPLE_CHECK);
        m_level = GetDlgItem(IDC_SAMPLE_SLIDER).SendMessage(TBM_GETPOS);
        CDialog::OnOK();
    }

private:
    CComboBox m_colours;
};

class Dialog : public testing::Test
{
protected:
    Dialog() { m_app.EnsureInitialized(); }

    static void Show(CSampleDialog& dialog)
    {
        ASSERT_TRUE(dialog.Create(nullptr));
        dialog.ShowWindow(SW_SHOW);
    }

    // Declared before m_dialog, so it is destroyed after it.
    CWinApp m_app;
    CSampleDialog m_dialog;
};
} // namespace

TEST_F(Dialog, IsWorkedByKeyboard)
{
    const Script user([] {
        HWND dialog = WaitForWindow(L"Sample");
        Type(L"Holiday 7, \u00e9t\u00e9");
        Press(VK_TAB);
        EXPECT_EQ(FocusedWindow(), FindControl(dialog, IDC_SAMPLE_COLOUR));
        // From an empty selection the first Down picks Shade 1 and the second Shade 2, which
        // leaves m_colour at 2.
        Press(VK_DOWN);
        Press(VK_DOWN);
        Press('K', VK_MENU);
        Press(VK_RETURN);
    });
    ASSERT_EQ(m_dialog.DoModal(), IDOK);
    EXPECT_EQ(m_dialog.m_name, L"Holiday 7, \u00e9t\u00e9");
    EXPECT_EQ(m_dialog.m_colour, 2);
    EXPECT_TRUE(m_dialog.m_keep);
    EXPECT_EQ(m_dialog.m_hWnd, nullptr);
}

TEST_F(Dialog, IsWorkedByMouseAlsoWhenMirrored)
{
    for (const DWORD exStyle : {0L, WS_EX_LAYOUTRTL})
    {
        // A new dialog for each pass, so values from the unmirrored run cannot satisfy the
        // mirrored one.
        CSampleDialog dialog;
        dialog.m_onTemplate = [=](CDialogTemplate& dialogTemplate) { dialogTemplate.AddExStyle(exStyle); };
        const Script user([=] {
            HWND window = WaitForWindow(L"Sample");
            EXPECT_EQ(CWindow(window).IsMirrored(), exStyle != 0);
            Choose(FindControl(window, IDC_SAMPLE_COLOUR), L"Shade 37");
            Click(window, IDC_SAMPLE_CHECK);

            HWND slider = FindControl(window, IDC_SAMPLE_SLIDER);
            RECT thumb{};
            SendMessageW(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
            // Points are relative to the slider, and x counts from the right edge in a mirrored
            // window, so the same numbers serve both passes.
            Drag(slider, {thumb.left + 3, thumb.top + 3}, {300, 5});
            Screenshot(window, exStyle ? "sample-mirrored" : "sample");
            Click(window, IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_colour, 37);
        EXPECT_TRUE(dialog.m_keep);
        EXPECT_EQ(dialog.m_level, 100);
    }
}

TEST_F(Dialog, ControlSeesItsDrawingAndCommandsBeforeItsParent)
{
    int parentClicks = 0;
    m_dialog.m_onDrawnButton = [&] { ++parentClicks; };
    Show(m_dialog);
    EXPECT_EQ(PixelAt(m_dialog.m_drawn, {5, 5}), kDrawnColour);

    Click(m_dialog.m_drawn);
    // The first click reached both button and parent; from here the button keeps it, giving 2
    // clicks for the button and 1 for the parent.
    m_dialog.m_drawn.m_keepsClicks = true;
    Click(m_dialog.m_drawn);
    EXPECT_EQ(m_dialog.m_drawn.m_clicks, 2);
    EXPECT_EQ(parentClicks, 1);
}

TEST_F(Dialog, ParentPreTranslatesTheKeysOfItsControls)
{
    m_dialog.m_takenKey = 'B';
    Show(m_dialog);
    HWND name = m_dialog.GetDlgItem(IDC_SAMPLE_NAME);
    ReplaceText(name, L"abc");
    EXPECT_EQ(TextOf(name), L"ac");

    // Escape hides a modeless dialog but leaves its window in existence.
    Press(VK_ESCAPE);
    EXPECT_TRUE(m_dialog.IsWindow());
    EXPECT_FALSE(m_dialog.IsWindowVisible());
}

TEST_F(Dialog, QuitCancelsItEnablesItsOwnerAndIsLeftForTheHost)
{
    Show(m_dialog);
    CSampleDialog modal(&m_dialog);
    modal.m_onInit = [&] {
        EXPECT_FALSE(m_dialog.IsWindowEnabled());
        PostQuitMessage(7);
    };
    EXPECT_EQ(modal.DoModal(), IDCANCEL);
    EXPECT_TRUE(m_dialog.IsWindowEnabled());

    MSG msg{};
    // GetMessageW returns 0 at WM_QUIT, with the exit code in wParam. If DoModal consumed the quit
    // without posting it again, this loop would not end.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    EXPECT_EQ(msg.wParam, 7U);
}

TEST_F(Dialog, EndsWhenItsOwnerIsDestroyed)
{
    Show(m_dialog);
    CSampleDialog modal(&m_dialog);
    const Script host([owner = m_dialog.m_hWnd] {
        // Matched by owner because both dialogs have the same title.
        HWND window = WaitForWindow([=](HWND candidate) { return GetWindow(candidate, GW_OWNER) == owner; });
        // A window can be destroyed only by the thread that created it. Its owned windows go with
        // it, so the modal dialog vanishes without any button being pressed.
        OnThreadOf(window, [=] { DestroyWindow(owner); });
    });
    EXPECT_EQ(modal.DoModal(), IDCANCEL);
}

TEST_F(Dialog, AModelessOneStandsAloneWhenItsParentHasGone)
{
    Show(m_dialog);
    const HWND gone = m_dialog.m_hWnd;
    m_dialog.DestroyWindow();
    // The handle passed as parent is already dead; creation must still succeed, with no owner.
    CSampleDialog modeless;
    ASSERT_TRUE(modeless.Create(gone));
    EXPECT_EQ(GetWindow(modeless, GW_OWNER), nullptr);
}

TEST_F(Dialog, RunsOnAWorkerWhileTheHostThreadHasItsOwn)
{
    Show(m_dialog);
    CSampleDialog prompt(&m_dialog);
    CWinThread worker;
    ASSERT_TRUE(worker.Start([&] { return prompt.DoModal(); }));

    HWND window = WaitForWindow([&](HWND candidate) { return GetWindow(candidate, GW_OWNER) == m_dialog; });
    ReplaceText(FindControl(window, IDC_SAMPLE_NAME), L"Page 2");
    Click(window, IDOK);
    // Joining first makes the exit code final and m_name ready to read from this thread.
    worker.Join();
    EXPECT_EQ(worker.GetExitCode(), DWORD{IDOK});
    EXPECT_EQ(prompt.m_name, L"Page 2");
    EXPECT_TRUE(m_dialog.IsWindowEnabled());
}

TEST_F(Dialog, GrowsWithItsTemplatesFont)
{
    CSampleDialog large;
    large.m_onTemplate = [](CDialogTemplate& dialogTemplate) { dialogTemplate.SetFontSize(12); };
    ASSERT_TRUE(m_dialog.Create(nullptr) && large.Create(nullptr));
    // Integer arithmetic: a height of 200 requires more than 250.
    EXPECT_GT(large.GetClientRect().Height(), m_dialog.GetClientRect().Height() * 5 / 4);
    EXPECT_EQ(TextOf(large), L"Sample");
}

TEST_F(Dialog, FindsItsControlsAfterTheyAreReplacedOrRenumbered)
{
    ASSERT_TRUE(m_dialog.Create(nullptr));
    const CWindow plain = m_dialog.m_hWnd;
    const HWND name = m_dialog.GetDlgItem(IDC_SAMPLE_NAME);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(m_dialog.GetDlgItem(IDC_SAMPLE_NAME), name);
    EXPECT_EQ(m_dialog.GetDlgItem(IDC_SAMPLE_CHECK), plain.GetDlgItem(IDC_SAMPLE_CHECK));

    // The lookups above already found this control, so a remembered handle would now be stale and
    // must not be returned.
    DestroyWindow(name);
    EXPECT_EQ(m_dialog.GetDlgItem(IDC_SAMPLE_NAME), nullptr);
    const HWND successor =
        CreateWindowW(WC_EDITW, L"", WS_CHILD, 0, 0, 10, 10, m_dialog, nullptr, nullptr, nullptr);
    // The edit is created with id 0 and numbered only afterwards, so the lookup cannot rely on ids
    // seen at creation.
    SetWindowLongPtrW(successor, GWLP_ID, IDC_SAMPLE_NAME);
    EXPECT_EQ(m_dialog.GetDlgItem(IDC_SAMPLE_NAME), successor);

    const HWND check = m_dialog.GetDlgItem(IDC_SAMPLE_CHECK);
    SetWindowLongPtrW(check, GWLP_ID, IDC_SAMPLE_NAME + 100);
    EXPECT_EQ(m_dialog.GetDlgItem(IDC_SAMPLE_CHECK), nullptr);
    EXPECT_EQ(m_dialog.GetDlgItem(IDC_SAMPLE_NAME + 100), check);
}

TEST_F(Dialog, ExceptionsStayInsideHandlersAndThreads)
{
    // The UINT result suits the thread function, and std::function<void()> simply ignores it, so
    // one lambda serves all three cases.
    const auto fail = []() -> UINT { throw std::runtime_error("out of luck"); };
    m_dialog.m_onDrawnButton = fail;
    Show(m_dialog);
    Click(m_dialog.m_drawn);
    // Ticking the box shows that the dialog still handles input after its handler threw.
    Click(m_dialog, IDC_SAMPLE_CHECK);
    EXPECT_TRUE(m_dialog.IsDlgButtonChecked(IDC_SAMPLE_CHECK));

    CSampleDialog stillborn(&m_dialog);
    stillborn.m_onInit = fail;
    // A throw during initialisation ends DoModal with kFailed, and the owner must be enabled
    // again.
    EXPECT_EQ(stillborn.DoModal(), CDialog::kFailed);
    EXPECT_TRUE(m_dialog.IsWindowEnabled());

    CWinThread worker;
    worker.Start(fail);
    worker.Join();
    EXPECT_EQ(worker.GetExitCode(), CWinThread::kFailed);
}

TEST_F(Dialog, BothKindsOfBoxOpenInAHostWithoutAManifest)
{
    // Set up before the call, because MessageBoxW blocks until the box is answered.
    const ExpectedBox classic(IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, L"Scan again?", L"Sample", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(classic.Text(), L"Scan again?");

    // Must be active before the library is loaded, since the activation context decides which
    // comctl32 is found, and only the side-by-side one exports TaskDialog.
    const CActivationScope activation;
    const CLibrary controls(L"comctl32.dll");
    // Looked up at run time, because a linked import would be resolved before the scope exists.
    const auto taskDialog = reinterpret_cast<decltype(&TaskDialog)>(
        reinterpret_cast<void*>(GetProcAddress(controls, "TaskDialog")));
    ASSERT_NE(taskDialog, nullptr);
    const ExpectedBox modern(IDCANCEL);
    int button = 0;
    taskDialog(nullptr, nullptr, L"Sample", nullptr, L"The lid is open.",
               TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON, TD_WARNING_ICON, &button);
    EXPECT_EQ(button, IDCANCEL);
    EXPECT_EQ(modern.Text(), L"The lid is open.");
}
