// The one function through which the library works the device, its operation codes and their blocks.
//
// The data-source module hands the function to JXVUI_Enable. It is called from the host's user-interface
// thread or from the library's one worker thread, never from both at once. The library owns both blocks,
// which are valid for the call only; outputs must be written before the return. Image lines, progress and
// cancelling go through ImageDB (JXVDB.h). docs/data-source.md shows the calls in their order.
#pragma once

#include <jxvui/ScanParam.h>

#include <cstddef>
#include <cstdint>

// Returns 0 for failure.
using HostCallback = std::uint32_t(__stdcall*)(std::uint32_t code, const void* in, void* out);

// "in" and "out" name the blocks; one that is not named is null. An int has 32 bits, and a path is a
// wchar_t[MAX_PATH]. Lines are red-green-blue or grey with 8 bits a channel whatever the block asks for, or
// 1 bit a pixel from the highest bit on, set for white; they are not padded.
enum HostCode : std::uint32_t
{
    // The session.
    HOST_SET_SAVE_FOLDER = 0x1000,   // in: path for the module's temporary files
    HOST_SET_STATUS_FOLDER = 0x4000, // in: path of the folder that holds the settings files
    HOST_SEND_OPTION_BYTE = 0x30000, // in: int, STAT_BLOCK::m_optionByte
    HOST_SET_SOURCE = 0x40000,       // in: int, the source flags
    HOST_SET_AREA_OPTION = 0x700000, // in: AREA_OPTION

    // Every operation.
    HOST_BEGIN_OPERATION = 0x2000000,   // an earlier cancel request no longer holds
    HOST_GET_READY_STATE = 0x80000,     // out: READY_STATE; polled while it says busy
    HOST_SET_OPERATION_STATE = 0x50001, // in: DeviceOperation
    HOST_GET_DEVICE_STATUS = 0x50000,   // out: DEVICE_STATUS; polled every 100 ms

    // The preview, which the module holds until HOST_END_PREVIEW.
    HOST_START_PREVIEW = 0x1,       // in: SCAN_PARAM; its lines follow in the ring buffer
    HOST_END_PREVIEW = 0x2,         // the module may forget it
    HOST_SAVE_PREVIEW = 0x2000,     // in: path of the folder in which to keep it for the next session
    HOST_LOAD_PREVIEW = 0x3000,     // in: path of that folder
    HOST_QUERY_PREVIEW_DATA = 0x80, // in: IMAGE_PARAM; out: int, 1 when all its lines follow anew
    // in: IMAGE_PARAM. The lines of the area's processed image follow, and then those of the same image
    // before its tone adjustments. The library does not always read the second: the next request must drop
    // it.
    HOST_PROCESS_IMAGE = 0x10,
    HOST_GET_LOAD_FACTOR = 0x800000,    // out: int, the cost of the last area's processing, 4096 for none
    HOST_GET_SPEED_FACTOR = 0x900000,   // in: int 0; out: int, the device's speed, preset to 1000
    HOST_RELEASE_AREA = 0x600000,       // in: int, the index of an area that was deleted
    HOST_SET_AREA_PARAM_EX = 0x1000000, // in: SCAN_PARAM of an area restored with a kept preview

    // Detection. The platen answers a null index with the one frame around everything on it.
    HOST_GET_DETECT_COUNT = 0x400000, // out: int; for film a DetectedFilm plus the holder's index
    HOST_GET_DETECT_FRAME = 0x500000, // in: int index or null; out: DEVICE_FRAME, all 0 past the last
    HOST_SEARCH_EDGES = 0x40,         // in: DEVICE_FRAME to search; out: DEVICE_FRAME around its content

    // A scan. Each of the calls that start the device returns once it has started.
    HOST_SET_AREA_COUNT = 0x400,  // in: int, the number of images to come; INT_MAX when it is open
    HOST_SET_AREA_PARAM = 0x500,  // in: SCAN_PARAM of an image to come
    HOST_START_SCAN = 0x100,      // in: SCAN_PARAM; an image, or by its scan kind a pass to cut areas from
    HOST_TRANSFER_AREA = 0x20,    // in: SCAN_PARAM of an image to cut from the last pass
    HOST_START_DETECT = 0x600,    // in: SCAN_PARAM; a pass that measures the sheet
    HOST_GET_DETECT_RECT = 0x700, // out: DEVICE_FRAME of the measured sheet
    HOST_SCAN_DETECTED = 0x800,   // in: SCAN_PARAM of the image to cut from that pass
    HOST_GET_RESULT_IMAGE = 0xB0, // in and out: RESULT_IMAGE; the lines of a small copy follow

    // Page by page.
    HOST_GET_SOURCE = 0x60000,         // out: uint16, the source flags of where the original lies
    HOST_GET_PAGE_BUSY = 0xE0000,      // out: int, 0 once the page has been handed to the host
    HOST_SET_NEXT_PAGE = 0xD0000,      // in: NextPage
    HOST_SET_NEXT_PAGE_KIND = 0xF0000, // in: NEXT_PAGE_KIND
    HOST_ACK_PAGE_STATUS = 0xC0000,    // in: PageState to go back to after a wrong button

    // The device itself.
    HOST_READ_DEVICE_SETTING = 0x90000,  // out: DEVICE_SETTING, which arrives with its kind set
    HOST_WRITE_DEVICE_SETTING = 0xA0000, // in: DEVICE_SETTING
    HOST_RUN_MAINTENANCE = 0x20000,      // in: MaintenanceAction; returns when it is done
    HOST_RUN_DIAGNOSIS = 0x10000,        // out: int, a host message code, 0 when all is well

