// Ending the program from deep inside an operation, as the original's End did:
// nothing after it runs. It is not a run-time error, so no step swallows it; the
// program's main loop catches it and closes down.
#pragma once

namespace facetrix {

struct ProgramEnd {};

[[noreturn]] inline void endProgram() { throw ProgramEnd{}; }

}  // namespace facetrix
