/*
 * Times saving and loading a full set of settings files against plain file access with the same
 * number of bytes. A configuration is filled with a preview and the images of every area, then
 * serialised both ways in each run. The sizes of the two files this leaves behind determine the
 * buffer for the floor, so the library's part must run first.
 */
#include "Bench.h"
#include "base/AppState.h"
#include "base/Paths.h"
#include "model/Configuration.h"
#include "support/Sandbox.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("the settings benchmark could not use its files");
}

/// Thirty thumbnails on an A4 preview at 75 dpi.
void KeepFullPreview(CConfiguration& config)
{
    config.InitializeSettings(false);
    config.m_stat.m_previewDone = TRUE;
    config.m_stat.m_areaCount = kMaxAreas;
    Require(config.m_previewImage.Allocate(637, 877));
    for (CAreaSetting& area : config.Areas())
    {
        for (DIB_IMAGE* image : {&area.m_thumbImage, &area.m_frameImage, &area.m_frameInputImage})
            Require(image->Allocate(213, 142));
    }
}

void WriteAndRead(const std::wstring& path, std::vector<char>& bytes)
{
    const auto size = static_cast<DWORD>(bytes.size());
    DWORD done = 0;
    CHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    Require(WriteFile(file, bytes.data(), size, &done, nullptr) && done == size);
    // Both opens share nothing, so the writing handle must be closed before the file can be opened
    // for reading.
    file.Reset();
    file.Reset(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    Require(ReadFile(file, bytes.data(), size, &done, nullptr) && done == size);
}

const bench::Benchmark kSettingsFiles(L"settings", [] {
    const AppState app;
    const auto config = std::make_unique<CConfiguration>();
    const std::wstring folder = test::TempFolder();
    CopyText(config->m_stat.m_settingsFolder, folder);
    KeepFullPreview(*config);

    const double ours = bench::Milliseconds([&] {
        Require(config->SerializeSettingsFiles(true, true) && config->SerializeSettingsFiles(false, true));
    });
    // The names are appended directly, so the folder has to end in a separator.
    std::vector<char> bytes(std::filesystem::file_size(folder + L"JXVUI.DAT") +
                            std::filesystem::file_size(folder + L"USER.DAT"));
    const double floor = bench::Milliseconds([&] { WriteAndRead(folder + L"plain", bytes); });
    bench::Report({.name = "Save and load 30 areas with a kept preview",
                   .value = ours,
                   .floor = floor,
                   .target = 3 * floor});
});
} // namespace
