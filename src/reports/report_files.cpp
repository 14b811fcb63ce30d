/*
 * Turns the files of the folder "Report" into list entries for the report windows, resolves a
 * report name to a path, and starts the hook scripts beside the program. A file name travels from
 * the folder scan through the shape filter into the combo box, while the laboratory lists come
 * from the class database. chooseListedLaboratory sets its choice through setTextQuietly, so a
 * choice made by the program does not run the box's Click handler. A missing hook is thrown by one
 * starter and told to the operator by the other.
 */
#include "reports/report_files.h"

#include "classifier/class_database.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "platform/text_case.h"
#include "program.h"
#include "reports/operator_message.h"
#include "vb/failure.h"

#include <algorithm>
#include <system_error>

namespace facetrix {

std::vector<std::string> reportFolderFiles(const Program& program) {
    std::vector<std::string> names;
    const auto folder = program.folder.find("Report");
    std::error_code error;
    // The error_code forms are used so that a folder that cannot be opened gives an empty list
    // instead of an exception.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::filesystem::path reportPath(const Program& program, const std::string& reportName) {
    return platform::findIgnoringCase(program.folder.find("Report"), reportName);
}

std::vector<std::string> reportListEntries(const std::vector<std::string>& files, const std::string& shape, int semi) {
    const std::string semiPrefix = shape + "-Semi";
    // A file of the shape whatever the letter case of the shape's name.
    const auto startsWith = [](const std::string& name, const std::string& prefix) {
        return name.size() >= prefix.size() &&
               platform::equalsIgnoreCase(std::string_view(name).substr(0, prefix.size()), prefix);
    };
    std::vector<std::string> entries;
    for (const auto& name : files) {
        const bool isSemi = startsWith(name, semiPrefix);
        const bool take = semi != 0 ? isSemi : (startsWith(name, shape) && !isSemi);
        // For the shape "Round", "Round-Semi_A.rpt" enters the semi list as "Semi_A.rpt"; a name
        // with nothing past the separator gives an empty entry.
        if (take) entries.push_back(name.size() > shape.size() + 1 ? name.substr(shape.size() + 1) : std::string());
    }
    return entries;
}

void fillReportList(forms::ComboBox& list, const Program& program, const std::string& shape, int semi) {
    list.Clear();
    for (const auto& entry : reportListEntries(reportFolderFiles(program), shape, semi)) list.AddItem(entry);
}

std::string listTextOf(const std::string& reportName) {
    auto p = reportName.find('-');
    if (p == std::string::npos) p = reportName.find('_');
    return p == std::string::npos ? reportName : reportName.substr(p + 1);
}

void fillLaboratoryLists(forms::ComboBox& cut, forms::ComboBox& sym, const db::Connection& classes,
                         const std::string& shape) {
    cut.Clear();
    for (const auto& lab : classdb::cutLabs(classes, shape)) cut.AddItem(lab);
    // Read before sym is cleared: if this query throws, sym keeps its old entries although cut is
    // already refilled.
    const auto symmetry = classdb::symLabs(classes, shape);
    sym.Clear();
    for (const auto& lab : symmetry) sym.AddItem(lab);
}

void runNeededHook(Program& program, const std::string& name) {
    if (!platform::runHook(program.folder, name))
        throw vb::Failure(vb::ErrorNumber::FileNotFound,
                          "\"" + platform::hookScriptName(name) + "\" is missing beside the program");
}

void runUserExport(Program& program) {
    if (!platform::runHook(program.folder, "UserExport.bat")) {
        tellOperator(program, platform::hookScriptName("UserExport.bat") + " File Not Found",
                     platform::MsgBoxIcon::Information, true);
    }
}

void chooseListedLaboratory(forms::ComboBox& list, const std::string& key) {
    // The comparison is exact, letter case included.
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == key) return setTextQuietly(list, key);
    setTextQuietly(list, list.ListCount() > 0 ? list.List(0) : key);
}

void setTextQuietly(forms::ComboBox& box, const std::string& text) {
    auto click = std::move(box.Click);
    // A moved-from handler is in an unspecified state, so it is emptied explicitly; the normal and
    // the throwing path both put the handler back.
    box.Click = nullptr;
    try {
        box.setText(text);
    } catch (...) {
        box.Click = std::move(click);
        throw;
    }
    box.Click = std::move(click);
}

}  // namespace facetrix
