// The checks of a scan export before grading, one reason at a time, in one pass over the
// file's lines.

#include "input/scan_export_check.h"

#include "common/leading_number.h"
#include "common/shape_names.h"
#include "input/gia_rounded_sets.h"
#include "input/graded_export_keys.h"
#include "input/own_grade_lines.h"
#include "input/scan_export_agreement.h"
#include "input/scan_export_numbers.h"
#include "input/scan_export_ranges.h"
#include "platform/ini.h"
#include "platform/text_case.h"
#include "vb/number.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace facetrix {

namespace {

// The keys whose value a round stone's grading starts from; one of them must be a number.
constexpr const char* kProportions[] = {"TABLE_PC",       "CROWN_ANGLE_DEG", "PAVILION_ANGLE_DEG",
                                        "TOTAL_DEPTH_PC", "CROWN_HEIGHT_PC", "PAVILION_DEPTH_PC"};
// The key that marks the newer generation; given, it must hold a number.
constexpr const char* kGenerationMark = "DIAMETER_MM_GIA_ROUNDED";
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
    if (static_cast<std::size_t>(st.st_size) > kLargestScanExport)
        return "The scan export " + name + " is too large (" + std::to_string(st.st_size) +
               " bytes; a scan export holds at most " + std::to_string(kLargestScanExport) + ").";
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "The scan export " + name + " cannot be read: " + std::strerror(errno) + ".";
    // Room for the size read and one byte more, so that a file that grew since is seen; it
    // may grow up to one byte more than allowed. (Room for the largest export at once would
    // write a megabyte of memory for a file of a few kilobytes.)
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > kLargestScanExport) break;
            bytes.resize(kLargestScanExport + 1);
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    if (got > kLargestScanExport) return "The scan export " + name + " is too large.";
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

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the value of a key that only the program's own appended lines give is read as a
// number like the scanner's (k in upper case): a measure or the semi-polished flag, unless
// it is missing as the stone-data export writes a value it did not find, "-" followed by
// its symbol ("-;"). The other keys there hold what the grader typed into the export
// window (a weight, a serial number), which no grader reads.
bool ownLineIsRead(std::string_view k, std::string_view value) {
    if (!rangeOf(k) && !namesMeasure(k) && k != "MODEL_IS_SEMI_POLISHED") return false;
    return !(value.starts_with('-') && !beginsWithNumber(value));
}

// A decimal comma: digits, a comma, digits ("6,45").
bool hasDecimalComma(std::string_view value) {
    const auto comma = value.find(',');
    return comma != std::string_view::npos && comma > 0 && comma + 1 < value.size() && isDigit(value[comma - 1]) &&
           isDigit(value[comma + 1]);
}

// Why one key line's value cannot be graded; nothing when it can. A value the grading
// reads as a number must be one in the plain spelling every reader takes alike (or be
// missing); any other value that begins with a number must begin with a usable one that
// nothing after it continues. number is set to a usable number's value.
std::optional<std::string> valueProblem(const std::string& name, std::string_view upperKey, std::string_view key,
                                        std::string_view value, std::optional<double>& number) {
    number.reset();
    if (isIdentity(upperKey)) return std::nullopt;
    const auto shownAs = [&] { return std::string(key) + "=" + std::string(value.substr(0, 40)); };
    const bool missing = value.empty() || value == "-";
    // The reader takes the model as polished for "0" alone, an import for any text that
    // reads as 0: a flag is written 0 or 1.
    if (upperKey == "MODEL_IS_SEMI_POLISHED" && !missing && value != "0" && value != "1")
        return "The scan export " + name + " holds a flag that is neither 0 nor 1: " + shownAs() + ".";
    const auto range = rangeOf(upperKey);
    const bool measure = range || namesMeasure(upperKey);
    if (missing || (!measure && !beginsWithNumber(value))) return std::nullopt;
    if (hasDecimalComma(value))
        return "The scan export " + name + " writes a number with a decimal comma: " + shownAs() + ".";
    std::optional<double> read;
    if (!measure)
        read = numberReadAlike(value);
    else if (isPlainDecimal(value))
        read = vb::CDbl(value);
    else if (!isPlainNumber(value) && !vb::IsNumeric(value))
        return "The scan export " + name + " holds a value that is not a number: " + shownAs() + ".";
    if (!read)
        return "The scan export " + name + " writes a number in a form a scanner does not write: " + shownAs() +
               " (numbers are read only as plain decimals of at most " + std::to_string(kMostExportDigits) +
               " digits, such as 56.30 or -0.35).";
    if (range && (*read < range->low || *read > range->high))
        return "The scan export " + name +
               " holds an impossible value: " + outsideRange(key, value.substr(0, 40), *range) + ".";
    if (!range && std::fabs(*read) > kLargestOtherNumber)
        return "The scan export " + name + " holds a number out of range: " + shownAs() + ".";
    number = read;
    return std::nullopt;
}

}  // namespace

