/*
 * Carries the profile in memory to a games service and back, and reports sign-ins and scores.
 * Requests go out through client(), and Update polls it, so an answer arrives in a later frame and
 * continues the work there: opening a save leads to CommitNow, reading one to ApplyCloudSave, a
 * sign-in to OnAuthResalt. CurrentMetaData links these steps: it holds the cloud record last seen,
 * and the next commit is based on its version and played time. IniGPServices should run before the
 * first save, because it starts the count of played time. Screens are reached through optional
 * hooks, tested before each call.
 */
#include "services/GPServices.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "state/Coder.h"
#include "state/GameSettings.h"
#include "state/NoticeCreator.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
constexpr const char* kPersistentName = "ObjectInstanse";
constexpr const char* kDeviceKeyFile = "device-key";
}  // namespace

// A node already marked destroyed counts as absent, so the caller gets null instead of a component
// that is about to go.
GPServices* GPServices::Find(App& app) {
    Node* n = app.scenes().persistent().Find(kPersistentName);
    return n && !n->IsDestroyed() ? n->Get<GPServices>() : nullptr;
}

// The board ids are read before the address is tested, so they are set for the offline client too.
void GPServices::UseConfiguredClient() {
    LBLevelId = GameSettings::GetText("LeaderboardLevel");
    LBTrophyId = GameSettings::GetText("LeaderboardTrophyFish");
    LBMonstersId = GameSettings::GetText("LeaderboardMonsters");
    LBRarFindsId = GameSettings::GetText("LeaderboardValuableFinds");
    const std::string url = GameSettings::GetText("GamesServiceUrl");
    if (url.empty()) return SetClient(MakeOfflineGamesClient());
    const auto keyFile = Platform::GetDataFolder().File(kDeviceKeyFile);
    SetClient(MakeHttpGamesClient(url, keyFile.string(), GameSettings::GetText("ServiceCertificateFile")));
}

// The remembered record belongs to the previous client's service. Kept, its version would be sent
// to the new one as the base of a commit.
void GPServices::SetClient(std::unique_ptr<GamesClient> client) {
    client_ = std::move(client);
    CurrentMetaData.reset();
}

// Makes the offline client on first use when none was set, so the reference is valid even before
// IniGPServices.
GamesClient& GPServices::client() {
    if (!client_) client_ = MakeOfflineGamesClient();
    return *client_;
}

void GPServices::Update() {
    if (client_) client_->Poll();
}

std::int64_t GPServices::NowSeconds() const { return Platform::GetClock().SecondsSinceEpoch(); }

// A client set earlier through SetClient is kept; the settings are used only when there is none.
void GPServices::IniGPServices() {
    if (!client_) UseConfiguredClient();
    StartDateTime = NowSeconds();
}

bool GPServices::SignInUnreachable(const std::string& error) {
    // The clients' words for a service that did not answer at all (or is not configured).
    return error.rfind("no answer", 0) == 0 || error == "no games service";
}

// The asker is stored before the request because OnAuthResalt reads it when the answer arrives.
// There is one field, so it names the latest asker.
void GPServices::GPAuthUser(AuthTypeResalt eventforresalt) {
    TypeAuthResaltEvent = eventforresalt;
    Log::Line("Start Auth");
    client().SignIn([this](bool ok, const std::string& error) { OnAuthResalt(ok, error); });
}

void GPServices::OnAuthResalt(bool success, const std::string& error) {
    Log::Line(std::string("Auth resalt = ") + (success ? "True" : "False"));
    if (!success && !error.empty()) Log::Line("[GP] sign-in failed: " + error);
    // Set anew by each answer, so a later success clears it, and set before the notice below,
    // which chooses its text by it.
    CertificateRefused = !success && error == kCertificateRefused;
    // A sign-in the player asked for says why it failed; the start-up's plays on signed out.
    if (!success && TypeAuthResaltEvent != AuthTypeResalt::StartSession && StaticInstance::SCRNoticeCreate)
        StaticInstance::SCRNoticeCreate->CreateNotice("ui/lock", Color::White(),
                                                      Txt(CertificateRefused         ? text::ServiceCertificateRefused
                                                          : SignInUnreachable(error) ? text::ServiceUnreachableNotice
                                                                                     : text::SignInRefusedNotice),
                                                      false, true);
    if (success && OnSignedIn) OnSignedIn();
    // A player who just signed in shows on the boards at once, not only after a trip.
    if (success && TypeAuthResaltEvent == AuthTypeResalt::StartSession) PublishAllLB();
    // The cloud window, while shown, follows every sign-in answer (the start-up's may come
    // after the player opened it); the chat and our leaderboard screen follow their own.
    if (RefreshCloudPanel) RefreshCloudPanel();
    if (RefreshProfileLB) RefreshProfileLB();
    // Success is not tested here: the screen that asked is refreshed after a failed sign-in as
    // well.
    if (TypeAuthResaltEvent == AuthTypeResalt::Chat && RefreshChat) RefreshChat();
    if (TypeAuthResaltEvent == AuthTypeResalt::Leaderboard && RefreshLeaderboard) RefreshLeaderboard();
}

