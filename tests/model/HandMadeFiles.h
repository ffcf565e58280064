// The three settings files put together by hand, from tags and byte offsets, without the code that writes
// them.
#pragma once

#include "model/Configuration.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

template <class Value>
std::string BytesOf(const Value& value)
{
    return {reinterpret_cast<const char*>(&value), sizeof(value)};
}

struct FileItem
{
    uint32_t tag;
    std::string bytes;
    const void* field = nullptr;                  ///< Where reading puts the bytes, if that place is fixed.
    std::optional<uint32_t> count = std::nullopt; ///< A list has this in place of its length.
};

using FileItems = std::vector<FileItem>;

std::string Encode(const FileItems& items);

/// With two areas and a kept preview.
FileItems MainFile(const CConfiguration& config);
FileItems NoWindowFile(const CConfiguration& config);
/// With one entry in every list.
FileItems UserFile();
