// Settings files that another program, a full disk or an older mistake has spoiled, in the status folder of a
// real session.
#include "scenarios/MainWindowScenario.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace
{
constexpr uint32_t kZoomRectTag = 1282;
constexpr uint32_t kSourceTag = 259;
constexpr uint32_t kAreaTagStride = 0x1000;
constexpr uint32_t kOutputSizeTag = 7;
constexpr uint32_t kFirstGroupTag = 0x1000000;

/// The main settings file as items, to change values in place.
class MainFile
{
public:
    explicit MainFile(std::wstring path) : m_path(std::move(path))
    {
        std::ostringstream bytes;
        bytes << std::ifstream(m_path.c_str(), std::ios::binary).rdbuf();
        m_bytes = bytes.str();
    }

    void Save() const { std::ofstream(m_path.c_str(), std::ios::binary) << m_bytes; }

    /// Gives every item that the test asks for this value; the areas' items come after the zoom rectangle.
    template <class Value>
    int Set(const std::function<bool(uint32_t tag, bool inAreas)>& wanted, Value value)
    {
        int changed = 0;
        bool inAreas = false;
        for (size_t at = 0; at + 8 <= m_bytes.size();)
        {
            const uint32_t tag = Word(at);
            const uint32_t length = Word(at + 4);
            // The two lists of detected frames have a count of 32-byte entries in place of a length.
            const size_t size = tag == 1537 || tag == 1539 ? size_t{length} * 32 : length;
            if (length == sizeof(Value) && wanted(tag, inAreas))
            {
                m_bytes.replace(at + 8, sizeof(Value), reinterpret_cast<const char*>(&value), sizeof(Value));
                ++changed;
            }
            inAreas = inAreas || tag == kZoomRectTag;
            at += 8 + size;
        }
        return changed;
    }

private:
    uint32_t Word(size_t at) const
    {
        uint32_t word = 0;
        std::memcpy(&word, m_bytes.data() + at, sizeof(word));
        return word;
    }

    std::wstring m_path;
    std::string m_bytes;
};

class DamagedSettings : public MainWindowScenario
{
protected:
    /// The last session kept its preview: three photos, each in its own area with its thumbnail.
    std::wstring KeepThreePhotos()
    {
        Connect(sim::Flatbed(), {.platen = sim::OnPlaten::Photos});
        Open(UiMode::Advanced);
        Preview();
        EXPECT_EQ(Settings().m_areaCount, 3);
        EXPECT_TRUE(Settings().m_thumbnailView);
        std::wstring folder = Settings().m_settingsFolder;
        Source().Disable();
        return folder + (folder.ends_with(L'\\') ? L"" : L"\\") + L"JXVUI.DAT";
    }
};
} // namespace

TEST_F(DamagedSettings, NoStoredValueStartsAScanThatFailsOrDoesNotEnd)
{
    const auto isSource = [](uint32_t tag, bool) { return tag == kSourceTag; };
    const auto isOutputSize = [](uint32_t tag, bool inAreas) {
        return inAreas && tag < kFirstGroupTag && tag % kAreaTagStride == kOutputSizeTag;
    };
    // A size that no table knows, and a feeder, which the flatbed lacks.
    const std::function<int(MainFile&)> damages[] = {
        [&](MainFile& file) { return file.Set(isOutputSize, -1); },
        [&](MainFile& file) { return file.Set(isSource, kSourceFeederOneSided); },
    };
    for (const auto& damage : damages)
    {
        MainFile file(KeepThreePhotos());
        EXPECT_GT(damage(file), 0);
        file.Save();

        Open(UiMode::Advanced);
        EXPECT_EQ(Settings().m_sourceFlags, kSourcePlaten);
        ASSERT_EQ(Settings().m_areaCount, 3) << "the rest of the file is read";
        EXPECT_EQ(Settings().m_previewDone, TRUE);
        EXPECT_THAT(Scan(), testing::SizeIs(3));
    }
}
