// The state outside the process. A test has its Wine prefix to itself while it runs, and starts without the
// maker's registry keys and status folders, so the real paths are safe for the loaded library and for child
// processes too.
#pragma once

#include <windows.h>

#include <string>

namespace test
{
/// An empty folder for this test's files, with a trailing backslash.
std::wstring TempFolder();

/// Where the library keeps that device's settings, with a trailing backslash. It is not created.
std::wstring StatusFolder(const std::wstring& deviceName);

/// Creates the key if need be. Only keys under SOFTWARE\Vexel are cleared between tests.
void SetRegistryText(HKEY root, const std::wstring& key, const std::wstring& name, const std::wstring& text);
/// Empty when there is no such value.
std::wstring GetRegistryText(HKEY root, const std::wstring& key, const std::wstring& name);

/// False outside the project's hidden desktops, where clearing could harm a real installation.
bool IsSandboxed();
void ClearSandbox();
} // namespace test
