/*
 * Keeps the chat running behind whichever display is attached, and holds the identity, the kept
 * records and the blacklist. StartChat calls Connect, and after that Update runs CheckServer each
 * time to count down to a retry and handle the link's events. Incoming frames go through
 * DecodeServerData to ShowRecord, which filters, stores and shows them. Outgoing records wait in
 * Unsent until the link reports them written, and only then are they shown and stored. OnLost
 * decides whether a lost connection is tried again.
 */
#include "chat/ChatManager.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "catalog/EnumNames.h"
#include "catalog/StaticCatalog.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TextFile.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameSettings.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
constexpr const char* BlackListKey = "Usbl";

// Gives an empty list when the file is missing, is not valid JSON or is not an array; parsing is
// told not to throw. Entries that are not strings, or are empty, are skipped, so ["a", "", 5]
// gives one word.
std::vector<std::string> LoadCurseWords() {
    std::vector<std::string> words;
    auto text = TextFile::Read(Platform::ContentDir() / "chat_words.json");
    if (!text) return words;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_array()) return words;
    for (auto& w : j)
        if (w.is_string() && !w.get<std::string>().empty()) words.push_back(w.get<std::string>());
    return words;
}
}  // namespace

// Looks in the persistent scene first, its UI and then its world, and last in the current scene's
// UI. The result is null when none of them has a manager.
ChatManager* ChatManager::Find(App& app) {
    Scene& kept = app.scenes().persistent();
    if (auto* c = kept.ui().GetInChildren<ChatManager>()) return c;
    if (auto* c = kept.world().GetInChildren<ChatManager>()) return c;
    Scene* current = app.scenes().current();
    return current ? current->ui().GetInChildren<ChatManager>() : nullptr;
}

ChatManager& ChatManager::AddTo(Node& persistent) {
    auto& chat = persistent.AddBehaviour<ChatManager>();
    chat.LoadBlacklistUsers();
    return chat;
}

void ChatManager::Awake() {
    ServerIP = GameSettings::GetText("ChatServerHost");
    Port = static_cast<int>(GameSettings::GetNumber("ChatServerPort"));
    CurseWords = LoadCurseWords();
}

// Uses unscaled time, so slowing or pausing the game's clock does not stretch the wait before a
// retry. Without an app the countdown stands still, but events are still handled.
void ChatManager::Update() { CheckServer(app() ? app()->time().unscaledDeltaTime : 0.0f); }

// Stores the cleaned forms, as StartChat does, because ShowRecord compares UserID with the ids in
// records. A connection already open is not signed in again; the new values go out with the next
// Connect.
void ChatManager::SetIdentity(const std::string& userid, const std::string& username, ChatUserType role) {
    UserID = wire::CleanName(userid);
    UserName = wire::CleanName(username);
    UserType = role;
}

std::string ChatManager::TimeNow() const {
    const auto now = Platform::GetClock().Now();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    return buf;
}

// Only the attached display can detach itself, so a box that closes late does not cut off the one
// that replaced it.
void ChatManager::Detach(ChatDisplay* box) {
    if (CurrentChatBox == box) CurrentChatBox = nullptr;
}

void ChatManager::StartChat(ChatDisplay* currentbox, const std::string& userid, const std::string& username) {
    UserID = wire::CleanName(userid);
    UserName = wire::CleanName(username);
    // A display already attached keeps its place until it calls Detach.
    if (!CurrentChatBox) CurrentChatBox = currentbox;
    if (!ChatWork) {
        ChatStarting = false;
        if (CurrentChatBox) CurrentChatBox->ClearChat();
        PrintLocalMessage([] { return Txt(text::ChatUnavailableNotice); });
        return;
    }
    Wanted = true;
    // Connects only when nothing is open, under way or waiting for a retry. Otherwise the link is
    // left alone, and a display that is still empty is filled from the kept records.
    if (!ChatStarting && !Connecting && RetryIn < 0) Connect();
    else if (CurrentChatBox && CurrentChatBox->ValueMessagesChatBox() == 0) ShowOldMessagesInChat();
}

