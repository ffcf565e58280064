/*
 * Writes small profiles into the folder that the enumeration reports, enumerates again and
 * compares the descriptions in both lists. The files are deleted at the end, which also shows that
 * none was left open.
 */
#include "base/ColorProfiles.h"

#include "base/Paths.h"
#include "platform/Windows.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
// The low 32 bits, highest byte first, as ICC profiles store numbers: 144 becomes 00 00 00 90.
std::string BigEndian(size_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// The least that a profile can be: a header and one tag, its description.
std::string MakeProfile(const std::string& deviceClass, const std::string& description)
{
    // The stored length counts a terminating zero, which the padding supplies as long as the
    // description has at most 115 characters.
    std::string tag = "desc" + BigEndian(0) + BigEndian(description.size() + 1) + description;
    tag.resize(128);
    std::string header = BigEndian(144 + tag.size()) + BigEndian(0) + BigEndian(0x02100000) + deviceClass +
                         "RGB XYZ " + std::string(12, '\0') + "acsp";
    header.resize(128);
    // The tag starts at 144: 128 bytes of header, 4 for the tag count and 12 for the one table
    // entry.
    return header + BigEndian(1) + "desc" + BigEndian(144) + BigEndian(tag.size()) + tag;
}

std::vector<std::wstring> OursAmong(const std::vector<COLOR_PROFILE_INFO>& profiles)
{
    std::vector<std::wstring> descriptions;
    for (const COLOR_PROFILE_INFO& profile : profiles)
    {
        // The folder may hold other profiles, which must not affect the comparison.
        if (profile.m_fileName.starts_with(L"test-"))
            descriptions.push_back(profile.GetDescription());
    }
    return descriptions;
}

TEST(ColorProfiles, AreSortedIntoTwoListsAndUnusableOnesSkipped)
{
    const std::pair<const wchar_t*, std::string> files[] = {
        {L"test-1.icc", MakeProfile("scnr", "ABC")},       {L"test-2.ICM", MakeProfile("scnr", "AB")},
        {L"test-3.icm", MakeProfile("prtr", "A printer")}, {L"test-4.icm", MakeProfile("mntr", "Z monitor")},
        {L"test-5.icm", MakeProfile("spac", "Space")},     {L"test-6.icm", MakeProfile("scnr", "")},
        {L"test-7.txt", MakeProfile("scnr", "Misnamed")},  {L"test-8.icc", "not a profile"}};
    const std::wstring folder = EnumColorProfiles().folder;
    ASSERT_TRUE(FolderExists(folder));
    // The temporary stream closes at the end of each statement, so every file is complete before
    // the enumeration.
    for (const auto& [name, bytes] : files)
        std::ofstream(JoinPath(folder, name).c_str(), std::ios::binary) << bytes;

    const ColorProfiles profiles = EnumColorProfiles();
    // "AB" comes first although its file is test-2, so file names do not set the order.
    EXPECT_EQ(OursAmong(profiles.scanners), (std::vector<std::wstring>{L"AB", L"ABC"}));
    EXPECT_EQ(OursAmong(profiles.others), (std::vector<std::wstring>{L"Z monitor", L"A printer"}));

    // The checks above are not fatal, so a failed one still reaches this cleanup.
    for (const auto& [name, bytes] : files)
        EXPECT_TRUE(DeleteFileW(JoinPath(folder, name).c_str())) << "left open: " << name;
}
} // namespace
