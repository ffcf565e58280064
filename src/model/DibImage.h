// The images that the library receives: 24-bit bottom-up bitmaps with their place in the document.
// "model/PreviewImage.h" has the operations that depend on the preview's state.
#pragma once

#include "platform/Windows.h"

#include <cstddef>
#include <cstdint>
#include <span>

/// Guards every image's buffer and size against the worker, which replaces them while windows paint. The
/// operations on images take it themselves; hold one while using m_bits or a Row. It may be nested. Never
/// wait for the other thread while holding it.
class ImageLock
{
public:
    ImageLock();
    ~ImageLock();
    ImageLock(const ImageLock&) = delete;
    ImageLock& operator=(const ImageLock&) = delete;
};

/// Owns its pixels: copying duplicates them. Where there is a buffer, it fits m_width and m_height.
struct DIB_IMAGE
{
    DIB_IMAGE() = default;
    DIB_IMAGE(const DIB_IMAGE& other);
    DIB_IMAGE(DIB_IMAGE&& other) noexcept;
    DIB_IMAGE& operator=(const DIB_IMAGE& other);
    DIB_IMAGE& operator=(DIB_IMAGE&& other) noexcept;
    ~DIB_IMAGE();

    /// Replaces the pixels by black ones, with the size and header to match. False, and no buffer, for an
    /// empty size or when memory is short.
    bool Allocate(int width, int height);
    /// The same for a caller that sets every byte itself.
    bool AllocateForOverwrite(int width, int height);

    bool HasPixels() const { return m_bits != nullptr; }

    /// The pixels of row y from the top, three bytes each; empty when there is no such row.
    std::span<uint8_t> Row(int y);
    std::span<const uint8_t> Row(int y) const;

    uint16_t m_channels = 3; ///< Of the received lines.
    uint16_t m_bitsPerChannel = 8;
    int32_t m_dirty = 1; ///< The pixels changed since the screen's bitmap was made from them.
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_linesDone = 0;
    int32_t m_linesDoneZoomed = 0;
    int32_t m_dataSize = 0;
    int32_t m_left = 0; ///< In the document, in pixels at the preview resolution.
    int32_t m_top = 0;
    BITMAPINFO m_bmi{};
    uint8_t* m_bits = nullptr; ///< Rows bottom-up, blue-green-red, each padded to 4 bytes.
};

static_assert(offsetof(DIB_IMAGE, m_channels) == 0 && offsetof(DIB_IMAGE, m_bitsPerChannel) == 2);
static_assert(offsetof(DIB_IMAGE, m_dirty) == 4 && offsetof(DIB_IMAGE, m_width) == 8);
static_assert(offsetof(DIB_IMAGE, m_height) == 12 && offsetof(DIB_IMAGE, m_linesDone) == 16);
static_assert(offsetof(DIB_IMAGE, m_linesDoneZoomed) == 20 && offsetof(DIB_IMAGE, m_dataSize) == 24);
static_assert(offsetof(DIB_IMAGE, m_left) == 28 && offsetof(DIB_IMAGE, m_top) == 32);
static_assert(offsetof(DIB_IMAGE, m_bmi) == 36 && offsetof(DIB_IMAGE, m_bits) == 80);
static_assert(sizeof(DIB_IMAGE) == 80 + sizeof(void*));

/// The bytes of one row with its padding.
constexpr int64_t DibRowSize(int width)
{
    return (int64_t{width} * 3 + 3) & ~int64_t{3};
}

/// The header of a 24-bit bottom-up image of this size, as the system reads it. Negative sides count as 0.
BITMAPINFOHEADER DibHeader(int width, int height);

/// Frees the pixels; the other fields stay.
void FreeDibImage(DIB_IMAGE& image);

/// When memory is short the copy has no pixels.
void CopyDibImage(const DIB_IMAGE& from, DIB_IMAGE& to);

/// Turns a received line into blue-green-red pixels, as many as both hold. The depth is channels x bits;
/// lines of depth 16 and 48 arrive with 8 bits a channel. An unknown depth changes nothing.
void ConvertDibLine(std::span<const uint8_t> line, int depth, std::span<uint8_t> row);