void ChatManager::Connect() {
    if (CurrentChatBox) CurrentChatBox->ClearChat();
    PrintLocalMessage([] { return Txt(text::ChatConnectingNotice); });
    // Without an address there is nothing to retry, so Wanted is cleared and the next try comes
    // from StartChat.
    if (ServerIP.empty() || Port <= 0) {
        PrintLocalMessage([] { return Txt(text::ChatConnectFailed) + " - " + Txt(text::ErrorCodeLabel) + " \"101\""; });
        Wanted = false;
        return;
    }
    // Cleared for each new attempt, so a refusal on an earlier connection does not stop this one
    // from being retried.
    AuthRefused = false;
    Connecting = true;
    RetryIn = -1;
    if (!Link) Link = std::make_unique<ChatConnection>();
    ChatConnectionOptions o;
    o.host = ServerIP;
    o.port = static_cast<std::uint16_t>(Port);
    o.token = SessionToken;
    o.userId = UserID;
    o.userName = UserName;
    o.connectTimeout = std::chrono::milliseconds(static_cast<int>(ConnectTimeoutSeconds * 1000));
    o.tls = GameSettings::GetNumber("ChatServerTls") != 0;
    o.certificateFile = GameSettings::GetText("ServiceCertificateFile");
    Link->Open(o);
}

void ChatManager::CheckServer(float unscaledSeconds) {
    // A negative RetryIn means no retry is waiting. Connect sets it back to -1, so one countdown
    // leads to one attempt.
    if (RetryIn >= 0) {
        RetryIn -= unscaledSeconds;
        if (RetryIn < 0 && Wanted) Connect();
    }
    if (!Link) return;
    for (auto& e : Link->TakeEvents()) {
        switch (e.kind) {
            case ChatConnectionEvent::Kind::Connected:
                Connecting = false;
                ChatStarting = true;
                RetryPause = 0;
                // The relay sends its last records first: they replace what this client kept.
                OldMessages.clear();
                if (CurrentChatBox) CurrentChatBox->ClearChat();
                PrintLocalMessage([] { return Txt(text::ChatConnectedNotice); });
                Log::Line("[CHAT] connected to " + ServerIP + ":" + std::to_string(Port));
                break;
            case ChatConnectionEvent::Kind::ConnectFailed: OnLost(e.text, true); break;
            case ChatConnectionEvent::Kind::Lost: OnLost(e.text, false); break;
            case ChatConnectionEvent::Kind::Frame: DecodeServerData(e.text); break;
            case ChatConnectionEvent::Kind::Written: {
                auto it = Unsent.find(e.ticket);
                // Mute requests are written without an entry in Unsent, so their tickets are not
                // found here.
                if (it == Unsent.end()) break;
                Pending p = std::move(it->second);
                Unsent.erase(it);
                // Shown as sent only now that it is out.
                if (CurrentChatBox)
                    CurrentChatBox->AddMessage(p.type, true, p.time, UserID, UserName, StaticInstance::Gple(),
                                               StaticInstance::VIPPermanent() ? 1 : 0, static_cast<int>(UserType),
                                               p.message, p.monster, p.weight);
                AddMessageInMassive(p.time, p.record);
                break;
            }
        }
    }
}

// Ends the started state and plans the next try. Messages still in Unsent are dropped: they were
// never shown, and they are not sent again.
void ChatManager::OnLost(const std::string& reason, bool failedToConnect) {
    const bool wasStarted = ChatStarting;
    ChatStarting = false;
    Connecting = false;
    Unsent.clear();
    Log::Line("[CHAT] " + std::string(failedToConnect ? "could not connect: " : "connection lost: ") + reason);
    // The relay's refusal arrives as a frame, and frames are handled before the closing event, so
    // the flag is already set here.
    if (AuthRefused) {
        Wanted = false;  // a refused sign-in is not tried again until the screen opens again
        return;
    }
    // A relay whose certificate is not the trusted one is not tried again either: it would be
    // refused the same way until the settings change.
    if (failedToConnect && reason == kChatCertificateRefused) {
        Wanted = false;
        PrintLocalMessage(Txt(text::ServiceCertificateRefused));
        return;
    }
    // Doubles the wait after each failure in a row up to the maximum; a successful connection sets
    // it back to 0. With a first wait of 5 and a maximum of 60, the waits would be 5, 10, 20, 40,
    // 60, 60.
    RetryPause = RetryPause <= 0 ? FirstRetrySeconds : std::min(RetryPause * 2, MaxRetrySeconds);
    RetryIn = RetryPause;
    if (failedToConnect && !wasStarted)
        PrintLocalMessage([] { return Txt(text::ChatConnectFailed) + " - " + Txt(text::ErrorCodeLabel) + " \"102\""; });
    const std::string seconds = std::to_string(static_cast<int>(RetryPause));
    // The seconds are captured as text, so the line keeps its own number after RetryPause has
    // changed.
    PrintLocalMessage([seconds] { return Replace(Txt(text::ChatConnectionLostNotice), "***", seconds, false); });
}

