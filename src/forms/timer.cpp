// Starting and stopping a timer on the program's event loop.
#include "forms/timer.h"

#include "forms/form.h"
#include "forms/forms.h"
#include "vb/failure.h"

namespace facetrix::forms {

void Timer::setInterval(int ms) {
    touch();
    if (ms < 0 || ms > 65535) throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Invalid property value");
    s_.interval = ms;
    changed(Property::Interval);  // a new interval starts the count afresh, even an unchanged one
}

void Timer::propertyChanged(Property property) {
    if (property == Property::Interval || property == Property::Enabled) restart();
}

void Timer::stop() {
    if (id_ != 0 && loop_) loop_->stopTimer(id_);
    id_ = 0;
}

void Timer::restart() {
    stop();
    if (!form().isLoaded() || !Enabled() || s_.interval <= 0) return;
    loop_ = &form().forms().loop();
    id_ = loop_->startTimer(s_.interval, [this] { form().forms().runTimerRoad([this] { raise(Tick); }); });
}

}  // namespace facetrix::forms
