// The Win32 headers that every layer uses, in the order in which they must be included.
#pragma once

#include <windows.h>

#include <commctrl.h>
