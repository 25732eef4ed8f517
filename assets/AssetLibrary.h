#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/SoundSystem.h"

namespace assets {

// Hands out the game's pictures, frame clips and sounds by symbol name. Everything is made
// by our own code: each symbol is registered with a factory that draws or synthesises it.
// Pictures and sounds are made on first use and cached; a clip is a fresh instance on every
// call (its frames may share cached pictures). An unknown name logs one clear message and
// gives a magenta placeholder (a short silence for a sound); it never fails.
class AssetLibrary {
public:
    using BitmapFactory = std::function<Ptr<pf::BitmapData>()>;
    using ClipFactory = std::function<Ptr<pf::Clip>()>;
    using SoundFactory = std::function<Ptr<pf::SoundData>()>;

    // The one library, with every symbol of the game registered.
    static AssetLibrary& instance();

    void registerBitmap(const std::string& name, BitmapFactory factory);
    void registerClip(const std::string& name, ClipFactory factory);
    void registerSound(const std::string& name, SoundFactory factory);
    // A long sound (a music track), whose length `outline` gives without making its samples
    // (pf::SoundData::outlineFrames). It is not kept for good once made: only while someone
    // holds it, or while it is among the KEPT_LONG_SOUNDS asked for last, so the music of
    // areas long left does not stay in memory.
    void registerLongSound(const std::string& name, SoundFactory factory, SoundFactory outline);
    static constexpr std::size_t KEPT_LONG_SOUNDS = 3;

    Ptr<pf::BitmapData> bitmapData(const std::string& name);
    // A new Bitmap showing the symbol's picture.
    Ptr<pf::Bitmap> bitmap(const std::string& name);
    Ptr<pf::Clip> clip(const std::string& name);
    Ptr<const pf::SoundData> sound(const std::string& name);
    // What a back end that plays nothing needs: a long sound's length and format, its samples
    // unmade (unless they are made already); any other sound as sound() gives it.
    Ptr<const pf::SoundData> soundOutline(const std::string& name);
    // A picture made from the symbols' pictures (a frame stretched to a size, a frame of a
    // clip), drawn on first use under its key and kept with the rest; empty gives the placeholder.
    Ptr<pf::BitmapData> derivedPicture(const std::string& key, const BitmapFactory& make);

    bool hasBitmap(const std::string& name) const { return bitmaps_.count(name) != 0; }
    bool hasClip(const std::string& name) const { return clips_.count(name) != 0; }
    bool hasSound(const std::string& name) const { return sounds_.count(name) != 0; }
    std::vector<std::string> bitmapNames() const;
    std::vector<std::string> clipNames() const;
    std::vector<std::string> soundNames() const;
    // What the picture caches hold: how many pictures, and their pixels' bytes.
    std::size_t cachedPictures() const { return bitmapCache_.size() + derivedCache_.size(); }
    std::size_t cachedPictureBytes() const;

private:
    AssetLibrary() = default;
    // Logs one message per kind and name; an empty reason means the name is unknown.
    Ptr<pf::SoundData> makeSound(const std::string& name);
    void keepRecent(const Ptr<pf::SoundData>& sound);
    void warnOnce(const std::string& kind, const std::string& name, const std::string& why = "");
    // What the factory registered under the name makes; nothing, logged once, when the name is
    // unknown, the factory throws or it makes nothing (`whenEmpty` says so in the log).
    template <class Product>
    Ptr<Product> make(const std::map<std::string, std::function<Ptr<Product>()>>& factories, const std::string& kind,
                      const std::string& name, const char* whenEmpty);
    std::map<std::string, BitmapFactory> bitmaps_;
    std::map<std::string, ClipFactory> clips_;
    std::map<std::string, SoundFactory> sounds_;
    std::map<std::string, Ptr<pf::BitmapData>> bitmapCache_;
    std::map<std::string, Ptr<pf::BitmapData>> derivedCache_;
    std::map<std::string, Ptr<pf::SoundData>> soundCache_;
    std::map<std::string, SoundFactory> outlines_;
    std::map<std::string, Ptr<pf::SoundData>> outlineCache_;
    std::map<std::string, std::weak_ptr<pf::SoundData>> longCache_;
    std::deque<Ptr<pf::SoundData>> recentLong_;  // newest first
    std::map<std::string, bool> warned_;
};

// Each group of symbols registers itself from its own file; Catalog.cpp calls them all.
void registerUiArt(AssetLibrary& library);
void registerPanelArt(AssetLibrary& library);
void registerTitleArt(AssetLibrary& library);
void registerItemArt(AssetLibrary& library);
void registerItemScreenArt(AssetLibrary& library);
void registerMonsterArt(AssetLibrary& library);
void registerDungeonArt(AssetLibrary& library);
void registerEffectArt(AssetLibrary& library);
void registerBattleArt(AssetLibrary& library);
void registerSoundEffects(AssetLibrary& library);
void registerMusic(AssetLibrary& library);
void registerAllSymbols(AssetLibrary& library);

}  // namespace assets
