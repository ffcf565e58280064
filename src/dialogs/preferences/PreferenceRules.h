// What the preference pages show, enable and accept, free of any window.
#pragma once

#include "model/DeviceInfo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The controls of the rows that the device has no use for.
std::vector<int> HiddenOnScannerPage(const DEVICE_INFO& device);
std::vector<int> HiddenOnScanPage(const DEVICE_INFO& device);

/// A silent mode that the device keeps can be set only while the device is reachable.
bool CanSetSilentMode(const DEVICE_INFO& device);

// The monitor gamma, in thousandths. It is shown and kept in whole hundredths; an empty text is the default.

constexpr int kMinGamma = 100;
constexpr int kMaxGamma = 10000;

std::wstring FormatGamma(int gamma);
/// Nothing when the text is out of range.
std::optional<int> ParseGamma(std::wstring_view text);
/// The text moved by hundredths. Nothing when it is out of range and the step does not bring it back.
std::optional<int> StepGamma(std::wstring_view text, int steps);
