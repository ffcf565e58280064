// What JXVUI asks g_ParamDB about the device: the parameter ids, and the meaning of their values.
//
// The data-source module supplies them before it calls JXVUI_Enable. A parameter that is missing reads as 0
// or as an empty text. Positions and sizes are in pixels at PARAM_UNIT_RESOLUTION.
#pragma once

#include "SettingValues.h"

#include <array>
#include <cstdint>

enum DeviceParam : std::uint16_t
{
    // Texts
    PARAM_MODEL_NAME = 0,    ///< Up to 100 characters.
    PARAM_DEVICE_DETAIL = 2, ///< Up to 20 characters, shown beside the model name.
    PARAM_HELP_DEVICE = 111, ///< Names the device to the on-line help; up to 260 characters.
    PARAM_HELP_TYPE = 112,   ///< Names its type likewise.

    // Numbers
    PARAM_BASE_RESOLUTION = 5, ///< Of the preview of reflective documents, in dpi.
    PARAM_FILM_PREVIEW_RESOLUTION = 17,
    PARAM_RESOLUTION_LIMIT = 36, ///< The highest resolution to offer.
    PARAM_UNIT_RESOLUTION = 37,  ///< A divisor of 19200.

    // Lists of up to kResolutionListLength resolutions
    PARAM_PLATEN_RESOLUTIONS = 4,
    PARAM_FEEDER_RESOLUTIONS = 10,
    PARAM_FILM_RESOLUTIONS = 15,     ///< Ascending.
    PARAM_INFRARED_RESOLUTIONS = 16, ///< Ascending; of the pass that finds dust on film.

    // Lists of x, y, width, height
    PARAM_PLATEN_AREA = 6,
    PARAM_SECOND_PLATEN_AREA = 7, ///< Optional.
    PARAM_FEEDER_AREA = 11,
    PARAM_FILM_AREA = 18,

    // Bytes
    PARAM_LIGHT_SOURCE = 3,       ///< A LightSource.
    PARAM_PLATEN_DEPTHS = 8,      ///< DEPTH_ bits.
    PARAM_PLATEN_PROCESSING = 9,  ///< PROCESSING_ bits.
    PARAM_FEEDER_DEPTHS = 13,     ///< DEPTH_ bits.
    PARAM_FEEDER_PROCESSING = 14, ///< PROCESSING_ bits.
    PARAM_FILM_DEPTHS = 19,       ///< DEPTH_ bits.
    PARAM_CONNECTION = 22,        ///< One CONNECTION_ bit; 0 until the device has been reached.
    PARAM_INTERFACES = 24,        ///< The CONNECTION_ bits that the device offers.
    PARAM_SOURCES = 25,           ///< The kSource bits of what the device has, and SOURCE_INFRARED.
    PARAM_VARIANT = 26,           ///< kVariantAlternateGuide selects other instructions for loading pages.
    PARAM_FINE_FILM_SCAN = 27,    ///< Not 0: the device has the slower, finer film scan.
    PARAM_SILENT_SWITCH = 28,     ///< A SilentSupport, in force while PARAM_SILENT_MODES is 0.
    PARAM_SILENT_MODES = 29,      ///< 1 denies any silent mode; a higher SilentSupport is in force.
    PARAM_POWER_SETTINGS = 30,    ///< Not 0: the device has power settings.
    PARAM_AUTO_POWER_OFF = 31,    ///< An AutoPowerOff.
    PARAM_AUTO_POWER_ON = 32,     ///< Exactly 1: the device can switch itself on. Or OPTION_ bits.
    PARAM_MAINTENANCE = 34,       ///< MAINTENANCE_ bits.
    PARAM_DIAGNOSIS = 35,         ///< Not 0: the device can test itself.
};

constexpr int kResolutionListLength = 10;
constexpr std::uint8_t kVariantAlternateGuide = 7;

/// The parameters of one film holder.
struct HolderParams
{
    std::uint16_t m_count; ///< A byte: the number of frames; 0 when the device has no such holder.
    std::uint16_t
        m_frames; ///< A list: x, y, width, height of each frame, in the coordinates of PARAM_FILM_AREA.
    std::uint16_t m_flags; ///< A byte: HOLDER_ bits.
};

constexpr int kHolderCount = 9;
constexpr std::array<HolderParams, kHolderCount> kHolderParams{{
    {38, 39, 40},
    {41, 42, 43},
    {44, 45, 46},
    {47, 48, 49},
    {50, 51, 52},
    {53, 54, 55},
    {56, 57, 58},
    {59, 60, 61},
    {62, 64, 63},
}};

constexpr std::uint8_t HOLDER_TURNED = 0x01; ///< Its pictures lie on their side.

/// With the source bits of SettingValues.h: a lamp that finds dust on film, in a pass of its own.
constexpr std::uint8_t SOURCE_INFRARED = 0x10;

constexpr std::uint8_t OPTION_INFRARED_LEVEL =
    0x10; ///< The film's dust level is sent in the infrared option.
constexpr std::uint8_t OPTION_BACK_UPRIGHT =
    0x60; ///< Either bit: back sides arrive the same way up as fronts.

constexpr std::uint8_t DEPTH_GREY_8 = 0x01;
constexpr std::uint8_t DEPTH_GREY_16 = 0x02;
constexpr std::uint8_t DEPTH_COLOR_24 = 0x04;
constexpr std::uint8_t DEPTH_COLOR_48 = 0x08;

/// The source's lines are processed as they arrive: they can be colour matched, and JXVUI need not wait for
/// the ring buffer before it follows a scan.
constexpr std::uint8_t PROCESSING_DIRECT = 0x01;

constexpr std::uint8_t CONNECTION_NETWORK =
    0x78; ///< Any of these four bits; the three below them are cables.

constexpr std::uint8_t MAINTENANCE_CALIBRATION = 0x01;
constexpr std::uint8_t MAINTENANCE_SCANNER_SETTING = 0x02; ///< Honours STAT_BLOCK::m_scannerSetting.

enum class LightSource : std::uint8_t
{
    Lamp = 0,     ///< Has to warm up.
    Led = 1,      ///< Ready at once.
    FilmLamp = 2, ///< Ready at once for the platen; a lamp lights the film.
    WhiteLed = 3, ///< Ready at once.
};

enum class SilentSupport : std::uint8_t
{
    None = 0,
    Switch = 1,           ///< On or off, sent with each scan.
    Scheduled = 2,        ///< On, off or between two times of day, kept by the device.
    ScheduledWithNote = 3 ///< The same, and the dialog adds a note on its reach.
};

enum class AutoPowerOff : std::uint8_t
{
    None = 0,
    Intervals = 1, ///< After one of five idle times.
    Switch = 2     ///< On or off.
};