// Accepts only frames that start with the message prefix and are valid UTF-8, then passes on the
// rest without the prefix. A frame shorter than the prefix compares as different and is dropped
// too. The time shown is the time of arrival here.
void ChatManager::DecodeServerData(const std::string& frame) {
    if (frame.compare(0, wire::MessagePrefix.size(), wire::MessagePrefix) != 0 || !wire::ValidUtf8(frame)) {
        Log::Line("[CHAT] dropped a frame that is not a message record");
        return;
    }
    ShowRecord(TimeNow(), frame.substr(wire::MessagePrefix.size()), true);
}

// Decodes a record and shows it; a relay notice is shown but not kept.
void ChatManager::ShowRecord(const std::string& time, const std::string& record, bool store) {
    auto d = DecodeMessageData(record);
    if (!d) {
        Log::Line("[CHAT] dropped a malformed record");
        return;
    }
    Decoded = *d;
    // The relay's own notices (flood, mute, refused sign-in) are shown, never kept.
    const auto fields = wire::ParseRecord(record);
    const auto kind = SystemKindFromName(wire::SplitPayload(fields->payload).head);
    // Relies on the order of the enum: the kinds from RateLimited on must be the relay's own
    // notices, and kinds made by this client must stand before it.
    const bool relayNotice =
        d->DMessageType == ChatMessageType::System && kind && *kind >= ChatSystemMesType::RateLimited;
    if (relayNotice && *kind == ChatSystemMesType::AuthRefused) AuthRefused = true;
    // Comes before storing, so what a blocked player writes is not kept and does not return when
    // the block is lifted. Records kept before the block stay in the list but are skipped when it
    // is shown again. System records pass, whatever name they carry.
    if (d->DMessageType != ChatMessageType::System && IsBlacklisted(d->DUserName)) return;
    if (store && !relayNotice) AddMessageInMassive(time, record);
    if (CurrentChatBox)
        CurrentChatBox->AddMessage(d->DMessageType, d->DUserID == UserID, time, d->DUserID, d->DUserName, d->DUserLevel,
                                   d->DUserVip, d->DUserType, d->DUserMessage, d->DFishMonster, d->DFishWeight);
}

// Writes the record and keeps what is needed to show it later under the ticket. The Written event
// cannot be missed, because it is taken on a later call to CheckServer, after the entry is in
// place.
void ChatManager::SendDataInServer(const std::string& record, Pending pending) {
    if (!Link) return;
    const std::uint64_t ticket = Link->Write(wire::MessageFrame(record));
    if (ticket == 0) {
        Log::Line("[CHAT] a message too long for a frame was not sent");
        return;
    }
    pending.record = record;
    Unsent[ticket] = std::move(pending);
}

void ChatManager::SendMessageInServer(ChatMessageType typemessage, const std::string& message) {
    std::string text = CleanChatText(message);
    if (!ChatStarting || text.empty() || !wire::ValidUtf8(text)) return;
    // The filtered text goes both into the record and into the pending entry, so the player sees
    // the same words that were sent.
    text = DeleteCurseWords(text, CurseWords);
    const int level = StaticInstance::Gple(), vip = StaticInstance::VIPPermanent() ? 1 : 0;
    const std::string record =
        CreateMessageData(ChatMessageType::Standart, UserID, UserName, level, vip, UserType, text);
    SendDataInServer(record, {TimeNow(), {}, ChatMessageType::Standart, text, {}, false});
}

void ChatManager::SendFishInServer(FishEnums fishid, bool monster, int fishweight) {
    if (!ChatStarting) return;
    // The record carries the fish's enum name and raw weight, while the pending entry holds the
    // name and weight made ready for display. A negative weight counts as 0 in both.
    const std::string payload =
        std::string(EnumName(fishid)) + std::string(chatwire::subseparator) + std::to_string(std::max(fishweight, 0));
    const std::string record = CreateMessageData(ChatMessageType::Fish, UserID, UserName, StaticInstance::Gple(),
                                                 StaticInstance::VIPPermanent() ? 1 : 0, UserType, payload);
    SendDataInServer(record, {TimeNow(),
                              {},
                              ChatMessageType::Fish,
                              StaticCatalog::GetFishName(fishid),
                              StaticInstance::GetWeightInKG(std::max(fishweight, 0)),
                              monster});
}

