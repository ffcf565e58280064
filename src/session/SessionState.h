// Where a session stands, and what the data-source module is told about it.
#pragma once

#include <jxvui/Exports.h>

#include <cstdint>

enum SessionState : std::int32_t
{
    SESSION_IDLE = 0,
    SESSION_CLOSE_REQUESTED = 1,
    SESSION_SCAN_REQUESTED = 2,
    SESSION_DETECT_SCAN_REQUESTED = 3, ///< Film without the full window: the frames are found first.
    SESSION_PAGE_LOOP_REQUESTED = 7,
    SESSION_TRANSFERRING = 10,
    SESSION_TRANSFER_DONE = 11, ///< The worker has ended, or the session is being disabled.
};

/// The values 6, 8 and 9 count as plain scan requests; 4 and 5 are unused.
constexpr bool IsScanRequest(SessionState state)
{
    return state == SESSION_SCAN_REQUESTED || state == SESSION_DETECT_SCAN_REQUESTED ||
           (state >= SESSION_PAGE_LOOP_REQUESTED - 1 && state < SESSION_TRANSFERRING);
}

/// A close request is final, and a late pump cannot restart a finished transfer.
constexpr SessionState NextSessionState(SessionState current, SessionState wanted)
{
    const bool stays = current == SESSION_CLOSE_REQUESTED ||
                       (current == SESSION_TRANSFER_DONE && wanted == SESSION_TRANSFERRING);
    return stays ? current : wanted;
}

/// The HostNotify bit of a state, for a call with a message or for the transfer pump.
constexpr std::uint32_t HostNotificationOf(SessionState state, bool withMessage)
{
    if (state == SESSION_CLOSE_REQUESTED)
        return HOST_NOTIFY_CLOSE;
    if (withMessage && IsScanRequest(state))
        return HOST_NOTIFY_TRANSFER_READY;
    if (!withMessage && state == SESSION_TRANSFERRING)
        return HOST_NOTIFY_TRANSFERRING;
    if (!withMessage && state == SESSION_TRANSFER_DONE)
        return HOST_NOTIFY_TRANSFER_DONE;
    return 0;
}
