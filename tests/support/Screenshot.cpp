/*
 * Copies pixels from the screen rather than asking a window to draw itself, so what covers a
 * window shows too. When a window is given, its thread first handles its queued messages and
 * paints what is due, and only then are the pixels read, into a PNG file, a Picture or a single
 * colour.
 */
#include "support/Screenshot.h"

#include "support/Wait.h"

#include <gdiplus.h>

#include <filesystem>

namespace test
{
namespace
{
constexpr CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

void LetPaint(HWND window)
{
    Settle(window);
    HWND top = GetAncestor(window, GA_ROOT);
    // Without RDW_INVALIDATE this paints only what is already marked as out of date. It runs on
    // the window's own thread and starts from the top-level window, so that parents and siblings
    // are painted as well.
    OnThreadOf(top, [top] { RedrawWindow(top, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); });
}

void SavePng(HBITMAP bitmap, const std::filesystem::path& path)
{
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    // The temporary Gdiplus::Bitmap is destroyed at the end of this statement, as it must be
    // before GDI+ shuts down.
    Gdiplus::Bitmap(bitmap, nullptr).Save(path.c_str(), &kPngEncoder, nullptr);
    Gdiplus::GdiplusShutdown(token);
}

std::filesystem::path ScreenshotFolder()
{
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, ARRAYSIZE(program));
    // Two folders above the program's own: build\a\b\test.exe gives build\screenshots.
    return (std::filesystem::path(program).parent_path() / "../../screenshots").lexically_normal();
}
} // namespace

std::string Screenshot(HWND window, const std::string& name)
{
    if (window)
    {
        LetPaint(window);
        // Wine copies what was painted to the screen when a thread waits for messages.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
    RECT rect{};
    GetWindowRect(window ? window : GetDesktopWindow(), &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
    SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a device context, so the context goes
    // first.
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    std::filesystem::create_directories(ScreenshotFolder());
    SavePng(bitmap, ScreenshotFolder() / (name + ".png"));
    DeleteObject(bitmap);
    return "build/screenshots/" + name + ".png";
}

Picture ScreenPixels(HWND window)
{
    LetPaint(window);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    RECT rect{};
    GetWindowRect(window, &rect);
    Picture picture{rect.right - rect.left, rect.bottom - rect.top, {}};
    if (picture.width <= 0 || picture.height <= 0)
        return {};

    BITMAPINFO format{};
    // The negative height puts the top row first, the order that Picture::At counts on: in a
    // picture 10 wide, (3, 2) is pixel 23. Rows of 32-bit pixels have no padding between them.
    format.bmiHeader = {.biSize = sizeof format.bmiHeader,
                        .biWidth = picture.width,
                        .biHeight = -picture.height,
                        .biPlanes = 1,
                        .biBitCount = 32,
                        .biCompression = BI_RGB};
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ before = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, rect.left, rect.top, SRCCOPY);
    // GDI may hold drawing calls back in a batch. The copy has to be finished before its bits are
    // read directly.
    GdiFlush();
    const auto* const quads = static_cast<const RGBQUAD*>(bits);
    picture.pixels.reserve(static_cast<size_t>(picture.width * picture.height));
    // RGBQUAD starts with blue and COLORREF with red, so the pixels are converted one by one.
    for (int index = 0; index < picture.width * picture.height; ++index)
        picture.pixels.push_back(RGB(quads[index].rgbRed, quads[index].rgbGreen, quads[index].rgbBlue));
    SelectObject(memory, before);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

COLORREF PixelAt(HWND window, POINT point)
{
    LetPaint(window);
    // A context from the cache has default settings, so an origin or mapping mode that the window
    // has set on a context of its own does not shift the point.
    HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
    const COLORREF colour = GetPixel(dc, point.x, point.y);
    ReleaseDC(window, dc);
    return colour;
}
} // namespace test
