#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Geometry.h"
#include "platform/TextField.h"

namespace render {

// One rasterised line of a text field and where it goes on the device.
struct PlacedRun {
    Ptr<pf::BitmapData> image;
    pf::Matrix matrix;  // whole-pixel position; the scale is 1 unless the field is squeezed
};

// Rasterises text fields' lines at the device's scale, so that text stays sharp at any
// window size, and keeps each line's pixels until it has gone unused for a while. Both
// renderers place text through here, so they put it on the same pixels.
class TextRunCache {
public:
    static TextRunCache& shared();

    // The lines of a field whose content units map to the device through the matrix.
    std::vector<PlacedRun> place(const pf::TextField& field, const pf::Matrix& matrix);
    // Marks the end of a frame; lines unused for a while are let go when the cache is large.
    void endFrame();
    std::size_t size() const { return runs_.size(); }

private:
    // Font, device size in quarters, bold, colour, edge colour (or none), text.
    using Key = std::tuple<std::string, long, bool, std::uint32_t, std::int64_t, std::string>;
    struct Entry {
        Ptr<pf::BitmapData> image;
        int overhang = 0;  // device rows of the image above the line's top
        int inset = 0;     // device columns of the image left of the line's start (an edge)
        std::uint64_t lastFrame = 0;
    };
    const Entry& run(const pf::TextFormat& format, double deviceSize, const std::string& text);
    // The line's letters ringed by `radius` device pixels of the colour 0xRRGGBB.
    static Ptr<pf::BitmapData> edged(const pf::BitmapData& letters, std::uint32_t rgb, int radius);

    std::map<Key, Entry> runs_;
    std::uint64_t frame_ = 0;
};

}  // namespace render
