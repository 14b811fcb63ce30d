// The workbook's parts by its relationships, and the few changes of its lists an export
// makes; each list is changed in place, every other byte of it kept.

#include "platform/xlsx_parts.h"

#include "platform/xlsx_sheet.h"
#include "platform/xlsx_xml.h"
#include "vb/failure.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace facetrix::platform {

namespace {

// Finds a workbook's parts by following relationships, and edits the package's lists as plain text
// at the offsets nextTag and elementEnd give. findParts goes from the package's root relationships
// to the workbook part and on to that part's own relationships; completeChanges takes the result
// and fills the two collections XlsxPackage::writeCopy expects. The first sheet's new XML has to
// be in `changed` before completeChanges runs, because its formula results are dropped from that
// text. Offsets go stale with an edit, so the helpers scan again after one.
[[noreturn]] void fail(const std::string& message) { throw vb::Failure(vb::ErrorNumber::FileNotFound, message); }

const char* const kStylesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
const char* const kStylesContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";

// The slash stays on the folder, so folder and name join directly: "xl/workbook.xml" gives "xl/",
// a part at the root gives "".
std::string folderOf(const std::string& part) {
    const size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// A relationship's target as a part's name: from the package's root ("/xl/styles.xml") or
// from the folder of the part it belongs to, with ".." steps taken.
std::string targetPart(const std::string& folder, const std::string& target) {
    // rfind with position 0 tests the start alone. Part names are held without a leading slash, so
    // it is cut off.
    const std::string path = target.rfind('/', 0) == 0 ? target.substr(1) : folder + target;
    std::vector<std::string> steps;
    // From "xl/" the target "../docProps/app.xml" takes "xl" off again and gives
    // "docProps/app.xml".
    for (size_t start = 0; start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string step = path.substr(start, slash - start);
        if (step == "..") {
            // A ".." above the root is passed over.
            if (!steps.empty()) steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        start = slash + 1;
    }
    std::string part;
    for (const auto& step : steps) part += (part.empty() ? "" : "/") + step;
    return part;
}

// The start tag of the first element of a name.
std::optional<XmlTag> first(std::string_view xml, std::string_view name) {
    // Names are compared without their prefix, which the tag keeps apart: "x:sheet" is found as
    // "sheet".
    for (auto tag = nextTag(xml, 0); tag; tag = nextTag(xml, tag->end))
        if (tag->name == name && !tag->closing) return tag;
    return std::nullopt;
}

// Inserts `element` into the root element: before the first child named in `before`, else
// at the root's end.
void insertInRoot(std::string& xml, std::string_view root, const std::string& element,
                  std::initializer_list<std::string_view> before = {}) {
    const auto start = first(xml, root);
    if (!start) fail("its part has no " + std::string(root));
    // elementEnd lies just past the end tag, so the last '<' before it opens that end tag. A
    // self-closed root has no such place and is rebuilt below.
    size_t at = start->empty ? std::string::npos : xml.rfind('<', elementEnd(xml, *start) - 1);
    // The earliest match wins, so the order of the names in `before` does not matter.
    for (std::string_view next : before)
        if (const auto found = first(xml, next)) at = std::min(at, found->begin);
    if (start->empty) {
        std::string open(start->text);
        // size() - 3 is the character before "/>"; blanks there go with it, so "<Types />" becomes
        // "<Types".
        open.erase(open.find_last_not_of(" \t\r\n", open.size() - 3) + 1);
        xml.replace(start->begin, start->end - start->begin,
                    open + ">" + element + "</" + std::string(start->prefix) + std::string(root) + ">");
        return;
    }
    xml.insert(at, element);
}

// Removes every element of a name that `drop` chooses.
template <typename Choice>
void removeElements(std::string& xml, std::string_view name, Choice drop) {
    for (auto tag = nextTag(xml, 0); tag;) {
        if (tag->name == name && !tag->closing && drop(*tag)) {
            // The start is kept apart because the erase makes the tag's offsets stale.
            const size_t begin = tag->begin;
            xml.erase(begin, elementEnd(xml, *tag) - begin);
            // The text after the element has moved up to `begin`; going on from there also catches
            // a match that followed directly.
            tag = nextTag(xml, begin);
        } else {
            tag = nextTag(xml, tag->end);
        }
    }
}

// A part the export changes, which must be whole to be changed.
std::string partOf(const XlsxPackage& package, const std::string& name) {
    auto xml = package.part(name);
    if (!xml) fail("its part \"" + name + "\" is missing");
    checkWellFormed(*xml);
    return *xml;
}

}  // namespace

XlsxParts findParts(const XlsxPackage& package) {
    XlsxParts parts;
    // Stands when the root relationships are missing or name no office document.
    parts.workbook = "xl/workbook.xml";
    if (const auto root = package.part("_rels/.rels"))
        for (auto tag = nextTag(*root, 0); tag; tag = nextTag(*root, tag->end))
            if (tag->name == "Relationship" && tag->attribute("Type").value_or("").ends_with("/officeDocument"))
                parts.workbook = targetPart("", tag->attribute("Target").value_or(""));
    const auto workbook = package.part(parts.workbook);
    if (!workbook) fail("it holds no workbook part");
    const std::string folder = folderOf(parts.workbook);
    // "xl/workbook.xml" has its relationships in "xl/_rels/workbook.xml.rels".
    parts.relations = folder + "_rels/" + parts.workbook.substr(folder.size()) + ".rels";
    const auto sheet = first(*workbook, "sheet");
    if (!sheet) fail("it holds no sheet");
    const std::string sheetId = sheet->attribute("r:id").value_or("");
    const std::string sheetName = sheet->attribute("name").value_or("");
    // A missing list reads as empty; the first sheet then stays unfound and the check at the end
    // fails.
    const std::string relations = package.part(parts.relations).value_or("");
    for (auto tag = nextTag(relations, 0); tag; tag = nextTag(relations, tag->end)) {
        if (tag->name != "Relationship" || tag->closing) continue;
        // Types are matched by their ending, as the strict form of the format puts another address
        // before it.
        const std::string type = tag->attribute("Type").value_or("");
        const std::string target = targetPart(folder, tag->attribute("Target").value_or(""));
        // The first sheet is known by the id the workbook gives it, the other parts by their type.
        if (tag->attribute("Id") == sheetId) parts.firstSheet = target;
        if (type.ends_with("/worksheet")) parts.sheets.push_back(target);
        if (type.ends_with("/sharedStrings")) parts.sharedStrings = target;
        if (type.ends_with("/styles")) parts.styles = target;
        if (type.ends_with("/calcChain")) parts.calcChain = target;
    }
    if (parts.firstSheet.empty() || !package.part(parts.firstSheet)) fail("its sheet \"" + sheetName + "\" is missing");
    return parts;
}

std::vector<std::string> sharedStrings(const std::string& xml) {
    std::vector<std::string> texts;
    int phonetic = 0;
    for (auto tag = nextTag(xml, 0); tag; tag = nextTag(xml, tag->end)) {
        // An item without text still gets its entry, since cells refer to these texts by index.
        if (tag->name == "si" && !tag->closing) texts.emplace_back();
        // A self-closed hint has no end tag to count it down again, so it is not counted.
        if (tag->name == "rPh" && !tag->empty) phonetic += tag->closing ? -1 : 1;
        if (tag->name != "t" || tag->closing || tag->empty || phonetic > 0 || texts.empty()) continue;
        const size_t close = xml.rfind('<', elementEnd(xml, *tag) - 1);
        texts.back() += xmlText(xml, tag->end, close);
        // Steps onto the end tag just read; the loop then goes on behind it.
        tag = nextTag(xml, close);
    }
    return texts;
}

void completeChanges(const XlsxPackage& package, const XlsxParts& parts, const std::string& styles,
                     bool formulaReplaced, std::map<std::string, std::string>& changed,
                     std::vector<std::string>& removed) {
    // Loaded at first use and shared by both edits below, so the second builds on the first; they
    // reach `changed` once both are done.
    std::optional<std::string> relations, types;
    const auto list = [&](std::optional<std::string>& xml, const std::string& name) -> std::string& {
        if (!xml) xml = partOf(package, name);
        return *xml;
    };
    if (!styles.empty()) {
        // A new part is placed beside the workbook, as "xl/styles.xml" for "xl/workbook.xml".
        const std::string part = parts.styles.empty() ? folderOf(parts.workbook) + "styles.xml" : parts.styles;
        changed[part] = styles;
        if (parts.styles.empty()) {
            // A relationship id of its own: "rId" and a number no other relationship has.
            std::string& rels = list(relations, parts.relations);
            int n = 1;
            while (rels.find("Id=\"rIdStyles" + std::to_string(n) + "\"") != std::string::npos) ++n;
            // The target is relative to the workbook's folder ("styles.xml"), while the content
            // type below names the part from the root ("/xl/styles.xml").
            insertInRoot(rels, "Relationships",
                         "<Relationship Id=\"rIdStyles" + std::to_string(n) + "\" Type=\"" + kStylesType +
                             "\" Target=\"" + part.substr(folderOf(parts.workbook).size()) + "\"/>");
            insertInRoot(list(types, "[Content_Types].xml"), "Types",
                         "<Override PartName=\"/" + part + "\" ContentType=\"" + kStylesContent + "\"/>");
        }
    }
    // A calculation chain that names a cell without a formula makes Excel report the file as
    // damaged. The part goes together with its relationship and its content type, so that neither
    // list names a part that is gone.
    if (formulaReplaced && !parts.calcChain.empty()) {
        removed.push_back(parts.calcChain);
        const std::string folder = folderOf(parts.workbook);
        // Targets are compared resolved, so "calcChain.xml" and "/xl/calcChain.xml" both match.
        removeElements(list(relations, parts.relations), "Relationship", [&](const XmlTag& tag) {
            return targetPart(folder, tag.attribute("Target").value_or("")) == parts.calcChain;
        });
        removeElements(list(types, "[Content_Types].xml"), "Override",
                       [&](const XmlTag& tag) { return tag.attribute("PartName") == "/" + parts.calcChain; });
    }
    // A sheet already in `changed` is read from there, or its written cells would be lost. One
    // with no result to drop is not added, and so is copied as it stands.
    for (const std::string& sheet : parts.sheets) {
        const auto written = changed.find(sheet);
        const auto dropped = formulaResultsDropped(written != changed.end() ? written->second : partOf(package, sheet));
        if (dropped) changed[sheet] = *dropped;
    }
    if (relations) changed[parts.relations] = *relations;
    if (types) changed["[Content_Types].xml"] = *types;

    std::string workbook = partOf(package, parts.workbook);
    if (const auto calculation = first(workbook, "calcPr")) {
        // Replaces the start tag alone, whatever follows it stays.
        workbook.replace(calculation->begin, calculation->end - calculation->begin,
                         withAttribute(*calculation, "fullCalcOnLoad", "1"));
    } else {
        const auto root = first(workbook, "workbook");
        // The schema fixes the order of the workbook's children; the names listed are those that
        // come after calcPr.
        insertInRoot(workbook, "workbook",
                     "<" + std::string(root ? root->prefix : std::string_view()) + "calcPr fullCalcOnLoad=\"1\"/>",
                     {"oleSize", "customWorkbookViews", "pivotCaches", "smartTagPr", "smartTagTypes", "webPublishing",
                      "fileRecoveryPr", "webPublishObjects", "extLst"});
    }
    changed[parts.workbook] = workbook;
}

}  // namespace facetrix::platform
