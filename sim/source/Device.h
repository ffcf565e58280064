// A simulated scanner behind the host callback. It needs JXVDB.dll only, so a test can hand Callback and
// g_ImageDB straight to the code under test; DataSource drives it through JXVUI.dll.
//
//     sim::Device device(sim::Office());
//     device.SetFaults({.troubledSheet = 2});
//     ... scan ...
//     EXPECT_EQ(device.Pages().size(), 1U);
//
// One device exists at a time. Any thread may call its functions, also during an operation.
#pragma once

#include "source/DeviceModel.h"
#include "source/Faults.h"
#include "source/Originals.h"
#include "source/Page.h"

#include <jxvui/HostCallback.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct STAT_BLOCK;

namespace sim
{

// One call that the callback received.
struct Call
{
    HostCode code{};
    std::vector<std::uint8_t> input; // a copy of the block

    // The block as an int, a SCAN_PARAM, ...
    template <typename Block = std::int32_t>
    [[nodiscard]] Block Input() const
    {
        Block block{};
        std::copy_n(input.begin(), std::min(input.size(), sizeof block),
                    reinterpret_cast<std::uint8_t*>(&block));
        return block;
    }

    [[nodiscard]] std::wstring Path() const;
    [[nodiscard]] bool IsPoll() const; // the library repeats it for as long as it waits

    // The code's name and the gist of its block, on one line.
    [[nodiscard]] std::string Describe() const;
};

class Device
{
public:
    // Publishes the model's parameters.
    explicit Device(DeviceModel model = Flatbed(), const Originals& originals = {});
    ~Device();

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Fails while there is no device.
    static std::uint32_t __stdcall Callback(std::uint32_t code, const void* in, void* out);
    // The calls that sleep for Faults::stuckCall now, also of a device that is gone.
    [[nodiscard]] static int StuckCalls();
    [[nodiscard]] static std::uint32_t LastStuckThread(); // the thread id of the latest of them

    [[nodiscard]] const DeviceModel& Model() const;

    // What happens at the scanner.
    void Load(const Originals& originals);
    void PressButton(PageState button);    // holds until the library has acted on it
    void RaiseMessage(std::uint32_t code); // queues a host message now
    void SetFaults(const Faults& faults);  // {} lets a held device go on
    void SetTimeScale(double scale);       // 0, as at first, takes no time; 1 is lifelike

    // What it was asked to do.
    [[nodiscard]] std::vector<Call> Calls() const;
    [[nodiscard]] std::vector<Call> Calls(HostCode code) const;
    [[nodiscard]] int Count(HostCode code) const;
    [[nodiscard]] std::vector<HostCode> Codes() const; // in order; a poll that is repeated is listed once
    void ClearCalls();

    // What came of it.
    [[nodiscard]] std::vector<Page> Pages()
        const; // the complete ones; without pixels when there is a receiver
    [[nodiscard]] int PageCount() const;
    [[nodiscard]] int FailureCount() const; // failed calls, and passes that did not reach their end
    [[nodiscard]] bool IsHeld() const;      // a held activity, progress or call has been reached
    [[nodiscard]] bool HoldsPreview() const;
    [[nodiscard]] DEVICE_SETTING Setting() const; // silent mode and auto power together
    void SetSetting(const DEVICE_SETTING& setting);

    // Its connections, made before an operation starts. DataSource makes the first.
    void Connect(std::function<void(std::uint32_t code)> queueMessage, const STAT_BLOCK* settings);
    void SetReceiver(PageReceiver* receiver);
    void SetObserver(std::function<void(const Call&)> observer); // called before each call is answered

    // Breaks off what is running and waits for the device's thread.
    void Stop();

private:
    class Scanner;
    std::unique_ptr<Scanner> m_scanner;
};

} // namespace sim
