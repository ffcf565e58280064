#include "source/Device.h"
#include "source/Scanner.h"

#include <sstream>

namespace sim
{
namespace
{

constexpr std::size_t kInt = sizeof(std::int32_t);
constexpr std::size_t kPath = MAX_PATH * sizeof(wchar_t);
constexpr std::size_t kImage = sizeof(IMAGE_PARAM);
constexpr std::size_t kScan = sizeof(SCAN_PARAM);

struct CodeInfo
{
    HostCode code;
    const char* name;
    std::size_t inputSize;
};

constexpr CodeInfo kCodes[] = {
    {HOST_SET_SAVE_FOLDER, "SET_SAVE_FOLDER", kPath},
    {HOST_SET_STATUS_FOLDER, "SET_STATUS_FOLDER", kPath},
    {HOST_SEND_OPTION_BYTE, "SEND_OPTION_BYTE", kInt},
    {HOST_SET_SOURCE, "SET_SOURCE", kInt},
    {HOST_SET_AREA_OPTION, "SET_AREA_OPTION", sizeof(AREA_OPTION)},
    {HOST_BEGIN_OPERATION, "BEGIN_OPERATION", 0},
    {HOST_GET_READY_STATE, "GET_READY_STATE", 0},
    {HOST_SET_OPERATION_STATE, "SET_OPERATION_STATE", kInt},
    {HOST_GET_DEVICE_STATUS, "GET_DEVICE_STATUS", 0},
    {HOST_START_PREVIEW, "START_PREVIEW", kScan},
    {HOST_END_PREVIEW, "END_PREVIEW", 0},
    {HOST_SAVE_PREVIEW, "SAVE_PREVIEW", kPath},
    {HOST_LOAD_PREVIEW, "LOAD_PREVIEW", kPath},
    {HOST_QUERY_PREVIEW_DATA, "QUERY_PREVIEW_DATA", kImage},
    {HOST_PROCESS_IMAGE, "PROCESS_IMAGE", kImage},
    {HOST_GET_LOAD_FACTOR, "GET_LOAD_FACTOR", 0},
    {HOST_GET_SPEED_FACTOR, "GET_SPEED_FACTOR", kInt},
    {HOST_RELEASE_AREA, "RELEASE_AREA", kInt},
    {HOST_SET_AREA_PARAM_EX, "SET_AREA_PARAM_EX", kScan},
    {HOST_GET_DETECT_COUNT, "GET_DETECT_COUNT", 0},
    {HOST_GET_DETECT_FRAME, "GET_DETECT_FRAME", kInt},
    {HOST_SEARCH_EDGES, "SEARCH_EDGES", sizeof(DEVICE_FRAME)},
    {HOST_SET_AREA_COUNT, "SET_AREA_COUNT", kInt},
    {HOST_SET_AREA_PARAM, "SET_AREA_PARAM", kScan},
    {HOST_START_SCAN, "START_SCAN", kScan},
    {HOST_TRANSFER_AREA, "TRANSFER_AREA", kScan},
    {HOST_START_DETECT, "START_DETECT", kScan},
    {HOST_GET_DETECT_RECT, "GET_DETECT_RECT", 0},
    {HOST_SCAN_DETECTED, "SCAN_DETECTED", kScan},
    {HOST_GET_RESULT_IMAGE, "GET_RESULT_IMAGE", sizeof(RESULT_IMAGE)},
    {HOST_GET_SOURCE, "GET_SOURCE", 0},
    {HOST_GET_PAGE_BUSY, "GET_PAGE_BUSY", 0},
    {HOST_SET_NEXT_PAGE, "SET_NEXT_PAGE", kInt},
    {HOST_SET_NEXT_PAGE_KIND, "SET_NEXT_PAGE_KIND", sizeof(NEXT_PAGE_KIND)},
    {HOST_ACK_PAGE_STATUS, "ACK_PAGE_STATUS", kInt},
    {HOST_READ_DEVICE_SETTING, "READ_DEVICE_SETTING", 0},
    {HOST_WRITE_DEVICE_SETTING, "WRITE_DEVICE_SETTING", sizeof(DEVICE_SETTING)},
    {HOST_RUN_MAINTENANCE, "RUN_MAINTENANCE", kInt},
    {HOST_RUN_DIAGNOSIS, "RUN_DIAGNOSIS", 0},
    {HOST_GET_BC_CURVE, "GET_BC_CURVE", sizeof(BC_CURVE_REQUEST)},
    {HOST_GET_LEVELS_CURVE, "GET_LEVELS_CURVE", sizeof(LEVELS_CURVE_REQUEST)},
    {HOST_GET_TONE_CURVES, "GET_TONE_CURVES", sizeof(TONE_PARAM)},
    {HOST_FAVORITES_DIALOG, "FAVORITES_DIALOG", kInt},
    {HOST_FAVORITE_SAVED, "FAVORITE_SAVED", kInt},
    {HOST_FAVORITE_DELETED, "FAVORITE_DELETED", kInt},
    {HOST_FAVORITE_APPLIED, "FAVORITE_APPLIED", kInt},
};

CodeInfo InfoOf(HostCode code)
{
    const auto* found = std::ranges::find(kCodes, code, &CodeInfo::code);
    return found != std::end(kCodes) ? *found : CodeInfo{code, "UNKNOWN", 0};
}

} // namespace

Call RecordCall(HostCode code, const void* in)
{
    std::size_t size = in != nullptr ? InfoOf(code).inputSize : 0;
    if (size == kPath)
    {
        size = wcsnlen(static_cast<const wchar_t*>(in), MAX_PATH) * sizeof(wchar_t);
    }
    const auto* bytes = static_cast<const std::uint8_t*>(in);
    return {code, {bytes, bytes + size}};
}

std::wstring Call::Path() const
{
    return Input<std::array<wchar_t, MAX_PATH + 1>>().data();
}

bool Call::IsPoll() const
{
    return code == HOST_GET_DEVICE_STATUS || code == HOST_GET_READY_STATE || code == HOST_GET_PAGE_BUSY;
}

std::string Call::Describe() const
{
    const CodeInfo info = InfoOf(code);
    std::ostringstream text;
    text << "HOST_" << info.name;
    if (info.inputSize == kInt && !input.empty())
    {
        text << ' ' << Input();
    }
    else if (info.inputSize == kImage)
    {
        text << " area " << Input<IMAGE_PARAM>().m_area;
    }
    else if (info.inputSize == kScan)
    {
        const auto param = Input<SCAN_PARAM>();
        text << " source " << param.m_sourceFlags << ", kind " << static_cast<int>(param.m_scanKind) << ", "
             << param.m_pixelWidth << " x " << param.m_pixelHeight << " at " << param.m_outputResolution
             << " dpi, " << param.m_image.m_channels * param.m_image.m_bitsPerChannel << " bits";
    }
    return text.str();
}

} // namespace sim
