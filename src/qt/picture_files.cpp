// Picture files for the windows: Qt's image readers, and enhanced metafiles turned into SVG
// by libemf2svg and drawn by Qt's SVG renderer.

#include "qt/picture_files.h"

#include "platform/plain_file.h"
#include "qt/qt_look.h"
#include "vb/step.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" {
#include <emf2svg.h>
}

namespace facetrix::qt {

namespace {

// The largest metafile read (a diagram picture holds some kilobytes).
constexpr std::size_t kLargestMetafile = 16u << 20;
// The largest side a metafile is drawn at, in pixels.
constexpr int kLargestSide = 8192;

// Reads four bytes with the lowest first, whatever the machine's own byte order: 20 45 4D 46 gives
// 0x464D4520. The caller must make sure that all four lie within the bytes.
std::uint32_t u32At(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// An enhanced metafile opens with its header record (type 1) and the signature " EMF".
bool isMetafile(std::string_view bytes) {
    // The length is tested first, which keeps the reads at 0 and 40, and the later one at 48,
    // inside the bytes.
    return bytes.size() >= 88 && u32At(bytes, 0) == 1 && u32At(bytes, 40) == 0x464D4520;
}

// Why the metafile's bytes cannot be drawn, or its SVG.
std::string metafileSvg(std::string_view bytes, std::string& svg) {
    if (bytes.size() > kLargestMetafile) return "it is larger than " + std::to_string(kLargestMetafile) + " bytes";
    // Relies on isMetafile() having accepted the bytes. Bytes beyond the declared size are
    // allowed; only a shortage is refused.
    const std::uint32_t declared = u32At(bytes, 48);
    if (declared > bytes.size())
        return "it is cut short (" + std::to_string(bytes.size()) + " of its " + std::to_string(declared) + " bytes)";
    generatorOptions options{};
    char noNamespace[] = "";
    options.nameSpace = noNamespace;
    options.svgDelimiter = true;
    options.emfplus = true;
    // The converter takes a writable buffer, so it gets a copy and the caller's bytes stay as they
    // are.
    std::string contents(bytes);
    char* out = nullptr;
    std::size_t length = 0;
    const int converted = emf2svg(contents.data(), contents.size(), &out, &length, &options);
    // Takes ownership before the result is checked, so the converter's output is freed on the
    // failure path too.
    const std::unique_ptr<char, decltype(&std::free)> owned(out, &std::free);
    if (!converted || !out || length == 0) return "its records cannot be read as an enhanced metafile";
    svg.assign(out, length);
    return {};
}

// Goes from metafile to SVG to pixels. On failure the pixmap is null and why holds the reason; on
// success why is empty.
QPixmap drawnMetafile(std::string_view bytes, QSize size, std::string& why) {
    std::string svg;
    if (why = metafileSvg(bytes, svg); !why.empty()) return {};
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    if (!renderer.isValid()) {
        why = "its drawing cannot be read";
        return {};
    }
    // An empty size, with either side zero or less, means the drawing's own size.
    if (size.isEmpty()) size = renderer.defaultSize();
    // Checked before the image is allocated: at four bytes a pixel, the largest one allowed, 8192
    // x 8192, takes 256 MiB.
    if (size.isEmpty() || size.width() > kLargestSide || size.height() > kLargestSide) {
        why = "it has no size that can be drawn (" + std::to_string(size.width()) + " x " +
              std::to_string(size.height()) + " pixels)";
        return {};
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new image's memory is not initialised, and the drawing need not cover all of it.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter has to let go of the image before it is converted.
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace

// The reason is gathered locally because the caller may pass no why; it is handed over only when
// the picture is null.
QPixmap readPicture(const std::string& path, QSize size, std::string* why) {
    if (why) why->clear();
    if (path.empty()) return {};
    std::string reason;
    QPixmap picture;
    std::string bytes;
    if (const auto unread = vb::firstFailureEnds([&] { bytes = platform::readPlainFile(path); })) {
        reason = *unread;
    } else if (isMetafile(bytes)) {
        picture = drawnMetafile(bytes, size, reason);
    } else {
        // The reader uses the buffer and the buffer uses the data, so they are declared in the
        // order that keeps each alive long enough.
        QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
        QBuffer buffer(&data);
        QImageReader reader(&buffer);
        picture = QPixmap::fromImage(reader.read());
        if (picture.isNull()) reason = fromQString(reader.errorString());
    }
    if (why && picture.isNull()) *why = reason;
    return picture;
}

}  // namespace facetrix::qt
