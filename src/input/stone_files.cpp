// Stone files, DiamCalc files and the data export.

#include "input/stone_files.h"

#include "common/app_state.h"
#include "common/common_state.h"
#include "common/leading_number.h"
#include "common/profile_readers.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/scan_export_reader.h"
#include "input/shown_stone_identity.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "platform/plain_file.h"
#include "platform/text_case.h"
#include "platform/text_input.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/step.h"

#include <algorithm>
#include <functional>
#include <unistd.h>

namespace facetrix {

namespace {

// Writes the stone held in program.input out to disk on the grader's commands, and reads a stone
// file back and judges whether it is whole. Commands that ask for a file name write through
// writtenWhole, which tells the grader why when a write fails. The two that copy out a scan export
// must first pass refusedWithoutScanExport and then exportOfStoneShown, before a name is asked
// for. The DiamCalc files with fixed names go through SaveFixDmc, which throws after telling.
// CurrentStoneFile carries the last saved name from one command to the next and decides whether
// "Save..." asks for a new one.
std::string joined(const ParamArray& values) {
    std::string line;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) line += ',';
        line += writtenValue(values[i]);
    }
    return line;
}

void tell(Program& program, const std::string& prompt) {
    platform::MessageRequest request;
    request.prompt = prompt;
    program.dialogs().msgBox(request);
}

// Callers take an empty result as a cancel and return before anything is written or any state
// changes.
std::string askSave(Program& program, const std::string& filter, const std::string& title) {
    platform::FileRequest request;
    request.filter = filter;
    request.title = title;
    request.initialFolder = program.folder.path().string();
    return program.dialogs().saveFile(request);
}

// Writes a file the grader named, whole (write fills the copy that then replaces it), or tells
// which file was not written and why, and that the command wrote nothing; true when written.
bool writtenWhole(Program& program, const std::string& command, const std::filesystem::path& file,
                  const std::function<void(const std::filesystem::path&)>& write) {
    std::optional<std::string> why;
    // Asked before the write is tried, so a file that may not be written is reported with that
    // reason and write never runs.
    if (std::string refusal = platform::unwritableReason(file); !refusal.empty())
        why = std::move(refusal);
    else
        why = vb::firstFailureEnds([&] { platform::writeWhole(file, write); });
    if (!why) return true;
    // The reason is set inside a sentence that goes on with its own full stop: "Disk full." loses
    // its dot here, or the message would read "Disk full..".
    if (!why->empty() && why->back() == '.') why->pop_back();
    tell(program, "The file " + file.string() + " was not written: " + *why + ". " + command + " wrote nothing.");
    return false;
}

// The scan export of the stone shown as it was loaded, for a command that writes it out; or
// nothing, the grader told why.
std::optional<std::string> exportOfStoneShown(Program& program, const std::string& command) {
    WorkingExportRead loaded = shownStoneExportText(program);
    if (loaded.bytes) return std::move(loaded.bytes);
    const std::string file = program.folder.find("Test.txt").string();
    tell(program, (loaded.missing() ? "The stone shown has no scan export: " + file + " was not beside the program"
                                    : "The scan export of the stone shown, " + file + ", could not be read (" +
                                          loaded.unreadable + ")") +
                      ". " + command + " writes that export, so nothing was written.");
    return std::nullopt;
}

}  // namespace

std::vector<std::string> stoneFileLines(const ParamArray& actual, const ParamArray& stone) {
    // Each block goes out as one line of comma-separated values. readStoneFile goes by items and
    // not by lines, so only the "#" parts the blocks.
    return {joined(actual), "#", joined(stone)};
}

