// Fills DEVICE_INFO from the device's parameters and the registry. What is missing reads as 0 or as empty.
#include "model/DeviceInfo.h"

#include "base/Numbers.h"
#include "base/Orientation.h"
#include "base/Paths.h"
#include "base/Registry.h"

#include <jxvui/JXVDB.h>

#include <algorithm>
#include <span>
#include <vector>

namespace
{
constexpr int kModelNameLength = 100;
constexpr int kDeviceDetailLength = 20;
// In the order x, y, width, height.
constexpr size_t kNumbersPerRect = 4;

uint8_t ReadByte(uint16_t id)
{
    // GetParam's result is not examined, so the 0 set here is what the caller gets if nothing is
    // written.
    uint8_t value = 0;
    g_ParamDB.GetParam(id, &value);
    return value;
}

int32_t ReadNumber(uint16_t id)
{
    uint32_t value = 0;
    g_ParamDB.GetParam(id, &value);
    // Values above 2147483647 turn negative here.
    return static_cast<int32_t>(value);
}

std::vector<int32_t> ReadList(uint16_t id, size_t length)
{
    // The result has the requested length whatever the device delivers, with 0 in the entries not
    // written. Callers therefore index it without checking its size, and the delivered count is
    // not used.
    std::vector<uint32_t> values(length);
    int count = 0;
    g_ParamDB.GetParam(id, values.data(), static_cast<int>(length), &count);
    return {values.begin(), values.end()};
}

CString ReadText(uint16_t id, int capacity)
{
    // The capacity counts wide characters, not bytes.
    std::vector<wchar_t> text(capacity);
    int count = 0;
    g_ParamDB.GetParam(id, text.data(), capacity, &count);
    return TextIn(text);
}

std::vector<int32_t> ReadResolutions(uint16_t id)
{
    std::vector<int32_t> resolutions = ReadList(id, kResolutionListLength);
    // Drops the unused entries, so that back() gives the last real resolution: 300, 600, 1200, 0,
    // 0 becomes 300, 600, 1200.
    std::erase(resolutions, 0);
    return resolutions;
}

int32_t ReadHighestResolution(uint16_t id)
{
    // The maximum of an empty range is undefined, so the list length must not be 0. A list that is
    // not delivered consists of zeros and gives 0.
    return std::ranges::max(ReadList(id, kResolutionListLength));
}

SilentSupport ReadSilentSupport()
{
    const uint8_t plain = ReadByte(PARAM_SILENT_SWITCH);
    const uint8_t modes = ReadByte(PARAM_SILENT_MODES);
    // The modes byte takes precedence when it is not 0. With a switch byte of 1, modes 0 gives the
    // value 1, modes 1 gives None and modes 3 gives the value 3.
    if (modes == 0)
        return SilentSupport{plain};
    return modes == 1 ? SilentSupport::None : SilentSupport{modes};
}

CapabilityBytes ReadCapabilities()
{
    // Holders start at 0 rather than at the default 0xFF, because LoadHolders only adds bits.
    // Designated initializers have to follow the order of the struct's members.
    return {.lightSource = LightSource{ReadByte(PARAM_LIGHT_SOURCE)},
            .interfaces = ReadByte(PARAM_INTERFACES),
            .sources = ReadByte(PARAM_SOURCES),
            .platenDepths = ReadByte(PARAM_PLATEN_DEPTHS),
            .filmDepths = ReadByte(PARAM_FILM_DEPTHS),
            .feederDepths = ReadByte(PARAM_FEEDER_DEPTHS),
            .platenProcessing = ReadByte(PARAM_PLATEN_PROCESSING),
            .feederProcessing = ReadByte(PARAM_FEEDER_PROCESSING),
            .fineFilmScan = ReadByte(PARAM_FINE_FILM_SCAN),
            .silent = ReadSilentSupport(),
            .powerSettings = ReadByte(PARAM_POWER_SETTINGS),
            .autoPowerOn = ReadByte(PARAM_AUTO_POWER_ON),
            .autoPowerOff = AutoPowerOff{ReadByte(PARAM_AUTO_POWER_OFF)},
            .maintenance = ReadByte(PARAM_MAINTENANCE),
            .diagnosis = ReadByte(PARAM_DIAGNOSIS),
            .holders = 0};
}

// Needs m_caps to be loaded, as the feeder option depends on the source bits.
void LoadResolutions(DEVICE_INFO& device)
{
    device.m_baseResolution = ReadNumber(PARAM_BASE_RESOLUTION);
    device.m_filmPreviewResolution = ReadNumber(PARAM_FILM_PREVIEW_RESOLUTION);
    device.m_maxResolution = ReadHighestResolution(PARAM_PLATEN_RESOLUTIONS);
    // The lower bound of 0 catches entries that turned negative in the conversion from unsigned.
    device.m_maxResolutionSecond = std::max(ReadHighestResolution(PARAM_FEEDER_RESOLUTIONS), 0);
    if (device.m_maxResolutionSecond > 0 && (device.m_caps.sources & kSourceFeederTwoSided) != 0)
        device.m_feederFlags |= kFeederOptionB;

    device.m_resolutions = ReadResolutions(PARAM_FILM_RESOLUTIONS);
    device.m_resolutions2 = ReadResolutions(PARAM_INFRARED_RESOLUTIONS);
    // back() must not be called on an empty list, so without film resolutions the limit stays 0.
    // The last entry is taken as the highest, which relies on ascending order. A limit of 4800
    // with a list ending in 9600 gives 4800.
    if (!device.m_resolutions.empty())
        device.m_maxResolutionLimited =
            std::min(ReadNumber(PARAM_RESOLUTION_LIMIT), device.m_resolutions.back());
}

/// The rectangle of x, y, width and height in the device's pixels, relative to an origin.
RECT ToLengths(std::span<const int32_t> numbers, POINT origin, int pixelLength)
{
    // Computed in 64 bits, because differences and sums of two 32-bit numbers can overflow. The
    // result holds edges, not sizes: 150, 80, 200, 300 with origin 100, 50 gives the pixel edges
    // 50, 30, 250, 330 before scaling.
    const int64_t x = int64_t{numbers[0]} - origin.x;
    const int64_t y = int64_t{numbers[1]} - origin.y;
    return {Rescale(x, pixelLength, 1), Rescale(y, pixelLength, 1), Rescale(x + numbers[2], pixelLength, 1),
            Rescale(y + numbers[3], pixelLength, 1)};
}

RECT ReadSourceArea(uint16_t id, int pixelLength, const RECT& otherwise = {})
{
    const std::vector<int32_t> area = ReadList(id, kNumbersPerRect);
    // The area's own corner serves as the origin, so the result starts at 0, 0 and keeps only the
    // size. An area without a positive width and height is replaced by the fallback, which is an
    // empty rectangle unless the caller gives another.
    return area[2] > 0 && area[3] > 0 ? ToLengths(area, {area[0], area[1]}, pixelLength) : otherwise;
}

void LoadSourceAreas(DEVICE_INFO& device, int pixelLength)
{
    auto& areas = device.m_sourceRects;
    areas[SourceArea::Platen] = ReadSourceArea(PARAM_PLATEN_AREA, pixelLength);
    // Falls back to the platen's area, which therefore has to be read first.
    areas[SourceArea::SecondPlaten] =
        ReadSourceArea(PARAM_SECOND_PLATEN_AREA, pixelLength, areas[SourceArea::Platen]);
    areas[SourceArea::Film] = ReadSourceArea(PARAM_FILM_AREA, pixelLength);
    areas[SourceArea::Feeder] = ReadSourceArea(PARAM_FEEDER_AREA, pixelLength);
}

void LoadHolders(DEVICE_INFO& device, int pixelLength)
{
    // The first of the medium-format holders speaks for all six.
    using enum HolderFamily;
    // An empty entry has the value 0 and adds no family bit. Holders 3 to 7 thus get their frames,
    // but do not make the medium-format family available by themselves.
    constexpr std::array<HolderFamily, kHolderCount> kFamilies{Strip, Slide, MediumFormat, {},         {},
                                                               {},    {},    {},           LargeFormat};

    // Read again in device pixels, because m_sourceRects no longer contains the corner that the
    // frames are measured from.
    const std::vector<int32_t> filmArea = ReadList(PARAM_FILM_AREA, kNumbersPerRect);
    for (int holder = 0; holder < kHolderCount; ++holder)
    {
        const HolderParams& params = kHolderParams[holder];
        const size_t count = ReadByte(params.m_count);
        // A holder without frames is one the device does not offer: its list stays empty and its
        // family bit unset.
        if (count == 0)
            continue;
        device.m_caps.holders |= static_cast<uint8_t>(kFamilies[holder]);
        // Two frames give eight numbers, and the loop below starts at 0 and 4. The length is a
        // multiple of four, so each start has a whole rectangle after it.
        const std::vector<int32_t> frames = ReadList(params.m_frames, count * kNumbersPerRect);
        for (size_t at = 0; at < frames.size(); at += kNumbersPerRect)
        {
            // Appends, so the lists have to be empty beforehand. The reset in Load sees to that.
            device.m_holderFrames[holder].push_back(
                ToLengths(std::span(frames).subspan(at), {filmArea[0], filmArea[1]}, pixelLength));
        }
        if ((ReadByte(params.m_flags) & HOLDER_TURNED) != 0)
            device.m_holderOrientation[holder] = ORIENTATION_LEFT;
    }
}

// Fixed values that do not come from the device. They have to be set after the reset in Load,
// which would clear them.
void SetProductValues(DEVICE_INFO& device)
{
    CopyText(device.m_defaultProfiles[ProfileSlot::Output], L"sRGB Color Space Profile.icm");
    device.m_pageLoopResolutions = {300, 1200, 300};
    device.m_maxDataGiB = {1.8, 4.0};
    device.m_maxWidthPixels = {21000, 50000};
    device.m_maxHeightPixels = {30000, 50000};
    device.m_year = 2014;
    device.m_productTitle = L"Lumidrop";
}
} // namespace

