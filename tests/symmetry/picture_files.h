// Small picture files made in memory for the picture reader and the optical-symmetry
// tool: 24-bit and 8-bit Windows bitmaps and a JPEG of one colour.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace facetrix::testing {

// Stores the low 16 bits of v with the low byte first, as bitmap headers need: 0x1234 becomes 34
// 12. The string must already reach at + 1, since nothing here grows it.
inline void put16(std::string& s, std::size_t at, uint32_t v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}
inline void put32(std::string& s, std::size_t at, uint32_t v) {
    put16(s, at, v & 0xFFFF);
    put16(s, at + 2, v >> 16);
}

// A bitmap of colour numbers (red + 256 green + 65536 blue) by pixel; 24 bits per
// pixel stored bottom-up, or 8 bits per pixel over a palette of the colours given,
// stored top-down.
inline std::string bitmap(int width, int height, const std::function<int32_t(int x, int y)>& colourAt,
                          const std::vector<int32_t>& palette = {}) {
    // Giving a palette is what selects the 8-bit, top-down form.
    const bool indexed = !palette.empty();
    const int bits = indexed ? 8 : 24;
    // Bitmap rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and get
    // (120 + 31) / 32 * 4 = 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t paletteSize = palette.size() * 4;
    // The file header of 14 bytes and the information header of 40 come before the palette.
    const std::size_t offset = 54 + paletteSize;
    // Zero filling also sets what is not written below, such as the compression field (0 is
    // uncompressed) and the row padding.
    std::string s(offset + stride * static_cast<std::size_t>(height), '\0');
    s[0] = 'B', s[1] = 'M';
    put32(s, 2, static_cast<uint32_t>(s.size()));
    put32(s, 10, static_cast<uint32_t>(offset));
    put32(s, 14, 40);
    put32(s, 18, static_cast<uint32_t>(width));
    // A negative height marks the rows as stored top-down.
    put32(s, 22, static_cast<uint32_t>(indexed ? -height : height));
    put16(s, 26, 1);
    put16(s, 28, static_cast<uint32_t>(bits));
    put32(s, 46, static_cast<uint32_t>(palette.size()));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const uint32_t c = static_cast<uint32_t>(palette[i]);
        // Bitmaps store blue first, while the colour number has red in its low byte, so the bytes
        // go in from the high end.
        s[54 + i * 4] = static_cast<char>(c >> 16 & 0xFF);
        s[54 + i * 4 + 1] = static_cast<char>(c >> 8 & 0xFF);
        s[54 + i * 4 + 2] = static_cast<char>(c & 0xFF);
    }
    for (int y = 0; y < height; ++y) {
        // y counts from the top, so in a bottom-up bitmap of height 3, y = 0 lands in stored row
        // 2.
        const int row = indexed ? y : height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const uint32_t c = static_cast<uint32_t>(colourAt(x, y));
            const std::size_t at = offset + stride * static_cast<std::size_t>(row);
            if (indexed) {
                // Takes the first palette entry equal to the colour, so colourAt must return only
                // colours that are in the palette.
                std::size_t index = 0;
                while (index < palette.size() && static_cast<uint32_t>(palette[index]) != c) ++index;
                s[at + static_cast<std::size_t>(x)] = static_cast<char>(index);
            } else {
                s[at + static_cast<std::size_t>(x) * 3] = static_cast<char>(c >> 16 & 0xFF);
                s[at + static_cast<std::size_t>(x) * 3 + 1] = static_cast<char>(c >> 8 & 0xFF);
                s[at + static_cast<std::size_t>(x) * 3 + 2] = static_cast<char>(c & 0xFF);
            }
        }
    }
    return s;
}

// A JPEG of one grey, at the best quality.
inline std::string greyJpeg(int width, int height, unsigned char grey) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    // A null buffer of size 0 makes jpeg_mem_dest allocate the memory, which then belongs to this
    // function.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first, and the quality
    // afterwards so that it is not overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    // All rows are alike, so one row with equal red, green and blue serves for each scanline.
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3, grey);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Buffer and size are final only after jpeg_finish_compress, and the bytes must be copied
    // before the free.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    // jpeg_destroy_compress does not release the output buffer.
    std::free(buffer);
    return bytes;
}

}  // namespace facetrix::testing
