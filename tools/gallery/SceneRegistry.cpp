/*
 * Keeps scenes by name in one process-wide map, created on first use so that static registrars in
 * other files can add to it during start-up.
 */
#include "tools/gallery/SceneRegistry.h"

#include "tools/gallery/Scenes.h"

namespace gallery {

SceneRegistry& SceneRegistry::shared() {
    static SceneRegistry registry;
    // Hands the registry over directly, since a call to shared() from registerScenes would
    // re-enter this unfinished initialisation.
    static const bool registered = (registerScenes(registry), true);
    (void)registered;
    return registry;
}

void SceneRegistry::add(const std::string& name, Scene scene) { scenes_[name] = std::move(scene); }

const Scene* SceneRegistry::find(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& entry : scenes_) out.push_back(entry.first);
    return out;
}

}  // namespace gallery
