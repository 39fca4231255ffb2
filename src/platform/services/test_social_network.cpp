/*
 * Plays a social network in memory for one user and some friends. Each login, request and dialog
 * is noted in requests at once, while its answer is handed to Later as a closure; RunPending then
 * runs the queue from the front. The closures read the login, failure and score settings when they
 * run, not when the request was made, so a test can change them in between. They hold a plain
 * pointer to this object, which must still exist when they run.
 */
#include "platform/services/test_social_network.h"

#include <algorithm>

namespace tf {

namespace {

// One flat colour at 128 by 128, the size that both picture paths ask for.
std::shared_ptr<const Picture> Square(Color colour) {
    auto picture = std::make_shared<Picture>(128, 128);
    const Rgba8 pixel = Rgba8::From(colour);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) picture->At(x, y) = pixel;
    return picture;
}

// Text and data come from the same value and so agree. Passing nullptr gives null data and the
// text "null", still a success, which the picture answers use.
SocialResult Ok(const nlohmann::json& data) {
    return SocialResult{"", data.dump(), data, nullptr};
}

SocialResult Failed(const std::string& why) {
    return SocialResult{why, "", nullptr, nullptr};
}

// The separator goes in only once out has text: "a" and "b" with "," give "a,b", and an empty list
// gives "".
std::string Join(const std::vector<std::string>& parts, const std::string& with) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : with) + p;
    return out;
}

}  // namespace

void TestSocialNetwork::Init(std::function<void()> onInitialised, std::function<void(bool)> onCover) {
    // Kept at once rather than in the queued answer, so Cover reaches the game even before
    // initialisation is answered.
    onCover_ = std::move(onCover);
    Later([this, onInitialised = std::move(onInitialised)] {
        initialised_ = true;
        if (onInitialised) onInitialised();
    });
}

AccessToken TestSocialNetwork::Token() const {
    if (!loggedIn) return {};
    return {user.id, permissionsGranted};
}

void TestSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                 LoginAnswer done) {
    requests.push_back("LOGIN read " + Join(permissions, ","));
    Later([this, permissions, done = std::move(done)] {
        // A refusal reports a cancelled login but leaves any earlier login and its permissions as
        // they were.
        if (refuseLogin) {
            if (done) done(LoginResult{false, true, ""});
            return;
        }
        loggedIn = true;
        // Replaces the earlier list, whereas a publish login adds to it: read "a", then publish
        // "b", leaves both.
        permissionsGranted = permissions;
        if (done) done(LoginResult{true, false, ""});
    });
}

void TestSocialNetwork::LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                    LoginAnswer done) {
    requests.push_back("LOGIN publish " + Join(permissions, ","));
    Later([this, permissions, done = std::move(done)] {
        // Both cases come back as cancelled; only a declined permission also carries an error
        // text.
        if (declinePublish || !loggedIn) {
            if (done) done(LoginResult{false, true, declinePublish ? "permission declined" : ""});
            return;
        }
        permissionsGranted.insert(permissionsGranted.end(), permissions.begin(), permissions.end());
        if (done) done(LoginResult{true, false, ""});
    });
}

bool TestSocialNetwork::Fails(const std::string& path) const {
    // Matches the whole path, so an entry "/me" does not make "/me/scores" fail.
    return std::find(failingPaths.begin(), failingPaths.end(), path) != failingPaths.end();
}

