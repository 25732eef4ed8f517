// gallery <outdir>                 every picture and clip frame, as contact sheets and one PNG each
// gallery <outdir> --scene NAME    one named scene (see Scenes.cpp); --scene list names them
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "assets/AssetLibrary.h"
#include "platform/Bitmap.h"
#include "render/Renderer.h"
#include "tools/gallery/ContactSheet.h"
#include "tools/gallery/SceneRegistry.h"

namespace {

// Draws the asset library, or one registered scene, to PNG files in software. main checks the
// arguments, installs the rasterizer and hands over to drawEverything or drawScene, whose result
// becomes the exit code. Scenes come from the shared SceneRegistry, which the scene files fill
// from static initialisers before main runs.
constexpr double LOOK_SCALE = 2.0;

// A slash in a name would otherwise point into a subfolder: "a/b c" becomes "a_b_c". The cast to
// unsigned char is needed because isalnum is undefined for negative char values.
std::string fileSafe(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') c = '_';
    return out;
}

// One frame of a clip, drawn at its own size into a bitmap of its bounds.
Ptr<pf::BitmapData> frameImage(const pf::Clip& clip) {
    // Measured in the clip's own coordinates, so the corner may be negative when drawing reaches
    // left of or above its origin.
    pf::Rect b = clip.getBounds(&clip);
    // Rounded up to keep a partly covered last pixel (40.2 gives 41), and at least 1 so that an
    // empty frame still gets a bitmap.
    int w = std::max(1, static_cast<int>(std::ceil(b.width))), h = std::max(1, static_cast<int>(std::ceil(b.height)));
    auto image = std::make_shared<pf::BitmapData>(w, h);
    // Moves the corner of the bounds to 0,0: with b.x at -12 the drawing shifts 12 to the right
    // instead of being cut off.
    render::drawObjectSoftware(clip, *image, pf::Matrix{.tx = -b.x, .ty = -b.y}, 1.0, nullptr);
    return image;
}

int drawEverything(const std::string& outdir) {
    auto& library = assets::AssetLibrary::instance();
    std::filesystem::create_directories(outdir + "/pictures");
    std::filesystem::create_directories(outdir + "/clips");
    gallery::ContactSheet pictures("pictures", LOOK_SCALE);
    for (const auto& name : library.bitmapNames()) {
        auto data = library.bitmapData(name);
        render::savePng(*data, outdir + "/pictures/" + fileSafe(name) + ".png");
        pictures.add(std::make_shared<pf::Bitmap>(data),
                     name + " " + std::to_string(data->width()) + "x" + std::to_string(data->height()));
    }
    gallery::ContactSheet clips("clips", LOOK_SCALE);
    for (const auto& name : library.clipNames()) {
        int frames = library.clip(name)->totalFrames();
        // Clip frames count from 1, so the last one is totalFrames itself.
        for (int frame = 1; frame <= frames; ++frame) {
            auto clip = library.clip(name);
            clip->gotoAndStop(frame);
            render::savePng(*frameImage(*clip), outdir + "/clips/" + fileSafe(name) + "-" + std::to_string(frame) + ".png");
            clips.add(clip, name + " " + std::to_string(frame) + "/" + std::to_string(frames));
        }
    }
    int pages = pictures.save(outdir) + clips.save(outdir);
    std::printf("gallery: %zu pictures, %zu clips, %d contact sheets in %s\n", library.bitmapNames().size(),
                library.clipNames().size(), pages, outdir.c_str());
    return 0;
}

int drawScene(const std::string& outdir, const std::string& name) {
    auto& registry = gallery::SceneRegistry::shared();
    const gallery::Scene* scene = registry.find(name);
    // "list" is not reserved: it lands here because no scene has that name, and differs from a
    // mistyped name only in the heading and the exit code, 0 instead of 1.
    if (!scene) {
        std::fprintf(stderr, name == "list" ? "scenes:" : "gallery: no scene '%s'; scenes:", name.c_str());
        for (const auto& known : registry.names()) std::fprintf(stderr, " %s", known.c_str());
        std::fprintf(stderr, "\n");
        return name == "list" ? 0 : 1;
    }
    std::filesystem::create_directories(outdir);
    // The stage gets its size before build runs, since builders lay themselves out by stageWidth
    // and stageHeight.
    pf::Stage stage(scene->width, scene->height);
    scene->build(stage);
    pf::BitmapData image(scene->width, scene->height);
    render::drawStageSoftware(stage, image);
    std::string path = outdir + "/scene-" + fileSafe(name) + ".png";
    if (!render::savePng(image, path)) return 1;
    std::printf("gallery: wrote %s\n", path.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // An option where the folder belongs (say --help) is never taken for a folder name.
    const bool folderFirst = argc >= 2 && argv[1][0] != '-';
    // The count is tested before argv[2] is read; a lone "--scene" without a name is refused with
    // exit code 2.
    if (!folderFirst || (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--scene"))) {
        std::fprintf(stderr, "usage: gallery <outdir> [--scene NAME|list]\n");
        return 2;
    }
    render::installRasterizer();
    return argc == 4 ? drawScene(argv[1], argv[3]) : drawEverything(argv[1]);
}
