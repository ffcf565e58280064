// What a simulated scanner can do, as a table. Copy one of the two models and change a member for a
// variation.
#pragma once

#include <jxvui/DeviceParams.h>
#include <jxvui/SettingValues.h>

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sim
{

// In 1/19200 inch, rounded down to what the device can address.
constexpr int kDeviceUnitDpi = 1200;
constexpr LONG Millimetres(double millimetres)
{
    return static_cast<LONG>(millimetres * kDeviceUnitDpi / 25.4) * (kUnitsPerInch / kDeviceUnitDpi);
}

constexpr int kStripHolder = 0;
constexpr int kSlideHolder = 1;

struct DeviceModel
{
    std::wstring name; // the model's, the device's and the product's: it names the status folder too
    std::wstring firmware;
    std::uint8_t sources = kSourcePlaten;
    LightSource light = LightSource::Led;
    std::uint8_t connection = 0;
    std::uint8_t variant = 0;
    std::uint8_t depths = DEPTH_GREY_8 | DEPTH_COLOR_24; // of every source
    bool directProcessing = true;

    // Sizes are in 1/19200 inch, and holder frames count from the corner of the film area.
    SIZE platen{};
    SIZE feeder{};
    SIZE film{};
    std::array<std::vector<RECT>, kHolderCount> holders;

    std::uint32_t previewResolution = 75;
    std::uint32_t filmPreviewResolution = 0;
    std::vector<std::uint32_t> resolutions; // ascending; of the platen and of film
    std::vector<std::uint32_t> feederResolutions;

    bool fineFilmScan = false;
    SilentSupport silent = SilentSupport::None;
    AutoPowerOff autoPowerOff = AutoPowerOff::None;
    bool autoPowerOn = false;
    std::uint8_t maintenance = 0;
    bool diagnosis = false;
};

// A photo scanner: film unit with every holder and a dust sensor, 9600 dpi, 16 bits, calibration, self-test.
DeviceModel Flatbed();

// A network all-in-one: two-sided feeder, silent mode, auto power.
DeviceModel Office();

// Replaces the contents of g_ParamDB.
void PublishParameters(const DeviceModel& model);

} // namespace sim
