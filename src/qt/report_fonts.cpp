// The program's own report fonts: DejaVu Sans's outlines and metrics for the characters a report
// shows, without hinting, with a character map read by place (data/README.md). A PDF embeds the
// outlines of each font anew and asks it for every character: with these fonts that is a
// fraction of the work it is with the system's full font.

#include "qt/report_fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>

#include <cstddef>

namespace facetrix::qt {

extern const unsigned char kReportFontRegular[];
extern const std::size_t kReportFontRegular_size;
extern const unsigned char kReportFontBold[];
extern const std::size_t kReportFontBold_size;

namespace {

QString registeredFamily(const unsigned char* bytes, std::size_t size) {
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const int id = QFontDatabase::addApplicationFontFromData(data);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}

}  // namespace

const QString& reportFamily() {
    static const QString family = [] {
        const QString regular = registeredFamily(kReportFontRegular, kReportFontRegular_size);
        const QString bold = registeredFamily(kReportFontBold, kReportFontBold_size);
        return !regular.isEmpty() && regular == bold ? regular : QStringLiteral("DejaVu Sans");
    }();
    return family;
}

}  // namespace facetrix::qt
