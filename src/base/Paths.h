// Paths, folders, and the fixed character arrays in which the shared records keep them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// With exactly one backslash between the two; an empty name gives the folder with its trailing backslash.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

/// Without a trailing backslash.
std::wstring GetLastPathComponent(std::wstring_view path);

bool FileExists(const std::wstring& path);
bool FolderExists(const std::wstring& path);

/// With a trailing backslash.
std::wstring GetTemporaryFolder();

/// What the user may still store on the folder's drive; nothing when there is no such folder.
std::optional<std::uint64_t> GetFreeBytes(const std::wstring& folder);

/// The names of the folder's files, not of its folders, that match a pattern such as "*.icc".
std::vector<std::wstring> ListFiles(std::wstring_view folder, std::wstring_view pattern);

/// Stores as much as fits before a terminator and clears the rest of the array. False when the text was cut.
bool CopyText(std::span<wchar_t> to, std::wstring_view text);

/// The text in an array, which need not be terminated.
std::wstring_view TextIn(std::span<const wchar_t> array);