    // The curves that the tone dialogs draw, one output level for each input level.
    HOST_GET_BC_CURVE = 0x100000,     // in: BC_CURVE_REQUEST; out: 256 bytes
    HOST_GET_LEVELS_CURVE = 0x200000, // in: LEVELS_CURVE_REQUEST; out: 256 bytes
    HOST_GET_TONE_CURVES = 0x300000,  // in: TONE_PARAM; out: 4 x 256 bytes, all adjustments together

    // Favourite settings, for a module that keeps data of its own with each.
    HOST_FAVORITES_DIALOG = 0xE00000, // in: FavoritesDialogEvent
    HOST_FAVORITE_SAVED = 0xB00000,   // in: int, its position in the list
    HOST_FAVORITE_DELETED = 0xC00000, // in: int, the position that it had
    HOST_FAVORITE_APPLIED = 0xD00000, // in: int, its position
};

struct READY_STATE
{
    static constexpr std::int32_t kBusy = 1;

    std::int32_t m_state; // anything but kBusy is ready
    std::int32_t m_spare[3];
};
static_assert(sizeof(READY_STATE) == 16);

enum class DeviceOperation : std::int32_t
{
    Idle = 0,
    Running = 1,
    WaitingForPaper = 2, // the user is being asked to fill the feeder
};

// What the device does before the lines of a pass flow. Values that are not named keep the library waiting.
enum class DeviceActivity : std::int32_t
{
    Idle = 0,
    Busy = 1,
    WarmingUp = 2,
    Uninterruptible = 3, // a cancel request waits until this is over
    CheckingOriginal = 4,
    Calibrating = 5,
    CalibratingFilmUnit = 6,
    Preparing = 11,
    Adjusting = 12, // may also interrupt a running image
};

// Looked at for feeder sources only. Anything but Ready and Feeding is put to the user.
enum class PaperStatus : std::int32_t
{
    Ready = 0,
    Empty = 1, // after a page this ends the run quietly
    Jammed = 2,
    Misfed = 3,
    CoverOpen = 4,
    Feeding = 5,
    Retry = 6, // the library goes on without a question
    Unusable = 7,
};

// The button pressed on the device between the pages of a continuous run. 3 to 6 and 8 to 11 are the
// buttons of the feed kinds with those numbers (STAT_BLOCK::m_feedKind).
enum class PageState : std::int32_t
{
    NextInColor = 0,
    NextInGrey = 1,
    Stop = 2,
    Finish = 7,
    Waiting = 12,
};

struct DEVICE_STATUS
{
    DeviceActivity m_status;
    PaperStatus m_paperStatus;
    PageState m_pageState;
    std::int32_t m_spare;
};
static_assert(sizeof(DEVICE_STATUS) == 16);

// The high byte of what HOST_GET_DETECT_COUNT answers for film; the low byte is the holder, 0 to 8.
enum class DetectedFilm : std::uint16_t
{
    ColorPositive = 0x0000,
    ColorNegative = 0x0100,
    MonoPositive = 0x1000,
    MonoNegative = 0x1100,
};

struct AREA_OPTION
{
    std::int32_t m_area;
    std::int32_t m_percentGlobal; // 1 when that area's exposure holds for all frames
};
static_assert(sizeof(AREA_OPTION) == 8);

// The library can show three channels of 8 bits only.
struct RESULT_IMAGE
{
    std::int32_t m_width;
    std::int32_t m_lines;
    std::uint16_t m_channels;
    std::uint16_t m_bitsPerChannel;
};
static_assert(sizeof(RESULT_IMAGE) == 12);

enum class NextPage : std::int32_t
{
    Continue = 1,
    End = 2,
};

struct NEXT_PAGE_KIND
{
    static constexpr std::int32_t kEnd = 2;

    std::int32_t m_answered; // always 1
    std::int32_t m_feedKind; // the run's feed kind to go on, or kEnd
};
static_assert(sizeof(NEXT_PAGE_KIND) == 8);

enum class DeviceSettingKind : std::uint8_t
{
    Silent = 1,
    AutoPowerOff = 2,
    AutoPowerOnAndOff = 6,
};

// The kind says which members count; the others are 0.
struct DEVICE_SETTING
{
    DeviceSettingKind m_kind;
    std::uint8_t m_silentMode; // one of the three choices of the silent-mode dialog
    std::uint8_t m_silentStartHour;
    std::uint8_t m_silentStartMinute;
    std::uint8_t m_silentEndHour;
    std::uint8_t m_silentEndMinute;
    std::uint8_t m_autoPowerOff; // one of the choices of the auto-power dialog, 0 to 6
    std::uint8_t m_autoPowerOn;
    std::uint8_t m_spare[24];
};
static_assert(offsetof(DEVICE_SETTING, m_autoPowerOff) == 6);
static_assert(sizeof(DEVICE_SETTING) == 32);

enum class MaintenanceAction : std::int32_t
{
    CalibratePlaten = 1,
    CalibrateFilmUnit = 8,
};

struct BC_CURVE_REQUEST
{
    std::uint16_t m_brightness;
    std::uint16_t m_contrast;
};
static_assert(sizeof(BC_CURVE_REQUEST) == 4);

struct LEVELS_CURVE_REQUEST
{
    std::uint16_t m_shadow;
    std::uint16_t m_midtone;
    std::uint16_t m_highlight;
    std::uint16_t m_greyPoint[TONE_PARAM::kChannels];
    std::uint16_t m_channel;
};
static_assert(offsetof(LEVELS_CURVE_REQUEST, m_channel) == 14);
static_assert(sizeof(LEVELS_CURVE_REQUEST) == 16);

enum class FavoritesDialogEvent : std::int32_t
{
    Opened = 0,
    Confirmed = 1,
    Cancelled = 2, // what was saved and deleted since it opened is undone
};
