// Message boxes, both task dialogs and classic ones. One that nobody answers fails the test.
#pragma once

#include "support/Wait.h"

#include <string>

namespace test
{
bool IsBox(HWND window);
HWND WaitForBox(Where where = Where::current());

/// All that the box says, one line for each label, without its title and buttons.
std::wstring BoxText(HWND box);

/// For a script: waits for a box, clicks a button (IDOK, IDCANCEL, ...) and gives the box's text.
std::wstring AnswerBox(int button, Where where = Where::current());

/// Refuses every top-level window that the thread makes meanwhile, as a system short of window resources
/// would: no box can be shown on it.
class [[nodiscard]] WindowsRefused
{
public:
    explicit WindowsRefused(DWORD thread = GetCurrentThreadId());
    ~WindowsRefused();
    WindowsRefused(const WindowsRefused&) = delete;
    WindowsRefused& operator=(const WindowsRefused&) = delete;

private:
    HHOOK m_hook;
};

/// Answers the next box, whichever thread shows it.
///
///     test::ExpectedBox box(IDOK);
///     test::Press(VK_TAB);
///     EXPECT_EQ(box.Text(), L"Enter a number from 1 to 100.");
class [[nodiscard]] ExpectedBox
{
public:
    explicit ExpectedBox(int button, Where where = Where::current());

    /// Waits until the box has been answered.
    const std::wstring& Text() const;

private:
    std::wstring m_text;
    Script m_script;
};
} // namespace test
