// What JXVUI.dll exports, for the data-source module that loads it. All functions are called on the host's
// user-interface thread, except that JXVUI_MessageBox may come from any thread at any time:
//
//     JXVUI_Initialize
//         JXVUI_Enable
//             JXVUI_SetMessage, for every message of the host's loop
//             JXVUI_ImageXfer or JXVUI_ImageXferEx, whenever that reports HOST_NOTIFY_TRANSFER_READY
//         JXVUI_Disable, when it reports HOST_NOTIFY_CLOSE or the host gives up
//     JXVUI_Terminate
//
// A session without the full window always ends in HOST_NOTIFY_CLOSE: on the first message after
// HOST_NOTIFY_TRANSFER_DONE, whether its transfer completed, was cancelled or failed, and after the box of a
// request that it refuses.
//
// Lengths are in 1/19200 inch. The records have the same layout in the 32-bit and the 64-bit build.
#pragma once

#include <jxvui/HostCallback.h>

#include <windows.h>

#include <cstddef>
#include <cstdint>

class CConfiguration;
class ImageDB;
struct STAT_BLOCK;

// What JXVUI_SetMessage reports.
enum HostNotify : std::uint32_t
{
    HOST_NOTIFY_HANDLED = 0x01,        // the host must not dispatch the message
    HOST_NOTIFY_TRANSFER_READY = 0x02, // a scan was requested; with a message only
    HOST_NOTIFY_CLOSE = 0x04,          // the session asks to be disabled
    HOST_NOTIFY_TRANSFERRING = 0x08,   // keep pumping; without a message only
    HOST_NOTIFY_TRANSFER_DONE = 0x10,  // stop pumping; without a message only
};

// A host message code reports a device problem in 24 bits. The number chooses the text and decides whether
// the session goes on; the category and the detail are shown for whoever is asked for help.
constexpr std::uint32_t MakeHostMessage(std::uint8_t category, std::uint8_t number, std::uint8_t detail = 0)
{
    return std::uint32_t{category} << 16 | std::uint32_t{number} << 8 | detail;
}

constexpr std::uint8_t HostMessageCategory(std::uint32_t code)
{
    return static_cast<std::uint8_t>(code >> 16);
}

constexpr std::uint8_t HostMessageNumber(std::uint32_t code)
{
    return static_cast<std::uint8_t>(code >> 8);
}

constexpr std::uint8_t HostMessageDetail(std::uint32_t code)
{
    return static_cast<std::uint8_t>(code);
}

// Queued one after the other, these two end the page and then the run, and show nothing.
inline constexpr std::uint32_t kHostMessagePageEnded = MakeHostMessage(3, 0x6E);
inline constexpr std::uint32_t kHostMessageRunEnded = MakeHostMessage(3, 0x00);

// The library leaves these with ImageDB::SetErrorMessage. The second has been explained to the user already,
// and is not shown when it comes back through JXVUI_MessageBox.
inline constexpr std::uint32_t kHostMessageOutOfMemory = MakeHostMessage(6, 0x98);
inline constexpr std::uint32_t kHostMessagePaperProblem = MakeHostMessage(6, 0xCF);

// The scanner stays busy with something else: what the library says when it gives up waiting for it.
inline constexpr std::uint32_t kHostMessageDeviceBusy = MakeHostMessage(0, 178);

enum class DeviceSettingOnly : std::uint8_t
{
    No = 0,
    Silent = 1,
    AutoPower = 2,
};

// What the host wants of a session. The library only reads it.
struct ENABLE_PARAM
{
    static constexpr std::int32_t kNoPixelLimit = -1;
    static constexpr std::uint8_t kKeepScannerSetting = 255;
    static constexpr std::uint16_t kNoScanQuestion = 0xFFFF;

    // A window handle has 32 significant bits in a 64-bit process too.
    [[nodiscard]] HWND ParentWindow() const
    {
        return static_cast<HWND>(LongToHandle(static_cast<LONG>(m_hWndParent)));
    }

    void SetParentWindow(HWND window) { m_hWndParent = HandleToULong(window); }

    std::uint32_t m_hWndParent;
    // For JXVUI_Initialize the device's name. For JXVUI_Enable a path that ends in the name of the product's
    // registry key.
    wchar_t m_deviceText[MAX_PATH];

    // From here to m_showProgress: the scan of a session without the full window. Members named as in
    // STAT_BLOCK, IMAGE_PARAM and IMAGE_OPTIONS mean what they do there.
    std::uint16_t m_sourceFlags; // 15 or more: the device finds the original itself, page by page
    ScanKind m_scanKind;
    std::uint8_t m_useSizeFrame;
    std::uint8_t m_waitRingBuffer;
    std::uint8_t m_continuousRun;
    std::uint8_t m_openMainWindow; // film: let the user choose among the frames
    std::int32_t m_docLeft;
    std::int32_t m_docTop;
    std::int32_t m_docWidth; // width and height are rounded down to whole pixels
    std::int32_t m_docHeight;
    std::uint32_t m_resolution;
    std::uint8_t m_feederOptions;
    std::uint8_t m_orientation;
    std::uint8_t m_backSideTurn;
    std::uint16_t m_channels;
    std::uint16_t m_bitsPerChannel;
    MediaType m_mediaType;
    DocumentCategory m_documentCategory;
    std::uint8_t m_switchB;
    std::uint8_t m_switchC;
    std::uint8_t m_switchD;
    CorrectionLevel m_gutterShadowLevel;
    std::uint8_t m_threshold;
    CorrectionLevel m_levelB1; // the two are added
    CorrectionLevel m_levelB2;
    EnhanceMode m_modeE;
    FeedPolling m_hostFeedPolling; // Device: the module reports paper problems and device buttons itself
    std::uint8_t m_twoSided;       // for a feeder that the device chooses itself
    std::uint16_t m_brightness[4];
    std::uint16_t m_contrast[4];
    ColorMatchMode m_colorMatchMode;
    std::uint8_t m_showProgress;