bool GPServices::CheckGPAuthUser() const { return client_ && client_->SignedIn(); }
std::string GPServices::GetGPUserID() const { return client_ ? client_->Player().id : std::string(); }
std::string GPServices::GetGPUserName() const { return client_ ? client_->Player().displayName : std::string(); }

// The experience is decrypted and parsed as text. If that throws, as stoll does on text without a
// number or on one out of range, the plain counter is used instead.
SaveSummary GPServices::LocalSummary() {
    SaveSummary s;
    s.level = StaticInstance::Gple();
    try {
        s.experience = std::stoll(Coder::Decrypt(StaticInstance::PlayerEXPCODE));
    } catch (const std::exception&) {
        s.experience = StaticInstance::CurentAllExp;
    }
    s.coins = StaticInstance::Gsc();
    s.firstStart = Coder::Decrypt(StaticInstance::DateStartGameCODE);
    return s;
}

// One higher figure is enough: a cloud at level 5 with 900 experience has more than a device at
// level 6 with 800. Coins are not compared, and a cloud record without a first-start date is not
// taken for another game.
bool GPServices::CloudHasMore(const SaveSummary& cloud, const SaveSummary& local) {
    if (cloud.level > local.level || cloud.experience > local.experience) return true;
    return !cloud.firstStart.empty() && cloud.firstStart != local.firstStart;
}

void GPServices::SaveToGP(SaveKind kind, std::function<void(bool)> done) {
    Log::Line("Save to cloud");
    if (!CheckGPAuthUser()) {
        if (done) done(false);
        return;
    }
    // The profile is encoded now, so what is sent is its state at the call, not at the later
    // answer.
    WriteSaveData(Coder::Encrypt(StaticInstance::CreateSaveDataString()), kind, std::move(done));
}

void GPServices::WriteSaveData(const std::string& data, SaveKind kind, std::function<void(bool)> done) {
    if (!CheckGPAuthUser() || data.empty()) {
        if (done) done(false);
        return;
    }
    // An automatic write always looks at the cloud's newest figures first: another device may
    // have written since, and a fresh profile must not replace a long game.
    if (CurrentMetaData && kind == SaveKind::Manual) return CommitNow(data, kind, std::move(done));
    // The lambda runs in a later Update, so it holds its own copies of the data and the callback.
    // NotFound is no failure here: an empty record with version 0 stands for a first save.
    OpenGPSaveData(SaveFileName, [this, data, kind, done](GpStatus status, std::optional<CloudMeta> meta) {
        if (status == GpStatus::Success && meta) CurrentMetaData = meta;
        else if (status == GpStatus::NotFound) CurrentMetaData = CloudMeta{};
        else {
            if (done) done(false);
            return;
        }
        CommitNow(data, kind, done);
    });
}

