/*
 * Fakes a driver installation: registry values for the device and its product, and colour profiles
 * built byte by byte in memory. InstallDriver writes machine-wide values and ends with
 * InstallColorProfiles, which can also run alone, while ChooseLanguage writes to the current
 * user's part of the registry. Keys and scanner profiles carry the model's name, so models do not
 * overwrite each other's; the monitor profile is common to them.
 */
#include "source/Installer.h"

#include <icm.h>

#include <array>
#include <cmath>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sim
{
namespace
{

void SetText(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& text)
{
    RegSetKeyValueW(root, key.c_str(), name, REG_SZ, text.c_str(),
                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

// The pieces of an ICC profile, version 2. Numbers are stored high byte first.
std::string Number(std::size_t value)
{
    // Only the low 32 bits are kept; 240 becomes the bytes 0, 0, 0, 240.
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Xyz(double x, double y, double z)
{
    // Fixed point with 16 fractional bits: 0.9642 is stored as 63190.
    return Number(std::lround(x * 65536)) + Number(std::lround(y * 65536)) + Number(std::lround(z * 65536));
}

std::string Tag(const char* type, const std::string& content)
{
    // Four reserved zero bytes follow the type signature.
    return type + Number(0) + content;
}

// A matrix profile with the usual primaries of a monitor and a gamma of 2.2.
std::string Profile(const char* deviceClass, const std::string& description)
{
    constexpr std::size_t kHeaderBytes = 128;
    constexpr std::size_t kOtherScriptsBytes = 78; // the description in Unicode and ScriptCode, both empty
    const std::string white = Xyz(0.9642, 1, 0.8249);
    // A curve with a single entry is a plain gamma in 1/256: 0x0233 is 563, and 563 / 256 is about
    // 2.2.
    const std::string gamma = Tag("curv", Number(1) + "\x02\x33");
    const std::vector<std::pair<const char*, std::string>> tags{
        {"desc",
         Tag("desc", Number(description.size() + 1) + description + std::string(1 + kOtherScriptsBytes, 0))},
        {"cprt", Tag("text", std::string("No copyright") + '\0')},
        {"wtpt", Tag("XYZ ", white)},
        {"rXYZ", Tag("XYZ ", Xyz(0.4361, 0.2225, 0.0139))},
        {"gXYZ", Tag("XYZ ", Xyz(0.3851, 0.7169, 0.0971))},
        {"bXYZ", Tag("XYZ ", Xyz(0.1430, 0.0606, 0.7139))},
        {"rTRC", gamma},
        {"gTRC", gamma},
        {"bTRC", gamma},
    };

    // Offsets count from the start of the profile. Header, tag count and nine table entries take
    // 128 + 4 + 108 = 240 bytes, so the first content lies at 240.
    const std::size_t dataStart = kHeaderBytes + 4 + 12 * tags.size();
    std::string table = Number(tags.size());
    std::string data;
    for (const auto& [signature, content] : tags)
    {
        table += signature + Number(dataStart + data.size()) + Number(content.size());
        // Padding starts each content on a multiple of 4, but the size in the table leaves it out:
        // the 14 bytes of a gamma curve are followed by 2 zeros.
        data += content + std::string((4 - content.size() % 4) % 4, 0);
    }

    // Six 16-bit fields, two to a number: year and month, day and hour, minute and second.
    const std::string date = Number(2014 << 16 | 3) + Number(1 << 16) + Number(0);
    // Made last because it opens with the size of the whole profile. Fields have fixed places, so
    // deviceClass must be exactly four characters long.
    std::string header = Number(dataStart + data.size()) + Number(0) + Number(0x02100000) + deviceClass +
                         "RGB XYZ " + date + "acsp" + std::string(28, 0) + white;
    header.resize(kHeaderBytes);
    return header + table + data;
}

void InstallProfile(const std::filesystem::path& folder, const char* deviceClass, const std::wstring& name)
{
    std::ofstream(folder / (name + L".icc"), std::ios::binary)
        << Profile(deviceClass, std::filesystem::path(name).string());
}

} // namespace

void InstallDriver(const DeviceModel& model)
{
    std::array<wchar_t, MAX_PATH> program{};
    GetModuleFileNameW(nullptr, program.data(), MAX_PATH);

    SetText(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Vexel\Lumidrop\Devices\)" + model.name, L"ProductName",
            model.name);
    const std::wstring product = LR"(SOFTWARE\Vexel\Lumidrop\)" + model.name;
    SetText(HKEY_LOCAL_MACHINE, product, L"DriverDate", L"2014-03-01");
    SetText(HKEY_LOCAL_MACHINE, product, L"DriverVersion", L"1.0.0.0");
    SetText(HKEY_LOCAL_MACHINE, product, L"InstallDirectory",
            std::filesystem::path(program.data()).parent_path());
    SetText(HKEY_LOCAL_MACHINE, product, L"Manufacturer", L"Vexel");
    SetText(HKEY_LOCAL_MACHINE, product, L"ProductFamily", L"Lumidrop");
    InstallColorProfiles(model);
}

void InstallColorProfiles(const DeviceModel& model)
{
    std::array<wchar_t, MAX_PATH> buffer{};
    // GetColorDirectoryW counts in bytes, not characters.
    DWORD bytes = sizeof buffer;
    if (!GetColorDirectoryW(nullptr, buffer.data(), &bytes))
    {
        return;
    }
    const std::filesystem::path folder = buffer.data();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    InstallProfile(folder, "scnr", model.name + L" Reflective");
    if ((model.sources & kSourceFilm) != 0)
    {
        InstallProfile(folder, "scnr", model.name + L" Negative");
        InstallProfile(folder, "scnr", model.name + L" Positive");
    }
    InstallProfile(folder, "mntr", L"Vexel Standard Monitor");
}

void ChooseLanguage(const DeviceModel& model, LANGID language)
{
    // Four hexadecimal digits and the terminating zero: 0x0409 becomes "0409".
    std::array<wchar_t, 5> digits{};
    std::swprintf(digits.data(), digits.size(), L"%04x", language);
    for (const wchar_t* name : {L"Language", L"UserLID"})
    {
        SetText(HKEY_CURRENT_USER, LR"(SOFTWARE\Vexel\qrtvx\ScannerDriver\)" + model.name, name,
                digits.data());
    }
}

} // namespace sim
