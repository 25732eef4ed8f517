#pragma once

namespace pf {

// Counts a walk over a list as running for as long as it lives, so nested calls know to leave
// the list alone; it counts down even when the walk throws.
class NestingDepth {
public:
    explicit NestingDepth(int& depth) : depth_(depth) { ++depth_; }
    ~NestingDepth() { --depth_; }
    NestingDepth(const NestingDepth&) = delete;
    NestingDepth& operator=(const NestingDepth&) = delete;

private:
    int& depth_;
};

}  // namespace pf
