// Checks the installation data: the sample scan exports carry every key the program reads, as
// numbers where numbers are expected and with self-consistent proportions, and the build lays
// out the program folder (working export, reports database, option file) from them.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The sample tests read the exports straight from the source tree, while the program folder test
// reads what the build has produced, so a wrong sample and a wrong build step fail in different
// tests.
const fs::path kSamples = fs::path(FACETRIX_SOURCE_DIR) / "data" / "samples";
const fs::path kHome = FACETRIX_BUILT_HOME;

// Binary mode matters: in text mode Windows would turn CR LF into LF on reading, and crlfLines
// would then find no line ends. A file that cannot be opened gives an empty string, without a
// failure being recorded here.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a CR LF text file; a line that ends without CR LF is reported.
std::vector<std::string> crlfLines(const fs::path& path) {
    const std::string text = readBytes(path);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        // Only the full pair ends a line. A lone LF stays inside the line's text, so "a\nb\r\n" is
        // one line and not two.
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << path.filename() << ": last line has no CR LF";
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // Steps over both characters of the pair. For "a\r\n" the pair is found at 1, start
        // becomes 3, which is the size, and the loop ends, so a properly closed file gets no empty
        // extra line. A blank line in the middle is kept as an empty string.
        start = end + 2;
    }
    return lines;
}

// A small reader of one-section exports: keys in upper case, each key once.
struct Export {
    std::string section;
    std::map<std::string, std::string> values;

    bool has(const std::string& key) const { return values.count(key) != 0; }
    // A missing key makes at() throw std::out_of_range, which ends the running test as failed,
    // rather than passing off an empty value as the export's.
    const std::string& text(const std::string& key) const { return values.at(key); }
    double number(const std::string& key) const {
        const std::string& t = text(key);
        double v = 0;
        // from_chars ignores the locale, so the decimal sign is a point on any machine. It stops
        // at the first character it can't use, hence the test on end: "57.5x" parses as 57.5 but
        // is still reported because text is left over.
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        EXPECT_TRUE(ec == std::errc() && end == t.data() + t.size()) << key << "=" << t;
        // The expectation above records a failure without leaving the function. Where nothing
        // could be parsed, v still holds its initial 0 and later comparisons run with that.
        return v;
    }
};

std::string upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The first line is taken as the section whatever it holds; the callers judge it. An empty file
// returns an empty section and no values.
Export readExport(const fs::path& path) {
    Export e;
    const auto lines = crlfLines(path);
    if (lines.empty()) return e;
    e.section = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto& line = lines[i];
        const size_t eq = line.find('=');
        EXPECT_NE(eq, std::string::npos) << path.filename() << " line " << i + 1 << ": " << line;
        // The check above only records the failure, so the loop has to skip the line itself. With
        // npos, substr would take the whole line as the key, and eq + 1 would wrap to 0 and take
        // it again as the value.
        if (eq == std::string::npos) continue;
        // Some readers take the export item by item, and a comma ends an item.
        EXPECT_EQ(line.find(','), std::string::npos) << path.filename() << ": " << line;
        // The split is at the first equals sign, so a later one belongs to the value. With the key
        // in upper case, lookups work whatever case the export uses.
        const auto key = upper(line.substr(0, eq));
        // emplace doesn't overwrite: for a repeated key the first value stays and the repeat is
        // reported. Two keys that differ only in case count as the same key here.
        EXPECT_TRUE(e.values.emplace(key, line.substr(eq + 1)).second) << "key twice: " << key;
    }
    return e;
}

// The shared list for the tests that loop over the samples. A file added here must meet their
// demands, and its CUTTING_TYPE must be "Brilliant", since only the name oval.txt is treated
// differently.
const char* const kSampleFiles[] = {"older_generation.txt", "newer_generation.txt", "poor_stone.txt", "oval.txt"};

