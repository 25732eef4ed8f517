/*
 * Turns symbol names into pictures, clips and sounds by running the factory registered under the
 * name. One shared step finds and runs it and logs a failure, and the public methods then put a
 * placeholder in its place. Pictures and ordinary sounds stay cached once made, while a long sound
 * is reached through a weak pointer and kept alive by its users or a short list of recent ones.
 * Registering a picture or sound again drops what was cached under that name.
 */
#include "assets/AssetLibrary.h"

#include <exception>

#include "platform/Services.h"

namespace assets {

namespace {

constexpr int PLACEHOLDER_SIZE = 16;
constexpr std::uint32_t PLACEHOLDER_COLOR = 0xFFFF00FF;
constexpr double PLACEHOLDER_SECONDS = 0.05;

Ptr<pf::BitmapData> makePlaceholderBitmap() {
    return std::make_shared<pf::BitmapData>(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE, true, PLACEHOLDER_COLOR);
}

Ptr<pf::SoundData> makeSilence(const std::string& name) {
    auto sound = std::make_shared<pf::SoundData>();
    sound->name = name;
    sound->samples.assign(static_cast<std::size_t>(sound->sampleRate * PLACEHOLDER_SECONDS), 0);
    return sound;
}

// Runs a factory and turns a throw into an empty result: a broken drawing routine must cost
// one picture, not the game.
template <class Factory>
auto runFactory(const Factory& factory, std::string& error) -> decltype(factory()) {
    try {
        return factory();
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    // Reached only after a throw, so the factory's result type must accept nullptr.
    return nullptr;
}

// The maps are ordered, so the names come out sorted.
template <class Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> names;
    names.reserve(map.size());
    for (const auto& entry : map) names.push_back(entry.first);
    return names;
}

}  // namespace

AssetLibrary& AssetLibrary::instance() {
    static AssetLibrary library;
    // A static's initialiser runs once, so the symbols are registered on the first call only; the
    // comma gives the flag its value. Registration must use the library it is passed: calling
    // instance() from it would enter this initialiser again, which is undefined.
    static const bool registered = (registerAllSymbols(library), true);
    (void)registered;
    return library;
}

void AssetLibrary::registerBitmap(const std::string& name, BitmapFactory factory) {
    bitmaps_[name] = std::move(factory);
    bitmapCache_.erase(name);
}

void AssetLibrary::registerClip(const std::string& name, ClipFactory factory) { clips_[name] = std::move(factory); }

void AssetLibrary::registerSound(const std::string& name, SoundFactory factory) {
    sounds_[name] = std::move(factory);
    soundCache_.erase(name);
    // Dropping the outline makes the name an ordinary sound again, since having one is what marks
    // a sound as long.
    outlines_.erase(name);
    outlineCache_.erase(name);
    longCache_.erase(name);
}

void AssetLibrary::registerLongSound(const std::string& name, SoundFactory factory, SoundFactory outline) {
    registerSound(name, std::move(factory));
    // Must follow registerSound(), which erases any outline under the name.
    outlines_[name] = std::move(outline);
}

void AssetLibrary::warnOnce(const std::string& kind, const std::string& name, const std::string& why) {
    // A first lookup creates the entry as false. The kind is part of the key, so a picture and a
    // clip of the same name each get their own message.
    bool& warned = warned_[kind + ":" + name];
    if (warned) return;
    warned = true;
    pf::logMessage(why.empty() ? "unknown " + kind + " symbol '" + name + "'"
                               : "could not make " + kind + " symbol '" + name + "': " + why);
}

template <class Product>
Ptr<Product> AssetLibrary::make(const std::map<std::string, std::function<Ptr<Product>()>>& factories, const std::string& kind,
                                const std::string& name, const char* whenEmpty) {
    const auto factory = factories.find(name);
    if (factory == factories.end()) {
        warnOnce(kind, name);
        return nullptr;
    }
    std::string error;
    Ptr<Product> made = runFactory(factory->second, error);
    // No error text means that the factory returned nothing without throwing, so the caller's own
    // wording is logged.
    if (!made) warnOnce(kind, name, error.empty() ? whenEmpty : error);
    return made;
}

Ptr<pf::BitmapData> AssetLibrary::bitmapData(const std::string& name) {
    if (auto cached = bitmapCache_.find(name); cached != bitmapCache_.end()) return cached->second;
    Ptr<pf::BitmapData> made = make(bitmaps_, "picture", name, "its drawing gave nothing");
    if (!made) made = makePlaceholderBitmap();
    // A placeholder is cached too, so a factory that failed is not run again on every request.
    bitmapCache_[name] = made;
    return made;
}

std::size_t AssetLibrary::cachedPictureBytes() const {
    std::size_t bytes = 0;
    for (const auto* cache : {&bitmapCache_, &derivedCache_}) {
        for (const auto& [name, picture] : *cache) {
            // Four bytes a pixel: a 16 by 16 placeholder counts 1024. A picture held under two
            // keys is counted twice.
            if (picture) bytes += static_cast<std::size_t>(picture->width()) * picture->height() * sizeof(std::uint32_t);
        }
    }
    return bytes;
}

Ptr<pf::BitmapData> AssetLibrary::derivedPicture(const std::string& key, const BitmapFactory& make) {
    // The reference stays valid even if the callback adds other derived pictures, as inserting
    // into a std::map moves no entries.
    Ptr<pf::BitmapData>& picture = derivedCache_[key];
    if (!picture) picture = make();
    if (!picture) picture = makePlaceholderBitmap();
    return picture;
}

Ptr<pf::Bitmap> AssetLibrary::bitmap(const std::string& name) { return std::make_shared<pf::Bitmap>(bitmapData(name)); }

Ptr<pf::Clip> AssetLibrary::clip(const std::string& name) {
    Ptr<pf::Clip> made = make(clips_, "clip", name, "its drawing gave nothing");
    if (made) return made;
    auto placeholder = std::make_shared<pf::Clip>();
    placeholder->addFrame({std::make_shared<pf::Bitmap>(makePlaceholderBitmap())});
    placeholder->gotoAndStop(1);
    return placeholder;
}

Ptr<pf::SoundData> AssetLibrary::makeSound(const std::string& name) {
    Ptr<pf::SoundData> made = make(sounds_, "sound", name, "its synthesis gave nothing");
    return made ? made : makeSilence(name);
}

void AssetLibrary::keepRecent(const Ptr<pf::SoundData>& sound) {
    // Removing the sound first moves it to the front instead of giving it two places. From A, B,
    // C, asking for B gives B, A, C; asking for D then gives D, B, A, and C is freed unless
    // someone still holds it.
    std::erase(recentLong_, sound);
    recentLong_.push_front(sound);
    if (recentLong_.size() > KEPT_LONG_SOUNDS) recentLong_.pop_back();
}

Ptr<const pf::SoundData> AssetLibrary::sound(const std::string& name) {
    if (auto cached = soundCache_.find(name); cached != soundCache_.end()) return cached->second;
    if (!outlines_.count(name)) return soundCache_[name] = makeSound(name);
    // Empty both for a name not asked for before and for a sound already freed; either way it is
    // made anew.
    Ptr<pf::SoundData> made = longCache_[name].lock();
    if (!made) {
        made = makeSound(name);
        longCache_[name] = made;
    }
    // Done on a cache hit as well, so a track in use keeps its place among the recent ones.
    keepRecent(made);
    return made;
}

Ptr<const pf::SoundData> AssetLibrary::soundOutline(const std::string& name) {
    const auto outline = outlines_.find(name);
    if (outline == outlines_.end()) return sound(name);
    // Samples that are still alive serve as they are, without counting as a recent use.
    if (Ptr<pf::SoundData> made = longCache_[name].lock()) return made;
    Ptr<pf::SoundData>& kept = outlineCache_[name];
    if (!kept) {
        std::string error;
        kept = runFactory(outline->second, error);
        // Without an outline the sound itself tells its length.
        if (!kept) return sound(name);
    }
    return kept;
}

std::vector<std::string> AssetLibrary::bitmapNames() const { return keysOf(bitmaps_); }
std::vector<std::string> AssetLibrary::clipNames() const { return keysOf(clips_); }
std::vector<std::string> AssetLibrary::soundNames() const { return keysOf(sounds_); }

}  // namespace assets
