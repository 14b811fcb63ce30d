// The plan files a road imports, removed once their records are stored.

#include "reportdb/plan_files.h"

#include "common/app_state.h"
#include "platform/fs.h"
#include "platform/text_case.h"
#include "program.h"
#include "vb/step.h"

#include <algorithm>
#include <vector>

namespace facetrix {

namespace {

using Plans = std::vector<ImportedPlan>;

// A template so that it serves both const and changeable lists: planWaits only looks, while add
// and forget change or erase through the iterator returned. Names match without regard to case, so
// "Plan.txt" and "PLAN.TXT" are one plan.
template <typename List>
auto findPlan(List& plans, const std::string& name) {
    return std::find_if(plans.begin(), plans.end(),
                        [&](const ImportedPlan& plan) { return platform::equalsIgnoreCase(plan.name, name); });
}

// Adds the plan, or marks the one there removed when stored as well.
void add(Plans& plans, const ImportedPlan& plan) {
    const auto there = findPlan(plans, plan.name);
    // Keeps each name once per list. The mark only goes from false to true: a plan added with true
    // and again with false is still removed when stored.
    if (there == plans.end())
        plans.push_back(plan);
    else
        there->removedWhenStored = there->removedWhenStored || plan.removedWhenStored;
}

bool planListed(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& listed) { return platform::equalsIgnoreCase(listed, name); });
}

void forget(Plans& plans, const std::string& name) {
    // Erasing one entry is enough, since add never lets a name into a list twice.
    if (const auto there = findPlan(plans, name); there != plans.end()) plans.erase(there);
}

// Settles a list whose records are stored. It must not be given the lost list itself, because
// forget erases from that list during the loop.
void store(Program& program, Plans& plans) {
    auto& waiting = program.app.plansNotStored;
    for (const ImportedPlan& plan : plans) {
        // A deletion that fails is ignored, and the plan stops waiting all the same.
        if (plan.removedWhenStored) vb::step([&] { program.folder.deleteIfPresent(plan.name); });
        // An earlier import of this plan may have been lost; its records are stored now, so that
        // wait ends too.
        forget(waiting.lost, plan.name);
    }
    plans.clear();
}

}  // namespace

// The old flag is read before the body sets it, so a nested RoadPlans puts back true and the outer
// road goes on.
RoadPlans::RoadPlans(Program& program) : program_(program), before_(program.app.plansNotStored.roadRunning) {
    program.app.plansNotStored.roadRunning = true;
}

RoadPlans::~RoadPlans() { program_.app.plansNotStored.roadRunning = before_; }

void planImported(Program& program, const std::string& name, bool removedWhenStored) {
    auto& waiting = program.app.plansNotStored;
    if (!waiting.roadRunning) {
        if (removedWhenStored) vb::step([&] { program.folder.deleteIfPresent(name); });
        return;
    }
    add(waiting.road, {name, removedWhenStored});
}

void plansStored(Program& program, bool keptToo) {
    auto& waiting = program.app.plansNotStored;
    // Without keptToo the kept plans go on waiting, files untouched.
    if (keptToo) store(program, waiting.kept);
    store(program, waiting.road);
}

void plansNotStored(Program& program, bool kept) {
    auto& waiting = program.app.plansNotStored;
    for (const ImportedPlan& plan : waiting.road) {
        add(kept ? waiting.kept : waiting.lost, plan);
        // A plan whose records are now kept no longer needs another import, so it leaves the lost
        // list.
        if (kept) forget(waiting.lost, plan.name);
    }
    waiting.road.clear();
}

bool planWaits(const Program& program, const std::string& name) {
    const auto& waiting = program.app.plansNotStored;
    for (const Plans* plans : {&waiting.road, &waiting.kept, &waiting.lost})
        if (findPlan(*plans, name) != plans->end()) return true;
    return false;
}

std::string plansWaitingText(const Program& program) {
    std::vector<std::string> names;
    const auto& waiting = program.app.plansNotStored;
    // One name can stand in several lists, but the text gives it once.
    for (const Plans* plans : {&waiting.road, &waiting.kept, &waiting.lost})
        for (const ImportedPlan& plan : *plans)
            if (!planListed(names, plan.name)) names.push_back(plan.name);
    if (names.empty()) return {};
    std::string list;
    // Two names give "a and b", three give "a, b and c".
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return (names.size() == 1 ? "The plan " + list + " stays" : "The plans " + list + " stay") +
           " beside the program until " + (names.size() == 1 ? "its" : "their") + " records are stored.";
}

}  // namespace facetrix