StoneFileBlocks readStoneFile(const std::filesystem::path& file) {
    platform::ListInput items(file);
    StoneFileBlocks blocks{ParamArray(kStoneParamCount, "-"), ParamArray(kStoneParamCount, "-")};
    bool edited = false;
    int i = 0;
    while (!items.atEnd()) {
        const std::string item = items.next();
        if (item == "#") {
            // A second "#" restarts the index too, so later items overwrite the edited block from
            // entry 0 while stoneItems keeps counting. The dividers count of 2 is what lets
            // notWholeStone turn such a file down.
            i = 0;
            edited = true;
            ++blocks.dividers;
            continue;
        }
        // Items past the 54th are counted but not stored. A block of 55 therefore keeps its first
        // 54 values, and its count of 55 shows notWholeStone that it is too long.
        if (i < kStoneParamCount) (edited ? blocks.stone : blocks.actual)[i] = item;
        ++(edited ? blocks.stoneItems : blocks.actualItems);
        if (i == 32767) break;  // the position counter goes no further
        ++i;
    }
    // Only the values are copied. stoneItems and dividers stay 0, so notWholeStone still refuses a
    // file without "#" although its one block can be used.
    if (!edited) blocks.stone = blocks.actual;
    return blocks;
}

// The checks go from the layout to the single value and stop at the first reason found: the number
// of "#", then the item count and the values of the block as loaded, then those of the block as
// edited.
std::optional<std::string> notWholeStone(const StoneFileBlocks& blocks) {
    // The export key an entry holds, where one fills it.
    const auto keyOf = [](int index) {
        for (const StoneParamKey& key : stoneParamKeys())
            if (key.index == index) return " (" + std::string(key.key) + ")";
        return std::string();
    };
    const std::string count = std::to_string(kStoneParamCount);
    if (blocks.dividers != 1)
        return blocks.dividers == 0 ? "it holds no \"#\" between the stone as loaded and the stone as edited"
                                    : "it holds " + std::to_string(blocks.dividers) + " \"#\", not one";
    const auto block = [&](const ParamArray& values, int items, const char* name) -> std::optional<std::string> {
        // The count has to be checked apart from the values: a block of 50 items ends in four "-"
        // fillers, which the loop below would accept as values not measured.
        if (items != kStoneParamCount)
            return "its stone " + std::string(name) + " holds " + std::to_string(items) + " values, not " + count;
        for (int i = 0; i < kStoneParamCount; ++i) {
            const std::string& value = values[static_cast<std::size_t>(i)];
            // The word entries (36, 49, 50 and 52) pass with any text, since no list of allowed
            // words is kept here.
            if (stone::holdsWord(i) || value == "-" || isPlainNumber(value)) continue;
            // The position is told counting from 1, so a bad entry 4 is reported as value 5. The
            // text is cut to 40 characters to keep the message short when the file holds something
            // else entirely.
            return "value " + std::to_string(i + 1) + " of its stone " + name + keyOf(i) + " is no number: \"" +
                   value.substr(0, 40) + "\"";
        }
        return std::nullopt;
    };
    if (auto why = block(blocks.actual, blocks.actualItems, "as loaded")) return why;
    return block(blocks.stone, blocks.stoneItems, "as edited");
}

std::vector<std::string> dmcDataLines(const ParamArray& values) {
    // Rebuilt in the same order, so the stone:: indexes hold for P as well. The array passed in
    // must reach at least entry 43 (LowerHalf), as the entries are read without a range check.
    ParamArray P;
    for (const auto& value : values) P.push_back(writtenValue(value));
    return {"[Cut]",
            "Shape=" + (P[stone::CuttingType] == "Princess" ? std::string("Prince") : P[stone::CuttingType]),
            "Diameter,mm=" + P[stone::Diameter],
            "SecondDiameter,mm=" + P[stone::DiameterMax],
            "CrownAngle,deg=" + P[stone::CrownAngle],
            "PavilionAngle,deg=" + P[stone::PavilionAngle],
            "TableDiameter,%=" + P[stone::Table],
            "GirdleBezel,%=" + P[stone::GirdleBezel],
            "StarFacets,%=" + P[stone::Star],
            "LowerFacets,%=" + P[stone::LowerHalf]};
}

