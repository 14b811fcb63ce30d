// The tables and views the installation makes in each database file it ships, as its
// build made them (data/tools/table_list over the built files): a database of that name
// that lacks one of them is damaged, whatever step would have read the table. The build
// marks each database it makes with one application id in its header, by which a file is
// known as the installation's.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix::db {

// Whether an application id is the one the installation's build writes into its databases.
bool installationDatabaseId(std::uint32_t applicationId);

// The tables and views of the shipped database of that file name (letter case aside), in
// the order the build made them; none for a file the installation does not ship.
std::span<const std::string_view> installedTables(std::string_view fileName);

// A table the installation makes, with its CREATE text as the built file keeps it.
struct InstalledTable {
    std::string_view name;
    std::string_view create;
};

// The tables (not the views) of the shipped database of that file name, each with its
// CREATE text; none for a file the installation does not ship.
std::span<const InstalledTable> installedTableTexts(std::string_view fileName);

// One column of a CREATE TABLE text: its name and its whole declaration as written (name,
// type and constraints), comments left out and white space made single blanks.
struct ColumnDeclaration {
    std::string name;
    std::string declaration;
};

// The columns a CREATE TABLE text declares, in order; the table's own constraints after
// them are no columns.
std::vector<ColumnDeclaration> columnDeclarations(std::string_view create);

}  // namespace facetrix::db
