// The chooser of the folder in which scans are saved.
#pragma once

#include "platform/Window.h"

#include <functional>
#include <optional>
#include <string>

/// Lets the user pick a local folder that can be written and has room, starting at `path`. Gives true with
/// the folder, and a backslash after it, in `path`; otherwise `path` is left as it was.
bool ChooseFolder(const std::wstring& prompt, CWindow owner, std::wstring& path);

/// Gives the folder picked, starting at the one given, or nothing for Cancel.
using FolderBrowser = std::function<std::optional<std::wstring>(const std::wstring& start)>;

/// As above, with another browser than the system's.
bool ChooseFolder(const FolderBrowser& browse, CWindow owner, std::wstring& path);
