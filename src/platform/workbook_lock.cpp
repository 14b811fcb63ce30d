// The lock files of LibreOffice and Excel beside an open workbook.

#include "platform/workbook_lock.h"

#include "platform/plain_file.h"
#include "vb/failure.h"

#include <vector>

namespace facetrix::platform {

namespace {

// LibreOffice's lock file: one line of fields separated by commas and ended by ";", a
// comma, semicolon or backslash inside a field escaped with a backslash.
std::vector<std::string> lockFields(const std::string& text) {
    std::vector<std::string> fields(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            fields.back() += text[++i];
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c == ';' || c == '\n' || c == '\r') {
            break;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::optional<std::string> readLock(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return std::nullopt;
    // A lock file that cannot be read still says the workbook is open.
    try {
        return readPlainFileIfPresent(file).value_or("");
    } catch (const vb::Failure& refused) {
        forgetRefusedFile(refused.description());
        return "";
    }
}

}  // namespace

std::optional<WorkbookHolder> workbookHolder(const std::filesystem::path& workbook) {
    const std::filesystem::path folder = workbook.parent_path();
    const std::string name = workbook.filename().string();
    WorkbookHolder holder;
    holder.lockFile = folder / (".~lock." + name + "#");
    if (const auto text = readLock(holder.lockFile)) {
        const auto f = lockFields(*text);
        holder.name = f.size() > 0 ? f[0] : "";
        holder.login = f.size() > 1 ? f[1] : "";
        holder.host = f.size() > 2 ? f[2] : "";
        holder.since = f.size() > 3 ? f[3] : "";
        return holder;
    }
    holder = {};
    holder.lockFile = folder / ("~$" + name);
    if (const auto text = readLock(holder.lockFile)) {
        // Its first byte is the length of the user's name that follows it.
        if (!text->empty()) holder.name = text->substr(1, static_cast<unsigned char>((*text)[0]));
        return holder;
    }
    return std::nullopt;
}

std::string workbookHeldText(const std::filesystem::path& workbook, const WorkbookHolder& holder) {
    std::string who = holder.name;
    std::string where = holder.login;
    if (!holder.host.empty()) where += (where.empty() ? "" : " on ") + holder.host;
    if (!where.empty()) who += who.empty() ? where : " (" + where + ")";
    if (who.empty()) who = "someone";
    std::string text = "The workbook " + workbook.string() + " is open in an office suite: " + who + " has it open";
    if (!holder.since.empty()) text += " since " + holder.since;
    return text + ". Close it there, then export again. (If nobody has it open any more, delete its lock file " +
           holder.lockFile.string() + ".)";
}

}  // namespace facetrix::platform
