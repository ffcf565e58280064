// A time limit for a preview pass that runs on the window thread, where no Cancel can reach it.
#pragma once

#include "platform/Sync.h"
#include "platform/WinThread.h"

#include <atomic>

/// While it lives, a thread of its own watches the lines of the preview image arrive. When none has come for
/// the limit, it cancels the device's operation, which ends the wait for the next line with a failure.
class [[nodiscard]] StallWatch
{
public:
    explicit StallWatch(DWORD limitMs);
    ~StallWatch();
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

    /// The owner's thread, once the pass is over.
    bool HasStalled() const { return m_stalled; }

private:
    UINT Watch();

    DWORD m_limitMs;
    CEvent m_passOver{CEvent::Kind::ManualReset};
    std::atomic<bool> m_stalled = false;
    CWinThread m_thread;
};
