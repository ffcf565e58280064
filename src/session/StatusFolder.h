// The folder in the user's application data where a device's settings files live.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The name as one path component: whatever would separate, climb or name a device becomes an underscore.
std::wstring MakeFolderName(std::wstring_view name);

/// Creates the folder with its parents; when the application data will not do, in the temporary folder.
/// Nothing when the name is too long for either.
std::optional<std::wstring> CreateStatusFolder(std::wstring_view deviceName);
