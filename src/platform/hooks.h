// The installation's hook scripts and the few external programs the program
// starts. A hook "Name.bat" is the script "Name.sh" beside the program, found
// without regard to case, run with /bin/sh in the program folder.
#pragma once

#include "platform/dialogs.h"
#include "platform/fs.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix::platform {

// Background: started and left to run (the original started hooks minimised and
// went on); UntilDone: the caller waits for it to end.
enum class RunWait { Background, UntilDone };

// "Report.bat" -> "Report.sh" (a name without ".bat" gets ".sh" added).
std::string hookScriptName(std::string_view batName);
// The script's path beside the program, in the spelling found on disk.
// vb::Failure for a name that is not a plain file name.
std::filesystem::path hookPath(const ProgramFolder& folder, std::string_view batName);
bool hookPresent(const ProgramFolder& folder, std::string_view batName);
// Runs the hook with /bin/sh, the program folder as working folder and standard
// input from /dev/null. Returns whether it started (false when it is absent).
bool runHook(const ProgramFolder& folder, std::string_view batName, RunWait wait = RunWait::Background);

// Runs the hook in the background; when it is absent, says so in an information box:
// "<what> could not be started: "<Name>.sh" is missing beside the program.".
// Returns whether it started.
bool runHookOrSay(const ProgramFolder& folder, Dialogs& dialogs, std::string_view batName, const std::string& what);

// Starts a program with its arguments as they stand (argv[0] is looked up on
// PATH when it holds no "/"), without a shell. Returns whether it started.
bool runProgram(const std::vector<std::string>& argv, const std::filesystem::path& workingFolder,
                RunWait wait = RunWait::Background);

}  // namespace facetrix::platform
