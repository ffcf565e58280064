#include "support/Wait.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <utility>

namespace test
{
namespace
{
constexpr DWORD kPollInterval = 2;

MessageFilter& Filter()
{
    static MessageFilter filter;
    return filter;
}

/// The actions that wait for another thread. Whoever takes one out, to run it or to give up, owns it.
class PendingActions
{
public:
    WPARAM Add(std::function<void()> action)
    {
        const std::lock_guard lock(m_mutex);
        m_actions[++m_lastTicket] = std::move(action);
        return m_lastTicket;
    }

    std::function<void()> Take(WPARAM ticket)
    {
        const std::lock_guard lock(m_mutex);
        auto node = m_actions.extract(ticket);
        return node ? std::move(node.mapped()) : nullptr;
    }

private:
    std::mutex m_mutex;
    std::map<WPARAM, std::function<void()>> m_actions;
    WPARAM m_lastTicket = 0;
};

PendingActions g_pending;

UINT RunActionMessage()
{
    static const UINT message = RegisterWindowMessageW(L"JXVUI.Test.RunAction");
    return message;
}

LRESULT CALLBACK RunActionHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& call = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call.message == RunActionMessage())
    {
        if (const auto action = g_pending.Take(call.wParam))
            action();
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void RunReportingExceptions(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        Abandon(std::string("Exception: ") + error.what());
    }
}
} // namespace

MessageFilter SetMessageFilter(MessageFilter filter)
{
    return std::exchange(Filter(), std::move(filter));
}

void PumpMessages()
{
    // Bounded, because timers that take longer than their period keep the queue full.
    constexpr int kMostMessages = 100;
    MSG msg;
    for (int count = 0; count < kMostMessages && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++count)
    {
        if (Filter() && Filter()(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        if (msg.message == WM_TIMER && !HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_PAINT)))
            break;
    }
}

bool Eventually(const std::function<bool()>& condition, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    while (!condition())
    {
        if (GetTickCount() - start >= milliseconds)
            return false;
        MsgWaitForMultipleObjectsEx(0, nullptr, kPollInterval, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        PumpMessages();
    }
    return true;
}

void WaitFor(const std::function<bool()>& condition, const std::string& what, Where where)
{
    if (!Eventually(condition))
        Abandon("Waited in vain for " + what, where);
}

Script::Script(std::function<void()> steps)
    : m_thread([this, steps = std::move(steps)] {
          RunReportingExceptions(steps);
          m_done = true;
      })
{
}

void Script::Join() const
{
    if (m_thread.joinable() && Eventually([this] { return m_done.load(); }, INFINITE))
        m_thread.join();
}

bool TryOnThreadOf(HWND window, const std::function<void()>& action, DWORD milliseconds)
{
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    if (!thread)
        return false;
    if (thread == GetCurrentThreadId())
    {
        action();
        return true;
    }

    std::atomic<bool> done = false;
    const auto isDone = [&] { return done.load(); };
    const WPARAM ticket = g_pending.Add([&] {
        RunReportingExceptions(action);
        done = true;
    });
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, RunActionHook, nullptr, thread);
    SendNotifyMessageW(window, RunActionMessage(), ticket, 0);
    std::ignore = Eventually([&] { return isDone() || !IsWindow(window); }, milliseconds);
    const bool begun = !g_pending.Take(ticket);
    UnhookWindowsHookEx(hook);
    return begun && Eventually(isDone, INFINITE);
}

void Settle(HWND window)
{
    // A thread that is busy for longer is waiting for the test's next step. So is a tracking loop that
    // leaves some messages in the queue.
    constexpr DWORD kLongestHandler = 5'000;
    const auto isIdle = [window] {
        bool idle = true;
        const auto look = [&] { idle = !HIWORD(GetQueueStatus(QS_KEY | QS_MOUSE | QS_POSTMESSAGE)); };
        TryOnThreadOf(window, look, kLongestHandler);
        return idle;
    };
    PumpMessages();
    if (!Eventually(isIdle, kLongestHandler))
        return;
    // The queue is also empty while its last message is on the way to its handler. A message posted now is
    // taken only after that.
    PostMessageW(window, WM_NULL, 0, 0);
    std::ignore = Eventually(isIdle, kLongestHandler);
}
} // namespace test
