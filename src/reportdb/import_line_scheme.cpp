// The reading and writing scheme shared by every import of the scanner's files.

#include "reportdb/import_line_scheme.h"

#include "platform/text_case.h"
#include "platform/text_input.h"
#include "vb/step.h"

namespace facetrix {

std::vector<std::string> importLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    vb::step([&] { lines = platform::readLines(file); });
    return lines;
}

std::vector<std::string> importItems(const std::filesystem::path& file) {
    std::vector<std::string> items;
    vb::step([&] { items = platform::readListItems(file); });
    return items;
}

bool KeyValueSplit::split(const std::string& text) {
    const auto equals = text.find('=');
    hadEquals_ = equals != std::string::npos;
    if (hadEquals_) {
        key_ = text.substr(0, equals);
        value_ = text.substr(equals + 1);
        haveKey_ = true;
    } else {
        value_ = text;
    }
    return haveKey_;
}

void StoneTableRows::open(const db::Connection& connection, const std::vector<std::string>& tables) {
    sets_.clear();
    sets_.resize(tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i)
        vb::step([&] { sets_[i].open(connection, "Select * from " + tables[i]); });
}

namespace {

// The key column of every stone table: the import sets it, no line of a file does.
constexpr std::string_view kKeyColumn = "RID";

}  // namespace

void StoneTableRows::begin(int rid) {
    for (auto& set : sets_)
        vb::step([&] {
            set.addNew();
            set.setField(kKeyColumn, rid);
        });
}

void StoneTableRows::write(const std::string& key, const std::string& value) {
    if (platform::equalsIgnoreCase(key, kKeyColumn)) return;
    for (auto& set : sets_)
        vb::step([&] {
            if (set.hasField(key)) set.setField(key, value);
        });
}

void StoneTableRows::writeOrNA(const std::string& key, const std::string& value) {
    write(key, value.empty() ? std::string("N/A") : value);
}

void StoneTableRows::save() {
    for (auto& set : sets_) vb::step([&] { set.update(); });
}

void StoneTableRows::close() {
    for (auto& set : sets_) closeWhenOpen(set);
}

ImportTransaction::ImportTransaction(db::Connection& connection) : connection_(connection) {
    // A connection already in a transaction (the road's write batch) takes the import's
    // writes into it: they reach the disk with the rest of the road's records.
    if (connection_.isOpen() && !connection_.inTransaction()) begun_ = vb::step([&] { connection_.execute("BEGIN"); });
}

ImportTransaction::~ImportTransaction() {
    // A commit that failed (another program reads the file) would keep the transaction
    // and the file's write lock: it is dropped.
    if (begun_ && !vb::step([&] { connection_.execute("COMMIT"); })) vb::step([&] { connection_.execute("ROLLBACK"); });
}

void closeWhenOpen(db::Recordset& recordset) {
    vb::step([&] {
        if (recordset.isOpen()) recordset.close();
    });
}

void markUserDataShape(db::Recordset& userData, int rid, const std::string& shape) {
    vb::step([&] {
        if (userData.recordCount() == 0) {
            userData.addNew();
            userData.setField("RID", rid);
        }
    });
    vb::step([&] { userData.setField("SHAPE", shape); });
}

}  // namespace facetrix
