// Where a layer connects the seam that a lower one calls upward through (see docs/architecture.md).
#pragma once

#include <atomic>

/// Until the seam is connected, and once it has gone, calls reach `Seam`'s own answers, which stand for
/// "there is no such window". Any thread may ask.
template <class Seam>
class SeamSocket
{
public:
    /// The seam must outlive the connection; null puts the default answers back.
    void Connect(Seam* seam) { m_connected = seam; }

    Seam& Get()
    {
        Seam* const connected = m_connected;
        return connected ? *connected : m_unconnected;
    }

private:
    Seam m_unconnected;
    std::atomic<Seam*> m_connected = nullptr;
};
