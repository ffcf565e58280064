// A user who works the library's windows at random, with real input and from a script's thread.
#pragma once

#include <windows.h>

#include <chrono>
#include <deque>
#include <initializer_list>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

class RandomUser
{
public:
    /// Every window of the process but the host's is fair game.
    RandomUser(unsigned seed, HWND host) : m_random(seed), m_host(host) {}

    /// One gesture. Ends the test when nothing answers, or when no way leads back to the scanning window.
    void Step();

    /// From 0 to count - 1.
    int Pick(int count) { return static_cast<int>(m_random() % count); }
    bool OneIn(int count) { return Pick(count) == 0; }
    template <class Value>
    Value OneOf(std::initializer_list<Value> values)
    {
        return values.begin()[Pick(static_cast<int>(values.size()))];
    }

    /// Adds a line to the journal, which keeps the latest. These two are for any thread.
    void Note(const std::string& line);
    std::string Journal() const;

    /// How far the walk has got.
    std::string Summary() const;

private:
    using Clock = std::chrono::steady_clock;

    std::vector<HWND> UsableWindows() const;
    std::vector<HWND> WaitForUsableWindows() const;
    bool HasStayedTooLong(HWND window);
    void ReturnToMainWindow();

    HWND ChooseControl(const std::vector<HWND>& windows);
    void WorkControl(HWND control);
    void WorkComboBox(HWND combo);
    void WorkMainWindow();

    POINT PointIn(HWND window);
    bool MoveTo(HWND window, POINT point, const std::string& gesture);
    void Click(HWND window, POINT point);
    void DoubleClick(HWND window);
    void RightClick(HWND window);
    void Drag(HWND window);
    void TurnWheel(HWND window);
    void PressKey();
    void TypeOver(HWND edit);

    std::mt19937 m_random;
    HWND m_host;
    std::map<std::string, int> m_visits;
    std::set<std::wstring> m_titles;
    int m_steps = 0;
    Clock::time_point m_start = Clock::now();

    HWND m_modalWindow = nullptr;
    Clock::time_point m_modalSince;
    int m_modalSteps = 0;

    mutable std::mutex m_journalLock;
    std::deque<std::string> m_journal;
};