// Keys read one by one; families are a stem followed by 1..n.
const char* const kSingleKeys[] = {
    "VERSION_NUMBER",
    "STONE_FILENAME",
    "STONE_ID",
    "CUTTING_TYPE",
    "MODEL_IS_SEMI_POLISHED",
    "GIRDLE_HEIGHT_METHOD",
    "MODEL_BUILDING_GIRDLE_ERR_VALUE_1",
    "WEIGHT_4_CT",
    "CORRECTED_MASS",
    "DIAMETER_MM",
    "DIAMETER_MM_MIN",
    "DIAMETER_MM_MAX",
    "DIAMETER_DEV_PC",
    "TABLE_PC",
    "TABLE_MM",
    "TABLE_PC_MIN",
    "TABLE_PC_MAX",
    "TABLE_PC_AVG",
    "TABLE_PC_DEV",
    "TABLE_MM_MIN",
    "TABLE_MM_MAX",
    "CROWN_ANGLE_DEG",
    "CROWN_ANGLE_DEG_MIN",
    "CROWN_ANGLE_DEG_MAX",
    "CROWN_ANGLE_DEG_DEV",
    "CROWN_HEIGHT_PC",
    "CROWN_HEIGHT_MM",
    "CROWN_HEIGHT_PC_MIN",
    "CROWN_HEIGHT_PC_MAX",
    "CROWN_HEIGHT_PC_DEV",
    "CROWN_HEIGHT_MM_MIN",
    "CROWN_HEIGHT_MM_MAX",
    "CROWN_HEIGHT_BONE_PC_DEV",
    "PAVILION_ANGLE_DEG",
    "PAVILION_ANGLE_DEG_MIN",
    "PAVILION_ANGLE_DEG_MAX",
    "PAVILION_ANGLE_DEG_DEV",
    "PAVILION_DEPTH_PC",
    "PAVILION_DEPTH_MM",
    "PAVILION_DEPTH_PC_MIN",
    "PAVILION_DEPTH_PC_MAX",
    "PAVILION_DEPTH_PC_DEV",
    "PAVILION_DEPTH_MM_MIN",
    "PAVILION_DEPTH_MM_MAX",
    "GIRDLE_WIDE_BEZEL",
    "GIRDLE_WIDE_BEZEL_MIN",
    "GIRDLE_WIDE_BEZEL_MAX",
    "GIRDLE_WIDE_BEZEL_DEV",
    "GIRDLE_WIDE_BEZEL_MM",
    "GIRDLE_WIDE_BEZEL_MM_MIN",
    "GIRDLE_WIDE_BEZEL_MM_MAX",
    "GIRDLE_WIDE_BONE",
    "GIRDLE_WIDE_BONE_MIN",
    "GIRDLE_WIDE_BONE_MAX",
    "GIRDLE_WIDE_BONE_MM",
    "GIRDLE_NARROW",
    "GIRDLE_NARROW_MIN",
    "GIRDLE_NARROW_MAX",
    "GIRDLE_WIDE_NARROW_MIN",
    "GIRDLE_WIDE_NARROW_MAX",
    "GIRDLE_NARROW_MM",
    "GIRDLE_NARROW_MM_MIN",
    "GIRDLE_NARROW_MM_MAX",
    "TOTAL_DEPTH_PC",
    "TOTAL_DEPTH_MM",
    "TOTAL_DEPTH_PC_MIN",
    "TOTAL_DEPTH_PC_MAX",
    "TOTAL_DEPTH_PC_DEV",
    "TOTAL_HEIGHT_PC",
    "CULET_PC",
    "CULET_MM",
    "CULET_PC_MIN",
    "CULET_PC_MAX",
    "CULET_SIZE_PC_DEV",
    "STAR_RATIO_PC",
    "STAR_RATIO_PC_MIN",
    "STAR_RATIO_PC_MAX",
    "STAR_RATIO_PC_DEV",
    "STAR_ANGLE_DEG_MIN",
    "STAR_ANGLE_DEG_DEV",
    "UPPER_ANGLE_DEG_MIN",
    "UPPER_ANGLE_DEG_DEV",
    "HALVES_ANGLE_DEG",
    "HALVES_ANGLE_DEG_MIN",
    "HALVES_ANGLE_DEG_DEV",
    "HALVES_DEPTH_MM",
    "LENGTH_GIRDLE_FACET",
    "LENGTH_GIRDLE_FACET_MIN",
    "LENGTH_GIRDLE_FACET_MAX",
    "LENGTH_GIRDLE_FACET_DEV",
    "DEPTH_GIRDLE_FACET",
    "DEPTH_GIRDLE_FACET_MIN",
    "DEPTH_GIRDLE_FACET_MAX",
    "AGS_SPREAD_PC",
    "SPREAD_PC",
    "FISH_EYE_DEG",
    "KOZIBE_DEG",
    "CRN_PAINTING_DEG_AVG",
    "PAV_PAINTING_DEG_AVG",
    "CRN_PAINTING_TEXT_TYPE",
    "PAV_PAINTING_TEXT_TYPE",
    "OFFSET_GIRDLE_TABLE_MM",
    "OFFSET_GIRDLE_CULET_MM",
    "OFFSET_TABLE_CULET_MM",
    "OFFSET_GIRDLE_TABLE_PC",
    "OFFSET_GIRDLE_CULET_PC",
    "OFFSET_TABLE_CULET_PC",
    "JUNCTION_BEZEL_TWIST_DEG_MIN",
    "JUNCTION_BEZEL_TWIST_DEG_MAX",
    "JUNCTION_BONE_TWIST_DEG_MIN",
    "JUNCTION_BONE_TWIST_DEG_MAX",
    "TEV_TABLE_EDGE_MM_DEV",
};

