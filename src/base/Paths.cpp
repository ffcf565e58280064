/*
 * Builds and splits paths, asks Windows about files, folders and space, and moves text in and out
 * of fixed arrays. Failures come back as false or as an empty result. CopyText ends its text with
 * a null, and TextIn reads up to the first one.
 */
#include "base/Paths.h"

#include "platform/Handles.h"

#include <algorithm>
#include <array>

namespace
{
std::wstring_view WithoutTrailingBackslashes(std::wstring_view path)
{
    // For a path with nothing but backslashes the search gives npos, and adding 1 wraps it to 0,
    // so the result is empty.
    return path.substr(0, path.find_last_not_of(L'\\') + 1);
}
} // namespace

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name)
{
    if (folder.empty())
        return std::wstring(name);
    // The minimum catches npos, for a name without any other character; a prefix longer than the
    // view is undefined.
    name.remove_prefix(std::min(name.find_first_not_of(L'\\'), name.size()));
    return std::wstring(WithoutTrailingBackslashes(folder)).append(L"\\").append(name);
}

std::wstring GetLastPathComponent(std::wstring_view path)
{
    path = WithoutTrailingBackslashes(path);
    // Without a backslash npos + 1 is 0 and the whole path is the component.
    return std::wstring(path.substr(path.rfind(L'\\') + 1));
}

bool FileExists(const std::wstring& path)
{
    // A failed call sets every bit, the directory's among them.
    return (::GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExists(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::wstring GetTemporaryFolder()
{
    std::array<wchar_t, MAX_PATH + 1> path{};
    const DWORD length = ::GetTempPathW(static_cast<DWORD>(path.size()), path.data());
    // When the array is too small, the call returns the size it needs, which is no text length;
    // that case gives an empty string, as a failure does.
    return {path.data(), length < path.size() ? length : 0};
}

std::optional<std::uint64_t> GetFreeBytes(const std::wstring& folder)
{
    ULARGE_INTEGER available{};
    if (!::GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr))
        return std::nullopt;
    return available.QuadPart;
}

std::vector<std::wstring> ListFiles(std::wstring_view folder, std::wstring_view pattern)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const CFindHandle search(::FindFirstFileW(JoinPath(folder, pattern).c_str(), &found));
    // The opening call has already fetched the first entry, so the body runs before the search
    // moves on.
    for (bool more = search.Get() != nullptr; more; more = ::FindNextFileW(search, &found) != FALSE)
    {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.emplace_back(found.cFileName);
    }
    return names;
}

bool CopyText(std::span<wchar_t> to, std::wstring_view text)
{
    if (to.empty())
        return false;
    // One place is kept for the null: an array of 4 takes "abc" from "abcde", and the result is
    // false.
    const size_t length = std::min(text.size(), to.size() - 1);
    std::wstring::traits_type::move(to.data(), text.data(), length); // The text may lie in the array.
    std::ranges::fill(to.subspan(length), L'\0');
    return length == text.size();
}

std::wstring_view TextIn(std::span<const wchar_t> array)
{
    // An array without a null is taken whole. The view is valid only as long as the array.
    return {array.begin(), std::ranges::find(array, L'\0')};
}
