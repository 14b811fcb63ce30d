// The checks of a scan export before grading, one reason at a time.

#include "input/scan_export_check.h"

#include <sys/stat.h>

#include <cmath>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "common/shape_names.h"
#include "platform/ini.h"
#include "platform/text_case.h"
#include "vb/number.h"

namespace facetrix {

namespace {

constexpr std::size_t kLargestExport = 256u << 20;  // far beyond any scanner's export

struct Range {
    const char* key;
    double low, high;
    bool required;  // a Brilliant export cannot be graded without it
};

// Where a measured value of a round stone can lie at all; outside, the stone cannot exist.
constexpr Range kRanges[] = {
    {"DIAMETER_MM", 0, 1000, true},       {"DIAMETER_MM_MIN", 0, 1000, false},
    {"DIAMETER_MM_MAX", 0, 1000, false},  {"TOTAL_DEPTH_MM", 0, 1000, false},
    {"TABLE_PC", 0, 100, false},          {"CROWN_ANGLE_DEG", 0, 90, false},
    {"PAVILION_ANGLE_DEG", 0, 90, false}, {"CROWN_HEIGHT_PC", 0, 100, false},
    {"PAVILION_DEPTH_PC", 0, 100, false}, {"TOTAL_DEPTH_PC", 0, 200, false},
    {"STAR_RATIO_PC", 0, 100, false},     {"DEPTH_GIRDLE_FACET", 0, 100, false},
    {"LENGTH_GIRDLE_FACET", 0, 100, false}, {"CULET_PC", 0, 100, false},
    {"GIRDLE_WIDE_BEZEL", 0, 100, false}, {"GIRDLE_WIDE_BEZEL_MIN", 0, 100, false},
    {"GIRDLE_WIDE_BEZEL_MAX", 0, 100, false}, {"GIRDLE_WIDE_BONE", 0, 100, false},
    {"GIRDLE_WIDE_BONE_MIN", 0, 100, false}, {"GIRDLE_WIDE_BONE_MAX", 0, 100, false},
    {"GIRDLE_NARROW", 0, 100, false},     {"GIRDLE_NARROW_MIN", 0, 100, false},
    {"GIRDLE_NARROW_MAX", 0, 100, false}, {"CORRECTED_MASS", 0, 10000, false},
    {"WEIGHT_4_CT", 0, 10000, false},
};
// The keys whose value a round stone's grading starts from; one of them must be a number.
constexpr const char* kProportions[] = {"TABLE_PC", "CROWN_ANGLE_DEG", "PAVILION_ANGLE_DEG", "TOTAL_DEPTH_PC",
                                        "CROWN_HEIGHT_PC", "PAVILION_DEPTH_PC"};
// Any other number of the export: beyond this it would overflow the 16-bit conversions
// that the grading makes of measured values.
constexpr double kLargestOtherNumber = 10000;

std::string inQuotes(std::string_view text) {
    std::string out(1, '"');
    out.append(text);
    out.push_back('"');
    return out;
}

// The file's bytes, or why they cannot be had. A path that is not a regular file is never
// opened for reading: a pipe would wait for ever.
std::optional<std::string> readBytes(const std::filesystem::path& file, std::string& bytes) {
    const std::string name = inQuotes(file.filename().string());
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return "The scan export " + name + " cannot be found.";
    if (S_ISDIR(st.st_mode)) return "The scan export " + name + " is a folder, not a file.";
    if (!S_ISREG(st.st_mode)) return "The scan export " + name + " is not a regular file.";
    if (static_cast<std::size_t>(st.st_size) > kLargestExport) return "The scan export " + name + " is too large.";
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "The scan export " + name + " cannot be read.";
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return std::nullopt;
}

// Text of single bytes: no NUL or other control characters but tab and line ends, no
// byte-order mark of UTF-16 or UTF-32.
bool readableEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return false;
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 && b != '\t' && b != '\r' && b != '\n';
    });
}

