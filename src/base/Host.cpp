/*
 * Turns typed calls into the module's one callback, which takes an operation code, an input block
 * and an output block, and into method calls on its ImageDB. Send serves operations that hand over
 * a block and Ask those that fill one; both go through Call, which fails while no callback is set.
 * The two globals are the only state: Connect sets them together and Disconnect clears them,
 * without a lock, so they must not change while another thread is in a call here. The two sides
 * report success in opposite ways, the callback by a nonzero result and the ImageDB by zero.
 */
#include "base/Host.h"

#include "platform/WinThread.h"

#include <algorithm>

namespace
{
HostCallback g_HostCallback = nullptr;
ImageDB* g_pImageDB = nullptr;

/// Every call through the door may stay in the module for as long as the device hangs.
bool Call(HostCode code, const void* in, void* out)
{
    // The object needs its name: it then lives until the return and spans the callback, where an
    // unnamed temporary would be gone before the call.
    const CForeignCall outside;
    return g_HostCallback && g_HostCallback(code, in, out) != 0;
}

// The module sees the block through an untyped pointer, so the deduced type must be exactly the
// one that the operation expects. A Path is taken by reference as an array, so the module gets the
// address of its first character and not that of a pointer.
template <class Block>
bool Send(HostCode code, const Block& in)
{
    return Call(code, &in, nullptr);
}

/// The answer starts as `preset`, which stands where the module writes nothing.
template <class Block>
std::optional<Block> Ask(HostCode code, const void* in = nullptr, Block preset = {})
{
    // On failure the block is dropped, even if the module has already written to it.
    if (!Call(code, in, &preset))
        return std::nullopt;
    return preset;
}

// Keeps a failure apart from a no: an empty answer stays empty, 0 becomes false and every other
// number true.
std::optional<bool> AsFlag(std::optional<int> answer)
{
    if (!answer)
        return std::nullopt;
    return *answer != 0;
}
} // namespace