// These keys are exempt from the number check. Whatever else an export holds must parse as a
// number, including keys that no list here names, so a new text key has to be added here as well.
const char* const kTextKeys[] = {
    "VERSION_NUMBER",         "STONE_FILENAME",         "STONE_ID", "CUTTING_TYPE", "GIRDLE_HEIGHT_METHOD",
    "CRN_PAINTING_TEXT_TYPE", "PAV_PAINTING_TEXT_TYPE",
};

// Per-facet families and, where the export has one, the key of their mean.
struct Family {
    // The stem ends in an underscore because suffixes are appended directly: "TABLE_PC_" gives
    // TABLE_PC_1 as well as TABLE_PC_MIN and TABLE_PC_MAX.
    const char* stem;
    int count;
    // Null where there is no mean to compare with; the facet values are then still required and
    // still checked against any MIN and MAX.
    const char* mean;
};
// The first row, for example, demands TABLE_PC_1 to TABLE_PC_4 and says that their average is
// TABLE_PC.
const Family kFamilies[] = {
    {"TABLE_PC_", 4, "TABLE_PC"},
    {"TABLE_MM_", 4, nullptr},
    {"CROWN_ANGLE_DEG_", 8, "CROWN_ANGLE_DEG"},
    {"CROWN_HEIGHT_PC_", 8, "CROWN_HEIGHT_PC"},
    {"CROWN_HEIGHT_MM_", 8, "CROWN_HEIGHT_MM"},
    {"PAVILION_ANGLE_DEG_", 8, "PAVILION_ANGLE_DEG"},
    {"PAVILION_DEPTH_PC_", 8, "PAVILION_DEPTH_PC"},
    {"PAVILION_DEPTH_MM_", 8, "PAVILION_DEPTH_MM"},
    {"GIRDLE_WIDE_BEZEL_", 8, "GIRDLE_WIDE_BEZEL"},
    {"GIRDLE_WIDE_BEZEL_MM_", 8, "GIRDLE_WIDE_BEZEL_MM"},
    {"GIRDLE_WIDE_BONE_", 8, "GIRDLE_WIDE_BONE"},
    {"GIRDLE_NARROW_", 16, "GIRDLE_NARROW"},
    {"STAR_RATIO_PC_", 8, "STAR_RATIO_PC"},
    {"STAR_ANGLE_DEG_", 8, nullptr},
    {"UPPER_ANGLE_DEG_", 16, nullptr},
    {"HALVES_ANGLE_DEG_", 16, "HALVES_ANGLE_DEG"},
    {"LENGTH_GIRDLE_FACET_", 16, "LENGTH_GIRDLE_FACET"},
    {"DEPTH_GIRDLE_FACET_", 16, "DEPTH_GIRDLE_FACET"},
    {"CROWN_AZIMUTH_DEV_IDEAL_DEG_", 8, nullptr},
    {"PAVILION_AZIMUTH_DEV_IDEAL_DEG_", 8, nullptr},
    {"STAR_AZIMUTH_DEV_IDEAL_DEG_", 8, nullptr},
    {"UPPER_AZIMUTH_DEV_IDEAL_DEG_", 16, nullptr},
    {"HALVES_AZIMUTH_DEV_IDEAL_DEG_", 16, nullptr},
};

