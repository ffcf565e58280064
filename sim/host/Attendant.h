// Stands in for the user wherever the library would wait for one: it confirms a question, dismisses a message
// box and cancels a scan for which the scanner stays busy. It watches from a thread of its own, since the
// host's is inside the library meanwhile.
#pragma once

#include "source/Device.h"

#include <windows.h>

#include <mutex>
#include <string>
#include <thread>

class Attendant
{
public:
    explicit Attendant(const sim::Device& device);

    // The first thing that went wrong, on one line; empty when nothing did.
    [[nodiscard]] std::wstring Trouble() const;

private:
    void Watch(const std::stop_token& stop);
    void Attend(HWND window);
    void Note(const std::wstring& trouble);

    const sim::Device& m_device;
    mutable std::mutex m_mutex;
    std::wstring m_trouble;
    std::jthread m_thread; // last, so that it ends before the rest
};
