// What the environment works on: the data folder, the board, the translated program, the run's
// state, the random source and the loaded task's pictures and texts. The main window owns the one
// session; the windows that act on the board or the run reach it through Windows::session().
#pragma once

#include "exec/run_state.h"
#include "exec/run_timeline.h"
#include "field/board.h"
#include "field/random.h"
#include "field_render/task_loader.h"
#include "lang/program.h"

#include <cstdint>
#include <string>
#include <utility>

namespace kuzbrik {

struct Session {
    Session(std::string folder, std::uint64_t seed) : dataDir(std::move(folder)), random(seed) {}

    std::string dataDir;
    Board board;
    Program program;
    RunState runState;
    Random random;
    TaskAssets assets;
    RunTimeline timeline; // the last run's steps, to be seen again
};

} // namespace kuzbrik
