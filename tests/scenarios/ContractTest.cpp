// What the library gives to and takes from its neighbours, as Windows sees it when it loads the library. The
// data-source module and its JXVDB.dll are not built from our headers, so every name must match exactly: a
// stray const or another parameter type gives another import, and Windows then refuses to load the library;
// a decorated export is not found by the module.
#include "scenarios/Scenario.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

using testing::UnorderedElementsAreArray;

namespace
{
template <typename T>
const T* At(HMODULE module, DWORD rva)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const BYTE*>(module) + rva);
}

/// The names that the loaded module imports from that library, read from its import directory.
std::multiset<std::string> ImportedNames(HMODULE module, const char* library)
{
    const auto* dos = At<IMAGE_DOS_HEADER>(module, 0);
    const auto* nt = At<IMAGE_NT_HEADERS>(module, dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::multiset<std::string> names;
    for (const auto* entry = At<IMAGE_IMPORT_DESCRIPTOR>(module, directory.VirtualAddress); entry->Name != 0;
         ++entry)
    {
        if (_stricmp(At<char>(module, entry->Name), library) != 0)
            continue;
        for (const auto* thunk = At<IMAGE_THUNK_DATA>(module, entry->OriginalFirstThunk);
             thunk->u1.AddressOfData != 0; ++thunk)
        {
            if (IMAGE_SNAP_BY_ORDINAL(thunk->u1.Ordinal))
                names.insert("#" + std::to_string(IMAGE_ORDINAL(thunk->u1.Ordinal)));
            else
                names.insert(At<IMAGE_IMPORT_BY_NAME>(module, thunk->u1.AddressOfData)->Name);
        }
    }
    return names;
}

/// The names of the module's export directory.
std::set<std::string> ExportedNames(HMODULE module)
{
    const auto* dos = At<IMAGE_DOS_HEADER>(module, 0);
    const auto* nt = At<IMAGE_NT_HEADERS>(module, dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (directory.VirtualAddress == 0)
        return {};
    const auto* exports = At<IMAGE_EXPORT_DIRECTORY>(module, directory.VirtualAddress);
    const auto* names = At<DWORD>(module, exports->AddressOfNames);
    std::set<std::string> result;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        result.insert(At<char>(module, names[i]));
    return result;
}
} // namespace

using Contract = Scenario;

TEST_F(Contract, TheLibraryImportsFromJxvdbExactlyItsThirteenMembers)
{
    Source();
    const HMODULE library = GetModuleHandleW(L"JXVUI.dll");
    ASSERT_NE(library, nullptr);

    // Member functions are mangled alike in both builds: the 32-bit calling convention of members leaves no
    // mark on the name, and uint32_t is unsigned int in both.
    const std::string expected[] = {
        "_ZN7ParamDB8GetParamEtPh",                 // (uint16 id, uint8* out)
        "_ZN7ParamDB8GetParamEtPj",                 // (uint16 id, uint32* out)
        "_ZN7ParamDB8GetParamEtPjiPi",              // (uint16 id, uint32* out, int capacity, int* count)
        "_ZN7ParamDB8GetParamEtPwiPi",              // (uint16 id, wchar_t* out, int capacity, int* count)
        "_ZN7ImageDB14ReadRingBufferEhPhjPj",       // (uint8 channel, uint8*, uint32 count, uint32*)
        "_ZN7ImageDB23GetStartWriteRingBufferEhPi", // (uint8 channel, int* started)
        "_ZN7ImageDB12GetImageStatEiPvii",          // (int kind, void*, int size, int)
        "_ZN7ImageDB15GetProgressInfoEP13PROGRESS_INFO", // (PROGRESS_INFO*)
        "_ZN7ImageDB13SetCancelFlagEv",                  // ()
        "_ZN7ImageDB15SetErrorMessageEj",                // (uint32 code)
        "_ZN7ImageDB14WaitThreadFlagEj",                 // (uint32 milliseconds)
        "g_ParamDB",
        "g_ImageDB",
    };
    EXPECT_THAT(ImportedNames(library, "JXVDB.dll"), UnorderedElementsAreArray(expected));
}

TEST_F(Contract, TheLibraryExportsItsFourteenFunctionsUnderTheirPlainNames)
{
    Source();
    const HMODULE library = GetModuleHandleW(L"JXVUI.dll");
    ASSERT_NE(library, nullptr);
    EXPECT_THAT(ExportedNames(library), UnorderedElementsAreArray<std::string>({
                                            "JXVUI_Initialize",
                                            "JXVUI_Enable",
                                            "JXVUI_SetMessage",
                                            "JXVUI_ImageXfer",
                                            "JXVUI_ImageXferEx",
                                            "JXVUI_Disable",
                                            "JXVUI_Terminate",
                                            "JXVUI_MessageBox",
                                            "JXVUI_ShowDialog",
                                            "JXVUI_GetStatus",
                                            "JXVUI_GetPreference",
                                            "JXVUI_SetPreference",
                                            "GetConfigurationAdder",
                                            "GetStatAdder",
                                        }));
}
