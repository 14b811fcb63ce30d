// A picture file read into memory as colour numbers (red + 256 green + 65536 blue),
// so that its pixels can be read and drawn on one at a time: Windows bitmaps (BMP)
// and JPEG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace facetrix {

class PixelPicture {
public:
    PixelPicture() = default;
    PixelPicture(int width, int height, int32_t colour = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // The colour at (x, y), x to the right and y downwards from the top left pixel;
    // -1 outside the picture.
    int32_t Point(int x, int y) const;
    // Sets one pixel; a pixel outside the picture is left alone.
    void PSet(int x, int y, int32_t colour);
    // A line of pixels from (x1, y1) to (x2, y2), both ends included; the parts
    // outside the picture are left out.
    void Line(int x1, int y1, int x2, int y2, int32_t colour);

private:
    int width_ = 0, height_ = 0;
    std::vector<int32_t> colours_;
};

// Reads a picture from its bytes: a BMP (1, 4, 8, 16, 24 or 32 bits per pixel,
// uncompressed or with bit fields) or a baseline or progressive JPEG. Anything else,
// a damaged file, or a picture wider or taller than 16384 pixels or of more than 40
// million pixels fails with vb::Failure "Invalid picture".
PixelPicture decodePicture(std::string_view bytes);
// The same for a file; vb::Failure(FileNotFound) when it cannot be read.
PixelPicture readPictureFile(const std::filesystem::path& file);

}  // namespace facetrix
