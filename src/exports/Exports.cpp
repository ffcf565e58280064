// The fourteen exported functions. Each checks its arguments, keeps exceptions in, and calls theApp.
#include "exports/Seams.h"
#include "platform/Scope.h"
#include "session/DialogSeam.h"
#include "session/JXVUIApp.h"

#include <jxvui/Exports.h>

#include <type_traits>

namespace
{
constexpr int kSuccess = 1;
constexpr int kFailure = 0;

/// An exported call of the user-interface thread. A body that gives nothing has succeeded.
template <class Body>
int RunExport(Body body) noexcept
{
    // The scope and the connecting of the seams are inside the guard too, so an exception from
    // either also ends as kFailure. The scope lasts until the body has returned.
    return CatchAll(kFailure, [&]() -> int {
        const CJXVUIApp::ExportScope call;
        ConnectSeams();
        if constexpr (std::is_void_v<decltype(body())>)
        {
            body();
            return kSuccess;
        }
        else
        {
            return body();
        }
    });
}
} // namespace

#define JXVUI_EXPORT(Result) extern "C" __declspec(dllexport) Result __stdcall

JXVUI_EXPORT(int) JXVUI_Initialize(const ENABLE_PARAM* device)
{
    return RunExport([&] { theApp.Initialize(device); });
}

JXVUI_EXPORT(int)
JXVUI_Enable(int showWindow, const ENABLE_PARAM* param, ImageDB* images, HostCallback callback)
{
    // Must come before the call below, which turns the pointers into references.
    if (!param || !images || !callback)
        return kFailure;
    return RunExport([&] { return theApp.Enable(showWindow != 0, *param, *images, callback); });
}

JXVUI_EXPORT(int) JXVUI_SetMessage(MSG* message, std::uint32_t* notifications)
{
    // Declared outside the guarded body, so that the caller's notifications are written after a
    // failure too, as 0 if the call threw. Without a message, the call serves to pump the
    // transfer.
    std::uint32_t bits = 0;
    const int result =
        RunExport([&] { bits = message ? theApp.OnHostMessage(*message) : theApp.PumpTransfer(); });
    if (notifications)
        *notifications = bits;
    return result;
}

JXVUI_EXPORT(int) JXVUI_ImageXfer()
{
    return RunExport([] { theApp.RunTransfer(CJXVUIApp::PumpUntil::Ended); });
}

JXVUI_EXPORT(int) JXVUI_ImageXferEx()
{
    // Differs from JXVUI_ImageXfer only in how long it pumps: until the transfer has started, not
    // until it has ended.
    return RunExport([] { theApp.RunTransfer(CJXVUIApp::PumpUntil::Started); });
}

JXVUI_EXPORT(int) JXVUI_Disable(DISABLE_RESULT* result)
{
    return RunExport([&] { theApp.Disable(result); });
}

JXVUI_EXPORT(int) JXVUI_Terminate()
{
    return RunExport([] { theApp.Terminate(); });
}

JXVUI_EXPORT(int) JXVUI_MessageBox(std::uint32_t code)
{
    // The code is only queued, so this goes without the export scope and the seams that RunExport
    // sets up.
    return CatchAll(kFailure, [&] {
        theApp.QueueHostMessage(code);
        return kSuccess;
    });
}

JXVUI_EXPORT(int) JXVUI_ShowDialog(int number)
{
    // The gallery's sample settings would replace those of the session under its open window.
    return RunExport([&] { return theApp.IsEnabled() ? kFailure : Dialogs().ShowSampleDialog(number); });
}

JXVUI_EXPORT(int) JXVUI_GetStatus(std::uint32_t* status)
{
    // The status is optional and is set to 0; the call succeeds with or without it.
    if (status)
        *status = 0;
    return kSuccess;
}

JXVUI_EXPORT(int) JXVUI_GetPreference(void* /*key*/, void* /*value*/)
{
    return kSuccess;
}

JXVUI_EXPORT(int) JXVUI_SetPreference(void* /*key*/, void* /*value*/)
{
    return kSuccess;
}

JXVUI_EXPORT(CConfiguration*) GetConfigurationAdder()
{
    // Points into the application object: what the caller writes takes effect in the live
    // settings, and the caller must not free it.
    return &theApp.m_config;
}

JXVUI_EXPORT(STAT_BLOCK*) GetStatAdder()
{
    // A part of the block that GetConfigurationAdder returns, not a separate copy.
    return &theApp.m_config.m_stat;
}