// The newer generation's ready GIA-rounded values, each with its rounding step and the
// measured key it rounds.
struct GiaKey {
    const char* key;
    double step;
    // Null for a value with no single measured key to compare with; such a key only has to be
    // present.
    const char* measured;
};
// The step sets the permitted distance from the measured value, which is half a step:
// STAR_LENGTH_GIA with step 5 may lie up to 2.5 away from STAR_RATIO_PC, TABLE_SIZE_GIA with step
// 1 up to 0.5 from TABLE_PC.
const GiaKey kGiaKeys[] = {
    {"DIAMETER_MM_GIA_ROUNDED", 0.01, "DIAMETER_MM"},
    {"TABLE_SIZE_GIA", 1, "TABLE_PC"},
    {"CROWN_ANGLE_GIA", 0.5, "CROWN_ANGLE_DEG"},
    {"PAVILION_ANGLE_GIA", 0.2, "PAVILION_ANGLE_DEG"},
    {"STAR_ANGLE_GIA", 0.1, nullptr},
    {"UPPER_ANGLE_GIA", 0.1, nullptr},
    {"LOWER_HALVES_GIA", 0.1, "HALVES_ANGLE_DEG"},
    {"STAR_LENGTH_GIA", 5, "STAR_RATIO_PC"},
    {"CULET_SIZE_GIA", 0.1, "CULET_PC"},
    {"GIRDLE_THICKNESS_MIN_GIA", 0.1, "GIRDLE_NARROW_MIN"},
    {"GIRDLE_THICKNESS_MAX_GIA", 0.1, "GIRDLE_NARROW_MAX"},
    {"TOTAL_DEPTH_GIA", 0.1, "TOTAL_DEPTH_PC"},
    {"PAVILION_DEPTH_GIA", 0.5, "PAVILION_DEPTH_PC"},
    {"GIRDLE_THICKNESS_GIA", 0.5, "GIRDLE_WIDE_BEZEL"},
    {"CROWN_HEIGHT_GIA", 0.5, "CROWN_HEIGHT_PC"},
};

double tanDeg(double degrees) { return std::tan(degrees * 3.14159265358979 / 180); }

// Searching backwards from position 0 can only match at the very start, so the rest of the string
// is not scanned.
bool startsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }
// The length is compared first because the subtraction is unsigned: with a tail longer than the
// string it would wrap, and compare would throw.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(SampleExports, CarryEveryKeyTheReadersNeedAsNumbers) {
    for (const char* file : kSampleFiles) {
        SCOPED_TRACE(file);
        const Export e = readExport(kSamples / file);
        EXPECT_EQ(e.section, "[NumericalParameters]");
        for (const char* key : kSingleKeys) EXPECT_TRUE(e.has(key)) << key;
        // The families are numbered from 1, not 0, and the upper end is included: a count of 16
        // asks for the suffixes 1 to 16.
        for (const auto& f : kFamilies)
            for (int i = 1; i <= f.count; ++i) EXPECT_TRUE(e.has(f.stem + std::to_string(i))) << f.stem << i;
        const std::set<std::string> texts(std::begin(kTextKeys), std::end(kTextKeys));
        // Goes through the keys the export really has, not the lists above. The parsed number is
        // dropped, because number() itself records a failure when the text is not numeric.
        for (const auto& [key, value] : e.values)
            if (!texts.count(key)) e.number(key);
        // The file name is made a std::string so that its characters are compared; two char
        // pointers would be compared by address.
        EXPECT_EQ(e.text("CUTTING_TYPE"), std::string(file) == "oval.txt" ? "Oval" : "Brilliant");
        // Compared as text, so "0.0" or an empty value would fail although it might pass for zero.
        EXPECT_EQ(e.text("MODEL_IS_SEMI_POLISHED"), "0");
        // Above 0 the start-up shows the dust warning.
        EXPECT_EQ(e.number("MODEL_BUILDING_GIRDLE_ERR_VALUE_1"), 0);
        EXPECT_GT(e.number("WEIGHT_4_CT"), 0);
    }
}