SocialResult TestSocialNetwork::Get(const std::string& path) const {
    // The login is checked first, so a logged-out user gets kNotLoggedIn even for a path set to
    // fail.
    if (!loggedIn) return Failed(kNotLoggedIn);
    if (Fails(path)) return Failed("graph error for " + path);
    if (path == "/me") return Ok({{"id", user.id}, {"name", user.name}});
    // Paths are compared as exact text, doubled ampersand included; any other spelling ends at the
    // unknown-path error below.
    if (path == "/me/picture?type=square&height=128&&width=128") {
        SocialResult r = Ok(nullptr);
        if (user.hasPicture) r.texture = Square(user.picture);
        return r;
    }
    if (path == "/app/scores?fields=score,user.limit(20)") {
        // A successful answer without the "data" key, for testing how the game copes with its
        // absence.
        if (scoresWithoutData) return Ok({{"paging", nlohmann::json::object()}});
        nlohmann::json data = nlohmann::json::array();
        data.push_back({{"score", user.score}, {"user", {{"id", user.id}, {"name", user.name}}}});
        for (const TestSocialUser& f : friends)
            data.push_back({{"score", f.score}, {"user", {{"id", f.id}, {"name", f.name}}}});
        return Ok({{"data", data}});
    }
    // The user joins the friends so that a picture asked for by id works for the user's own id as
    // well.
    std::vector<TestSocialUser> everyone = friends;
    everyone.push_back(user);
    for (const TestSocialUser& f : everyone) {
        if (path != "/" + f.id + "/picture?g&width=128&height=128") continue;
        SocialResult r = Ok(nullptr);
        // Without a picture the answer is still a success, with a null texture.
        if (f.hasPicture) r.texture = Square(f.picture);
        return r;
    }
    return Failed("unknown graph path " + path);
}

void TestSocialNetwork::GraphGet(const std::string& path, Answer done) {
    requests.push_back("GET " + path);
    Later([this, path, done = std::move(done)] {
        if (done) done(Get(path));
    });
}

void TestSocialNetwork::GraphPost(const std::string& path, const std::map<std::string, std::string>& form,
                                  Answer done) {
    std::string fields;
    // The map is sorted by key, so the recorded line does not depend on the order in which fields
    // were added.
    for (const auto& [k, v] : form) fields += " " + k + "=" + v;
    requests.push_back("POST " + path + fields);
    Later([this, path, form, done = std::move(done)] {
        SocialResult r = !loggedIn     ? Failed(kNotLoggedIn)
                         : Fails(path) ? Failed("graph error for " + path)
                                       : Ok({{"success", true}});
        // The score changes only when the post succeeds, and later reads of the scores then show
        // it. Text that is not a number becomes 0.
        if (r.error.empty() && path == "/me/scores" && form.count("score"))
            user.score = std::atoi(form.at("score").c_str());
        if (done) done(r);
    });
}

void TestSocialNetwork::AppRequest(const std::string& message, const std::string& title, Answer done) {
    requests.push_back("DIALOG invite \"" + title + "\" \"" + message + "\"");
    Later([this, done = std::move(done)] {
        SocialResult r;
        if (!loggedIn) {
            r = Failed(kNotLoggedIn);
        } else if (inviteAnswer == InviteAnswer::error) {
            r = Failed("the invitation dialog failed");
        } else if (inviteAnswer == InviteAnswer::cancelled) {
            // Cancelling has no error text, so the caller must look for "cancelled" in the data.
            r = Ok({{"cancelled", true}});
        } else {
            std::vector<std::string> to;
            // Makes up ids from 2000 on: three invited friends give "2000,2001,2002", and none
            // gives an empty "to".
            for (int i = 0; i < friendsInvited; ++i) to.push_back(std::to_string(2000 + i));
            r = Ok({{"request", "4242"}, {"to", Join(to, ",")}});
        }
        if (done) done(r);
    });
}

void TestSocialNetwork::ShareLink(const std::string& url, Answer done) {
    requests.push_back("DIALOG share " + url);
    Later([this, done = std::move(done)] {
        if (done) done(loggedIn ? Ok({{"postId", "1000_1"}}) : Failed(kNotLoggedIn));
    });
}

void TestSocialNetwork::LogAppEvent(const std::string& name, const std::map<std::string, int>& parameters) {
    std::string line = name;
    for (const auto& [k, v] : parameters) line += " " + k + "=" + std::to_string(v);
    events.push_back(line);
}

void TestSocialNetwork::RunPending() {
    // Runs until the queue is empty, so answers queued by other answers are run in the same call.
    while (!queue_.empty()) {
        std::function<void()> answer = std::move(queue_.front());
        // Taken off the queue before it runs, so an answer that calls RunPending itself does not
        // meet its own entry again.
        queue_.pop_front();
        answer();
    }
}

void TestSocialNetwork::Cover(bool covered) {
    if (onCover_) onCover_(covered);
}

}  // namespace tf