void SaveFixDmc(Program& program, const std::string& xFile) {
    const auto file = program.folder.find(xFile + ".txt");
    const auto failure =
        vb::firstFailureEnds([&] { platform::writeLines(file, dmcDataLines(program.input.StoneParams)); });
    std::string& noted = program.app.fileNotWritten;
    if (!failure) {
        // A good write takes back only a note about this same file: a note on DMC_Original.txt
        // stays when DMC_Recut.txt is written. The space after the path matches the wording of the
        // note below, so the two must be changed together.
        if (noted.find(file.string() + " ") != std::string::npos) noted.clear();
        return;
    }
    // DiamCalc would show another stone's values: the grader is told, and the run says so,
    // in the words of why the file may not be written where the system says it.
    noted = "The DiamCalc file " + file.string() + " was not written (" + db::whyNotWritable(file).value_or(*failure) +
            "): it still holds what it held before this stone.";
    tell(program, noted);
    // Thrown last, so that the note is set and the grader told before the caller's remaining steps
    // are skipped.
    throw vb::Failure(vb::ErrorNumber::FileNotFound, *failure);
}

bool isScanExport(const std::filesystem::path& file) {
    // Only the first 4096 bytes are searched, so a section heading further down does not count.
    // The head is put in upper case first, which makes the case of the heading irrelevant.
    const platform::OpenedFile in(file);
    in.noteRefusal();
    std::string head(4096, '\0');
    const ssize_t got = in.ok() ? ::pread(in.fd(), head.data(), head.size(), 0) : 0;
    // pread returns -1 on an error. Raised to 0 it leaves an empty head, so the answer is false,
    // just as for a file that did not open.
    head.resize(static_cast<size_t>(std::max<ssize_t>(got, 0)));
    return platform::toUpperAscii(head).find("[NUMERICALPARAMETERS]") != std::string::npos;
}

void refreshCaptionWithGeneration(Program& program) {
    std::string caption = "Tarvo Facetrix-" + mainwin::stoneIdCaption(program);
    if (program.input.IsCarbonExport) caption += "[CARBON]";
    mainwin::setWindowCaption(program, caption);
}

void MnuSaveYKData_Click(Program& program) {
    // A reference, so the assignment after the write changes program.input itself, while target is
    // a copy that a cancel simply drops.
    auto& current = program.input.CurrentStoneFile;
    std::string target = current;
    // A current file that is a scan export (opened as one, or written by "Save As")
    // is not overwritten with a stone file: a new name is asked for instead.
    // A name typed without an extension gets the one File > Open lists, so the stone can be
    // found again.
    if (current.empty() || isScanExport(current)) {
        target = askSave(program, "YKData File|*.ykd", "Enter file name to Save As...");
        if (target.empty()) return;
        if (!std::filesystem::path(target).has_extension()) target += ".ykd";
    }
    const auto lines = stoneFileLines(program.input.ActualParams, program.input.StoneParams);
    if (!writtenWhole(program, "\"Save...\"", target, [&](const auto& copy) { platform::writeLines(copy, lines); }))
        return;
    // Reached only after a successful write: a failed one leaves the current file and the saved
    // mark as they were.
    current = target;
    program.input.StoneSaved = true;
    refreshCaptionWithGeneration(program);
}

bool refusedWithoutScanExport(Program& program, const std::string& command) {
    if (stoneHasScanExport(program.input)) return false;
    tell(program, "The stone shown was opened from the stone file " + program.input.CurrentStoneFile +
                      ", which holds no scan export: " + command +
                      " would write the working export, another stone's. Nothing was written; File > Save "
                      "keeps the stone shown in a stone file.");
    return true;
}

