// The device's thread: how a pass takes its time, is held, breaks off and ends.
#include "source/Scanner.h"

#include <jxvui/JXVDB.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace sim
{
namespace
{

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kProgressTotal = 1000;

// A cancel request arrives in ImageDB, which cannot wake this device's waits.
constexpr std::chrono::milliseconds kCancelPoll(5);

} // namespace

double PassSeconds(const SCAN_PARAM& param)
{
    const double inches = 1.0 * param.m_docRect.m_height / kUnitsPerInch;
    const double plain = 0.4 + inches * (0.08 + param.m_scanResolution / 3000.0);
    return plain * LoadFactor(param.m_image.m_options) / 4096 * (param.m_silentOn != 0 ? 1.5 : 1);
}

std::int32_t SpeedFactor(const SCAN_PARAM& param, const std::vector<std::uint32_t>& resolutions,
                         double timeScale)
{
    // The library counts the lines of a pass at the device's own resolution step, the first at or above the
    // scan's or else the last, and takes this for each thousand of them.
    const auto dpi = static_cast<std::uint32_t>(std::max(param.m_scanResolution, 1));
    const auto step = std::ranges::find_if(resolutions, [&](std::uint32_t device) { return device >= dpi; });
    const std::uint32_t deviceDpi = step != resolutions.end() ? *step
                                    : resolutions.empty()     ? dpi
                                                              : resolutions.back();
    const double lines = std::max(1.0, 1.0 * param.m_pixelHeight * deviceDpi / dpi);
    return static_cast<std::int32_t>(std::lround(PassSeconds(param) * timeScale * 1'000'000 / lines));
}

bool Device::Scanner::Interrupted() const
{
    return m_abandoned || g_ImageDB.GetCancelFlag() || g_ImageDB.GetErrorMessage() != 0;
}

void Device::Scanner::Report(std::uint32_t code) const
{
    if (m_queueMessage)
    {
        m_queueMessage(code);
    }
}

// False when the operation was interrupted.
bool Device::Scanner::WaitWhile(Lock& lock, const std::function<bool()>& condition)
{
    while (condition() && !Interrupted())
    {
        m_changed.wait_for(lock, kCancelPoll);
    }
    return !Interrupted();
}

bool Device::Scanner::Hold(Lock& lock, const std::function<bool()>& condition)
{
    ++m_holds;
    const bool resumed = WaitWhile(lock, condition);
    --m_holds;
    return resumed;
}

bool Device::Scanner::Spend(Lock& lock, double seconds)
{
    const auto end = Clock::now() + std::chrono::duration<double>(seconds * m_timeScale);
    return WaitWhile(lock, [&] { return Clock::now() < end; });
}

void Device::Scanner::Stop()
{
    Lock lock(m_mutex);
    JoinThread(lock);
}

// The library has moved on, so whatever the thread still has to give is of no use.
void Device::Scanner::JoinThread(Lock& lock)
{
    if (!m_thread.joinable())
    {
        return;
    }
    std::thread thread = std::move(m_thread);
    m_abandoned = true;
    g_ImageDB.CloseRingBuffer();
    lock.unlock();
    thread.join();
    lock.lock();
    m_abandoned = false;
}

void Device::Scanner::StartThread(Lock& lock, std::function<void()> work)
{
    JoinThread(lock);
    g_ImageDB.OpenRingBuffer();
    g_ImageDB.SetThreadFlag(true);
    m_thread = std::thread([work = std::move(work)] {
        work();
        g_ImageDB.CloseRingBuffer();
        g_ImageDB.SetThreadFlag(false);
    });
}

// The progress reaches its total only once the work is over and its page has been handed on.
void Device::Scanner::StartPass(Lock& lock, std::function<bool()> work)
{
    g_ImageDB.SetProgressInfo(0, kProgressTotal);
    m_breakPass = Strikes(m_faults.brokenPass);
    StartThread(lock, [this, work = std::move(work)] {
        bool complete = false;
        try
        {
            complete = work();
        }
        catch (const std::bad_alloc&)
        {
            const Lock lock(m_mutex);
            Report(kHostMessageOutOfMemory);
        }
        EndPass(complete);
    });
}

void Device::Scanner::EndPass(bool complete)
{
    const Lock lock(m_mutex);
    m_activity = DeviceActivity::Idle;
    if (complete)
    {
        g_ImageDB.SetProgressInfo(kProgressTotal, kProgressTotal);
        return;
    }
    ++m_failures;
    if (!m_abandoned)
    {
        g_ImageDB.SetCancelFlag();
    }
}

// Notes a pass that moves the sensor. Its status must show from the moment that the call returns.
void Device::Scanner::BeginMoving(const SCAN_PARAM& param)
{
    m_pass = param;
    m_source = param.m_sourceFlags;
    m_button = PageState::Waiting;
    m_bed = CurrentBed(m_source, param.m_image);
    m_activity =
        m_faults.heldActivity.value_or(m_timeScale > 0 ? DeviceActivity::Preparing : DeviceActivity::Idle);
    g_ImageDB.SetStartWriteRingBuffer(false);
}

bool Device::Scanner::GetReady()
{
    Lock lock(m_mutex);
    const auto held = [&] { return m_faults.heldActivity.has_value(); };
    ++m_holds;
    while (m_faults.heldActivity == DeviceActivity::Uninterruptible && !m_abandoned)
    {
        m_changed.wait_for(lock, kCancelPoll);
    }
    --m_holds;
    Hold(lock, held);

    if (m_timeScale > 0 && (!std::exchange(m_warm, true) || m_pass.m_scannerSetting == 0))
    {
        m_activity =
            m_model.light == LightSource::Lamp ? DeviceActivity::WarmingUp : DeviceActivity::Calibrating;
        Spend(lock, 0.8);
    }
    m_activity = DeviceActivity::Idle;
    g_ImageDB.SetStartWriteRingBuffer(true);
    return !Interrupted();
}

bool Device::Scanner::RunLines(int lines, double seconds, const LineWriter& write)
{
    const auto start = Clock::now();
    int reported = -1;
    for (int line = 0; line < lines; ++line)
    {
        const auto done = static_cast<int>(std::int64_t{line} * kProgressTotal / lines);
        if (done / 10 != reported)
        {
            reported = done / 10;
            g_ImageDB.SetProgressInfo(done, kProgressTotal);
            Lock lock(m_mutex);
            if (m_breakPass && line >= lines / 2)
            {
                Report(m_faults.deviceError);
                return false;
            }
            const auto due = start + std::chrono::duration<double>(seconds * m_timeScale * line / lines);
            if (!WaitWhile(lock, [&] { return Clock::now() < due; }) ||
                !Hold(lock, [&] { return done >= m_faults.heldProgress.value_or(INT_MAX); }))
            {
                return false;
            }
        }
        if (!write(line))
        {
            return false;
        }
    }
    return true;
}

} // namespace sim
