// This module as a guest in the host's process: its handle and folder, its own activation context, and the
// window classes that it must take with it when it is unloaded.
#pragma once

#include "platform/Windows.h"

#include <string>

HINSTANCE GetModuleInstance();

/// The folder that holds this module, without a trailing backslash.
std::wstring GetModuleFolder();

/// Registers the class for this module, unless it is already, until the module is unloaded.
bool RegisterWindowClass(WNDCLASSEXW windowClass);

/// Makes this module's manifest the thread's active one, so that the windows created and the libraries
/// loaded meanwhile use version 6 of the common controls even in a host that has no manifest.
class [[nodiscard]] CActivationScope
{
public:
    CActivationScope();
    ~CActivationScope();
    CActivationScope(const CActivationScope&) = delete;
    CActivationScope& operator=(const CActivationScope&) = delete;

private:
    ULONG_PTR m_cookie = 0;
    bool m_active = false;
};