void MnuSaveAsYKData_Click(Program& program) {
    const std::string command = "\"Save As...\"";
    if (refusedWithoutScanExport(program, command)) return;
    // The export the stone shown was loaded with: the scanner may have written the next
    // stone's over the working export since, or taken it away.
    const auto exported = exportOfStoneShown(program, command);
    if (!exported) return;
    // The export's bytes are already in memory here, so a scan that arrives while the grader picks
    // a name does not change what is written.
    const std::string chosen = askSave(program, "Text File|*.txt", "Enter file name to Save As ...");
    if (chosen.empty()) {
        tell(program, "You cancelled the save option");
        return;
    }
    if (!writtenWhole(program, command, chosen, [&](const auto& copy) { platform::writeBytes(copy, *exported); }))
        return;
    // The current file is now a scan export, so the next "Save..." finds it through isScanExport
    // and asks for a new name instead of writing over it.
    program.input.CurrentStoneFile = chosen;
    refreshCaptionWithGeneration(program);
}

void MnuSaveDMCData_Click(Program& program) { SaveFixDmc(program, "DMC_Recut"); }

void MnuDMC_Click(Program& program) {
    const std::string chosen = askSave(program, "DMC Data File|*.txt", "Enter DMC Data file name...");
    if (chosen.empty()) {
        tell(program, "You cancelled ");
        return;
    }
    const auto lines = dmcDataLines(program.input.StoneParams);
    // The result can be dropped because nothing follows that depends on it, and writtenWhole has
    // already told of a failure.
    writtenWhole(program, "\"Export DMC Data\"", chosen, [&](const auto& copy) { platform::writeLines(copy, lines); });
}

void MnuDiamCalc_Click(Program& program) {
    SaveFixDmc(program, "DMC_Recut");
    // The DiamCalc viewer window is shown by the main window shell.
}

void MnuExpData_Click(Program& program) {
    const std::string command = "\"Export Data...\"";
    if (refusedWithoutScanExport(program, command)) return;
    const auto exported = exportOfStoneShown(program, command);
    if (!exported) return;
    const std::string chosen = askSave(program, "Text File|*.txt", "Enter file name...");
    if (chosen.empty()) {
        tell(program, "You cancelled the export option");
        return;
    }
    std::vector<std::string> lines;
    // All three tables are read into memory before the chosen file is touched, so a failure in the
    // last one leaves no export with part of the records.
    const auto unread = vb::firstFailureEnds([&] {
        for (const char* table : {"YK08_Actual", "YK08_Recut", "YK08_FACETWARE"}) {
            db::Recordset rows;
            rows.open(program.common.ReportConnection, std::string("Select * from ") + table);
            // The loop runs over the fields and not the rows: only the first record of a table is
            // taken. A table without records still gives its lines, each a field name, "=" and
            // nothing after it, as a Null field does.
            for (int i = 0; i < rows.fieldCount(); ++i) {
                std::string value;
                if (!rows.isEOF()) {
                    const vb::Variant field = rows.field(i);
                    if (!field.isNull()) value = field.toText();
                }
                lines.push_back(rows.fieldName(i) + "=" + value);
            }
            rows.close();
        }
    });
    if (unread) {
        tell(program, "The records of the stone could not be read from Reports.mdb (" + *unread + "). " + command +
                          " wrote nothing.");
        return;
    }
    // Both parts go into the same copy, the export first and the records appended after it, so the
    // chosen file is replaced by the two together or not at all.
    writtenWhole(program, command, chosen, [&](const auto& copy) {
        platform::writeBytes(copy, *exported);
        platform::appendLines(copy, lines);
    });
}

void Image5_Click(Program& program) {
    platform::runHookOrSay(program.folder, program.dialogs(), "diamcalc_bat.bat", "DiamCalc");
}
void Image7_Click(Program& program) { SaveFixDmc(program, "DMC_Original"); }
void Image8_Click(Program& program) { SaveFixDmc(program, "DMC_Recut"); }

}  // namespace facetrix
