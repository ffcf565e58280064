// The chooser of the folder in which scans are saved.
#pragma once

#include "base/Paths.h"
#include "platform/Window.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

/// Lets the user pick a local folder that can be written and has room, starting at `path`. Gives true with
/// the folder, and a backslash after it, in `path`; otherwise `path` is left as it was.
bool ChooseFolder(const std::wstring& prompt, CWindow owner, std::wstring& path);

/// Gives the folder picked, starting at the one given, or nothing for Cancel.
using FolderBrowser = std::function<std::optional<std::wstring>(const std::wstring& start)>;
/// The bytes free for the user in a folder, if the system can tell.
using FreeSpace = std::function<std::optional<std::uint64_t>(const std::wstring& folder)>;

/// As above, with another browser than the system's and another measure of the room left.
bool ChooseFolder(const FolderBrowser& browse, CWindow owner, std::wstring& path,
                  const FreeSpace& freeBytes = GetFreeBytes);

enum class FolderVerdict
{
    Accepted,
    NotWritable,
    DiskFull,
};

/// What the choice of a folder gets at the given attempt, counted from 1. At the last attempt a folder with
/// little room is taken all the same, for the user has insisted and may free the drive before scanning; one
/// that cannot be written to never is, for every scan into it would fail.
FolderVerdict JudgeChosenFolder(int attempt, bool writable, std::optional<std::uint64_t> freeBytes);
