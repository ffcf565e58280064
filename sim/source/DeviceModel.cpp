#include "source/DeviceModel.h"

#include <jxvui/JXVDB.h>

#include <algorithm>

namespace sim
{
namespace
{

constexpr std::uint8_t kUsb = 0x02;
constexpr std::uint8_t kWiredNetwork = 0x08;
constexpr SIZE kPlaten{kUnitsPerInch * 85 / 10, kUnitsPerInch * 117 / 10};
constexpr double kFilmWidth = 104;

// Windows of one size, in millimetres, down each of some columns that are centred on the film area.
std::vector<RECT> Holder(int columns, int rows, double width, double height, double pitchX, double pitchY)
{
    // Whole pixels of the film preview, so that a frame is the same size wherever it lies.
    const auto snap = [](double millimetres) { return Millimetres(millimetres) / 64 * 64; };
    std::vector<RECT> windows;
    for (int column = 0; column < columns; ++column)
    {
        for (int row = 0; row < rows; ++row)
        {
            const LONG left = snap((kFilmWidth - width) / 2 + (column - (columns - 1) / 2.0) * pitchX);
            const LONG top = snap(4 + (pitchY - height) / 2 + row * pitchY);
            windows.push_back({left, top, left + snap(width), top + snap(height)});
        }
    }
    return windows;
}

std::vector<RECT> RollFilm(int rows, double length)
{
    return Holder(1, rows, 56, length, 0, length + 2);
}

void SetList(std::uint16_t id, const std::vector<std::uint32_t>& values)
{
    g_ParamDB.SetParam(id, values.data(), static_cast<int>(values.size()));
}

void SetRects(std::uint16_t id, const std::vector<RECT>& rects)
{
    std::vector<std::uint32_t> values;
    for (const RECT& rect : rects)
    {
        for (const LONG length : {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top})
        {
            values.push_back(length / (kUnitsPerInch / kDeviceUnitDpi));
        }
    }
    SetList(id, values);
}

void PublishSources(const DeviceModel& model)
{
    const std::uint32_t processing = model.directProcessing ? PROCESSING_DIRECT : 0;
    SetRects(PARAM_PLATEN_AREA, {{0, 0, model.platen.cx, model.platen.cy}});
    SetList(PARAM_PLATEN_RESOLUTIONS, model.resolutions);
    SetList(PARAM_FILM_RESOLUTIONS, model.resolutions); // the limit below counts only with this list
    g_ParamDB.SetParam(PARAM_RESOLUTION_LIMIT, model.resolutions.empty() ? 0 : model.resolutions.back());
    g_ParamDB.SetParam(PARAM_BASE_RESOLUTION, model.previewResolution);
    g_ParamDB.SetParam(PARAM_PLATEN_DEPTHS, model.depths);
    g_ParamDB.SetParam(PARAM_PLATEN_PROCESSING, processing);

    if ((model.sources & kSourceFeederOneSided) != 0)
    {
        SetRects(PARAM_FEEDER_AREA, {{0, 0, model.feeder.cx, model.feeder.cy}});
        SetList(PARAM_FEEDER_RESOLUTIONS, model.feederResolutions);
        g_ParamDB.SetParam(PARAM_FEEDER_DEPTHS, model.depths);
        g_ParamDB.SetParam(PARAM_FEEDER_PROCESSING, processing);
    }
    if ((model.sources & kSourceFilm) != 0)
    {
        SetRects(PARAM_FILM_AREA, {{0, 0, model.film.cx, model.film.cy}});
        SetList(PARAM_INFRARED_RESOLUTIONS, model.resolutions);
        g_ParamDB.SetParam(PARAM_FILM_PREVIEW_RESOLUTION, model.filmPreviewResolution);
        g_ParamDB.SetParam(PARAM_FILM_DEPTHS, model.depths);
        for (int holder = 0; holder < kHolderCount; ++holder)
        {
            const HolderParams& ids = kHolderParams[holder];
            g_ParamDB.SetParam(ids.m_count, static_cast<std::uint32_t>(model.holders[holder].size()));
            SetRects(ids.m_frames, model.holders[holder]);
            g_ParamDB.SetParam(ids.m_flags, HOLDER_TURNED);
        }
    }
}

} // namespace

DeviceModel Flatbed()
{
    return {
        .name = L"Pelorine 960F",
        .firmware = L"2.04",
        .sources = kSourcePlaten | kSourceFilm | SOURCE_INFRARED,
        .light = LightSource::WhiteLed,
        .connection = kUsb,
        .depths = DEPTH_GREY_8 | DEPTH_GREY_16 | DEPTH_COLOR_24 | DEPTH_COLOR_48,
        .platen = kPlaten,
        .film = {Millimetres(kFilmWidth), Millimetres(236)},
        .holders = {Holder(2, 6, 24, 36, 46, 38), Holder(1, 4, 23, 35, 0, 56), RollFilm(4, 41.5),
                    RollFilm(3, 56), RollFilm(3, 69), RollFilm(2, 76), RollFilm(2, 84), RollFilm(1, 112),
                    Holder(1, 1, 96, 120, 0, 130)},
        .filmPreviewResolution = 300,
        .resolutions = {300, 600, 1200, 2400, 4800, 9600},
        .fineFilmScan = true,
        .maintenance = MAINTENANCE_CALIBRATION | MAINTENANCE_SCANNER_SETTING,
        .diagnosis = true,
    };
}

DeviceModel Office()
{
    return {
        .name = L"Vexel Office 420",
        .firmware = L"1.12",
        .sources = kSourcePlaten | kSourceFeederOneSided | kSourceFeederTwoSided,
        .connection = kWiredNetwork,
        .platen = kPlaten,
        .feeder = {kPlaten.cx, kUnitsPerInch * 14},
        .resolutions = {75, 150, 300, 600, 1200},
        .feederResolutions = {75, 150, 300, 600},
        .silent = SilentSupport::Scheduled,
        .autoPowerOff = AutoPowerOff::Intervals,
        .autoPowerOn = true,
    };
}

void PublishParameters(const DeviceModel& model)
{
    g_ParamDB.Clear();
    g_ParamDB.SetParam(PARAM_MODEL_NAME, model.name.c_str());
    g_ParamDB.SetParam(PARAM_DEVICE_DETAIL, model.firmware.c_str());
    std::wstring helpName = model.name;
    std::erase(helpName, L' ');
    g_ParamDB.SetParam(PARAM_HELP_DEVICE, helpName.c_str());
    g_ParamDB.SetParam(PARAM_HELP_TYPE, L"SCANNER");

    const bool scheduled = model.silent > SilentSupport::Switch;
    const std::initializer_list<std::pair<DeviceParam, int>> numbers{
        {PARAM_UNIT_RESOLUTION, kDeviceUnitDpi},
        {PARAM_SOURCES, model.sources},
        {PARAM_LIGHT_SOURCE, static_cast<int>(model.light)},
        {PARAM_CONNECTION, model.connection},
        {PARAM_INTERFACES, model.connection | kUsb},
        {PARAM_VARIANT, model.variant},
        {PARAM_FINE_FILM_SCAN, model.fineFilmScan},
        {scheduled ? PARAM_SILENT_MODES : PARAM_SILENT_SWITCH, static_cast<int>(model.silent)},
        {PARAM_POWER_SETTINGS, model.autoPowerOn || model.autoPowerOff != AutoPowerOff::None},
        {PARAM_AUTO_POWER_OFF, static_cast<int>(model.autoPowerOff)},
        {PARAM_AUTO_POWER_ON, model.autoPowerOn},
        {PARAM_MAINTENANCE, model.maintenance},
        {PARAM_DIAGNOSIS, model.diagnosis},
    };
    for (const auto& [id, value] : numbers)
    {
        g_ParamDB.SetParam(id, static_cast<std::uint32_t>(value));
    }
    PublishSources(model);
}

} // namespace sim
