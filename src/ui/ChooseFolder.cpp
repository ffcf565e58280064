#include "ui/ChooseFolder.h"

#include "base/Paths.h"
#include "platform/Handles.h"
#include "platform/Scope.h"
#include "ui/MessageBox.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <array>

namespace
{
constexpr int kMaxAttempts = 10;
constexpr ULONGLONG kMinimumFreeBytes = 10ULL << 20;

using PathBuffer = std::array<wchar_t, MAX_PATH>;

/// Empty for an item outside the file system.
std::wstring PathOf(PCIDLIST_ABSOLUTE item)
{
    PathBuffer path{};
    return ::SHGetPathFromIDListW(item, path.data()) ? std::wstring(path.data()) : std::wstring();
}

bool IsLocalFolder(const std::wstring& folder)
{
    constexpr size_t kDriveLength = 3;
    if (folder.empty() || ::GetDriveTypeW(folder.substr(0, kDriveLength).c_str()) != DRIVE_FIXED)
        return false;
    PathBuffer shortcuts{};
    return !::SHGetSpecialFolderPathW(nullptr, shortcuts.data(), CSIDL_NETHOOD, FALSE) ||
           !folder.starts_with(shortcuts.data());
}

int CALLBACK ChooseFolderCallback(HWND browser, UINT message, LPARAM parameter, LPARAM startFolder)
{
    if (startFolder == 0)
        return 0;
    if (message == BFFM_INITIALIZED)
    {
        ::SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, startFolder);
    }
    else if (message == BFFM_SELCHANGED)
    {
        const auto* const item = reinterpret_cast<PCIDLIST_ABSOLUTE>(parameter);
        const bool local = CatchAll(false, [&] { return IsLocalFolder(PathOf(item)); });
        ::SendMessageW(browser, BFFM_ENABLEOK, 0, local);
    }
    return 0;
}

std::optional<std::wstring> BrowseForFolder(const std::wstring& prompt, CWindow owner,
                                            const std::wstring& start)
{
    // The browser needs OLE, which the host may not have started.
    const bool startedOle = SUCCEEDED(::OleInitialize(nullptr));
    const ScopeExit stopOle([&] {
        if (startedOle)
            ::OleUninitialize();
    });

    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = prompt.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN | BIF_NEWDIALOGSTYLE;
    info.lpfn = ChooseFolderCallback;
    info.lParam = reinterpret_cast<LPARAM>(start.c_str());

    const CUniqueHandle<void*, ::CoTaskMemFree> item(::SHBrowseForFolderW(&info));
    const std::wstring folder = item ? PathOf(static_cast<PCIDLIST_ABSOLUTE>(item.Get())) : std::wstring();
    return folder.empty() ? std::nullopt : std::optional(folder);
}

bool CanWriteTo(const std::wstring& folder)
{
    PathBuffer file{};
    if (!::GetTempFileNameW(folder.c_str(), L"LDU", 0, file.data()))
        return false;
    const bool opened = CHandle(::CreateFileW(file.data(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) != nullptr;
    ::DeleteFileW(file.data());
    return opened;
}
} // namespace

FolderVerdict JudgeChosenFolder(int attempt, bool writable, std::optional<std::uint64_t> freeBytes)
{
    if (!writable)
        return FolderVerdict::NotWritable;
    if (attempt >= kMaxAttempts || freeBytes.value_or(0) >= kMinimumFreeBytes)
        return FolderVerdict::Accepted;
    return FolderVerdict::DiskFull;
}

bool ChooseFolder(const std::wstring& prompt, CWindow owner, std::wstring& path)
{
    return ChooseFolder([&](const std::wstring& start) { return BrowseForFolder(prompt, owner, start); },
                        owner, path);
}

bool ChooseFolder(const FolderBrowser& browse, CWindow owner, std::wstring& path, const FreeSpace& freeBytes)
{
    std::wstring start = path;
    if (start.ends_with(L'\\') && !::PathIsRootW(start.c_str()))
        start.pop_back();

    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt)
    {
        std::optional<std::wstring> folder = browse(start);
        if (!folder || ::PathIsUNCW(folder->c_str()))
            return false;
        if (!folder->ends_with(L'\\'))
            folder->push_back(L'\\');

        const bool writable = CanWriteTo(*folder);
        const std::optional<std::uint64_t> room = writable ? freeBytes(*folder) : std::nullopt;
        const FolderVerdict verdict = JudgeChosenFolder(attempt, writable, room);
        if (verdict == FolderVerdict::Accepted)
        {
            path = *folder;
            return true;
        }
        const int answer =
            ShowMessageByNumber(verdict == FolderVerdict::DiskFull ? MessageNumber::FolderDiskFull
                                                                   : MessageNumber::FolderNotWritable,
                                owner);
        // Unwarned, the user would only see the browser come back. The host may also have ended the session
        // while the box was up.
        if (answer == MSGBOX_NOT_SHOWN || (owner && !owner.IsWindow()))
            return false;
    }
    return false;
}