// Starts from a default object, because later steps only add to the feeder flags, the holder bits
// and the frame lists, and would otherwise mix two devices. The reset also clears the connection
// kind, so EnsureConnectionKind asks again.
void DEVICE_INFO::Load(const ENABLE_PARAM& param)
{
    // A host may open several sessions, even with different devices, without unloading the library.
    const CString deviceName = m_deviceName;
    *this = DEVICE_INFO();
    m_deviceName = deviceName;

    m_sourceName = GetLastPathComponent(TextIn(param.m_deviceText));
    // Takes the key name from m_sourceName, which has to be set first.
    ReadDriverRegistry(m_sourceName);
    m_modelName = ReadText(PARAM_MODEL_NAME, kModelNameLength);
    m_param2Text = ReadText(PARAM_DEVICE_DETAIL, kDeviceDetailLength);
    // The order matters: BuildHelpUrl sends entry 0 as the device and entry 1 as its type.
    m_helpStrings = {ReadText(PARAM_HELP_DEVICE, MAX_PATH), ReadText(PARAM_HELP_TYPE, MAX_PATH)};
    // Has to come before LoadResolutions, which tests the source bits, and before LoadHolders,
    // whose holder bits this assignment would erase.
    m_caps = ReadCapabilities();
    m_deviceVariant = ReadByte(PARAM_VARIANT);
    LoadResolutions(*this);

    // The length of one device pixel in the library's units. Areas and holder frames share it, so
    // they stay in the same scale.
    const int pixelLength = Rescale(kUnitsPerInch, 1, ReadNumber(PARAM_UNIT_RESOLUTION));
    LoadSourceAreas(*this, pixelLength);
    LoadHolders(*this, pixelLength);

    SetProductValues(*this);
    m_hostMaxWidth = param.m_maxWidth;
    m_hostMaxHeight = param.m_maxHeight;
}

void DEVICE_INFO::ReadDriverRegistry(std::wstring_view keyName)
{
    const std::wstring key = std::wstring(L"SOFTWARE\\Vexel\\Lumidrop\\").append(keyName);
    const auto read = [&](const wchar_t* name) { return ReadRegistryString(HKEY_LOCAL_MACHINE, key, name); };
    const std::wstring version = read(L"DriverVersion");
    m_registryStrings[DriverValue::Date] = read(L"DriverDate");
    m_registryStrings[DriverValue::Version] = version.substr(0, version.rfind(L'.'));
    m_registryStrings[DriverValue::InstallDirectory] = read(L"InstallDirectory");
    m_registryStrings[DriverValue::Manufacturer] = read(L"Manufacturer");
    m_registryStrings[DriverValue::ProductFamily] = read(L"ProductFamily");
}

void DEVICE_INFO::ReadConnectionKind()
{
    m_connectionKind = ReadByte(PARAM_CONNECTION);
}

void DEVICE_INFO::EnsureConnectionKind()
{
    // A kind of 0 means not yet known, so each call asks again until the device reports one. After
    // that the value stays until Load resets it or ReadConnectionKind is called directly.
    if (!IsConnected())
        ReadConnectionKind();
}
