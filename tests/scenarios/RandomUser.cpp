/*
 * Plays one random gesture per step against whichever windows of the process can be used at that
 * moment. A step usually lets a running operation finish, waits for a window whose thread answers,
 * and then escapes from a dialog that has stayed too long, presses a key, clicks in an open menu
 * or list, works the main window, or picks a control by weight and treats it according to its
 * class. Mouse gestures go through MoveTo, which journals them and confirms that the target is
 * uncovered. Visit counts steer later choices, and the journal has a lock because other threads
 * may read it during the walk.
 */
#include "scenarios/RandomUser.h"

#include "ids/Controls.h"
#include "source/DataSource.h"
#include "support/Driver.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace std::chrono_literals;

namespace
{
// The class names under which the system itself registers dialogs, menus and the list that drops
// from a combo box.
constexpr wchar_t kDialogClass[] = L"#32770";
constexpr wchar_t kMenuClass[] = L"#32768";
constexpr wchar_t kDroppedListClass[] = L"ComboLBox";

bool IsOfClass(HWND window, const wchar_t* name)
{
    // Class names do not depend on case in Windows, so the comparison ignores it too.
    return lstrcmpiW(test::ClassOf(window).c_str(), name) == 0;
}

bool IsPopUp(HWND window)
{
    return IsOfClass(window, kMenuClass) || IsOfClass(window, kDroppedListClass);
}

bool IsProgressWindow(HWND window)
{
    // Only direct children are searched, and neither class nor title matters.
    return GetDlgItem(window, IDC_PROGRESS_BAR) != nullptr;
}

/// Read without a message, which a thread that hangs would not answer.
std::wstring TitleOf(HWND window)
{
    // Longer titles are cut to 63 characters, which leaves room for the terminating null.
    wchar_t title[64] = {};
    InternalGetWindowText(GetAncestor(window, GA_ROOT), title, ARRAYSIZE(title));
    return title;
}

// Serves as the key of the visit counts as well as journal text. It is made of class, id and title
// and not of the handle, so a dialog that is opened again keeps its counts, and controls that
// agree in all three share one.
std::string NameOf(HWND window)
{
    // A top-level window has no control id, and what GetDlgCtrlID returns for it means nothing,
    // hence the fixed 0.
    const int id = GetAncestor(window, GA_ROOT) == window ? 0 : GetDlgCtrlID(window);
    return test::ToUtf8(test::ClassOf(window)) + ' ' + std::to_string(id) + " in \"" +
           test::ToUtf8(TitleOf(window)) + '"';
}

/// Most of the window comes to life with a preview only, and closing it too often would get nowhere.
double AppealOf(HWND control)
{
    // The ids are tested before the classes where a control needs a weight of its own. A weight of
    // 0 keeps a control out of the choice altogether.
    const int id = GetDlgCtrlID(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    // The parts inside a combo box are left out because WorkComboBox reaches them through the
    // combo box itself.
    if (!IsWindowVisible(control) || !IsWindowEnabled(control) || test::IsComboBox(GetParent(control)))
        return 0;
    if (id == IDC_BASIC_PREVIEW || id == IDC_ADVANCED_PREVIEW)
        return 8;
    if (id == IDC_CLOSE_WINDOW || IsOfClass(control, kDialogClass))
        return 0.1;
    // Without SS_NOTIFY a static control tells its parent nothing about clicks.
    if (IsOfClass(control, WC_STATICW))
        return style & SS_NOTIFY ? 0.5 : 0;
    if (IsOfClass(control, WC_BUTTONW))
        return (style & BS_TYPEMASK) == BS_GROUPBOX ? 0 : 1;
    if (IsOfClass(control, WC_EDITW))
        return style & ES_READONLY ? 0.1 : 2;
    if (id == IDC_FIRST_PICTURE)
        return 20;
    return 3;
}

RECT ClientOf(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

// The event happens wherever the pointer stands, so MoveTo must have succeeded first. The data is
// the wheel's distance; a negative one survives the cast because the system reads it back as
// signed.
void SendMouseEvent(HWND window, DWORD flags, int data = 0)
{
    mouse_event(flags, 0, 0, static_cast<DWORD>(data), 0);
    test::Settle(window);
}
} // namespace

// The order of the branches matters: an open menu or list comes before the controls, since a click
// elsewhere would merely close it. With the main window enabled and no pop-up open, the main
// window is worked in 5/6 * 1/40 of the steps, about one in 48.
void RandomUser::Step()
{
    ++m_steps;
    // Most operations are left to finish, which brings the walk further than cancelling them.
    if (!OneIn(5))
    {
        // The wait is bounded and its result dropped, so a long operation simply meets the next
        // gesture with its progress window still up.
        const auto finished = [&] { return std::ranges::none_of(UsableWindows(), IsProgressWindow); };
        std::ignore = test::Eventually(finished, 3'000);
    }

    const std::vector<HWND> windows = WaitForUsableWindows();
    if (HasStayedTooLong(windows.front()))
        ReturnToMainWindow();
    else if (OneIn(6))
        PressKey();
    else if (const auto popUp = std::ranges::find_if(windows, IsPopUp); popUp != windows.end())
        Click(*popUp, PointIn(*popUp));
    else if (IsWindowEnabled(sim::DataSource::MainWindow()) && OneIn(40))
        WorkMainWindow();
    else
        WorkControl(ChooseControl(windows));
}

void RandomUser::ReturnToMainWindow()
{
    // Taken once, so the limit holds for the whole way back and not for each window on it.
    const auto start = Clock::now();
    for (;;)
    {
        const std::vector<HWND> windows = WaitForUsableWindows();
        // An enabled main window means that no modal dialog stands over it, but a menu or dropped
        // list can still be open.
        if (IsWindowEnabled(sim::DataSource::MainWindow()) && std::ranges::none_of(windows, IsPopUp))
            return;
        if (Clock::now() - start > std::chrono::milliseconds(test::kPatience))
            test::Abandon("Escape does not lead back to the scanning window");

        // Each round closes one window at most, and the list is taken anew because closing one can
        // uncover or open another.
        HWND front = windows.front();
        Note("Escape from " + NameOf(front));
        if (!IsPopUp(front) && GetForegroundWindow() != front)
            test::TryOnThreadOf(front, [front] { SetForegroundWindow(front); });
        // Wine's task dialog ignores Escape unless it has a Cancel button.
        test::Press(test::IsBox(front) && !test::FindControl(front, IDCANCEL) ? VK_RETURN : VK_ESCAPE);
        std::ignore = test::Eventually([front] { return !IsWindowVisible(front); }, 500);
    }
}

// Leaving out disabled windows also drops the owner beneath a modal dialog, so its controls are
// not chosen while they cannot react.
std::vector<HWND> RandomUser::UsableWindows() const
{
    std::vector<HWND> windows = test::TopLevelWindows();
    std::erase_if(windows, [this](HWND window) {
        return window == m_host || !IsWindowEnabled(window) || IsOfClass(window, TOOLTIPS_CLASSW);
    });
    return windows;
}

std::vector<HWND> RandomUser::WaitForUsableWindows() const
{
    std::vector<HWND> windows;
    // The list is taken again at each attempt, and the empty function shows that the thread of the
    // first window still handles its messages. Callers rely on the list not being empty when they
    // take its front.
    const auto answers = [&] {
        windows = UsableWindows();
        return !windows.empty() && test::TryOnThreadOf(windows.front(), [] {});
    };
    test::WaitFor(answers, "a window that can be used");
    return windows;
}

// Must be asked once in every step, because it does the counting. A progress window counts 1, 2, 3
// and is overdue at its fourth step; other dialogs are overdue at the 41st.
bool RandomUser::HasStayedTooLong(HWND window)
{
    constexpr int kMostStepsInADialog = 40;
    constexpr int kMostStepsInAnOperation = 3;
    HWND modal = IsWindowEnabled(sim::DataSource::MainWindow()) ? nullptr : window;
    // A change of dialog starts the count afresh. Without a modal dialog it starts afresh every
    // time, so the count below is 1 and the answer is false.
    if (std::exchange(m_modalWindow, modal) != modal || !modal)
    {
        m_modalSince = Clock::now();
        m_modalSteps = 0;
    }
    // The watchdog takes a box that stays for one that nobody answers.
    if (test::IsBox(modal) && Clock::now() - m_modalSince > 3s)
        return true;
    return ++m_modalSteps > (IsProgressWindow(modal) ? kMostStepsInAnOperation : kMostStepsInADialog);
}

/// What has seldom been touched is the likelier, so that the walk spreads.
HWND RandomUser::ChooseControl(const std::vector<HWND>& windows)
{
    // The front window itself is a candidate with a tiny weight, so there is something to choose
    // even when no control has any appeal. The two vectors must grow together, as the drawn index
    // of one is used in the other.
    std::vector<HWND> controls{windows.front()};
    std::vector<double> weights{0.01};
    for (HWND window : windows)
    {
        m_titles.insert(TitleOf(window));
        for (HWND control : test::Descendants(window))
        {
            if (const double appeal = AppealOf(control); appeal > 0)
            {
                // Looked up with find, because operator[] would add an entry for controls merely
                // seen, and Summary counts the entries as controls worked.
                const auto visits = m_visits.find(NameOf(control));
                controls.push_back(control);
                // A text field of weight 2 that has been visited three times counts 2 / sqrt(4) =
                // 1, and a preview button of weight 8 after 15 visits counts 8 / 4 = 2.
                weights.push_back(appeal / std::sqrt(1 + (visits == m_visits.end() ? 0 : visits->second)));
            }
        }
    }
    HWND chosen = controls[std::discrete_distribution<>(weights.begin(), weights.end())(m_random)];
    ++m_visits[NameOf(chosen)];
    return chosen;
}

// Whatever has no branch of its own is dragged in 2/3 of the remaining cases, clicked in 1/6, and
// double-clicked or right-clicked in 1/12 each. Tabs are clicked 10 pixels below their top edge,
// to hit the row of tabs and not the page beneath.
void RandomUser::WorkControl(HWND control)
{
    if (OneIn(15))
        TurnWheel(control);
    else if (OneIn(30))
        DoubleClick(control);
    else if (test::IsComboBox(control))
        WorkComboBox(control);
    else if (IsOfClass(control, WC_EDITW))
        TypeOver(control);
    else if (IsOfClass(control, WC_BUTTONW))
        Click(control, test::CentreOf(control));
    else if (GetDlgCtrlID(control) == IDC_MODE_TABS || GetDlgCtrlID(control) == IDC_PREFERENCE_TABS)
        Click(control, {PointIn(control).x, 10});
    else if (!OneIn(3))
        Drag(control);
    else if (OneIn(2))
        Click(control, PointIn(control));
    else if (OneIn(2))
        DoubleClick(control);
    else
        RightClick(control);
}

void RandomUser::WorkComboBox(HWND combo)
{
    // GetComboBoxInfo fails unless the size is filled in.
    COMBOBOXINFO parts{.cbSize = sizeof parts};
    GetComboBoxInfo(combo, &parts);
    if (IsOfClass(parts.hwndItem, WC_EDITW) && OneIn(2))
    {
        TypeOver(parts.hwndItem);
        return;
    }
    Click(combo, {(parts.rcButton.left + parts.rcButton.right) / 2, test::CentreOf(combo).y});
    // One time in ten the list is left open, and a later step then finds it as a pop-up.
    if (IsWindowVisible(parts.hwndList) && !OneIn(10))
        Click(parts.hwndList, PointIn(parts.hwndList));
}

/// What the frame and its menu offer.
void RandomUser::WorkMainWindow()
{
    HWND window = sim::DataSource::MainWindow();
    if (OneIn(2) && !IsZoomed(window))
    {
        const int width = 1 + Pick(GetSystemMetrics(SM_CXSCREEN));
        const int height = 1 + Pick(GetSystemMetrics(SM_CYSCREEN));
        Note("Resize to " + std::to_string(width) + " x " + std::to_string(height));
        // Without SWP_NOMOVE the position counts as well, so the window also goes to the top left
        // corner of the screen.
        SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const bool mayMaximise = GetWindowLongW(window, GWL_STYLE) & WS_MAXIMIZEBOX;
    const WPARAM command = OneOf({ID_ABOUT, SC_RESTORE, mayMaximise ? SC_MAXIMIZE : SC_RESTORE, SC_CLOSE});
    Note("System command " + std::to_string(command));
    // Posted and not sent, since a command that opens a dialog would otherwise hold this thread
    // until the dialog closes.
    PostMessageW(window, WM_SYSCOMMAND, command, 0);
    test::Settle(window);
}

// An empty client area is treated as one pixel, because Pick divides by its argument. The braces
// fix the order of the draws, x before y, which a seed needs to give the same point again.
POINT RandomUser::PointIn(HWND window)
{
    const RECT client = ClientOf(window);
    return {Pick(std::max(client.right, 1L)), Pick(std::max(client.bottom, 1L))};
}

/// False when the place is off the screen, or another window stays over it.
bool RandomUser::MoveTo(HWND window, POINT point, const std::string& gesture)
{
    Note(gesture + ' ' + NameOf(window) + " at " + std::to_string(point.x) + ", " + std::to_string(point.y));
    HWND top = GetAncestor(window, GA_ROOT);
    POINT onScreen = point;
    MapWindowPoints(window, nullptr, &onScreen, 1);
    // The test of top matters when the window has gone: both ancestors could then be null and
    // would compare equal.
    const auto uncovered = [&] { return top && GetAncestor(WindowFromPoint(onScreen), GA_ROOT) == top; };

    test::MoveMouse(window, point);
    if (!uncovered())
        test::TryOnThreadOf(top, [top] { BringWindowToTop(top); });
    return uncovered();
}

void RandomUser::Click(HWND window, POINT point)
{
    // Declared before the move and kept to the end of the function, so that the key is down during
    // the whole click.
    std::optional<test::HeldKey> held;
    if (OneIn(10))
        held.emplace(OneOf<WORD>({VK_CONTROL, VK_SHIFT}));
    if (!MoveTo(window, point, held ? "Click with a key held" : "Click"))
        return;
    test::MouseDown();
    test::MouseUp();
}

void RandomUser::DoubleClick(HWND window)
{
    if (!MoveTo(window, PointIn(window), "Double-click"))
        return;
    // Without waiting in between, so that the second click meets whatever the first has started.
    for (const DWORD flags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN})
        mouse_event(flags, 0, 0, 0, 0);
    SendMouseEvent(window, MOUSEEVENTF_LEFTUP);
}

void RandomUser::RightClick(HWND window)
{
    if (!MoveTo(window, PointIn(window), "Right-click"))
        return;
    SendMouseEvent(window, MOUSEEVENTF_RIGHTDOWN);
    SendMouseEvent(window, MOUSEEVENTF_RIGHTUP);
}

void RandomUser::Drag(HWND window)
{
    constexpr int kOvershoot = 40;
    if (!MoveTo(window, PointIn(window), "Drag"))
        return;
    test::MouseDown();
    for (int moves = 1 + Pick(2); moves > 0; --moves)
    {
        const RECT client = ClientOf(window);
        // For a client area 200 wide this gives -40 to 239, so a drag can also leave the window on
        // any side.
        const POINT to{Pick(client.right + 2 * kOvershoot) - kOvershoot,
                       Pick(client.bottom + 2 * kOvershoot) - kOvershoot};
        Note("  to " + std::to_string(to.x) + ", " + std::to_string(to.y));
        test::MoveMouse(window, to);
        if (OneIn(10))
            PressKey();
    }
    test::MouseUp();
}

void RandomUser::TurnWheel(HWND window)
{
    const int notches = OneOf({-3, -1, 1, 3});
    if (MoveTo(window, PointIn(window), "Wheel by " + std::to_string(notches)))
        SendMouseEvent(window, MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA);
}

void RandomUser::PressKey()
{
    WORD modifier = 0;
    // Tab stands twice to be drawn twice as often, 2 times in 17.
    WORD key = OneOf<WORD>({VK_TAB, VK_TAB, VK_RETURN, VK_SPACE, VK_ESCAPE, VK_DELETE, VK_BACK, VK_LEFT,
                            VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_F1, VK_F4});
    if (OneIn(4))
    {
        modifier = OneOf<WORD>({VK_MENU, VK_MENU, VK_CONTROL});
        // The virtual key codes of letters equal their capitals in ASCII. Alt is combined with
        // letters only, which keeps Alt+Tab and Alt+F4 out of the walk.
        key = static_cast<WORD>(modifier == VK_MENU ? 'A' + Pick(26) : OneOf({'A', 'C', 'V', 'X', 'Z'}));
    }
    else if (key != VK_ESCAPE && OneIn(5))
    {
        // Escape never gets a modifier, as Ctrl+Escape would open the Start menu.
        modifier = OneOf<WORD>({VK_SHIFT, VK_CONTROL});
    }
    Note("Key " + std::to_string(key) + " with " + std::to_string(modifier) + " on " +
         NameOf(test::FocusedWindow()));
    test::Press(key, modifier);
}

void RandomUser::TypeOver(HWND edit)
{
    const std::wstring text =
        OneIn(2) ? std::to_wstring(Pick(OneOf({10, 100, 300, 1500})))
                 : OneOf({L"", L"0", L"-1", L"-", L".", L"0.01", L"1.5", L"2,5", L"99999", L"4294967296",
                          L"1e9", L"a", L" ", L"%s%n", L"a&b\\", L"\u65E5\u672C"});
    Click(edit, test::CentreOf(edit));
    // If the click did not bring the focus, the text would land in some other control.
    if (test::FocusedWindow() != edit)
        return;
    Note("Type \"" + test::ToUtf8(text) + '"');
    // Selects the whole entry, so that the Backspace after it empties the field.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    test::Press(VK_BACK);
    test::Type(text);
    // Otherwise the next step finds the entry unfinished.
    if (!OneIn(3))
        test::Press(OneOf<WORD>({VK_TAB, VK_RETURN}));
}

void RandomUser::Note(const std::string& line)
{
    constexpr size_t kKeptLines = 40;
    const std::lock_guard lock(m_journalLock);
    m_journal.push_back(std::to_string((Clock::now() - m_start) / 1ms) + " ms: " + line);
    // One line comes in per call, so dropping one is enough to stay at the limit.
    if (m_journal.size() > kKeptLines)
        m_journal.pop_front();
}

std::string RandomUser::Journal() const
{
    const std::lock_guard lock(m_journalLock);
    std::string text;
    for (const std::string& line : m_journal)
        text += "  " + line + '\n';
    return text;
}

// Reads the counts and titles without a lock, so no step may be running meanwhile.
std::string RandomUser::Summary() const
{
    std::string text =
        std::to_string(m_steps) + " steps over " + std::to_string(m_visits.size()) + " controls in";
    for (const std::wstring& title : m_titles)
        text += " \"" + test::ToUtf8(title) + '"';
    return text;
}
