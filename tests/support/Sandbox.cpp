/*
 * Gives tests their places outside the process and wipes them again. Paths are built from the same
 * two roots, one under the application data and one under the temporary folder, so ClearSandbox
 * removes what a test has put where TempFolder and StatusFolder pointed.
 */
#include "support/Sandbox.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace test
{
namespace
{
std::wstring MakerFolder()
{
    wchar_t path[MAX_PATH] = {};
    EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, path), S_OK);
    return std::wstring(path) + L"\\Vexel";
}

std::wstring TempRoot()
{
    return std::filesystem::temp_directory_path() / "JXVUI test";
}

void RemoveTree(const std::filesystem::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    // Windows refuses to delete a read-only file, so the attributes are reset first. The copy read
    // above still tells a folder from a file.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
    {
        DeleteFileW(path.c_str());
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(path))
        RemoveTree(entry.path());
    RemoveDirectoryW(path.c_str());
}
} // namespace

std::wstring TempFolder()
{
    CreateDirectoryW(TempRoot().c_str(), nullptr);
    return TempRoot() + L'\\';
}

std::wstring StatusFolder(const std::wstring& deviceName)
{
    return MakerFolder() + L'\\' + deviceName + L'\\';
}

void SetRegistryText(HKEY root, const std::wstring& key, const std::wstring& name, const std::wstring& text)
{
    // In bytes, with the terminating null: "abc" takes 8.
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    EXPECT_EQ(RegSetKeyValueW(root, key.c_str(), name.c_str(), REG_SZ, text.c_str(), size), ERROR_SUCCESS);
}

std::wstring GetRegistryText(HKEY root, const std::wstring& key, const std::wstring& name)
{
    wchar_t text[1024] = {};
    DWORD size = sizeof text;
    RegGetValueW(root, key.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, text, &size);
    return text;
}

bool IsSandboxed()
{
    // Without a buffer the call gives the length needed, null included, so 0 means that the
    // variable is not set.
    return GetEnvironmentVariableW(L"JXVUI_SANDBOX", nullptr, 0) > 0;
}

void ClearSandbox()
{
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        SHDeleteKeyW(root, L"SOFTWARE\\Vexel");
    RemoveTree(MakerFolder());
    RemoveTree(TempRoot());
}
} // namespace test
