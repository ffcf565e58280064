#include "mainwnd/StallWatch.h"

#include "base/Host.h"
#include "model/Configuration.h"
#include "model/DibImage.h"

namespace
{
constexpr DWORD kLookInterval = 250;

/// The watch thread. Each pass counts its lines in one of the two counters.
int LinesArrived()
{
    const ImageLock lock;
    const DIB_IMAGE& image = Config().m_previewImage;
    return image.m_linesDone + image.m_linesDoneZoomed;
}
} // namespace

StallWatch::StallWatch(DWORD limitMs) : m_limitMs(limitMs)
{
    // Without the thread the pass runs as it always did, without a limit.
    m_thread.Start([this] { return Watch(); });
}

StallWatch::~StallWatch()
{
    m_passOver.SetEvent();
    m_thread.Join();
}

UINT StallWatch::Watch()
{
    int lines = LinesArrived();
    ULONGLONG lastLine = ::GetTickCount64();
    while (!m_passOver.Wait(kLookInterval))
    {
        if (const int now = LinesArrived(); now != lines)
        {
            lines = now;
            lastLine = ::GetTickCount64();
        }
        else if (::GetTickCount64() - lastLine >= m_limitMs)
        {
            m_stalled = true;
            host::SetCancelFlag();
            break;
        }
    }
    return 0;
}
