// Takes each call, and answers those about the session and the device itself.
#include "source/Scanner.h"

#include <jxvui/JXVDB.h>

namespace sim
{
namespace
{

// Copies only the members that belong to the kind, so that writing the silent hours leaves the
// power settings alone and the reverse. Any kind other than Silent counts as power.
void CopySetting(DeviceSettingKind kind, const DEVICE_SETTING& from, DEVICE_SETTING& to)
{
    if (kind == DeviceSettingKind::Silent)
    {
        to.m_silentMode = from.m_silentMode;
        to.m_silentStartHour = from.m_silentStartHour;
        to.m_silentStartMinute = from.m_silentStartMinute;
        to.m_silentEndHour = from.m_silentEndHour;
        to.m_silentEndMinute = from.m_silentEndMinute;
    }
    else
    {
        to.m_autoPowerOff = from.m_autoPowerOff;
        to.m_autoPowerOn = from.m_autoPowerOn;
    }
}

} // namespace

bool IsColorMode(const IMAGE_PARAM& param)
{
    const bool levels = param.m_bitsPerChannel == 8 || param.m_bitsPerChannel == 16;
    // One bit is allowed for a single channel only; three channels need 8 or 16.
    return param.m_channels == 1 ? levels || param.m_bitsPerChannel == 1 : param.m_channels == 3 && levels;
}

Device::Scanner::Scanner(DeviceModel model, const Originals& originals)
    : m_model(std::move(model)), m_originals(originals)
{
    // The preset silent period runs past midnight, from 22 to 7 o'clock.
    m_setting.m_silentStartHour = 22;
    m_setting.m_silentEndHour = 7;
    g_ImageDB.BeginOperation();
}

Device::Scanner::~Scanner()
{
    Stop();
}

bool Device::Scanner::Receive(HostCode code, const void* in, void* out)
{
    const Call call = RecordCall(code, in);
    Lock lock(m_mutex);
    m_calls.push_back(call);
    // A copy, because m_observer can be replaced while the lock is released. The observer runs
    // unlocked so that it does not hold up other users of the device; it gets the local call, not
    // the element of m_calls, which may move as the vector grows.
    if (const auto observer = m_observer)
    {
        lock.unlock();
        observer(call);
        lock.lock();
    }
    // Faults are read only after the observer has returned, so a change made in the meantime
    // already applies to this call.
    Hold(lock, [&] { return m_faults.heldCall == code; });

    // Without a failedCode, value_or makes every call match. Strikes comes second so that calls of
    // other codes are not counted.
    const bool struck = m_faults.failedCode.value_or(code) == code && Strikes(m_faults.failedCall);
    // A struck call never reaches Answer and therefore changes nothing.
    const bool succeeded = !struck && Answer(lock, code, in, out);
    m_failures += succeeded ? 0 : 1;
    return succeeded;
}

// Gives the time to sleep, or nothing if the code is not the stuck one. The sleep is left to the
// caller, after the lock is released, so the call is recorded and counted as failed here, while
// the device surely exists.
std::optional<std::chrono::milliseconds> Device::Scanner::Stick(HostCode code, const void* in)
{
    const Lock lock(m_mutex);
    if (m_faults.stuckCall != code)
    {
        return std::nullopt;
    }
    m_calls.push_back(RecordCall(code, in));
    ++m_failures;
    return std::chrono::milliseconds(m_faults.stuckMs);
}

bool Device::Scanner::Answer(Lock& lock, HostCode code, const void* in, void* out)
{
    switch (code)
    {
    case HOST_BEGIN_OPERATION:
        // The thread of the previous pass has to end before the image database starts a new
        // operation.
        JoinThread(lock);
        g_ImageDB.BeginOperation();
        return true;
    case HOST_GET_READY_STATE:
        // An interruption ends the busy state, so that a host waiting for the device can get on.
        return Out(out, READY_STATE{m_faults.busy && !Interrupted() ? READY_STATE::kBusy : 0, {}});
    case HOST_SET_OPERATION_STATE:
        m_operation = In<DeviceOperation>(in);
        // Once set, the flag outlasts later changes of state.
        m_askedForPaper |= m_operation == DeviceOperation::WaitingForPaper;
        return true;
    case HOST_GET_DEVICE_STATUS:
        return Out(out, Status());
    case HOST_SET_SOURCE:
        m_source = static_cast<std::uint16_t>(In<std::int32_t>(in));
        return true;

    // Every image comes with all its settings, and no file is written on the way, so these are only recorded.
    case HOST_SET_SAVE_FOLDER:
    case HOST_SET_STATUS_FOLDER:
    case HOST_SEND_OPTION_BYTE:
    case HOST_SET_AREA_OPTION:
    case HOST_SET_AREA_PARAM:
    case HOST_SET_AREA_PARAM_EX:
    case HOST_RELEASE_AREA:
    case HOST_FAVORITES_DIALOG:
    case HOST_FAVORITE_SAVED:
    case HOST_FAVORITE_DELETED:
    case HOST_FAVORITE_APPLIED:
        return true;

    // Each of these fails a code that is not its own.
    default:
        // The first success ends the chain; a code that none of the three knows fails the call.
        return AnswerAboutDevice(lock, code, in, out) || AnswerAboutPreview(lock, code, in, out) ||
               AnswerAboutScan(lock, code, in, out);
    }
}

bool Device::Scanner::AnswerAboutDevice(Lock& lock, HostCode code, const void* in, void* out)
{
    switch (code)
    {
    case HOST_READ_DEVICE_SETTING:
    {
        // The output block is also input here: the host has put the wanted kind into it, so it is
        // read before being overwritten.
        DEVICE_SETTING setting{In<DEVICE_SETTING>(out).m_kind};
        CopySetting(setting.m_kind, m_setting, setting);
        Spend(lock, 0.3);
        return Out(out, setting);
    }
    case HOST_WRITE_DEVICE_SETTING:
        CopySetting(In<DEVICE_SETTING>(in).m_kind, In<DEVICE_SETTING>(in), m_setting);
        Spend(lock, 1.5);
        return true;
    case HOST_RUN_MAINTENANCE:
        Spend(lock, 3);
        return true;
    case HOST_RUN_DIAGNOSIS:
        Spend(lock, 2);
        return Out(out, m_faults.diagnosis);
    case HOST_GET_BC_CURVE:
        return Out(out, BrightnessCurve(In<BC_CURVE_REQUEST>(in)));
    case HOST_GET_LEVELS_CURVE:
        return Out(out, LevelsCurve(In<LEVELS_CURVE_REQUEST>(in)));
    case HOST_GET_TONE_CURVES:
        // The same function gives the pipeline its curves, so the host is shown what the scan
        // applies.
        return Out(out, ToneCurves(In<TONE_PARAM>(in)));
    default:
        return false;
    }
}

Bed Device::Scanner::CurrentBed(std::uint16_t source, const IMAGE_PARAM& param) const
{
    // The film flag decides; any source without it gets the platen's bed.
    if ((source & kSourceFilm) != 0)
    {
        return LayOutFilm(m_model, m_originals, param.m_options.m_mediaType);
    }
    return LayOutPlaten(m_model, m_originals.platen);
}

} // namespace sim