std::vector<std::string> requiredBrilliantKeys(bool newerGeneration) {
    std::vector<std::string> keys = gradedBrilliantKeys();
    for (std::string& key : giaRoundedSetKeys(newerGeneration))
        if (key != kGenerationMark && std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(std::move(key));
    return keys;
}

std::optional<std::string> missingKeyProblem(const std::filesystem::path& file, const ScanExportNumbers& numbers,
                                             const std::vector<std::string>& keys, const std::string& reason) {
    for (const std::string& key : keys)
        if (!numbers.contains(key))
            return "The scan export " + inQuotes(file.filename().string()) + " has no readable " + key + ": " + reason +
                   ".";
    return std::nullopt;
}

std::optional<std::string> scanExportProblem(const std::filesystem::path& file,
                                             const std::vector<std::string>& cuttingTypes, ScanExportNumbers* taken) {
    std::string bytes;
    if (auto why = readBytes(file, bytes)) return why;
    const std::string name = inQuotes(file.filename().string());
    if (!readableEncoding(bytes))
        return "The scan export " + name + " is not readable text (an unknown encoding or binary data).";

    // Every line of the file, whatever its section, read as every reader of the program
    // reads it (common/scan_export_entries.h): a key given twice anywhere with another
    // value, or a line of text among the keys, makes the file more than one stone's export.
    // The lines the stone-data export appended are the program's own (ownLinesStart): no
    // reader reads their lines of text, nor their later lines of a key given before.
    std::vector<platform::ProfileLine> lines;
    platform::forEachProfileLine(bytes, [&](const platform::ProfileLine& line) { lines.push_back(line); });
    const std::size_t ownStart = gradelines::ownLinesStart(lines);
    std::optional<std::string> problem;
    struct FirstValue {
        std::string value;
        std::string where;  // the section it lies in, named when it is not [NumericalParameters]
    };
    std::unordered_map<std::string, FirstValue> firstValues;  // every key (upper case) and its first value
    std::string lastKey;                                      // the key line before, for a line of text after it
    bool sectionHasKeys = false;                              // [NumericalParameters] holds a key line
    std::optional<std::string> cuttingType;
    ScanExportNumbers numbers;                           // keys of the section (upper case) that hold a usable number
    std::unordered_map<std::string, std::string> texts;  // every key of the section (upper case) and its value
    for (std::size_t at = 0; at < lines.size() && !problem; ++at) {
        const platform::ProfileLine& line = lines[at];
        const bool own = at >= ownStart;
        using Kind = platform::ProfileLineKind;
        // A header without its "]" or a value without its key: readers differ on both.
        if (!own && line.kind == Kind::Section && line.text.find(']') == std::string_view::npos) {
            problem = "The scan export " + name +
                      " holds a section header without its closing ]: " + std::string(line.text.substr(0, 40)) + ".";
            continue;
        }
        if (!own && line.kind == Kind::Key && line.key.empty()) {
            problem = "The scan export " + name + " holds a line that is no KEY=value (a value without its key): " +
                      std::string(line.text.substr(0, 40)) + ".";
            continue;
        }
        if (line.kind == Kind::Blank || line.kind == Kind::Section || line.kind == Kind::Comment) continue;
        if (line.kind != Kind::Key) {
            if (!lastKey.empty() && !own)
                problem = "The scan export " + name + " holds a line that is no KEY=value after " + lastKey + ": " +
                          std::string(line.text.substr(0, 40)) + ".";
            continue;
        }
        std::string upper = platform::toUpperAscii(line.key);
        lastKey = std::string(line.key);
        // The program's own grade lines hold grades no grader reads; a scanner's
        // measurement of their form ("AGS_SPREAD_PC") is read as any other.
        const bool ownGradeLine = gradelines::hasGradeLineForm(upper) && !rangeOf(upper);
        const bool ofSection = line.inSection && platform::equalsIgnoreCase(line.section, "NumericalParameters");
        const std::string where = ofSection        ? std::string()
                                  : line.inSection ? " (in [" + std::string(line.section) + "])"
                                                   : std::string(" (before [NumericalParameters])");
        const auto [first, isFirst] = firstValues.try_emplace(upper);
        if (isFirst) first->second = FirstValue{std::string(line.value), where};
        // The readers read a key in its section: its line there is the one they take, also
        // after the same line outside it.
        const bool readersLine = ofSection && !texts.contains(upper) && first->second.value == line.value;
        if (!isFirst && !readersLine) {
            // Every reader takes a key's first line. The same line again (the stone-data
            // export appends its grade lines at every export, some blocks more than once)
            // changes nothing, nor does the program's own line of a key given before (a
            // value it copied with its symbol, a stone id typed in its window); another
            // value of a key a grader reads would be lost unseen.
            if (first->second.value == line.value || ownGradeLine || own) continue;
            problem = "The scan export " + name + " gives the key " + lastKey +
                      " more than once, with different values: " + first->second.value.substr(0, 40) +
                      first->second.where + " and " + std::string(line.value.substr(0, 40)) + where + ".";
            continue;
        }
        std::optional<double> number;
        if (!ownGradeLine && (!own || ownLineIsRead(upper, line.value)) &&
            (problem = valueProblem(name, upper, line.key, line.value, number)))
            continue;
        if (!ofSection) continue;
        sectionHasKeys = true;
        if (upper == "CUTTING_TYPE") cuttingType = std::string(line.value);
        texts.emplace(upper, line.value);
        if (number) numbers.emplace(std::move(upper), ExportNumber{std::string(line.value), *number});
    }
    if (problem) return problem;
    if (!sectionHasKeys) return "The scan export " + name + " has no [NumericalParameters] section.";
    if (cuttingType && cuttingType->empty()) cuttingType.reset();
    if (numbers.empty() && !cuttingType) return "The scan export " + name + " holds no readable measurements.";
    if (!cuttingType) return "The scan export " + name + " names no CUTTING_TYPE.";
    const auto known = std::find_if(cuttingTypes.begin(), cuttingTypes.end(),
                                    [&](const std::string& type) { return isShape(*cuttingType, type); });
    if (known == cuttingTypes.end())
        return "The scan export " + name +
               " names a cutting type the program does not know: CUTTING_TYPE=" + cuttingType->substr(0, 40) + ".";
    if (isBrilliant(*cuttingType)) {
        const auto has = [&](const char* key) { return numbers.contains(key); };
        if (!has("DIAMETER_MM")) return "The scan export " + name + " has no readable DIAMETER_MM.";
        if (std::none_of(std::begin(kProportions), std::end(kProportions), has))
            return "The scan export " + name + " holds no readable proportions.";
        if (auto why =
                missingKeyProblem(file, numbers, gradedBrilliantKeys(), "a round brilliant is not graded without it"))
            return why;
        const auto text = [&](const char* key) { return texts.contains(key) ? texts.at(key) : std::string("-"); };
        const bool newer =
            isNewerGeneration(text("VERSION_NUMBER"), text("STONE_FILENAME"), text(kGenerationMark) != "-");
        if (auto why =
                missingKeyProblem(file, numbers, giaRoundedSetKeys(newer),
                                  std::string("the GIA grade of ") + (newer ? "an export with" : "an export without") +
                                      " the GIA-rounded values is taken from it"))
            return why;
        if (auto why = disagreement(numbers))
            return "The scan export " + name + " gives " + *why + " (the values of one measure agree within " +
                   vb::CStr(kAgreementTolerance) + ").";
    }
    if (taken) *taken = std::move(numbers);
    return std::nullopt;
}

}  // namespace facetrix
