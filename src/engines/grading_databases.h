// The connections that every grading-database object shares: one slot per
// laboratory database number, the class-name database, and the few values the
// lookups leave for their callers.
#pragma once

#include "engines/grading_host.h"
#include "engines/table_cache.h"
#include "platform/db/connection.h"
#include "platform/db/damage_notes.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace facetrix {

struct GradingDatabases {
    explicit GradingDatabases(GradingHost& host) : host(host) {}

    GradingHost& host;
    // Slots 0 to 10; a slot's connection object is created on first use and kept.
    std::array<std::unique_ptr<db::Connection>, 11> LabConnections;
    std::unique_ptr<db::Connection> ClassNameConnection;
    // The number of the built-in girdle-thickness or culet-size band found last.
    int16_t LastDescriptionId = 0;
    // The star length modulo 5 of the last snapping to multiples of 5.
    double FiveStepRemainder = 0;
    // The band table a lookup could not read since the engine's grading began; "" when none.
    std::string UnreadTable;
    // Whether the latest range suggestion found values.
    bool SuggestionsFound = false;
    // The band, description and class tables read so far, while their files are unchanged.
    TableCache tables;
    // The class names found while a KeptClassNames lives, by laboratory key and serial.
    int classNameKeepers = 0;
    std::map<std::pair<std::string, int>, std::string> keptClassNames;

    // The connection of slot n, created unopened when the slot is empty;
    // vb::Failure(SubscriptOutOfRange) outside 0 to 10.
    db::Connection& labConnection(int n);
    db::Connection& classNameConnection();

    // The laboratory key of a grading database: the base name of the file behind the
    // connection text when it ends in .mdb or .enc, whatever folders above it are called;
    // "" otherwise. Worked out once per text.
    const std::string& labKey(const std::string& connectionText);

    // Tells the operator about a grading database that is missing or cannot be read, once
    // per run: every grading opens the databases again, and each would say it anew.
    void tellOnce(const std::string& message);
    // The same for a database file found damaged (damage: what is wrong with it), which the
    // run then keeps among those told.
    void tellDamaged(const std::filesystem::path& file, const std::string& damage, const std::string& message);
    // The damaged database files told of in this run, in the order told.
    const std::vector<std::filesystem::path>& damagedTold() const { return damagedTold_; }
    // Whether this damage of the file was told in this run.
    bool damageTold(const std::filesystem::path& file, const std::string& damage) const {
        return damagesTold_.count({file.native(), damage}) != 0;
    }

    // An engine's grading from the tables of the database behind con begins: no table
    // unread yet, and the damage met on its file so far.
    void beginReads(const db::Connection& con);
    // Whether the grading begun last lacked a table it needed (UnreadTable) or met its
    // file damaged, so that it grades nothing.
    bool readsFailed() const;

private:
    std::set<std::string> told_;
    std::vector<std::filesystem::path> damagedTold_;
    std::set<std::pair<std::string, std::string>> damagesTold_;
    db::DamageWatch reads_;  // the file of the grading begun last
    std::map<std::string, std::string> labKeys_;
};

// While one lives, MainFNC::eClassName keeps each class name it finds, so that one
// grading names the same serial of the same laboratory once (a grading names a handful
// of serials dozens of times; the class-name database is never written meanwhile).
// Kept names are dropped when the outermost one ends.
class KeptClassNames {
public:
    explicit KeptClassNames(GradingDatabases& shared) : shared_(shared) { ++shared_.classNameKeepers; }
    ~KeptClassNames() {
        if (--shared_.classNameKeepers == 0) shared_.keptClassNames.clear();
    }
    KeptClassNames(const KeptClassNames&) = delete;
    KeptClassNames& operator=(const KeptClassNames&) = delete;

private:
    GradingDatabases& shared_;
};

}  // namespace facetrix
