// Feeds arbitrary bytes as a picture file to the optical-symmetry tool's reader:
// nothing may crash, and a picture that decodes has its stated size.

#include "symmetry/pixel_picture.h"
#include "vb/failure.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace facetrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const PixelPicture picture = decodePicture(std::string_view(reinterpret_cast<const char*>(data), size));
        if (picture.width() <= 0 || picture.height() <= 0) std::abort();
        if (picture.Point(picture.width() - 1, picture.height() - 1) < 0) std::abort();
        if (picture.Point(picture.width(), 0) != -1) std::abort();
    } catch (const vb::Failure&) {}
    return 0;
}
