// How the display languages are named to the user.
#pragma once

#include <string>

/// "Deutsch (German)": the language's name for itself, then its name in the display language. Empty for an
/// unknown menu id.
std::wstring GetLanguageItemText(int menuId);
