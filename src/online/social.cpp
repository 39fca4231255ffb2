/*
 * Drives the social network through a chain of requests in which each answer starts the next step.
 * After a login with both permissions the score is stored and posted; the answer to SubmitScore
 * leads to GetInfomationUser1, that to the user's picture, and that to GetScores, which updates or
 * fetches the friends' badges. Results leave through the hooks of GameProgress() and the callbacks
 * of the class, which may be unset and are tested before each call. Answers that need the
 * component go through a Handle, since it can be gone by then.
 */
#include "online/social.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "online/online_notice.h"
#include "online/online_progress.h"
#include "online/online_settings.h"
#include "online/progress_publisher.h"
#include "online/service_cover.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"
#include "progress/settings_keys.h"

namespace tf {

const std::vector<std::string> SocialManager::readPermissions = {"public_profile", "user_friends"};
const std::vector<std::string> SocialManager::publishPermissions = {"publish_actions"};

namespace {

constexpr const char* kInviteMessage = "Tallowfort 2 is smashing! Check it out.";
constexpr const char* kInviteTitle = "Play Tallowfort 2 with me!";
constexpr const char* kUserPicturePath = "/me/picture?type=square&height=128&&width=128";
constexpr const char* kScoresPath = "/app/scores?fields=score,user.limit(20)";
constexpr const char* kMenuScene = "Menu";  // the scene name of the content contract
constexpr int kPictureSize = 128;

SocialNetwork& Network() {
    return SocialNetwork::Current();
}

int HighestMap() {
    return GameProgress().HighestMap();
}

// The score lives in the settings, and SubmitScore posts what was stored last. Without a store the
// write is dropped and UserScore gives 0.
void SetUserScore(int score) {
    if (SettingsStore* s = SettingsStore::Current()) s->SetInt(keys::UserScore().name, score);
}
int UserScore() {
    const SettingsStore* s = SettingsStore::Current();
    return s ? s->GetInt(keys::UserScore().name, keys::UserScore().def) : 0;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

// The square cut from the top left of `texture` with its pivot in the middle, as badges use it.
std::shared_ptr<const Picture> Cut(const Picture& texture) {
    // Copies pixels without scaling: a 256 by 256 texture gives its top left quarter, and a 100 by
    // 200 one fills 100 columns and 128 rows, the rest staying as the new Picture made it.
    auto picture = std::make_shared<Picture>(kPictureSize, kPictureSize);
    const int w = std::min(kPictureSize, texture.width());
    const int h = std::min(kPictureSize, texture.height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture->At(x, y) = texture.At(x, y);
    picture->pivot = {0.5f, 0.5f};
    return picture;
}

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> pieces{""};
    for (char c : text) {
        if (c == at)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// Only a picture that arrived enters dic_FriendImages. After an error or an empty texture the id
// stays out, so a later GetScores asks for it again.
void LoadFriendPicture(const std::string& id, const std::string& name, int score) {
    Network().GraphGet(SocialManager::GetPictureQuery(id, kPictureSize, kPictureSize, "", false),
                       [id, name, score](const SocialResult& r) {
                           if (!r.error.empty()) {
                               log::Info("social: " + r.error + ": for friend " + name);
                               return;
                           }
                           if (!r.texture || r.texture->empty()) {
                               log::Info("LoadFriendImg: No Texture returned");
                               return;
                           }
                           SocialManager::dic_FriendImages[id] = r.texture;
                           log::Info("social: picture of friend " + name + " arrived");
                           if (GameProgress().addFriend)
                               GameProgress().addFriend(name, id, score, Cut(*r.texture));
                       });
}

// What the player reads after a login that did not log them in.
std::string NotLoggedInNotice(const LoginResult& result) {
    if (result.error.empty())
        return result.cancelled ? "Not logged in: the login was cancelled" : "Not logged in";
    std::string line = result.error;
    // The error is not empty here, so line[0] exists. The cast to unsigned char is needed because
    // toupper is undefined for negative char values other than EOF.
    line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
    return line;
}

}  // namespace

void SocialManager::Awake() {
    if (!ClaimInstanceOrLeave(instance, this)) return;
    gameObject()->world()->DontDestroyOnLoad(gameObject());
    // FBLogin starts this method by name through Invoke, so the two strings must match.
    BindMethod("SetUpFriendCallBack", &SocialManager::SetUpFriendCallBack);
    Network().Init(
        [] {
            if (!Network().IsLoggedIn()) {
                log::Record("social: no one is logged in");
                return;
            }
            log::Record("social: a user is logged in");
            ProgressPublisher::SubmitFace();
        },
        // The network's own screens hold the game through the shared pause; they never set the
        // time scale themselves.
        [](bool covered) {
            if (covered)
                ServiceCover::Cover("social");
            else
                ServiceCover::Uncover("social");
        });
}

bool SocialManager::IsLoggedIn() {
    return Network().IsLoggedIn();
}

void SocialManager::FBLogin() {
    Handle<SocialManager> self = this;
    // Kept in userDisplay until GetInfomationUser1 has the user's picture, which comes after the
    // score was posted.
    userDisplay = [self] {
        if (SocialManager* s = self.Get()) s->SetUpUserCallBack();
    };
    Network().LogInWithReadPermissions(readPermissions, [self](const LoginResult& result) {
        log::Info("LoginCallback");
        if (!result.loggedIn) {
            if (!result.error.empty()) log::Info("social: " + result.error);
            log::Info("Not Logged In");
            OnlineNotice::Show(NotLoggedInNotice(result));
            return;
        }
        log::Info("LoginComplit");
        // Read before the second login is asked for, so the user id stored below comes from the
        // read login even if the publish answer arrives at once.
        const AccessToken token = Network().Token();
        Network().LogInWithPublishPermissions(publishPermissions, [](const LoginResult& published) {
            log::Info("LoginCallback Public action");
            // Without the publish permission no score is posted from this login; the outer
            // callback stores the user id all the same.
            if (!published.loggedIn) {
                log::Info("Public Action " + published.error);
                log::Info("Not Logged In Public Action");
                return;
            }
            log::Info("social: permissions " + Joined(Network().Token().permissions));
            const int m = HighestMap();
            log::Info("Submit face: " + std::to_string(m));
            SetUserScore(m);
            if (SocialManager* s = instance.Get()) s->SubmitScore();
        });
        log::Info("social: permissions " + Joined(token.permissions));
        if (SettingsStore* s = SettingsStore::Current()) s->SetString(keys::UserID().name, token.userId);
    });
    Invoke("SetUpFriendCallBack", 10);
}

void SocialManager::SetUpFriendCallBack() {
    log::Info("social: " + std::to_string(dic_FriendImages.size()) + " friends' pictures so far");
}

// Reached through userDisplay after a first post of the score. Its own SubmitScore goes round the
// chain once more, this time with userDisplay empty.
void SocialManager::SetUpUserCallBack() {
    log::Info("social: the user's data arrived");
    if (loginCallBack) loginCallBack();
    SetUserScore(HighestMap());
    SubmitScore();
}

void SocialManager::SubmitScore() {
    const int score = UserScore();
    Network().GraphPost("/me/scores", {{"score", std::to_string(score)}}, [score](const SocialResult& r) {
        if (r.error.empty()) {
            log::Info("PostScore Result: " + r.rawResult);
            TF_TRACE("scorePublished", {"score", score}, {"where", "social"});
        } else {
            log::Info("PostScore Result: " + r.error);
        }
        // Runs after a failed post too, so the user's name and picture and the friends' scores do
        // not depend on publishing.
        GetInfomationUser1();
    });
    Network().LogAppEvent("game_played", {{"score", score}});
}

void SocialManager::GetInfomationUser1() {
    Network().GraphGet("/me", [](const SocialResult& me) {
        if (!me.error.empty()) {
            log::Info("social: " + me.error);
            return;
        }
        // value() throws on anything but an object, hence the test; an object without a name
        // stores "Hi, " alone.
        const std::string name = me.data.is_object() ? me.data.value("name", "") : "";
        if (SettingsStore* s = SettingsStore::Current()) s->SetString(keys::UserName().name, "Hi, " + name);
        Network().GraphGet(kUserPicturePath, [](const SocialResult& picture) {
            if (!picture.error.empty() || !picture.texture || picture.texture->empty()) {
                log::Info("social: " +
                          (picture.error.empty() ? std::string("no picture of the user") : picture.error));
                return;
            }
            if (GameProgress().setUserPicture) GameProgress().setUserPicture(Cut(*picture.texture));
            // userDisplay is emptied before it runs. It leads through SetUpUserCallBack and
            // SubmitScore back to this function, and a callback left in place would repeat that
            // loop without end.
            if (std::function<void()> display = std::exchange(userDisplay, {})) display();
            GetScores();
        });
    });
}

// Accepts the score as a number or as text: 12 gives 12, 12.7 is cut to 12, "15" gives 15, and
// text that does not start with a number gives 0, as does a missing score or another type.
int SocialManager::GetScoreFromEntry(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("score")) return 0;
    const nlohmann::json& score = entry["score"];
    if (score.is_number_integer()) return score.get<int>();
    if (score.is_number()) return static_cast<int>(score.get<double>());
    if (score.is_string()) return std::atoi(score.get<std::string>().c_str());
    return 0;
}

void SocialManager::GetScores() {
    Network().GraphGet(kScoresPath, [](const SocialResult& r) {
        if (!r.error.empty()) {
            log::Info("social: " + r.error);
            return;
        }
        // Named because list is a reference: the answer's array is used without a copy, and a
        // missing or malformed one is walked as an empty list.
        const nlohmann::json empty = nlohmann::json::array();
        const nlohmann::json& list =
            r.data.is_object() && r.data.contains("data") && r.data["data"].is_array() ? r.data["data"]
                                                                                       : empty;
        log::Info("social: " + std::to_string(list.size()) + " scores arrived");
        for (const nlohmann::json& entry : list) {
            const nlohmann::json* user =
                entry.is_object() && entry.contains("user") ? &entry["user"] : nullptr;
            // Reading a const json with operator[] needs the key to exist, so contains() is asked
            // first. One bad entry is skipped and the rest go on.
            if (!user || !user->is_object() || !user->contains("id") || !(*user)["id"].is_string()) {
                log::Info("social: a score without its user is skipped");
                continue;
            }
            const std::string id = (*user)["id"].get<std::string>();
            const std::string name = user->value("name", "");
            const int score = GetScoreFromEntry(entry);
            if (dic_FriendImages.count(id)) {
                if (GameProgress().setFriendScore) GameProgress().setFriendScore(id, score);
                continue;
            }
            LoadFriendPicture(id, name, score);
        }
        const World* world = CurrentWorldOrNull();
        // The picture requests above may still be running, so userFriend can be called before new
        // friends have their badges.
        if (userFriend && world && world->activeScene() == kMenuScene) userFriend();
    });
}

// The "?g" lets each part begin with "&" whichever comes first: id 42 at 128 by 128, with no type
// and onlyURL false, gives "/42/picture?g&width=128&height=128".
std::string SocialManager::GetPictureQuery(const std::string& id, int width, int height,
                                           const std::string& type, bool onlyURL) {
    const std::string path = "/" + id + "/picture";
    std::string query;
    if (width > 0) query += "&width=" + std::to_string(width);
    if (height > 0) query += "&height=" + std::to_string(height);
    if (!type.empty()) query += "&type=" + type;
    if (onlyURL) query += "&redirect=false";
    return query.empty() ? path : path + "?g" + query;
}

// Reads the second quoted string of the raw text by position, whatever its key. {"to":"7,8,9"}
// splits at the quotes into five pieces, pieces[3] is 7,8,9 and the count is 3; {"cancelled":true}
// gives only three pieces and so 0.
int SocialManager::CountInvited(const std::string& rawResult) {
    const std::vector<std::string> pieces = Split(rawResult, '"');
    if (pieces.size() < 5) return 0;
    return static_cast<int>(Split(pieces[3], ',').size());
}

void SocialManager::OnInviteFriendClicked() {
    log::Info("OnInviteClicked");
    Handle<SocialManager> self = this;
    // Set before the request goes out, because the static AppRequestCallback reaches the component
    // only through it. It is not cleared after use; the next click replaces it.
    inviteCallBack = [self](int invited) {
        if (SocialManager* s = self.Get()) s->InviteCallBack(invited);
    };
    log::Info("Invitate Friend ");
    Network().AppRequest(kInviteMessage, kInviteTitle, AppRequestCallback);
}

void SocialManager::AppRequestCallback(const SocialResult& result) {
    if (!result.error.empty()) {
        log::Info("social: " + result.error);
        return;
    }
    // The raw answer names the request and the friends by id, so it stays out of the log.
    const int invited = CountInvited(result.rawResult);
    log::Info("NumberFriendInvited: " + std::to_string(invited));
    const bool isObject = result.data.is_object();
    // A cancelled request still reaches inviteCallBack, while an answer with neither key stops
    // here.
    if (isObject && result.data.contains("cancelled")) {
        log::Info("Request cancelled");
    } else if (isObject && result.data.contains("request")) {
        log::Info("Request sent");
    } else {
        return;
    }
    if (inviteCallBack) inviteCallBack(invited);
}

void SocialManager::InviteCallBack(int invited) {
    if (invited <= 0)
        log::Info("social: the invitation was opened without sending");
    else
        log::Info("social: " + std::to_string(invited) + " friends invited");
    // The login is tested when the answer comes, not at the click, and the callback also runs when
    // invited is 0.
    if (IsLoggedIn() && buttonInviteCallBack) buttonInviteCallBack();
}

void SocialManager::FBShare1() {
    const std::string link = online::Address(online::kSocialHomeLink);
    if (link.empty()) return;
    Handle<SocialManager> self = this;
    Network().ShareLink(link, [self](const SocialResult& r) {
        if (!r.error.empty()) {
            log::Info("Error: " + r.error);
            return;
        }
        log::Info("social: link shared");
        SocialManager* s = self.Get();
        if (s && IsLoggedIn() && s->buttonInviteCallBack) s->buttonInviteCallBack();
    });
}

// The instance, the callbacks held by a component and the stored settings are left as they are.
void SocialManager::ResetForTests() {
    dic_FriendImages.clear();
    userDisplay = {};
    userFriend = {};
    inviteCallBack = {};
}

}  // namespace tf
