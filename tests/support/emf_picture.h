// A small enhanced metafile (EMF) made record by record, as a drawing program writes one:
// the header, a solid brush of one colour, a filled rectangle on a white page, the end.
#pragma once

#include <cstdint>
#include <string>

namespace facetrix::testing {

// A picture of width x height device pixels (at 1024 pixels to 320 mm), white, with a
// rectangle filled in colour (0xRRGGBB) from a tenth to nine tenths of each side.
inline std::string emfPicture(int width, int height, std::uint32_t colour) {
    std::string bytes;
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const auto i32 = [&](std::int32_t v) { u32(static_cast<std::uint32_t>(v)); };
    const auto rect = [&](int left, int top, int right, int bottom) { i32(left), i32(top), i32(right), i32(bottom); };
    const auto hundredthsOfMm = [](int pixels) { return pixels * 32000 / 1024; };
    // EMR_HEADER: bounds, frame (0.01 mm), " EMF", version, bytes and records (set below),
    // handles, no description or palette, the device in pixels, millimetres, micrometres.
    u32(1), u32(108);
    rect(0, 0, width - 1, height - 1);
    rect(0, 0, hundredthsOfMm(width), hundredthsOfMm(height));
    u32(0x464D4520), u32(0x10000), u32(0), u32(0);
    u32(3);  // nHandles (u16) 3, sReserved 0
    u32(0), u32(0), u32(0);
    i32(1024), i32(768), i32(320), i32(240), u32(0), u32(0), u32(0), i32(320000), i32(240000);
    const auto bgr = ((colour & 0xff) << 16) | (colour & 0xff00) | ((colour >> 16) & 0xff);
    // The white page: a white brush (handle 2) and a rectangle over the whole picture.
    u32(39), u32(24), u32(2), u32(0), u32(0xFFFFFF), u32(0);  // EMR_CREATEBRUSHINDIRECT
    u32(37), u32(12), u32(2);                                 // EMR_SELECTOBJECT
    u32(43), u32(24), rect(0, 0, width, height);              // EMR_RECTANGLE
    // The coloured rectangle: a brush of the colour (handle 1) and the rectangle.
    u32(39), u32(24), u32(1), u32(0), u32(bgr), u32(0);
    u32(37), u32(12), u32(1);
    u32(43), u32(24), rect(width / 10, height / 10, width * 9 / 10, height * 9 / 10);
    u32(14), u32(20), u32(0), u32(16), u32(20);  // EMR_EOF
    const auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    put(48, static_cast<std::uint32_t>(bytes.size()));
    put(52, 8);
    return bytes;
}

}  // namespace facetrix::testing
