// Where the open choices of an instantiation come from: a random draw for a run, or the digits of a
// variant number when every variant of a task is checked or one is replayed.
#pragma once

namespace kuzbrik {

class Chooser {
public:
    virtual ~Chooser() = default;

    // One of `count` possibilities, 0..count-1. Asked once per choice, also when count is 1, in the
    // fixed order of the instantiation's passes.
    virtual int choose(int count) = 0;
};

} // namespace kuzbrik
