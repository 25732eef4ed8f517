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
    using Key = std::tuple<std::string, long, bool, std::uint32_t, std::string>;
    struct Entry {
        Ptr<pf::BitmapData> image;
        int overhang = 0;  // device rows of the image above the line's top
        std::uint64_t lastFrame = 0;
    };
    const Entry& run(const pf::TextFormat& format, double deviceSize, const std::string& text);

    std::map<Key, Entry> runs_;
    std::uint64_t frame_ = 0;
};

}  // namespace render
