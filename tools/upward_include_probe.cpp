// A source of the engines folder that names a header of the top folder in one of the ways
// below, chosen by the build: compiled with the engines library's include root it must fail
// because that header is not found (the tests UpwardIncludeFailsToCompile.*). The headers
// of its own folder and of a folder before it come first and are found.
#include "engines/work_table.h"
#include "program.h"
#include "vb/failure.h"

#if defined(FACETRIX_UP_BY_NAME)
#include "app/run_report.h"
#elif defined(FACETRIX_UP_THROUGH_OWN_FOLDER)
#include "engines/../app/run_report.h"
#elif defined(FACETRIX_UP_BY_MACRO)
#define FACETRIX_UP "app/run_report.h"
#include FACETRIX_UP
#endif
