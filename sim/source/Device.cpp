#include "source/Device.h"

#include "source/Scanner.h"

#include <atomic>
#include <iterator>
#include <stdexcept>
#include <thread>

#include <windows.h>

namespace sim
{
namespace
{

// The callback has no argument that could say which device is meant.
std::atomic<Device*> g_device;
std::atomic<int> g_stuckCalls;
std::atomic<std::uint32_t> g_lastStuckThread;

} // namespace

Device::Device(DeviceModel model, const Originals& originals)
    : m_scanner(std::make_unique<Scanner>(std::move(model), originals))
{
    if (Device* none = nullptr; !g_device.compare_exchange_strong(none, this))
    {
        throw std::logic_error("there is a simulated device already");
    }
    PublishParameters(Model());
}

Device::~Device()
{
    g_device = nullptr;
}

std::uint32_t __stdcall Device::Callback(std::uint32_t code, const void* in, void* out)
{
    Device* device = g_device;
    try
    {
        if (device == nullptr)
        {
            return 0;
        }
        if (const auto stuck = device->m_scanner->Stick(static_cast<HostCode>(code), in))
        {
            g_lastStuckThread = GetCurrentThreadId();
            ++g_stuckCalls;
            std::this_thread::sleep_for(*stuck);
            --g_stuckCalls;
            return 0;
        }
        return device->m_scanner->Receive(static_cast<HostCode>(code), in, out) ? 1 : 0;
    }
    catch (const std::exception&)
    {
        return 0;
    }
}

int Device::StuckCalls()
{
    return g_stuckCalls;
}

std::uint32_t Device::LastStuckThread()
{
    return g_lastStuckThread;
}

const DeviceModel& Device::Model() const
{
    return m_scanner->m_model;
}

void Device::Load(const Originals& originals)
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    m_scanner->m_originals = originals;
    m_scanner->m_sidesFed = 0;
}

void Device::PressButton(PageState button)
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    m_scanner->m_button = button;
}

void Device::RaiseMessage(std::uint32_t code)
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    m_scanner->Report(code);
}

void Device::SetFaults(const Faults& faults)
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    m_scanner->m_faults = faults;
    m_scanner->m_changed.notify_all();
}

void Device::SetTimeScale(double scale)
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    m_scanner->m_timeScale = scale;
}

std::vector<Call> Device::Calls() const
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    return m_scanner->m_calls;
}

std::vector<Call> Device::Calls(HostCode code) const
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    std::vector<Call> calls;
    std::ranges::copy_if(m_scanner->m_calls, std::back_inserter(calls),
                         [code](const Call& call) { return call.code == code; });
    return calls;
}

int Device::Count(HostCode code) const
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    return static_cast<int>(std::ranges::count(m_scanner->m_calls, code, &Call::code));
}

std::vector<HostCode> Device::Codes() const
{
    std::vector<HostCode> codes;
    for (const Call& call : Calls())
    {
        if (!call.IsPoll() || codes.empty() || codes.back() != call.code)
        {
            codes.push_back(call.code);
        }
    }
    return codes;
}

void Device::ClearCalls()
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    m_scanner->m_calls.clear();
}

std::vector<Page> Device::Pages() const
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    return m_scanner->m_pages;
}

int Device::PageCount() const
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    return static_cast<int>(m_scanner->m_pages.size());
}

int Device::FailureCount() const
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    return m_scanner->m_failures;
}

bool Device::IsHeld() const
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    return m_scanner->m_holds > 0;
}

bool Device::HoldsPreview() const
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    return m_scanner->m_preview.has_value();
}

DEVICE_SETTING Device::Setting() const
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    return m_scanner->m_setting;
}

void Device::SetSetting(const DEVICE_SETTING& setting)
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    m_scanner->m_setting = setting;
}

void Device::Connect(std::function<void(std::uint32_t)> queueMessage, const STAT_BLOCK* settings)
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    m_scanner->m_queueMessage = std::move(queueMessage);
    m_scanner->m_settings = settings;
}

void Device::SetReceiver(PageReceiver* receiver)
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    m_scanner->m_receiver = receiver;
}

void Device::SetObserver(std::function<void(const Call&)> observer)
{
    const std::scoped_lock lock(m_scanner->m_mutex);
    m_scanner->m_observer = std::move(observer);
}

void Device::Stop()
{
    m_scanner->Stop();
}

} // namespace sim
