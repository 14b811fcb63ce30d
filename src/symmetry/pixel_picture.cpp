// Decodes the picture files the optical-symmetry tool loads: Windows bitmaps by our
// own reader, JPEG files through libjpeg; every size and offset is checked against
// the file before it is used.

#include "symmetry/pixel_picture.h"

#include "platform/fs.h"
#include "vb/failure.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <limits>

namespace facetrix {

namespace {

// Larger pictures are refused rather than held in memory (a camera picture of a stone
// has far fewer pixels).
constexpr int kMaxSide = 16384;
// The side limit alone would still let through 16384 x 16384, about 268 million pixels; at four
// bytes a colour this cap keeps a decoded picture to 160 million bytes.
constexpr long long kMaxPixels = 40'000'000;
// The sides are tested first, so the product is only formed from numbers up to 16384 and cannot
// overflow.
bool tooLarge(long long width, long long height) {
    return width > kMaxSide || height > kMaxSide || width * height > kMaxPixels;
}

// 481 is Visual Basic's own number for this error. Being noreturn, it can end a branch or a
// function that would otherwise owe a value.
[[noreturn]] void invalidPicture() { throw vb::Failure(static_cast<vb::ErrorNumber>(481), "Invalid picture"); }

// Red sits in the lowest byte: red 255, green 128, blue 0 gives 255 + 32768 = 33023. Parts up to
// 255 never make a negative number, which leaves -1 free for Point to mean "outside".
int32_t colourOf(uint32_t red, uint32_t green, uint32_t blue) {
    return static_cast<int32_t>(red + 256 * green + 65536 * blue);
}

// Reads little-endian numbers at absolute file offsets. The wider reads are built from u8, so each
// byte is checked and a truncated file throws instead of being read past its end. It only views
// the bytes, which must outlive it.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    uint32_t u8(std::size_t at) const {
        need(at, 1);
        // Plain char may be signed; without the cast a byte of 0xFF would widen to 0xFFFFFFFF.
        return static_cast<unsigned char>(bytes_[at]);
    }
    uint32_t u16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
    uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
    int32_t s32(std::size_t at) const { return static_cast<int32_t>(u32(at)); }
    void need(std::size_t at, std::size_t count) const {
        // Subtracting after the first test avoids at + count, which could wrap round. With 100
        // bytes, 4 at offset 98 are refused because only 2 remain.
        if (at > bytes_.size() || count > bytes_.size() - at) invalidPicture();
    }

private:
    std::string_view bytes_;
};

// One colour channel of a bit-field pixel, scaled to 0..255.
uint32_t channel(uint32_t pixel, uint32_t mask) {
    // A mask without a set bit would keep the search for its lowest bit below from ending.
    if (mask == 0) return 0;
    int shift = 0;
    while (!(mask >> shift & 1u)) ++shift;
    // The largest value the channel can hold, which maps to 255: for mask 0x7C00 the shift is 10
    // and the maximum 31, so a 16 becomes 16 * 255 / 31 = 131. The product is taken in 64 bits
    // because a wide mask would overflow 32.
    const uint64_t max = mask >> shift;
    return static_cast<uint32_t>(static_cast<uint64_t>((pixel & mask) >> shift) * 255 / max);
}

