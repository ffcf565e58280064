// The command line of scanhost.
#pragma once

#include "source/DeviceModel.h"
#include "source/Faults.h"

#include <windows.h>

#include <optional>
#include <span>
#include <string>

// The initialisers are the values in force before parsing. An empty optional tells an option that
// was not given from one with a value, so a gallery of 0 differs from no gallery.
struct Options
{
    bool help = false;
    sim::DeviceModel device = sim::Flatbed();
    std::optional<LANGID> language;
    std::wstring folder = L".";
    sim::Faults faults;
    bool trace = false;
    std::optional<int> gallery;

    bool automatic = false;
    std::wstring screenshot;

    bool noWindow = false;
    std::uint16_t source = kSourcePlaten;
    int resolution = 300;
    int channels = 3;
    int bitsPerChannel = 8;
};

struct BadOption
{
    std::wstring reason; // one line
};

// Throws BadOption.
Options ParseOptions(std::span<const wchar_t* const> arguments);

extern const wchar_t kUsage[];