// Tests the role first, so a name with any role other than User is not added, then looks for a
// duplicate. Each of the three outcomes gives a notice, but only a real addition saves the list
// and emits the signal.
void ChatManager::AddUserToBlackList(const std::string& username, ChatUserType typeuser) {
    ChatSystemMesType kind;
    if (typeuser != ChatUserType::User) kind = ChatSystemMesType::AdmModerInBlackLNot;
    else if (IsBlacklisted(username)) kind = ChatSystemMesType::AlreadyInBlackL;
    else {
        BlackList.push_back(username);
        SaveBlackListUsers();
        onBlackListChanged.Emit();
        kind = ChatSystemMesType::AddInBlackL;
    }
    const std::string time = TimeNow();
    // The id "None" marks a record of the client's own making, which AddMessageInMassive also
    // writes to the log.
    const std::string record =
        CreateMessageData(ChatMessageType::System, "None", "None", 0, 0, ChatUserType::User,
                          std::string(SystemKindName(kind)) + std::string(chatwire::subseparator) + username);
    if (CurrentChatBox) CurrentChatBox->AddLocalLine(time, [kind, username] { return SystemLine(kind, username); });
    AddMessageInMassive(time, record);
}

// A name that is not in the list changes nothing: no save and no signal.
void ChatManager::RemoveUserFromBlackList(const std::string& username) {
    auto it = std::find(BlackList.begin(), BlackList.end(), username);
    if (it == BlackList.end()) return;
    BlackList.erase(it);
    SaveBlackListUsers();
    onBlackListChanged.Emit();
}

bool ChatManager::IsBlacklisted(const std::string& username) const {
    return std::find(BlackList.begin(), BlackList.end(), username) != BlackList.end();
}

// Only asks the relay, and only for a player whose role is not User. Nothing is shown or kept
// here.
void ChatManager::MuteUser(const std::string& userid, int minutes) {
    if (!ChatStarting || !Link || UserType == ChatUserType::User) return;
    Link->Write(wire::MuteFrame(wire::CleanName(userid), minutes));
    Log::Line("[CHAT] asked to mute " + wire::CleanName(userid) + " for " + std::to_string(minutes) + " min");
}

// Stores the time and the record in one string, the form ShowOldMessagesInChat splits again. The
// oldest entries go first once there are more than MaxMessagesInChat.
void ChatManager::AddMessageInMassive(const std::string& date, const std::string& message) {
    OldMessages.push_back(date + std::string(chatwire::timemesseparator) + message);
    while (OldMessages.size() > static_cast<size_t>(DefaultAndSetGame::MaxMessagesInChat))
        OldMessages.erase(OldMessages.begin());
    // The log keeps the player's own doings, never what other players wrote.
    auto f = wire::ParseRecord(message);
    if (f && (f->id == UserID || f->id == "None")) Log::Line("[CHAT] " + OldMessages.back());
}

void ChatManager::ShowOldMessagesInChat() {
    // Walks over a copy, so a change to OldMessages while a record is being shown cannot break the
    // loop. Each entry is cut at the first separator, so the time must not contain it. Passing
    // false keeps the records from being stored a second time.
    for (const auto& entry : std::vector<std::string>(OldMessages)) {
        const size_t cut = entry.find(chatwire::timemesseparator);
        if (cut == std::string::npos) continue;
        ShowRecord(entry.substr(0, cut), entry.substr(cut + chatwire::timemesseparator.size()), false);
    }
}

// For text that is already final. StateNotice keeps the latest notice even when no display is
// attached, and the line does not enter OldMessages.
void ChatManager::PrintLocalMessage(const std::string& locmessage) {
    StateNotice = locmessage;
    if (CurrentChatBox)
        CurrentChatBox->AddMessage(ChatMessageType::System, true, TimeNow(), "None", "None", 0, 0, 0, locmessage, false,
                                   {});
}

// Hands the display the function itself rather than its text. Whatever the function captures must
// be held by value, since it may be called after the caller has returned.
void ChatManager::PrintLocalMessage(const std::function<std::string()>& say) {
    StateNotice = say();
    if (CurrentChatBox) CurrentChatBox->AddLocalLine(TimeNow(), say);
}

void ChatManager::LoadBlacklistUsers() {
    auto& prefs = Platform::GetPreferences();
    // With nothing saved yet, BlackList is left as it is.
    if (!prefs.HasKey(BlackListKey)) return;
    BlackList = SplitBlackList(prefs.GetString(BlackListKey));
}

void ChatManager::SaveBlackListUsers() { Platform::GetPreferences().SetString(BlackListKey, JoinBlackList(BlackList)); }

}  // namespace quillmere
