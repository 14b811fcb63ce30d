// The registry of the program's window objects and of the loaded windows.
#include "forms/forms.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace facetrix::forms {

// Owns each window object under its type and keeps bare pointers to it in the loaded and
// activation lists, which release clears before the object is destroyed. Actions enter through
// runUserRoad, whose depth counter tells an outermost road, run by the keeper if there is one,
// from a step nested in it. A failure passes through tellFailure on its way out of each level and
// is rethrown to the caller.
Forms::Forms() : loop_(&ownLoop_) {}
Forms::Forms(EventLoop& loop) : loop_(&loop) {}

Forms::~Forms() { closeDown(); }

void Forms::closeDown() {
    for (auto& [type, form] : byType_) release(*form);
    byType_.clear();
    loaded_.clear();
    active_ = nullptr;
    activeOrder_.clear();
    loop_ = &ownLoop_;
    host_ = &headless_;
}

Form& Forms::adopt(std::type_index type, std::unique_ptr<Form> made) {
    Form& form = *made;
    // The object is registered before created runs, so code started there that asks for the same
    // type finds this object and doesn't make a second one.
    byType_.emplace(type, std::move(made));
    form.created(*this);
    return form;
}

void Forms::runUserRoad(const std::function<void()>& action) {
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    } inside(roadDepth_);
    try {
        runRoadInside(action);
    } catch (const std::exception& failure) {
        tellFailure(failure);
        if (roadDepth_ == 1) told_ = nullptr;
        throw;
    }
    if (roadDepth_ == 1) told_ = nullptr;
}

void Forms::runRoadInside(const std::function<void()>& action) {
    if (roadDepth_ == 1 && keeper_) return keeper_(action);
    if (roadDepth_ == 1) return action();
    // A step inside a road's wait for the grader: what it wrote is kept, and the road waits
    // again after it.
    const auto stepEnded = [this] {
        if (keepGraderStep_) keepGraderStep_();
        beforeGraderWait();
    };
    try {
        action();
    } catch (...) {
        // A step that fails also ends here: what it wrote is kept and the wait resumes before the
        // failure travels on.
        stepEnded();
        throw;
    }
    stepEnded();
}

void Forms::tellFailure(const std::exception& failure) {
    const std::exception_ptr current = std::current_exception();
    // Rethrowing keeps the same exception object, so pointers compare equal: a failure told at
    // depth 2 is recognised at depth 1 and not told twice. The outermost road then clears told_.
    if (!teller_ || (told_ && current == told_)) return;
    told_ = current;
    if (timerRoad_) {
        if (failure.what() == lastTimerFailure_) return;
        lastTimerFailure_ = failure.what();
    }
    try {
        teller_(failure);
    } catch (...) {
        // The telling failed too: the failure goes on to standard error as before.
    }
}

void Forms::runTimerRoad(const std::function<void()>& action) {
    struct Tick {
        bool& timer;
        const bool before;
        explicit Tick(bool& t) : timer(t), before(std::exchange(t, true)) {}
        ~Tick() { timer = before; }
    } tick(timerRoad_);
    runUserRoad(action);
}

void Forms::holdBusy() {
    // Only the change from 0 to 1 holds reaches the host, and in releaseBusy only the change from
    // 1 to 0, so nested holds don't flicker.
    if (busyHolds_++ == 0) host_->busyChanged(true);
}

void Forms::releaseBusy() {
    if (busyHolds_ == 0) return;
    if (--busyHolds_ == 0) host_->busyChanged(false);
}

void Forms::refreshAfterRoad(Form& form) {
    if (roadDepth_ == 0) form.Refresh();
}

void Forms::noteLoaded(Form& form) { loaded_.push_back(&form); }

void Forms::noteUnloaded(Form& form) {
    std::erase(loaded_, &form);
    std::erase(activeOrder_, &form);
    if (active_ == &form) active_ = nullptr;
}

void Forms::noteActive(Form* form) {
    active_ = form;
    if (!form) return;
    std::erase(activeOrder_, form);
    activeOrder_.push_back(form);
}

Form* Forms::activeBefore() const {
    for (auto it = activeOrder_.rbegin(); it != activeOrder_.rend(); ++it)
        if (*it != active_ && (*it)->isLoaded() && (*it)->Visible()) return *it;
    return nullptr;
}

void Forms::release(Form& form) {
    if (form.isLoaded()) {
        for (Control* c : form.controls_) c->formUnloading();
        host().formUnloading(form);
    }
    noteUnloaded(form);
    form.forms_ = nullptr;
}

bool Forms::unloadAll(Form* except) {
    // Unloading changes loaded_, so the loop walks a copy. A window that went along with an
    // earlier one is no longer in loaded_ and is skipped.
    const std::vector<Form*> order = loaded_;
    for (Form* f : order) {
        if (f == except || std::find(loaded_.begin(), loaded_.end(), f) == loaded_.end()) continue;
        if (!f->Unload(UnloadMode::FormCode)) return false;
    }
    return true;
}

}  // namespace facetrix::forms
