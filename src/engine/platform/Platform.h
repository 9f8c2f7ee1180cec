#pragma once
// Where the game reaches its platform services: the clock, the random source, the preference
// store, the data folder and the device. Defaults that work before anything is set:
// the system clock, a random source with the fixed default seed, a memory-only preference
// store, the data folder resolved from the environment (not created) and a desktop device.
// The app replaces them at start-up; tests replace them inside a ScopedOverride.
#include <filesystem>
#include <memory>

#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"

namespace quillmere {

class Platform {
public:
    static quillmere::Clock& GetClock();
    static quillmere::Random& GetRandom();
    static quillmere::PreferenceStore& GetPreferences();
    static quillmere::DataFolder& GetDataFolder();
    static quillmere::Device& GetDevice();

    // A null pointer puts the default service back.
    static void SetClock(std::shared_ptr<quillmere::Clock> clock);
    static void SetRandom(std::shared_ptr<quillmere::Random> random);
    static void SetPreferences(std::shared_ptr<quillmere::PreferenceStore> preferences);
    static void SetDataFolder(std::shared_ptr<quillmere::DataFolder> folder);
    static void SetDevice(std::shared_ptr<quillmere::Device> device);

    // Where the authored data (content/) and the pictures and sounds (assets/) are read from;
    // by default the folders of the source tree, set from --content-dir / --assets-dir.
    static std::filesystem::path ContentDir();
    static std::filesystem::path AssetsDir();
    static void SetContentDir(std::filesystem::path dir);
    static void SetAssetsDir(std::filesystem::path dir);

    // Sends the log also to <data folder>/quillmere.log (creating the folder); false when the
    // folder cannot be made.
    static bool OpenLogFile();

    // Puts every service back to its default.
    static void ResetForTests();

    // Remembers the current services and puts them back when it goes away, whatever was set
    // in between.
    class ScopedOverride {
    public:
        ScopedOverride();
        ~ScopedOverride();
        ScopedOverride(const ScopedOverride&) = delete;
        ScopedOverride& operator=(const ScopedOverride&) = delete;

    private:
        std::shared_ptr<quillmere::Clock> clock_;
        std::shared_ptr<quillmere::Random> random_;
        std::shared_ptr<quillmere::PreferenceStore> preferences_;
        std::shared_ptr<quillmere::DataFolder> folder_;
        std::shared_ptr<quillmere::Device> device_;
    };
};

}  // namespace quillmere
