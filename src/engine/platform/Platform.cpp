/*
 * Holds the process-wide services and folders that the rest of the game reaches through Platform.
 * Everything sits in one Services object: a getter fills an empty slot with a default, and a
 * setter swaps the slot's content. Setters should run before the code that uses a service, since a
 * reference taken earlier still points to the old object.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"

namespace quillmere {

namespace {
// The destructor of ScopedOverride fills the first five fields by position, so their order must
// match the list there.
struct Services {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Random> random;
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<DataFolder> folder;
    std::shared_ptr<Device> device;
    std::filesystem::path contentDir = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "content";
    std::filesystem::path assetsDir = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "assets";
};

Services& Current() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static Services services;
    return services;
}

// Defaults are made on first use, so a service nobody asked for costs nothing.
template <typename T, typename Make>
T& OrDefault(std::shared_ptr<T>& slot, Make make) {
    // Setting a service to null empties its slot, so the next getter makes a new default.
    if (!slot) slot = make();
    return *slot;
}
}  // namespace

Clock& Platform::GetClock() {
    return OrDefault(Current().clock, [] { return std::make_shared<SystemClock>(); });
}
Random& Platform::GetRandom() {
    return OrDefault(Current().random, [] { return std::make_shared<Random>(); });
}
PreferenceStore& Platform::GetPreferences() {
    return OrDefault(Current().preferences, [] { return std::make_shared<PreferenceStore>(); });
}
DataFolder& Platform::GetDataFolder() {
    return OrDefault(Current().folder, [] { return std::make_shared<DataFolder>(); });
}
Device& Platform::GetDevice() {
    return OrDefault(Current().device, [] { return std::make_shared<Device>(); });
}

void Platform::SetClock(std::shared_ptr<Clock> clock) { Current().clock = std::move(clock); }
void Platform::SetRandom(std::shared_ptr<Random> random) { Current().random = std::move(random); }
void Platform::SetPreferences(std::shared_ptr<PreferenceStore> preferences) {
    Current().preferences = std::move(preferences);
}
void Platform::SetDataFolder(std::shared_ptr<DataFolder> folder) { Current().folder = std::move(folder); }
void Platform::SetDevice(std::shared_ptr<Device> device) { Current().device = std::move(device); }

std::filesystem::path Platform::ContentDir() { return Current().contentDir; }
std::filesystem::path Platform::AssetsDir() { return Current().assetsDir; }
void Platform::SetContentDir(std::filesystem::path dir) { Current().contentDir = std::move(dir); }
void Platform::SetAssetsDir(std::filesystem::path dir) { Current().assetsDir = std::move(dir); }

bool Platform::OpenLogFile() {
    DataFolder& folder = GetDataFolder();
    // EnsureExists has already logged the reason, and the log file setting stays as it was.
    if (!folder.EnsureExists()) return false;
    Log::SetFile(folder.File("quillmere.log"));
    return true;
}

// Drops this object's hold on each service and restores the default folders, so references from
// earlier getters must not be used afterwards.
void Platform::ResetForTests() { Current() = Services{}; }

// The copies keep the current services alive while a test replaces them. The slots are not
// cleared, so the scope starts with the same services.
Platform::ScopedOverride::ScopedOverride()
    : clock_(Current().clock), random_(Current().random), preferences_(Current().preferences),
      folder_(Current().folder), device_(Current().device) {}

// A slot that was empty at the start becomes empty again, which drops a default made inside the
// scope.
Platform::ScopedOverride::~ScopedOverride() { Current() = Services{clock_, random_, preferences_, folder_, device_}; }

}  // namespace quillmere
