#include "Module.h"

#include <jxvui/DeviceParams.h>
#include <jxvui/Exports.h>
#include <jxvui/JXVDB.h>

#include <climits>
#include <thread>

namespace
{
std::vector<SIZE> g_images;
std::thread g_lineSender;

void DescribeScanner()
{
    const std::uint32_t resolutions[] = {75, 150, 300};
    const std::uint32_t glass[] = {0, 0, 2400, 3300};
    g_ParamDB.SetParam(PARAM_MODEL_NAME, L"Example");
    g_ParamDB.SetParam(PARAM_SOURCES, kSourcePlaten);
    g_ParamDB.SetParam(PARAM_UNIT_RESOLUTION, 300);
    g_ParamDB.SetParam(PARAM_BASE_RESOLUTION, 75);
    g_ParamDB.SetParam(PARAM_PLATEN_AREA, glass, 4);
    g_ParamDB.SetParam(PARAM_PLATEN_RESOLUTIONS, resolutions, 3);
    g_ParamDB.SetParam(PARAM_PLATEN_DEPTHS, DEPTH_GREY_8 | DEPTH_COLOR_24);
    g_ParamDB.SetParam(PARAM_PLATEN_PROCESSING, PROCESSING_DIRECT);
}

void StopLines()
{
    g_ImageDB.CloseRingBuffer();
    if (g_lineSender.joinable())
        g_lineSender.join();
}

// The library reads once the callback has returned, and the ring buffer is smaller than an image: so lines
// come from a thread. A blank sheet is white for as long as anyone reads.
void StartLines()
{
    StopLines();
    g_ImageDB.OpenRingBuffer();
    g_lineSender = std::thread([] {
        const std::vector<std::uint8_t> white(4096, 255);
        while (g_ImageDB.WriteRingBuffer(white.data(), white.size()) == 0)
        {
        }
    });
}

// A real module starts the device here, and sends its pixels straight to the host.
void Scan(const SCAN_PARAM& image)
{
    g_images.push_back({image.m_pixelWidth, image.m_pixelHeight});
    g_ImageDB.SetProgressInfo(1, 1);
}

std::uint32_t __stdcall Callback(std::uint32_t code, const void* in, void* /*out*/)
{
    switch (code)
    {
    case HOST_BEGIN_OPERATION:
        g_ImageDB.BeginOperation();
        break;
    case HOST_START_PREVIEW:
    case HOST_PROCESS_IMAGE:
        StartLines();
        break;
    case HOST_START_SCAN:
        Scan(*static_cast<const SCAN_PARAM*>(in));
        break;
    default:
        // An answer that is left as it came says ready, idle and nothing detected.
        break;
    }
    return 1;
}
} // namespace

// Calls an export of the library.
#define CALL(name, ...)                                                                                      \
    reinterpret_cast<decltype(&name)>(reinterpret_cast<void*>(GetProcAddress(library, #name)))(__VA_ARGS__)

std::vector<SIZE> AcquireImages(HWND host)
{
    const HMODULE library = LoadLibraryW(L"JXVUI.dll");
    if (!library)
        return {};
    DescribeScanner();

    ENABLE_PARAM session{.m_deviceText = L"Example"};
    session.SetParentWindow(host);
    session.m_maxAreas = INT_MAX;
    session.m_maxWidth = session.m_maxHeight = ENABLE_PARAM::kNoPixelLimit;

    CALL(JXVUI_Initialize, &session);
    if (CALL(JXVUI_Enable, TRUE, &session, &g_ImageDB, Callback))
    {
        // In a driver this loop is the host's, which shows each message to the module first.
        std::uint32_t notifications = 0;
        for (MSG message; !(notifications & HOST_NOTIFY_CLOSE) && GetMessageW(&message, nullptr, 0, 0) > 0;)
        {
            CALL(JXVUI_SetMessage, &message, &notifications);
            if (!(notifications & HOST_NOTIFY_HANDLED))
            {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            if (notifications & HOST_NOTIFY_TRANSFER_READY)
                CALL(JXVUI_ImageXfer);
        }
        CALL(JXVUI_Disable, nullptr);
    }
    CALL(JXVUI_Terminate);
    FreeLibrary(library);
    StopLines();
    return std::move(g_images);
}
