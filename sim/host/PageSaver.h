// Saves each scanned image as the next free scan-NNN.png of a folder, and prints its path.
#pragma once

#include "host/PngFile.h"
#include "source/Page.h"

#include <optional>
#include <string>

class PageSaver : public sim::PageReceiver
{
public:
    explicit PageSaver(std::wstring folder) : m_folder(std::move(folder)) {}

    bool BeginPage(const sim::PageFormat& format) override;
    bool WriteLine(std::span<const std::uint8_t> line) override;
    bool EndPage(bool complete) override;

private:
    std::wstring NextPath();
    bool Check(bool written);

    std::wstring m_folder;
    int m_number = 0;
    std::optional<PngFile> m_file;
};
