// The plan files beside the program that a road imports (the recut plans, the rough mark):
// a plan is removed only once the records that hold it are stored, so a reports database
// that does not take them (another program holds it) leaves the plan beside the program,
// to be imported again, and an end of the program meanwhile loses nothing.
#pragma once

#include <string>

namespace facetrix {

struct Program;

// While it lives, a road keeps its records as one batch: the plans it imports wait for the
// batch (plansStored, plansNotStored). Outside a road a plan's records were written straight
// to the file, and an import removes its plan at once.
class RoadPlans {
public:
    explicit RoadPlans(Program& program);
    ~RoadPlans();
    RoadPlans(const RoadPlans&) = delete;
    RoadPlans& operator=(const RoadPlans&) = delete;

private:
    Program& program_;
    bool before_;
};

// The import of the plan file `name` ran: removedWhenStored, the file is removed once the
// road's records are stored (at once outside a road); otherwise it stays for the end of the
// program, which removes it unless its records are still to be stored.
void planImported(Program& program, const std::string& name, bool removedWhenStored);
// The road's records reached the database, and with them, when keptToo, the records kept
// from earlier roads: the plans they hold are removed as their imports remove them.
void plansStored(Program& program, bool keptToo);
// The road's records did not reach the database: its plans stay beside the program, waiting
// in the records kept for the next road (kept) or for an import again.
void plansNotStored(Program& program, bool kept);
// Whether the file `name` is a plan whose records are still to be stored.
bool planWaits(const Program& program, const std::string& name);
// The plans whose records are still to be stored, named for the grader; "" when none.
std::string plansWaitingText(const Program& program);

}  // namespace facetrix
