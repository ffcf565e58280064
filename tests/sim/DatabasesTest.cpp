/*
 * Checks the parameter store and the image ring buffer on their own, without a device. Each test
 * makes its own objects, so nothing carries over between them. The ring buffer tests put one side
 * on a second thread, because a read from an empty ring and a write larger than the ring both
 * block until the other side moves or the transfer is stopped.
 */
#include <jxvui/Exports.h>
#include <jxvui/JXVDB.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <future>
#include <vector>

namespace
{

TEST(ParamDB, CutsValuesToTheCapacityAndLeavesMissingOnesAlone)
{
    ParamDB params;
    const std::array<std::uint32_t, 3> list{300, 600, 1200};
    params.SetParam(4, list.data(), list.size());
    params.SetParam(0, L"Pelorine");

    std::array<std::uint32_t, 3> values{};
    std::array<wchar_t, 5> text{};
    int count = 0;
    EXPECT_EQ(params.GetParam(4, values.data(), 2, &count), 0U);
    // The third element stays 0, so nothing was written past the capacity of 2. The count is what
    // was delivered, not the 3 that are stored, and cutting is no error. For text, the capacity of
    // 5 includes the terminator, which leaves four letters.
    EXPECT_EQ(values, (std::array<std::uint32_t, 3>{300, 600, 0}));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(params.GetParam(0, text.data(), text.size(), &count), 0U);
    EXPECT_STREQ(text.data(), L"Pelo");

    std::uint8_t byte = 7;
    EXPECT_NE(params.GetParam(22, &byte), 0U);
    EXPECT_EQ(byte, 7);
}

TEST(ImageDB, CarriesMoreThanItHoldsInOrderAndThenEnds)
{
    ImageDB images;
    std::vector<std::uint8_t> sent(3 * ImageDB::kRingBufferBytes + 17);
    for (std::size_t index = 0; index < sent.size(); ++index)
    {
        sent[index] = static_cast<std::uint8_t>(index % 251);
    }
    images.OpenRingBuffer();
    auto writer = std::async(std::launch::async, [&] {
        const std::uint32_t result = images.WriteRingBuffer(sent.data(), sent.size());
        // Without this the reader's loop below would wait for more bytes after the last one.
        images.CloseRingBuffer();
        return result;
    });

    std::vector<std::uint8_t> received;
    std::array<std::uint8_t, 1001> line{};
    for (std::uint32_t failed = 0, read = 0; failed == 0;)
    {
        failed = images.ReadRingBuffer(ImageDB::kDisplayChannel, line.data(), line.size(), &read);
        // The read that reports the end can still bring the last, partly filled line, so its bytes
        // are kept before the loop tests the result.
        received.insert(received.end(), line.begin(), line.begin() + read);
    }
    EXPECT_EQ(writer.get(), 0U);
    EXPECT_TRUE(received == sent);
}

TEST(ImageDB, ACancelOrAnErrorWakesAReaderAndAWriter)
{
    const std::array<std::function<void(ImageDB&)>, 2> stops{
        &ImageDB::SetCancelFlag, [](ImageDB& images) { images.SetErrorMessage(kHostMessageOutOfMemory); }};
    std::vector<std::uint8_t> bytes(2 * ImageDB::kRingBufferBytes);
    for (const auto& stop : stops)
    {
        for (const bool reading : {true, false})
        {
            ImageDB images;
            images.OpenRingBuffer();
            // Declared after the database, so it is destroyed first, and its destructor waits for
            // the thread that still uses the database.
            auto blocked = std::async(std::launch::async, [&] {
                return reading ? images.ReadRingBuffer(ImageDB::kDisplayChannel, bytes.data(), 1, nullptr)
                               : images.WriteRingBuffer(bytes.data(), bytes.size());
            });
            EXPECT_EQ(blocked.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
            stop(images);
            EXPECT_NE(blocked.get(), 0U);
        }
    }
}

} // namespace