void GPServices::CommitNow(const std::string& data, SaveKind kind, std::function<void(bool)> done) {
    const SaveSummary local = LocalSummary();
    // The version test lets a first save through, since the empty record made for NotFound has
    // version 0. A manual write skips the whole comparison.
    if (kind == SaveKind::Automatic && CurrentMetaData && CurrentMetaData->version > 0 &&
        CloudHasMore(CurrentMetaData->summary, local)) {
        Log::Line("[GP] cloud save kept: it holds level " + std::to_string(CurrentMetaData->summary.level) + " begun " +
                  CurrentMetaData->summary.firstStart + ", this device level " + std::to_string(local.level) +
                  " begun " + local.firstStart);
        if (done) done(false);
        return;
    }
    const std::int64_t now = NowSeconds();
    CommitUpdate u;
    // Adds the seconds since StartDateTime to the cloud's total, in milliseconds: 60000 and 30
    // seconds give 90000. A clock set back would give a negative span, which counts as 0.
    u.playedTimeMs =
        (CurrentMetaData ? CurrentMetaData->playedTimeMs : 0) + std::max<std::int64_t>(0, now - StartDateTime) * 1000;
    u.description = "Save game at " + Calendar::Format(Platform::GetClock().Now());
    u.basedOn = CurrentMetaData ? CurrentMetaData->version : 0;
    u.data = data;
    u.summary = local;
    // The count starts again here, so the next commit adds only the time after this one.
    StartDateTime = now;
    client().Commit(SaveFileName, u, [this, done](GpStatus status, std::optional<CloudMeta> meta) {
        CurrentMetaData = meta;  // an empty answer makes the next write open the saved game again
        if (status != GpStatus::Success) Log::Line("[GP] cloud commit failed");
        if (done) done(status == GpStatus::Success);
    });
}

void GPServices::OpenGPSaveData(const std::string& filename, GamesClient::MetaDone ondataopen) {
    client().Open(filename, std::move(ondataopen));
}

void GPServices::ReadSaveData(const std::string& filename, GamesClient::DataDone ondataread) {
    client().Read(filename, std::move(ondataread));
}

void GPServices::LoadGPSave() {
    ReadSaveData(SaveFileName, [this](GpStatus status, std::optional<CloudMeta> meta, const std::string& bytes) {
        // The record just read becomes the base of the next manual save, which then needs no Open
        // first.
        if (status == GpStatus::Success && meta) CurrentMetaData = meta;
        ApplyCloudSave(status, bytes);
    });
}

void GPServices::ApplyCloudSave(GpStatus status, const std::string& bytes) {
    // The tests run in this order so that only a successful, non-empty answer is decrypted and
    // decoded. DecodePlayerSave returns 0 when it succeeded.
    if (status != GpStatus::Success || bytes.empty() || StaticInstance::DecodePlayerSave(Coder::Decrypt(bytes)) != 0) {
        ShowResaltInPanel(false);
        return;
    }
    StaticInstance::Calcuple();
    // The restored profile goes to the save file at once: a crash now must not lose it.
    StaticInstance::SaveProfile();
    if (RefreshTopPanel) RefreshTopPanel();
    ShowResaltInPanel(true);
}

// With no panel shown the hook is empty and the result is dropped.
void GPServices::ShowResaltInPanel(bool resalt) {
    if (ShowResaltHook) ShowResaltHook(resalt);
}

// The sum is held within 0 to 9999999 after every fish, not just at the end: 9999990 plus 20
// becomes 9999999.
std::int64_t GPServices::MonstersScore() {
    constexpr std::int64_t kMax = 9999999;
    std::int64_t total = 0;
    const int entries = static_cast<int>(StaticInstance::FishInAlbum.size());
    for (int i = 0; i < entries; ++i)
        if (StaticCatalog::GetFishMonster(StaticInstance::GetAlbumFishEnum(i)))
            total = std::clamp<std::int64_t>(total + StaticInstance::GetTotalCatchFish(i), 0, kMax);
    return total;
}

// The level is reported whatever its value, while the three other boards get a score only above 0.
// The empty callback means that nobody waits for the answer.
void GPServices::PublishLevelLB() {
    Level = StaticInstance::Gple();
    client().ReportScore(LBLevelId, Level, {});
}
void GPServices::PublishTrophyLB() {
    Trophy = StaticInstance::ValueCatchTFish();
    if (Trophy > 0) client().ReportScore(LBTrophyId, Trophy, {});
}
void GPServices::PublishMonstersLB() {
    Monsters = MonstersScore();
    if (Monsters > 0) client().ReportScore(LBMonstersId, Monsters, {});
}
void GPServices::PublishRarFindsLB() {
    RarFinds = StaticInstance::ValueCatchVFinds();
    if (RarFinds > 0) client().ReportScore(LBRarFindsId, RarFinds, {});
}

// Signed out, it returns before the score fields are touched, so they keep their last values.
void GPServices::PublishAllLB() {
    if (!CheckGPAuthUser()) return;
    PublishLevelLB();
    PublishTrophyLB();
    PublishMonstersLB();
    PublishRarFindsLB();
}

void GPServices::OpenLB() {
    if (CheckGPAuthUser() && OpenLBHook) OpenLBHook();
}

}  // namespace quillmere
