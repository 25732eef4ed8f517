#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Stage.h"

namespace gallery {

// A whole scene put together on a stage, for looking at pieces in their setting.
struct Scene {
    int width = 550;
    int height = 400;
    // Builds the scene on a fresh stage of the scene's size; may step frames itself.
    std::function<void(pf::Stage& stage)> build;
};

// The named scenes that `gallery --scene NAME` can draw.
class SceneRegistry {
public:
    static SceneRegistry& shared();

    void add(const std::string& name, Scene scene);
    const Scene* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    SceneRegistry() = default;
    std::map<std::string, Scene> scenes_;
};

}  // namespace gallery