TEST(SampleExports, ProportionsAreGeometricallyConsistent) {
    for (const char* file : kSampleFiles) {
        SCOPED_TRACE(file);
        const Export e = readExport(kSamples / file);
        const double d = e.number("DIAMETER_MM"), table = e.number("TABLE_PC");
        const double crown = e.number("CROWN_HEIGHT_PC"), pavilion = e.number("PAVILION_DEPTH_PC");
        const double girdle = e.number("GIRDLE_WIDE_BEZEL"), depth = e.number("TOTAL_DEPTH_PC");
        // The crown rises over the ring between table and girdle, whose width is half of what the
        // table leaves of the diameter. With a table of 57 % and an angle of 34.5 degrees this is
        // 0.687 * 43 / 2, about 14.8 %.
        EXPECT_NEAR(tanDeg(e.number("CROWN_ANGLE_DEG")) * (100 - table) / 2, crown, 0.3);
        // The same triangle below the girdle, with the culet in place of the table: 40.8 degrees
        // and a culet of 0 give 0.863 * 50, about 43.2 %.
        EXPECT_NEAR(tanDeg(e.number("PAVILION_ANGLE_DEG")) * (100 - e.number("CULET_PC")) / 2, pavilion, 0.3);
        // Crown, girdle and pavilion are stacked and are all in per cent of the diameter, so they
        // add up directly. The tolerance leaves room for values that were rounded separately.
        EXPECT_NEAR(crown + girdle + pavilion, depth, 0.2);
        EXPECT_NEAR((e.number("DIAMETER_MM_MIN") + e.number("DIAMETER_MM_MAX")) / 2, d, 0.001);
        const struct {
            const char* mm;
            const char* pc;
        } pairs[] = {
            {"TABLE_MM", "TABLE_PC"},
            {"CROWN_HEIGHT_MM", "CROWN_HEIGHT_PC"},
            {"PAVILION_DEPTH_MM", "PAVILION_DEPTH_PC"},
            {"GIRDLE_WIDE_BEZEL_MM", "GIRDLE_WIDE_BEZEL"},
            {"TOTAL_DEPTH_MM", "TOTAL_DEPTH_PC"},
            {"CULET_MM", "CULET_PC"},
        };
        // Percentages refer to the mean diameter, so a table of 57 % on a 6.5 mm stone must be
        // given as 3.705 mm. Changing a diameter in a sample means changing its millimetre values
        // too.
        for (const auto& p : pairs) EXPECT_NEAR(e.number(p.mm), e.number(p.pc) * d / 100, 0.001) << p.mm;
        // A round brilliant's weight from its diameter and depth.
        const double estimate = d * d * (depth * d / 100) * 0.0061;
        // The tolerance is relative, one per cent of the estimate, so it suits small and large
        // stones alike.
        EXPECT_NEAR(e.number("CORRECTED_MASS"), estimate, 0.01 * estimate);
    }
}

TEST(SampleExports, FacetValuesAgreeWithTheirSummaries) {
    for (const char* file : kSampleFiles) {
        SCOPED_TRACE(file);
        const Export e = readExport(kSamples / file);
        for (const auto& f : kFamilies) {
            // The starting bounds lie far outside any real reading, so the first facet replaces
            // both of them.
            double sum = 0, low = 1e9, high = -1e9;
            for (int i = 1; i <= f.count; ++i) {
                const double v = e.number(f.stem + std::to_string(i));
                sum += v;
                low = std::min(low, v);
                high = std::max(high, v);
            }
            if (f.mean) {
                // The mean may be off by 0.02 because it and the facet values are written with
                // limited decimals.
                EXPECT_NEAR(sum / f.count, e.number(f.mean), 0.02) << f.stem;
            }
            const std::string min = std::string(f.stem) + "MIN", max = std::string(f.stem) + "MAX";
            // MIN and MAX are optional here, as several families have only one or neither. Where
            // present they must equal an actual facet value, with no rounding allowance, since
            // both are copies of the same printed number.
            if (e.has(min)) {
                EXPECT_DOUBLE_EQ(e.number(min), low) << min;
            }
            if (e.has(max)) {
                EXPECT_DOUBLE_EQ(e.number(max), high) << max;
            }
        }
    }
}

