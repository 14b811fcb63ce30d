// The program-wide registry object and the shared database connections.
#pragma once

#include "common/main_api.h"
#include "platform/db/connection.h"

namespace facetrix {

struct CommonState {
    explicit CommonState(platform::SettingsStore& settings) : SettingsApi(settings) {}

    MainAPI SettingsApi;
    db::Connection ReportConnection;     // "Reports.mdb"
    db::Connection ClassConnection;      // "Class.mdb"
    db::Connection ClassNameConnection;  // "Class_name.mdb"
};

}  // namespace facetrix