namespace host
{
void Connect(HostCallback callback, ImageDB* images)
{
    // Both pointers are borrowed; nothing here frees them.
    g_HostCallback = callback;
    g_pImageDB = images;
}

void Disconnect()
{
    Connect(nullptr, nullptr);
}

bool IsConnected()
{
    return g_HostCallback != nullptr;
}

DEVICE_FRAME ToDeviceFrame(const QUAD& quad)
{
    // The braces fill by position: a DEVICE_FRAME takes its corners row by row, a QUAD goes around
    // the outline. Without the exchange of the last two, the sides of the frame would cross.
    return {quad.m_topLeft, quad.m_topRight, quad.m_bottomLeft, quad.m_bottomRight};
}

QUAD ToQuad(const DEVICE_FRAME& frame)
{
    return {frame.m_topLeft, frame.m_topRight, frame.m_bottomRight, frame.m_bottomLeft};
}

bool SetSaveFolder(const Path& folder)
{
    return Send(HOST_SET_SAVE_FOLDER, folder);
}

bool SetStatusFolder(const Path& folder)
{
    return Send(HOST_SET_STATUS_FOLDER, folder);
}

bool SendOptionByte(int optionByte)
{
    return Send(HOST_SEND_OPTION_BYTE, optionByte);
}

bool SetSource(int sourceFlags)
{
    return Send(HOST_SET_SOURCE, sourceFlags);
}

bool SetAreaOption(int area, int percentGlobal)
{
    return Send(HOST_SET_AREA_OPTION, AREA_OPTION{area, percentGlobal});
}

bool BeginOperation()
{
    return Call(HOST_BEGIN_OPERATION, nullptr, nullptr);
}

std::optional<READY_STATE> GetReadyState()
{
    return Ask<READY_STATE>(HOST_GET_READY_STATE);
}

bool SetOperationState(DeviceOperation state)
{
    return Send(HOST_SET_OPERATION_STATE, state);
}

std::optional<DEVICE_STATUS> GetDeviceStatus()
{
    return Ask<DEVICE_STATUS>(HOST_GET_DEVICE_STATUS);
}

bool StartPreview(const SCAN_PARAM& param)
{
    return Send(HOST_START_PREVIEW, param);
}

bool EndPreview()
{
    return Call(HOST_END_PREVIEW, nullptr, nullptr);
}

bool SavePreview(const Path& statusFolder)
{
    return Send(HOST_SAVE_PREVIEW, statusFolder);
}

bool LoadPreview(const Path& statusFolder)
{
    return Send(HOST_LOAD_PREVIEW, statusFolder);
}

std::optional<bool> QueryPreviewData(const IMAGE_PARAM& param)
{
    return AsFlag(Ask<int>(HOST_QUERY_PREVIEW_DATA, &param));
}

bool ProcessImage(const IMAGE_PARAM& param)
{
    return Send(HOST_PROCESS_IMAGE, param);
}

std::optional<int> GetLoadFactor()
{
    // The preset covers a call that succeeds without writing; a failed call still gives nothing,
    // unlike in GetSpeedFactor.
    return Ask<int>(HOST_GET_LOAD_FACTOR, nullptr, kUnitLoadFactor);
}

int GetSpeedFactor()
{
    constexpr int kNormalSpeed = 1000;
    const int reserved = 0;
    // The normal speed is named twice for two cases: as the preset when the call succeeds but
    // writes nothing, and in value_or when it fails. The module gets the address of a zero here,
    // not a null input.
    return Ask<int>(HOST_GET_SPEED_FACTOR, &reserved, kNormalSpeed).value_or(kNormalSpeed);
}

bool ReleaseArea(int area)
{
    return Send(HOST_RELEASE_AREA, area);
}

bool SetAreaParamEx(const SCAN_PARAM& param)
{
    return Send(HOST_SET_AREA_PARAM_EX, param);
}

std::optional<int> GetDetectCount()
{
    return Ask<int>(HOST_GET_DETECT_COUNT);
}

std::optional<DEVICE_FRAME> GetDetectFrame(int index)
{
    return Ask<DEVICE_FRAME>(HOST_GET_DETECT_FRAME, &index);
}

// Shares its operation code with GetDetectFrame; the null input, where that one passes an index,
// is what asks for the overall frame.
std::optional<DEVICE_FRAME> GetDocumentFrame()
{
    return Ask<DEVICE_FRAME>(HOST_GET_DETECT_FRAME);
}

std::optional<DEVICE_FRAME> SearchEdges(const DEVICE_FRAME& within)
{
    return Ask<DEVICE_FRAME>(HOST_SEARCH_EDGES, &within);
}

bool SetAreaCount(int count)
{
    return Send(HOST_SET_AREA_COUNT, count);
}

bool SetAreaParam(const SCAN_PARAM& param)
{
    return Send(HOST_SET_AREA_PARAM, param);
}

bool StartScan(const SCAN_PARAM& param)
{
    return Send(HOST_START_SCAN, param);
}

bool TransferArea(const SCAN_PARAM& param)
{
    return Send(HOST_TRANSFER_AREA, param);
}

bool StartDetect(const SCAN_PARAM& param)
{
    return Send(HOST_START_DETECT, param);
}

std::optional<DEVICE_FRAME> GetDetectRect()
{
    return Ask<DEVICE_FRAME>(HOST_GET_DETECT_RECT);
}

bool ScanDetected(const SCAN_PARAM& param)
{
    return Send(HOST_SCAN_DETECTED, param);
}

std::optional<RESULT_IMAGE> GetResultImage()
{
    RESULT_IMAGE image{};
    // One block is both input and output, so the module finds it zeroed on entry. Ask cannot do
    // this, because its output block is a local of its own.
    if (!Call(HOST_GET_RESULT_IMAGE, &image, &image))
        return std::nullopt;
    return image;
}

std::optional<std::uint16_t> GetSource()
{
    return Ask<std::uint16_t>(HOST_GET_SOURCE);
}

std::optional<bool> GetPageBusy()
{
    // With a preset of 1, a module that succeeds without answering counts as busy; it takes a
    // written 0 to say otherwise.
    return AsFlag(Ask<int>(HOST_GET_PAGE_BUSY, nullptr, 1));
}

bool SetNextPage(NextPage answer)
{
    return Send(HOST_SET_NEXT_PAGE, answer);
}

bool SetNextPageKind(int feedKind)
{
    return Send(HOST_SET_NEXT_PAGE_KIND, NEXT_PAGE_KIND{.m_answered = 1, .m_feedKind = feedKind});
}

bool AckPageStatus(PageState state)
{
    return Send(HOST_ACK_PAGE_STATUS, state);
}

std::optional<DEVICE_SETTING> ReadDeviceSetting(const DEVICE_SETTING& request)
{
    // The request travels in the output block, as the preset, and the input is null. Whatever the
    // module does not overwrite comes back as it was asked.
    return Ask(HOST_READ_DEVICE_SETTING, nullptr, request);
}

bool WriteDeviceSetting(const DEVICE_SETTING& setting)
{
    return Send(HOST_WRITE_DEVICE_SETTING, setting);
}

bool RunMaintenance(MaintenanceAction action)
{
    return Send(HOST_RUN_MAINTENANCE, action);
}

std::optional<std::uint32_t> RunDiagnosis()
{
    // A module may report the fault that it found as a failure of the call, too.
    std::uint32_t code = 0;
    // The call must stand first, as it fills the code. A success gives the code, 0 included; a
    // failure that left 5 still gives 5; a failure that left 0 gives nothing.
    if (!Call(HOST_RUN_DIAGNOSIS, nullptr, &code) && code == 0)
        return std::nullopt;
    return code;
}

std::optional<Curve> GetBcCurve(const BC_CURVE_REQUEST& request)
{
    return Ask<Curve>(HOST_GET_BC_CURVE, &request);
}

std::optional<Curve> GetLevelsCurve(const LEVELS_CURVE_REQUEST& request)
{
    return Ask<Curve>(HOST_GET_LEVELS_CURVE, &request);
}

std::optional<Curves> GetToneCurves(const TONE_PARAM& request)
{
    return Ask<Curves>(HOST_GET_TONE_CURVES, &request);
}

bool FavoritesDialog(FavoritesDialogEvent event)
{
    return Send(HOST_FAVORITES_DIALOG, event);
}

bool FavoriteSaved(int position)
{
    return Send(HOST_FAVORITE_SAVED, position);
}

bool FavoriteDeleted(int position)
{
    return Send(HOST_FAVORITE_DELETED, position);
}

bool FavoriteApplied(int position)
{
    return Send(HOST_FAVORITE_APPLIED, position);
}

bool ReadRingBuffer(std::span<std::uint8_t> line)
{
    const auto size = static_cast<std::uint32_t>(line.size());
    const CForeignCall outside;
    return g_pImageDB &&
           g_pImageDB->ReadRingBuffer(ImageDB::kDisplayChannel, line.data(), size, nullptr) == 0;
}

std::optional<bool> GetStartWriteRingBuffer()
{
    int started = 0;
    const CForeignCall outside;
    if (!g_pImageDB || g_pImageDB->GetStartWriteRingBuffer(ImageDB::kDeviceChannel, &started) != 0)
        return std::nullopt;
    return started != 0;
}

std::optional<Histogram> GetImageStat(int kind)
{
    Histogram histogram{};
    // The size is passed apart from the pointer, so a Histogram of another size would be overrun
    // or filled short; this turns that into a build error.
    static_assert(sizeof histogram == ImageDB::kHistogramBytes);
    const CForeignCall outside;
    if (!g_pImageDB || g_pImageDB->GetImageStat(kind, &histogram, ImageDB::kHistogramBytes, 0) != 0)
        return std::nullopt;
    return histogram;
}

std::optional<PROGRESS_INFO> GetProgressInfo()
{
    PROGRESS_INFO progress{};
    const CForeignCall outside;
    if (!g_pImageDB || g_pImageDB->GetProgressInfo(&progress) != 0)
        return std::nullopt;
    return progress;
}

void SetCancelFlag()
{
    if (g_pImageDB)
        g_pImageDB->SetCancelFlag();
}

void SetErrorMessage(std::uint32_t code)
{
    if (g_pImageDB)
        g_pImageDB->SetErrorMessage(code);
}

void WaitThreadFlag(const std::function<bool()>& keepWaiting)
{
    // In short slices rather than one long call: a worker that is stopped meanwhile then leaves the
    // library's wait on its own, and is never let go inside a database that its host may free.
    constexpr ULONGLONG kPatienceMs = 10000;
    constexpr ULONGLONG kSliceMs = 50;
    const ULONGLONG giveUp = ::GetTickCount64() + kPatienceMs;
    for (;;)
    {
        const ULONGLONG now = ::GetTickCount64();
        // Leaving here once the time is up also keeps giveUp - now above zero below, where the
        // unsigned difference would otherwise wrap. After 9980 ms the last slice is 20 ms, not 50.
        if (!g_pImageDB || now >= giveUp)
            return;
        {
            // The inner scope ends this object before keepWaiting is called, so the caller's
            // function does not run as part of the foreign call.
            const CForeignCall outside;
            if (g_pImageDB->WaitThreadFlag(static_cast<std::uint32_t>(std::min(kSliceMs, giveUp - now))) == 0)
                return;
        }
        // Asked after each slice that ended without success, so at least one slice is waited even
        // if the answer is false from the start.
        if (!keepWaiting())
            return;
    }
}
} // namespace host