TEST(SampleExports, GenerationsAreToldApartByTheirMarks) {
    const Export older = readExport(kSamples / "older_generation.txt");
    const Export newer = readExport(kSamples / "newer_generation.txt");
    EXPECT_FALSE(startsWith(older.text("VERSION_NUMBER"), "HP Carbon"));
    EXPECT_FALSE(older.has("DIAMETER_MM_GIA_ROUNDED"));
    EXPECT_TRUE(startsWith(newer.text("VERSION_NUMBER"), "HP Carbon"));
    EXPECT_TRUE(endsWith(newer.text("STONE_FILENAME"), "ox2z"));
    for (const auto& g : kGiaKeys) {
        // An assertion rather than an expectation: without the key, number() below would throw and
        // hide which one was missing.
        ASSERT_TRUE(newer.has(g.key)) << g.key;
        if (g.measured) {
            // Rounding moves a value by half a step at most: a crown angle of 34.6 rounded to 34.5
            // moves 0.1, within 0.25. The tiny addition keeps an exact half from failing through
            // binary fractions.
            EXPECT_LE(std::abs(newer.number(g.key) - newer.number(g.measured)), g.step / 2 + 1e-9) << g.key;
        }
    }
}

std::vector<std::string> columnsOf(sqlite3* db, const std::string& table) {
    std::vector<std::string> names;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, ("PRAGMA table_info(\"" + table + "\")").c_str(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    // Also reached when the prepare failed; st is then null, and finalizing a null statement does
    // nothing.
    sqlite3_finalize(st);
    return names;
}

TEST(ProgramFolder, HoldsTheWorkingExportTheReportsDatabaseAndTheOptions) {
    // Compared byte for byte, so the build must copy the older sample without converting its line
    // ends.
    EXPECT_EQ(readBytes(kHome / "Test.txt"), readBytes(kSamples / "older_generation.txt"));

    sqlite3* db = nullptr;
    // Read-only mode keeps SQLite from creating an empty database when the file is absent, so a
    // missing file fails here and not later as missing tables.
    ASSERT_EQ(sqlite3_open_v2((kHome / "Reports.mdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // The recut marks pair the two stone records column by column.
    const auto actual = columnsOf(db, "YK08_ACTUAL"), recut = columnsOf(db, "YK08_RECUT");
    EXPECT_EQ(actual.size(), 121u);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the size of
    // the first.
    ASSERT_EQ(actual.size(), recut.size());
    // The first two columns are left out of the pairing. In the others a four-character prefix
    // tells the two tables apart and the remainder must be the same at the same position, so
    // columns can only be added to both tables together.
    for (size_t i = 2; i < actual.size(); ++i) EXPECT_EQ(actual[i].substr(4), recut[i].substr(4)) << i;
    EXPECT_FALSE(columnsOf(db, "YK08_FACETWARE").empty());
    // Every picture the list names has its column.
    const auto pictures = columnsOf(db, "Images");
    // Dropping the last four characters removes a dot and a three-letter extension, which leaves
    // the column name.
    for (const auto& name : crlfLines(kHome / "Reportimages.txt"))
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), name.substr(0, name.size() - 4)), pictures.end()) << name;
    sqlite3_close(db);

    const auto options = crlfLines(kHome / "YKExportParam.txt");
    const char* const keys[] = {"AutoID",
                                "ExCutSym",
                                "AutoRecut",
                                "AutoRecut_Polish",
                                "AutoRemove_Border",
                                "Print Dialogue",
                                "Extensive Borderline Checking",
                                "Borderline Checking",
                                "Fast",
                                "Double",
                                "Lab",
                                "Int",
                                "Str",
                                "Upr",
                                "Stn",
                                "Lmt",
                                "Table Border",
                                "Semi"};
    // One more line than keys, for the section line. This has to be an assertion, since the loop
    // reads options[i + 1].
    ASSERT_EQ(options.size(), std::size(keys) + 1);
    EXPECT_EQ(options[0], "[NumericalParameters]");
    // Both the order and the spelling are fixed; the values are free. The appended equals sign
    // keeps "AutoRecut" from being satisfied by a line for "AutoRecut_Polish".
    for (size_t i = 0; i < std::size(keys); ++i) EXPECT_TRUE(startsWith(options[i + 1], std::string(keys[i]) + "="));
}

}  // namespace
