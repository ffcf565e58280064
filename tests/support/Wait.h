// Waiting for conditions, and playing the user on one thread while another runs the windows.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <thread>
#include <type_traits>

namespace test
{
using Where = std::source_location;

/// How long anything that should happen may take on a loaded machine, in milliseconds.
constexpr DWORD kPatience = 30'000;

/// Sees each message that this harness pumps, as a host's loop would show it to the library; true takes it.
/// Programs that link the class library start with its pre-translation. Returns the filter that it replaces.
using MessageFilter = std::function<bool(MSG&)>;
MessageFilter SetMessageFilter(MessageFilter filter);

/// Dispatches the messages that are queued for this thread.
void PumpMessages();

/// Pumps until the condition holds. False when the time ran out.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, DWORD milliseconds = kPatience);

/// Pumps until the condition holds, and ends the test when it does not.
void WaitFor(const std::function<bool()>& condition, const std::string& what = "a condition",
             Where where = Where::current());

/// Runs steps on a thread of their own, so that they can work a modal dialog, a message box or a blocking
/// export which this thread enters meanwhile. The destructor pumps until they are done.
///
///     const test::Script user([] { test::Click(test::WaitForControl(IDOK)); });
///     EXPECT_EQ(dialog.DoModal(), IDOK);
class [[nodiscard]] Script
{
public:
    explicit Script(std::function<void()> steps);
    ~Script() { Join(); }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    void Join() const;

private:
    std::atomic<bool> m_done = false;
    mutable std::thread m_thread;
};

/// Has the window's thread run the action when it next looks at its messages. False when the window went
/// or the time ran out before the action began.
bool TryOnThreadOf(HWND window, const std::function<void()>& action, DWORD milliseconds = kPatience);

/// Fails the test with a screenshot and a list of the open windows, and ends the process: what is left of
/// a test that has lost track of its windows could only hang.
[[noreturn]] void Abandon(const std::string& reason, Where where = Where::current());

/// How a script reads or changes objects that belong to a window's thread. Gives the action's result.
template <class Action>
auto OnThreadOf(HWND window, Action action, Where where = Where::current())
{
    if constexpr (std::is_void_v<decltype(action())>)
    {
        if (!TryOnThreadOf(window, action))
            Abandon("The window's thread does not answer", where);
    }
    else
    {
        std::optional<decltype(action())> result;
        const auto keepResult = [&] { result.emplace(action()); };
        OnThreadOf(window, std::function<void()>(keepResult), where);
        return *result;
    }
}

/// Lets the window's thread take the input and the posted messages that are queued for it. What a timer or
/// another thread does in answer still has to be waited for.
void Settle(HWND window);
} // namespace test
