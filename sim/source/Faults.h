// What the simulated scanner can be told to get wrong. A fault that counts strikes once; counting starts at
// 1 with the first call, pass or sheet after Device::SetFaults.
#pragma once

#include <jxvui/Exports.h>

#include <cstdint>
#include <optional>

namespace sim
{

// Some host message codes. The session survives the first four.
inline constexpr std::uint32_t kErrorMisfeed = MakeHostMessage(2, 9);
inline constexpr std::uint32_t kErrorPaperJam = MakeHostMessage(2, 103);
inline constexpr std::uint32_t kErrorCoverOpen = MakeHostMessage(2, 104);
inline constexpr std::uint32_t kErrorUnusablePaper = MakeHostMessage(2, 118);
inline constexpr std::uint32_t kErrorHardware = MakeHostMessage(2, 145, 1);

struct Faults
{
    // That call fails without effect. With `failedCode`, only calls of that code are counted.
    int failedCall = 0;
    std::optional<HostCode> failedCode;

    // That sheet is not fed. Empty waits for the user to put the rest of the stack in.
    int troubledSheet = 0;
    PaperStatus paperTrouble = PaperStatus::Jammed;

    // That pass, a preview or a scan, breaks off halfway and the host message is queued.
    int brokenPass = 0;
    std::uint32_t deviceError = kErrorHardware;

    std::uint32_t diagnosis = 0; // what every self-test answers

    // These last until the faults are replaced or the operation is cancelled.
    bool busy = false;                          // the device is not ready
    std::optional<DeviceActivity> heldActivity; // a pass stays in this state before its first line
    std::optional<int> heldProgress;            // a pass stands still at so many thousandths
    std::optional<HostCode> heldCall;           // a call of this code does not return

    // Every call of this code sleeps so long, deaf to a cancel, and then fails, as a device that has hung
    // does. A sleeping call touches nothing of the device when it wakes, so the device may be gone by then.
    std::optional<HostCode> stuckCall;
    int stuckMs = 0;
};

} // namespace sim