PixelPicture decodeBmp(std::string_view bytes) {
    const ByteReader in(bytes);
    const uint32_t dataOffset = in.u32(10);
    const uint32_t headerSize = in.u32(14);
    int32_t width = 0, height = 0;
    uint32_t bitCount = 0, compression = 0, coloursUsed = 0;
    // The short header holds 16-bit sizes and neither compression nor a colour count, so those two
    // stay 0. The height passes through int16_t to keep its sign.
    if (headerSize == 12) {
        width = static_cast<int32_t>(in.u16(18));
        height = static_cast<int32_t>(static_cast<int16_t>(in.u16(20)));
        bitCount = in.u16(24);
    } else if (headerSize >= 40) {
        width = in.s32(18);
        height = in.s32(22);
        bitCount = in.u16(28);
        compression = in.u32(30);
        coloursUsed = in.u32(46);
    } else {
        invalidPicture();
    }
    // A negative height marks rows stored from the top down; the sign is noted here before it is
    // dropped.
    const bool topDown = height < 0;
    // The most negative height has no positive counterpart: no picture that size exists.
    if (height == std::numeric_limits<int32_t>::min()) invalidPicture();
    if (topDown) height = -height;
    if (width <= 0 || height <= 0 || tooLarge(width, height)) invalidPicture();

    uint32_t redMask = 0x00FF0000, greenMask = 0x0000FF00, blueMask = 0x000000FF;
    // Without masks of its own a 16-bit pixel has five bits for each colour.
    if (bitCount == 16) redMask = 0x7C00, greenMask = 0x03E0, blueMask = 0x001F;
    // Compression 3 means bit fields; 54 is the 14-byte file header plus 40.
    if (compression == 3 && (bitCount == 16 || bitCount == 32)) {
        // The masks follow the 40-byte header, or lie inside a longer one.
        redMask = in.u32(54), greenMask = in.u32(58), blueMask = in.u32(62);
    } else if (compression != 0) {
        invalidPicture();
    }

    std::vector<int32_t> palette;
    if (bitCount == 1 || bitCount == 4 || bitCount == 8) {
        // A count of 0 stands for the full palette, 16 entries at 4 bits per pixel.
        const uint32_t entries = coloursUsed ? coloursUsed : 1u << bitCount;
        if (entries > 256) invalidPicture();
        // Entries are stored blue, green, red, with a fourth unused byte except after the 12-byte
        // header.
        const std::size_t entrySize = headerSize == 12 ? 3 : 4;
        const std::size_t start = 14 + headerSize;
        for (uint32_t i = 0; i < entries; ++i) {
            const std::size_t at = start + i * entrySize;
            palette.push_back(colourOf(in.u8(at + 2), in.u8(at + 1), in.u8(at)));
        }
    } else if (bitCount != 16 && bitCount != 24 && bitCount != 32) {
        invalidPicture();
    }

    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits fill 15 bytes and take (120
    // + 31) / 32 * 4 = 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
    // Checked before the picture is allocated, so a short file that claims a large size fails
    // first.
    in.need(dataOffset, stride * static_cast<std::size_t>(height));
    PixelPicture picture(width, height);
    for (int row = 0; row < height; ++row) {
        const std::size_t line = dataOffset + stride * static_cast<std::size_t>(row);
        // Bottom-up files start with the lowest row: with height 3, row 0 goes to y = 2.
        const int y = topDown ? row : height - 1 - row;
        for (int x = 0; x < width; ++x) {
            int32_t colour = 0;
            const std::size_t ux = static_cast<std::size_t>(x);
            switch (bitCount) {
                case 1:
                case 4:
                case 8: {
                    const std::size_t bit = ux * bitCount;
                    const uint32_t byte = in.u8(line + bit / 8);
                    // The leftmost pixel lies in the highest bits. At 4 bits, x = 1 starts at bit
                    // 4, so the shift is 8 - 4 - 4 = 0 and the low half of the byte is taken.
                    const uint32_t index = byte >> (8 - bitCount - bit % 8) & ((1u << bitCount) - 1);
                    // A palette may be shorter than the bit depth allows, so a pixel can name an
                    // entry that does not exist.
                    if (index >= palette.size()) invalidPicture();
                    colour = palette[index];
                    break;
                }
                case 16: {
                    const uint32_t pixel = in.u16(line + ux * 2);
                    colour = colourOf(channel(pixel, redMask), channel(pixel, greenMask), channel(pixel, blueMask));
                    break;
                }
                case 24:
                    colour = colourOf(in.u8(line + ux * 3 + 2), in.u8(line + ux * 3 + 1), in.u8(line + ux * 3));
                    break;
                // Only 32 bits get here; other depths were refused above.
                default: {
                    const uint32_t pixel = in.u32(line + ux * 4);
                    colour = colourOf(channel(pixel, redMask), channel(pixel, greenMask), channel(pixel, blueMask));
                    break;
                }
            }
            picture.PSet(x, y, colour);
        }
    }
    return picture;
}

// The manager must stay the first member: libjpeg hands back a pointer to it, and jpegFails casts
// that to the whole struct to find the jump target.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

// libjpeg requires that error_exit does not return, and its default ends the process; the jump
// returns control to decodeJpegRows.
void jpegFails(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->back, 1); }
void jpegQuiet(j_common_ptr, int) {}
void jpegNoMessage(j_common_ptr) {}

// Decodes into rows; returns false when libjpeg reports the file damaged. Kept free of
// objects with destructors between setjmp and the jumps back to it.
bool decodeJpegRows(std::string_view bytes, std::vector<unsigned char>& rgb, int& width, int& height) {
    jpeg_decompress_struct info;
    JpegError error;
    // Installed before the decompressor is created, since creating it can already report an error.
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFails;
    error.manager.emit_message = jpegQuiet;
    error.manager.output_message = jpegNoMessage;
    // Zero on the direct call; an error in a later libjpeg call comes back here with 1.
    if (setjmp(error.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // The header alone gives the size, so an oversized picture is refused before decompression
    // starts or rgb grows.
    if (info.image_width == 0 || info.image_height == 0 || tooLarge(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Set after the header is read, which chooses the default, and before decompression starts.
    // Greyscale files then also give the three bytes per pixel that the buffer is sized for.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // jpeg_read_scanlines advances output_scanline itself, so the loop needs no counter and each
    // pass points at the next row.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row =
            rgb.data() + static_cast<std::size_t>(info.output_scanline) * static_cast<std::size_t>(width) * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

PixelPicture decodeJpeg(std::string_view bytes) {
    std::vector<unsigned char> rgb;
    int width = 0, height = 0;
    if (!decodeJpegRows(bytes, rgb, width, height)) invalidPicture();
    PixelPicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
            picture.PSet(x, y, colourOf(rgb[at], rgb[at + 1], rgb[at + 2]));
        }
    return picture;
}

}  // namespace

PixelPicture::PixelPicture(int width, int height, int32_t colour)
    : width_(width),
      height_(height),
      colours_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour) {}

int32_t PixelPicture::Point(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
    return colours_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

// Line relies on this silent clipping and does no bounds checks of its own.
void PixelPicture::PSet(int x, int y, int32_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    colours_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = colour;
}

void PixelPicture::Line(int x1, int y1, int x2, int y2, int32_t colour) {
    // One step per pixel of the longer direction leaves no gaps: (0, 0) to (4, 2) takes 4 steps
    // and sets (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= steps; ++i) {
        // When both ends coincide there are no steps; t stays 0 to avoid 0 / 0, and the single
        // pixel is set.
        const double t = steps == 0 ? 0 : static_cast<double>(i) / steps;
        PSet(x1 + static_cast<int>(std::lround((x2 - x1) * t)), y1 + static_cast<int>(std::lround((y2 - y1) * t)),
             colour);
    }
}

// The leading bytes decide the format, so a wrong file extension does no harm.
PixelPicture decodePicture(std::string_view bytes) {
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return decodeBmp(bytes);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return decodeJpeg(bytes);
    invalidPicture();
}

PixelPicture readPictureFile(const std::filesystem::path& file) { return decodePicture(platform::readBytes(file)); }

}  // namespace facetrix
