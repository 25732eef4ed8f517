#pragma once
#include <string>
#include <vector>

#include "platform/DisplayObject.h"

namespace gallery {

// Lays labelled pictures out in shelves, scaled up for looking at, and writes them as PNG
// pages that stay a sensible size however many pictures there are.
class ContactSheet {
public:
    ContactSheet(std::string title, double scale);

    // A display object (drawn at its bounds' top-left) and the name under it.
    void add(Ptr<pf::DisplayObject> picture, const std::string& label);
    // Writes <outdir>/<title>-<n>.png; returns the number of pages written.
    int save(const std::string& outdir) const;

private:
    struct Tile {
        Ptr<pf::DisplayObject> picture;
        std::string label;
    };
    std::string title_;
    double scale_;
    std::vector<Tile> tiles_;
};

}  // namespace gallery
