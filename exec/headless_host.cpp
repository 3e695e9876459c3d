/*
 * Out-of-line members of the windowless host: status is stored for later reading, and a step wait
 * returns at once by letting the next step run. Reaching the limit clears runActive, as "Стоп"
 * would.
 */
#include "exec/headless_host.h"

namespace kuzbrik {

HeadlessHost::HeadlessHost(RunState& state, long long lineLimit) : state_(state), lineLimit_(lineLimit) {}

void HeadlessHost::setStatus(const std::string& text, StatusColour colour) {
    statusText_ = text;
    statusColour_ = colour;
}

void HeadlessHost::waitForStep() {
    state_.debugStep = kDebugMayRun;
}

void HeadlessHost::reachLineLimit() {
    lineLimitReached_ = true;
    state_.runActive = false;
}

} // namespace kuzbrik
