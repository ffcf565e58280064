/*
 * Encodes rows of pixels as PNG through the Windows Imaging Component. Begin builds the chain of
 * stream, encoder and frame, WriteLine feeds the frame, and Finish commits. From the moment the
 * file is opened until both commits succeed m_unfinished is true, and the destructor deletes the
 * file in that state. SaveScreenshot drives the same sequence with rows copied from the screen.
 */
#include "host/PngFile.h"

#include <memory>
#include <utility>

namespace
{

WICPixelFormatGUID PixelFormat(const sim::PageFormat& format)
{
    // Bits per pixel choose the format: 3 channels of 16 bits give 48, 1 channel of 8 gives 8.
    // What is not listed, such as 3 * 8 = 24, becomes 24-bit BGR.
    switch (format.channels * format.bitsPerChannel)
    {
    case 1:
        return GUID_WICPixelFormatBlackWhite;
    case 8:
        return GUID_WICPixelFormat8bppGray;
    case 16:
        return GUID_WICPixelFormat16bppGray;
    case 48:
        return GUID_WICPixelFormat48bppRGB;
    default:
        return GUID_WICPixelFormat24bppBGR;
    }
}

} // namespace

PngFile::PngFile(std::wstring path)
    : m_path(std::move(path)), m_com(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))
{
}

PngFile::~PngFile()
{
    // The COM objects must be released before CoUninitialize, and the stream before DeleteFileW,
    // because it holds the file open.
    m_frame.Reset();
    m_encoder.Reset();
    m_stream.Reset();
    if (m_unfinished)
    {
        DeleteFileW(m_path.c_str());
    }
    // S_FALSE, the answer on a thread that had COM already, also counts as success and needs its
    // CoUninitialize; a failed call must not be balanced.
    if (SUCCEEDED(m_com))
    {
        CoUninitialize();
    }
}

bool PngFile::Begin(const sim::PageFormat& format)
{
    Microsoft::WRL::ComPtr<IWICImagingFactory> factory;
    // Becomes true only once the stream has opened the file, so a failure before that deletes
    // nothing at the path.
    m_unfinished = SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                              IID_PPV_ARGS(factory.GetAddressOf()))) &&
                   SUCCEEDED(factory->CreateStream(&m_stream)) &&
                   SUCCEEDED(m_stream->InitializeFromFilename(m_path.c_str(), GENERIC_WRITE));

    WICPixelFormatGUID pixels = PixelFormat(format);
    m_blueFirst = pixels == GUID_WICPixelFormat24bppBGR;
    // SetPixelFormat may replace the requested format with one the encoder supports. The last
    // comparison then fails the page, as its rows would be misread.
    return m_unfinished && SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &m_encoder)) &&
           SUCCEEDED(m_encoder->Initialize(m_stream.Get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(m_encoder->CreateNewFrame(&m_frame, nullptr)) &&
           SUCCEEDED(m_frame->Initialize(nullptr)) &&
           SUCCEEDED(m_frame->SetSize(format.width, format.height)) &&
           SUCCEEDED(m_frame->SetResolution(format.resolution, format.resolution)) &&
           SUCCEEDED(m_frame->SetPixelFormat(&pixels)) && pixels == PixelFormat(format);
}

bool PngFile::WriteLine(std::span<const std::uint8_t> line)
{
    m_line.assign(line.begin(), line.end());
    // Lines come in as RGB, so for BGR the outer bytes of each pixel trade places in the copy: 10
    // 20 30 becomes 30 20 10.
    for (std::size_t pixel = 0; m_blueFirst && pixel < m_line.size(); pixel += 3)
    {
        std::swap(m_line[pixel], m_line[pixel + 2]);
    }
    const auto bytes = static_cast<UINT>(m_line.size());
    return SUCCEEDED(m_frame->WritePixels(1, bytes, bytes, m_line.data()));
}

bool PngFile::Finish()
{
    // The frame has to be committed before the encoder that contains it.
    m_unfinished = FAILED(m_frame->Commit()) || FAILED(m_encoder->Commit());
    return !m_unfinished;
}

bool SaveScreenshot(HWND window, const std::wstring& path)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    const sim::PageFormat format{rect.right - rect.left, rect.bottom - rect.top, 3, 8,
                                 USER_DEFAULT_SCREEN_DPI};
    // The negative height puts the top row first in memory, and 32 bits per pixel leave no padding
    // between rows, so one pointer can walk the whole image.
    const BITMAPINFO header{{sizeof(BITMAPINFOHEADER), format.width, -format.height, 1, 32}};
    void* bits = nullptr;
    // Declared before the memory DC and so destroyed after it: a bitmap cannot be deleted while it
    // is selected into a DC.
    const std::unique_ptr<void, decltype(&DeleteObject)> bitmap(
        CreateDIBSection(nullptr, &header, DIB_RGB_COLORS, &bits, nullptr, 0), DeleteObject);
    using OwnedDc = std::unique_ptr<HDC__, decltype(&DeleteDC)>;
    const OwnedDc screen(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr), DeleteDC);
    const OwnedDc copy(CreateCompatibleDC(nullptr), DeleteDC);
    SelectObject(copy.get(), bitmap.get());

    PngFile file(path);
    // GdiFlush makes sure that the batched copy has reached the bitmap before its bits are read
    // directly. A failure here also skips the loop, so null bits are not read.
    bool written =
        bitmap &&
        BitBlt(copy.get(), 0, 0, format.width, format.height, screen.get(), rect.left, rect.top, SRCCOPY) &&
        GdiFlush() && file.Begin(format);
    const auto* pixel = static_cast<const RGBQUAD*>(bits);
    for (int y = 0; written && y < format.height; ++y)
    {
        std::vector<std::uint8_t> line;
        for (int x = 0; x < format.width; ++x, ++pixel)
        {
            line.insert(line.end(), {pixel->rgbRed, pixel->rgbGreen, pixel->rgbBlue});
        }
        written = file.WriteLine(line);
    }
    return written && file.Finish();
}
