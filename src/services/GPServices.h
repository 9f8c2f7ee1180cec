#pragma once
// The games-service component of the persistent object: the sign-in, the cloud save of the
// progress and the four leaderboards. It speaks to the service through a GamesClient (the
// quillmere-server client, or the offline one that is never signed in) and polls its answers
// every frame, so every callback runs on the game's update thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "services/GamesClient.h"

namespace quillmere {

class App;

enum class AuthTypeResalt { StartSession = 0, Chat = 1, CloudSave = 2, Leaderboard = 3 };

// Who asks for a cloud write: an automatic one never replaces a record with more progress.
enum class SaveKind { Automatic, Manual };

class GPServices : public Behaviour {
public:
    std::string SaveFileName = "UserProgressData";
    std::string LBLevelId, LBTrophyId, LBMonstersId, LBRarFindsId;  // from the settings
    std::optional<CloudMeta> CurrentMetaData;
    std::int64_t StartDateTime = 0;  // seconds since 1970, on the game clock
    AuthTypeResalt TypeAuthResaltEvent = AuthTypeResalt::StartSession;
    std::int64_t Level = 0, Trophy = 0, Monsters = 0, RarFinds = 0;
    // The last sign-in failed because the server's TLS certificate was not the trusted one.
    bool CertificateRefused = false;

    // Screens that refresh after a sign-in answer, set by the scenes that show them.
    std::function<void()> RefreshCloudPanel, RefreshProfileLB, RefreshChat, RefreshLeaderboard;
    // Told after every successful sign-in (the chat takes its session from it).
    std::function<void()> OnSignedIn;
    // The cloud panel's ShowResalt while it is shown; empty otherwise.
    std::function<void(bool)> ShowResaltHook;
    // The top panel of the current scene (StartUpdatePlayerInfo).
    std::function<void()> RefreshTopPanel;
    // Opens our own leaderboard screen.
    std::function<void()> OpenLBHook;

    // The persistent object's component, or null.
    static GPServices* Find(App& app);
    // Reads the server address and board ids from the settings and makes the HTTP client, or
    // the offline one when no address is set.
    void UseConfiguredClient();
    void SetClient(std::unique_ptr<GamesClient> client);
    GamesClient& client();

    void IniGPServices();
    void GPAuthUser(AuthTypeResalt eventforresalt);
    void OnAuthResalt(bool success, const std::string& error);
    // True when a sign-in's error says the service could not be reached (rather than refused).
    static bool SignInUnreachable(const std::string& error);
    bool CheckGPAuthUser() const;
    std::string GetGPUserID() const;
    std::string GetGPUserName() const;

    // Writes the cloud save; `done` (manual writes) hears the commit's own answer.
    void SaveToGP(SaveKind kind = SaveKind::Automatic, std::function<void(bool)> done = {});
    void LoadGPSave();
    void WriteSaveData(const std::string& data, SaveKind kind, std::function<void(bool)> done);
    void OpenGPSaveData(const std::string& filename, GamesClient::MetaDone ondataopen);
    void ReadSaveData(const std::string& filename, GamesClient::DataDone ondataread);

    void PublishAllLB();
    void PublishLevelLB();
    void PublishTrophyLB();
    void PublishMonstersLB();
    void PublishRarFindsLB();
    void OpenLB();
    void ShowResaltInPanel(bool resalt);

    // The figures of the profile in memory, as written with a cloud save.
    static SaveSummary LocalSummary();
    // The cloud's record holds more than this device's (a higher level or experience) or is
    // another game (another first-start date): only the player may replace it.
    static bool CloudHasMore(const SaveSummary& cloud, const SaveSummary& local);
    static std::int64_t MonstersScore();

protected:
    void Update() override;

private:
    void CommitNow(const std::string& data, SaveKind kind, std::function<void(bool)> done);
    void ApplyCloudSave(GpStatus status, const std::string& bytes);
    std::int64_t NowSeconds() const;
    std::unique_ptr<GamesClient> client_;
};

}  // namespace quillmere