    std::int32_t m_maxAreas;       // the most images that one scan may transfer
    std::uint8_t m_scannerSetting; // without the full window only
    std::uint8_t m_continuousRun2; // 1 asks after each page (or scan, in the full window) whether more follow
    std::int32_t m_maxHeight;      // in pixels
    std::int32_t m_maxWidth;
    HostLargeImages m_largeImageLimits;
    std::uint8_t m_extraFlag;              // only kept, in STAT_BLOCK::m_hostExtraFlag
    DeviceSettingOnly m_deviceSettingOnly; // shows that dialog in place of the full window
    std::uint16_t m_scanQuestion;          // 0 or another value: which warning precedes a scan of 16 bits
    std::uint16_t m_feedKind;              // the device button that goes with a continuous run
};
static_assert(offsetof(ENABLE_PARAM, m_deviceText) == 0x004);
static_assert(offsetof(ENABLE_PARAM, m_sourceFlags) == 0x20C);
static_assert(offsetof(ENABLE_PARAM, m_openMainWindow) == 0x212);
static_assert(offsetof(ENABLE_PARAM, m_docLeft) == 0x214);
static_assert(offsetof(ENABLE_PARAM, m_resolution) == 0x224);
static_assert(offsetof(ENABLE_PARAM, m_backSideTurn) == 0x22A);
static_assert(offsetof(ENABLE_PARAM, m_channels) == 0x22C);
static_assert(offsetof(ENABLE_PARAM, m_mediaType) == 0x230);
static_assert(offsetof(ENABLE_PARAM, m_threshold) == 0x236);
static_assert(offsetof(ENABLE_PARAM, m_twoSided) == 0x23B);
static_assert(offsetof(ENABLE_PARAM, m_brightness) == 0x23C);
static_assert(offsetof(ENABLE_PARAM, m_contrast) == 0x244);
static_assert(offsetof(ENABLE_PARAM, m_colorMatchMode) == 0x24C);
static_assert(offsetof(ENABLE_PARAM, m_showProgress) == 0x24E);
static_assert(offsetof(ENABLE_PARAM, m_maxAreas) == 0x250);
static_assert(offsetof(ENABLE_PARAM, m_continuousRun2) == 0x255);
static_assert(offsetof(ENABLE_PARAM, m_maxHeight) == 0x258);
static_assert(offsetof(ENABLE_PARAM, m_maxWidth) == 0x25C);
static_assert(offsetof(ENABLE_PARAM, m_deviceSettingOnly) == 0x262);
static_assert(offsetof(ENABLE_PARAM, m_scanQuestion) == 0x264);
static_assert(offsetof(ENABLE_PARAM, m_feedKind) == 0x266);
static_assert(sizeof(ENABLE_PARAM) == 0x268);

// What JXVUI_Disable tells about the session that has ended.
struct DISABLE_RESULT
{
    std::int32_t m_useCounters[7]; // as STAT_BLOCK::m_useCounters
    RECT m_windowRect;             // of the scanning window when it is not maximised
    std::uint16_t m_langId;        // the display language
};
static_assert(offsetof(DISABLE_RESULT, m_windowRect) == 0x1C);
static_assert(offsetof(DISABLE_RESULT, m_langId) == 0x2C);

// The names are exported undecorated. A result of 1 means success.
extern "C"
{
    // Loads the display language for the device named in the record, of which nothing else is read.
    int __stdcall JXVUI_Initialize(const ENABLE_PARAM* device);

    // Starts a session: with showWindow it opens the scanning window and returns, without it it requests the
    // scan that the record describes. Returns 0 when an argument is null, when memory is short (images then
    // holds kHostMessageOutOfMemory), when the status folder cannot be made, when a call of the session
    // before has still not returned (after a box that says that the scanner is busy), and, without the
    // window, when the record names no source or no resolution.
    int __stdcall JXVUI_Enable(int showWindow, const ENABLE_PARAM* param, ImageDB* images,
                               HostCallback callback);

    // Filters one message of the host's loop and reports HostNotify bits. Without a message it pumps one
    // step of a running transfer.
    int __stdcall JXVUI_SetMessage(MSG* message, std::uint32_t* notifications);

    // Runs the requested transfer to its end; returns at once when none was requested.
    int __stdcall JXVUI_ImageXfer();

    // Runs it until the device has started; the caller pumps the rest with JXVUI_SetMessage.
    int __stdcall JXVUI_ImageXferEx();

    // Ends the session and saves the settings.
    int __stdcall JXVUI_Disable(DISABLE_RESULT* result);

    // Remembers the display language and frees it.
    int __stdcall JXVUI_Terminate();

    // Queues a host message code, which is shown with the next message. The queue holds one.
    int __stdcall JXVUI_MessageBox(std::uint32_t code);

    // Shows a dialog or a message of the gallery with sample data, and gives its result. Returns 0 at once
    // while a session is enabled, whose settings the samples would replace.
    int __stdcall JXVUI_ShowDialog(int number);

    // Reserved: the status is always 0, and the preferences' arguments are left alone.
    int __stdcall JXVUI_GetStatus(std::uint32_t* status);
    int __stdcall JXVUI_GetPreference(void* key, void* value);
    int __stdcall JXVUI_SetPreference(void* key, void* value);

    // The settings, shared by address for as long as the library is loaded (Settings.h).
    CConfiguration* __stdcall GetConfigurationAdder();
    STAT_BLOCK* __stdcall GetStatAdder();
}
