/*
 * Packs labelled pictures into rows from left to right and writes them out as numbered PNG pages.
 * Adding a picture just stores it; saving measures each one, gives it a place, and renders a page
 * whenever the next tile would not fit below. Each page gets its own stage, cut to the height its
 * rows need. Saving moves and scales the stored pictures themselves, since they are shared and not
 * copied.
 */
#include "tools/gallery/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Stage.h"
#include "platform/TextField.h"
#include "render/Renderer.h"

namespace gallery {

namespace {

constexpr int PAGE_WIDTH = 1600;
// Limits where tiles may end; the closing gap comes on top, so a full page can be 3008 high.
constexpr int PAGE_MAX_HEIGHT = 3000;
constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 14;
constexpr int MIN_TILE_WIDTH = 64;
constexpr std::uint32_t BACKDROP = 0xFF3A3440;

// The bounds are in the picture's own unscaled units, x and y in page pixels.
struct Placed {
    Ptr<pf::DisplayObject> picture;
    std::string label;
    pf::Rect bounds;
    int x;
    int y;
};

Ptr<pf::TextField> labelFor(const std::string& text, int x, int y, int width) {
    auto field = std::make_shared<pf::TextField>();
    field->setFormat(pf::TextFormat{.font = "fixed", .size = 10, .color = 0xF0E0B8});
    field->setText(text);
    field->x = x;
    field->y = y;
    field->setWidth(width);
    field->setHeight(LABEL_HEIGHT);
    return field;
}

bool writePage(const std::vector<Placed>& page, int height, double scale, const std::string& path) {
    pf::Stage stage(PAGE_WIDTH, height);
    for (const auto& tile : page) {
        // Cancels the offset of the bounds. With bounds.x -10, scale 4 and tile.x 8 the picture
        // goes to 48, and its left edge lands on 8.
        tile.picture->x = tile.x - tile.bounds.x * scale;
        tile.picture->y = tile.y - tile.bounds.y * scale;
        tile.picture->scaleX = tile.picture->scaleY = scale;
        stage.addChild(tile.picture);
        int width = std::max(MIN_TILE_WIDTH, static_cast<int>(std::ceil(tile.bounds.width * scale)));
        stage.addChild(
            labelFor(tile.label, tile.x - 2, tile.y + static_cast<int>(std::ceil(tile.bounds.height * scale)), width + 40));
    }
    pf::BitmapData image(PAGE_WIDTH, height);
    render::drawStageSoftware(stage, image, BACKDROP);
    return render::savePng(image, path);
}

}  // namespace

ContactSheet::ContactSheet(std::string title, double scale) : title_(std::move(title)), scale_(scale) {}

void ContactSheet::add(Ptr<pf::DisplayObject> picture, const std::string& label) {
    tiles_.push_back(Tile{.picture = std::move(picture), .label = label});
}

int ContactSheet::save(const std::string& outdir) const {
    int pages = 0;
    std::vector<Placed> page;
    int x = GAP, y = GAP, shelfHeight = 0;
    auto flush = [&] {
        // Without this, a sheet with no tiles would still produce a page.
        if (page.empty()) return;
        std::string path = outdir + "/" + title_ + "-" + std::to_string(++pages) + ".png";
        if (!writePage(page, y + shelfHeight + GAP, scale_, path))
            std::fprintf(stderr, "gallery: could not write %s\n", path.c_str());
        page.clear();
        x = GAP;
        y = GAP;
        shelfHeight = 0;
    };
    for (const auto& tile : tiles_) {
        pf::Rect bounds = tile.picture->getBounds(tile.picture.get());
        int w = std::max(MIN_TILE_WIDTH, static_cast<int>(std::ceil(bounds.width * scale_)));
        int h = static_cast<int>(std::ceil(bounds.height * scale_)) + LABEL_HEIGHT;
        // A tile too wide for the page stays where it is if it already starts a shelf, as a new
        // shelf would not help.
        if (x + w > PAGE_WIDTH - GAP && x > GAP) {
            x = GAP;
            y += shelfHeight + GAP;
            shelfHeight = 0;
        }
        // Comes after the wrap, so y is the tile's real shelf. A tile taller than the limit goes
        // on an empty page, which grows to hold it.
        if (y + h > PAGE_MAX_HEIGHT && !page.empty()) flush();
        page.push_back(Placed{.picture = tile.picture, .label = tile.label, .bounds = bounds, .x = x, .y = y});
        x += w + GAP;
        shelfHeight = std::max(shelfHeight, h);
    }
    flush();
    return pages;
}

}  // namespace gallery
