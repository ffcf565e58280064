#include "host/Attendant.h"

#include <commctrl.h>

#include <array>
#include <sstream>

namespace
{

constexpr DWORD kRoundMilliseconds = 50;

// The library asks ten times a second whether the scanner is ready.
constexpr int kMostBusyAnswers = 30;

// A modal window: it takes input while its owner does not.
bool WaitsForUser(HWND window)
{
    HWND owner = GetWindow(window, GW_OWNER);
    return IsWindowEnabled(window) && owner != nullptr && !IsWindowEnabled(owner);
}

bool IsShownByThisProcess(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId() && IsWindowVisible(window);
}

// Empty where the system draws a box's text without a control.
std::wstring TextOnOneLine(HWND box)
{
    std::wstring line;
    for (HWND label = nullptr; (label = FindWindowExW(box, label, WC_STATICW, nullptr)) != nullptr;)
    {
        std::array<wchar_t, 1024> text{};
        InternalGetWindowText(label, text.data(), text.size());
        std::wistringstream words(text.data());
        for (std::wstring word; words >> word;)
        {
            line += (line.empty() ? L"" : L" ") + word;
        }
    }
    return line;
}

} // namespace

Attendant::Attendant(const sim::Device& device)
    : m_device(device), m_thread([this](const std::stop_token& stop) { Watch(stop); })
{
}

std::wstring Attendant::Trouble() const
{
    const std::lock_guard lock(m_mutex);
    return m_trouble;
}

void Attendant::Watch(const std::stop_token& stop)
{
    for (; !stop.stop_requested(); Sleep(kRoundMilliseconds))
    {
        for (HWND dialog = nullptr; (dialog = FindWindowExW(nullptr, dialog, WC_DIALOG, nullptr)) != nullptr;)
        {
            if (IsShownByThisProcess(dialog))
            {
                Attend(dialog);
            }
        }
    }
}

void Attendant::Attend(HWND window)
{
    if (FindWindowExW(window, nullptr, PROGRESS_CLASSW, nullptr) != nullptr)
    {
        if (m_device.Count(HOST_GET_READY_STATE) - m_device.Count(HOST_BEGIN_OPERATION) > kMostBusyAnswers)
        {
            Note(L"the scanner stays busy");
            PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
        }
    }
    else if (WaitsForUser(window))
    {
        // The library keeps its message boxes, and none of its questions, above all other windows.
        if ((GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0)
        {
            Note(TextOnOneLine(window));
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
        else
        {
            PostMessageW(window, WM_COMMAND, IDOK, 0);
        }
    }
}

void Attendant::Note(const std::wstring& trouble)
{
    const std::lock_guard lock(m_mutex);
    if (m_trouble.empty())
    {
        m_trouble = trouble;
    }
}
