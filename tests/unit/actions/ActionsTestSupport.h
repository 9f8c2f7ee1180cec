#pragma once
// A fresh default profile for every case, saving switched on, the notices recorded, and a way
// to read back what a restarted game would find on disk.
#include <filesystem>
#include <memory>
#include <string>

#include "state/GameActions.h"
#include "unit/state/StateTestSupport.h"

namespace quillmere::actions_test {

using SI = StaticInstance;
using K = UserInventoryEnums;
using T = TypeConsumableItemEnum;
using C = CurrencyType;
using R = ActionResult;

class ActionsTest : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        Fresh();
    }

    // The default profile of a new player, nothing on disk yet, saving on.
    void Fresh(std::shared_ptr<const Catalog> catalog = nullptr) {
        ResetState();
        if (catalog) StaticCatalog::SetGameCatalog(std::move(catalog));
        std::error_code ec;
        std::filesystem::remove(JsonSaveLoad::SavePath(), ec);
        SI::SetDefaultProfile();
        SI::SaveAllowed = true;
        notices.shown.clear();
    }
    // Replaces the profile in memory by the one saved on disk; false when nothing was saved.
    static bool ReloadFromDisk() {
        auto record = JsonSaveLoad::LoadFileRecord();
        return record && SI::DecodePlayerSave(*record) == 0;
    }
    static bool Saved() { return JsonSaveLoad::SaveFileExists(); }
    static void SetSilver(int v) { SI::pscCODE = SI::EncodeInt(v); }
    static void SetGold(int v) { SI::pgcCODE = SI::EncodeInt(v); }
    // The authored catalog with the good `id` of `kind` at `cost` coins of `currency`.
    static std::shared_ptr<Catalog> Priced(K kind, const std::string& id, int cost, C currency) {
        auto catalog = state_test::CatalogCopy();
        Merch* good = state_test::GoodIn(*catalog, kind, id);
        EXPECT_NE(good, nullptr) << id;
        if (good) good->Cost = cost, good->CurrencyTypePrice = currency;
        return catalog;
    }
    // Owns `value` of the good (pieces, or its condition), as the catalog says it is owned.
    static void SetOwned(K kind, const std::string& id, int value) {
        const Merch* good = StaticCatalog::FindGood(kind, id);
        SetOwned(kind, good ? good->ConsumableType : T::Amount, id, value);
    }
    static void SetOwned(K kind, T type, const std::string& id, int value) {
        SI::SetInventoryValue(kind, type, id, false, 1000, true);
        SI::SetInventoryValue(kind, type, id, true, value, false);  // a worn good may stay at 0
    }

    state_test::RecordingNotices notices;
};

}  // namespace quillmere::actions_test