// Keys that name or count rather than measure (k in upper case): their numbers are not
// range-checked.
bool isIdentity(std::string_view k) {
    return k == "STONE_ID" || k.ends_with("_ID") || k.find("NAME") != std::string_view::npos ||
           k.find("VERSION") != std::string_view::npos || k.find("SERIAL") != std::string_view::npos;
}

bool beginsWithNumber(std::string_view value) {
    std::size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) ++i;
    if (i < value.size() && value[i] == '.') ++i;
    return i < value.size() && value[i] >= '0' && value[i] <= '9';
}

// A decimal comma: digits, a comma, digits ("6,45").
bool hasDecimalComma(std::string_view value) {
    const auto comma = value.find(',');
    return comma != std::string_view::npos && comma > 0 && comma + 1 < value.size() &&
           std::isdigit(static_cast<unsigned char>(value[comma - 1])) &&
           std::isdigit(static_cast<unsigned char>(value[comma + 1]));
}

// The number a value begins with, or nothing when it is beyond double precision.
std::optional<double> leadingNumber(std::string_view value) {
    try {
        const double v = vb::Val(value);
        if (std::isfinite(v)) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

const Range* rangeOf(std::string_view key) {
    for (const Range& r : kRanges)
        if (platform::equalsIgnoreCase(r.key, key)) return &r;
    return nullptr;
}

}  // namespace

std::optional<std::string> scanExportProblem(const std::filesystem::path& file) {
    std::string bytes;
    if (auto why = readBytes(file, bytes)) return why;
    const std::string name = inQuotes(file.filename().string());
    if (!readableEncoding(bytes))
        return "The scan export " + name + " is not readable text (an unknown encoding or binary data).";
    const auto entries = platform::readProfileSection("NumericalParameters", file);
    if (entries.empty()) return "The scan export " + name + " has no [NumericalParameters] section.";

    std::unordered_set<std::string> seen;  // the first of equal keys counts, as for the readers
    std::optional<std::string> cuttingType;
    std::vector<std::string> numbers;  // upper-case keys that hold a usable number
    for (const auto& entry : entries) {
        const std::string& key = entry.key;
        const std::string& value = entry.value;
        std::string upper = platform::toUpperAscii(key);
        if (!seen.insert(upper).second) continue;
        if (upper == "CUTTING_TYPE") cuttingType = value;
        if (isIdentity(upper) || !beginsWithNumber(value)) continue;
        const auto shownAs = [&] { return key + "=" + value.substr(0, 40); };
        if (hasDecimalComma(value))
            return "The scan export " + name + " writes a number with a decimal comma: " + shownAs() + ".";
        const auto number = leadingNumber(value);
        if (!number) return "The scan export " + name + " holds a number out of range: " + shownAs() + ".";
        if (const Range* r = rangeOf(key)) {
            if (*number < r->low || *number > r->high)
                return "The scan export " + name + " holds an impossible value: " + shownAs() + ".";
        } else if (std::fabs(*number) > kLargestOtherNumber) {
            return "The scan export " + name + " holds a number out of range: " + shownAs() + ".";
        }
        numbers.push_back(std::move(upper));
    }
    const auto has = [&](const char* key) { return std::find(numbers.begin(), numbers.end(), key) != numbers.end(); };
    if (numbers.empty() && !cuttingType) return "The scan export " + name + " holds no readable measurements.";
    if (cuttingType && isBrilliant(*cuttingType)) {
        for (const Range& r : kRanges)
            if (r.required && !has(r.key))
                return "The scan export " + name + " has no readable " + r.key + ".";
        if (vb::Val(std::find_if(entries.begin(), entries.end(), [](const auto& e) {
                        return platform::equalsIgnoreCase(e.key, "DIAMETER_MM");
                    })->value) <= 0)
            return "The scan export " + name + " holds an impossible value: a diameter of 0.";
        if (std::none_of(std::begin(kProportions), std::end(kProportions), has))
            return "The scan export " + name + " holds no readable proportions.";
    }
    return std::nullopt;
}

}  // namespace facetrix
