// Reading a report's data: every query of the report runs once on a read-only connection
// to the reports database, then each item takes what it shows from the rows.
#pragma once

#include "reports/report_content.h"

#include <filesystem>

namespace facetrix::db {
class DeferredRead;
}

namespace facetrix::reports {

// Fails (vb::Failure) when the database cannot be opened or a query cannot run.
ReportContent readContent(const ReportDefinition& definition, const std::filesystem::path& database,
                          const std::string& today);
// The same from the database as a read put off sees it.
ReportContent readContent(const ReportDefinition& definition, db::DeferredRead& read, const std::string& today);

}  // namespace facetrix::reports
