// Writes a PNG file line by line, through the system's imaging component.
#pragma once

#include "source/Page.h"

#include <windows.h>

#include <wincodec.h>
#include <wrl/client.h>

#include <span>
#include <string>
#include <vector>

// Lives on one thread. A file that was not finished is deleted.
class PngFile
{
public:
    explicit PngFile(std::wstring path);
    ~PngFile();

    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;

    bool Begin(const sim::PageFormat& format);
    bool WriteLine(std::span<const std::uint8_t> line);
    bool Finish();

    [[nodiscard]] const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_path;
    HRESULT m_com;
    bool m_unfinished = false;
    bool m_blueFirst = false;
    std::vector<BYTE> m_line;
    Microsoft::WRL::ComPtr<IWICStream> m_stream;
    Microsoft::WRL::ComPtr<IWICBitmapEncoder> m_encoder;
    Microsoft::WRL::ComPtr<IWICBitmapFrameEncode> m_frame;
};

// Saves the window as the screen shows it.
bool SaveScreenshot(HWND window, const std::wstring& path);
