// GooglePlaySocialPlugin: the calls into the local game service, and its settings file.
#include "services/social/GooglePlaySocialPlugin.h"

#include <fstream>
#include <sstream>

#include "core/DataStorage.h"
#include "core/NameTables.h"
#include "platform/base/JsonFields.h"
#include "platform/base/Log.h"

#ifndef QM_SOURCE_ASSETS
#error "QM_SOURCE_ASSETS must name the assets folder"
#endif

namespace qm {
namespace {

// These ids are the closed set: Load changes steps only for a name found here and never adds an
// entry. They must match the texts the header's Increment and Unlock methods pass to the service.
const AchievementSettings::Entry kBuiltIn[] = {
    {"Break50", 50},       {"Break150", 150},   {"NoHurt", 1},       {"FirstKill", 1},     {"ProKiller", 25},
    {"UltimateKiller", 100}, {"BigGuyHunter", 10}, {"SniperHunter", 10}, {"WakeUp", 1},     {"TriggerHim", 1},
    {"IAmDelicious", 1},   {"Vacuumed", 1},     {"BeCool", 1}};

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

std::filesystem::path AchievementSettings::DefaultFile() {
  return std::filesystem::path(QM_SOURCE_ASSETS) / "services" / "achievements.json";
}

// Gives 0 for an id that is not in the list, which no built-in entry uses as its step count.
int AchievementSettings::StepsOf(const std::string& id) const {
  for (const Entry& e : achievements)
    if (e.id == id) return e.steps;
  return 0;
}

AchievementSettings AchievementSettings::Load(const std::filesystem::path& file) {
  AchievementSettings settings;
  // The built-in list goes in before the file is opened, so the early return below still hands
  // back a complete list, and the file cannot change its order.
  settings.achievements.assign(std::begin(kBuiltIn), std::end(kBuiltIn));
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warning("achievements: cannot read ", file.string(), "; the built-in steps are used");
    return settings;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  // The reader keeps its complaints in errors, so one bad field does not stop the rest; they are
  // logged together at the end.
  JsonFields fields(errors);
  if (auto root = fields.Parse(text.str()); root && fields.IsObject(*root, "")) {
    fields.OnlyKeys(*root, "", {"leaderboardId", "achievements"});
    settings.leaderboardId = fields.String(*root, "leaderboardId", "", settings.leaderboardId);
    if (auto list = root->find("achievements"); list != root->end() && fields.IsArray(*list, "achievements", 64)) {
      for (size_t i = 0; i < list->size(); ++i) {
        const std::string path = JsonFields::Index("achievements", i);
        const JsonFields::Json& entry = (*list)[i];
        if (!fields.IsObject(entry, path)) continue;
        fields.OnlyKeys(entry, path, {"id", "steps"});
        const std::string id = fields.RequiredString(entry, "id", path);
        bool known = false;
        // An entry {"id": "Break50", "steps": 60} turns 50 into 60 and leaves the others alone. If
        // an id comes twice, the later entry starts from the steps the earlier one set.
        for (Entry& e : settings.achievements)
          if (e.id == id) {
            // The steps held so far are passed as the fallback, and the cast drops any fraction:
            // 2.9 becomes 2.
            e.steps = static_cast<int>(fields.Number(entry, "steps", path, static_cast<float>(e.steps), 1.0f, 100000.0f));
            known = true;
          }
        // An empty id gets no second message here.
        if (!known && !id.empty()) fields.Error(path, "no achievement is named \"" + id + "\"");
      }
    }
  }
  for (const std::string& error : errors) Log::Error(file.string(), ": ", error, "; that value keeps its default");
  return settings;
}

GooglePlaySocialPlugin::GooglePlaySocialPlugin(bool /*autoSignIn*/, LocalGameService& service,
                                               AchievementSettings settings)
    : service_(service), settings_(std::move(settings)) {
  // Reads the member settings_, because the parameter was moved from in the initializer list. The
  // service learns each id and its steps before this object can forward an increment or unlock.
  for (const AchievementSettings::Entry& e : settings_.achievements) service_.DefineAchievement(e.id, e.steps);
}

void GooglePlaySocialPlugin::SignIn(std::function<void(bool)> callback) {
  const bool signedIn = service_.Authenticate();
  Log::Info("Authentication result: ", TrueFalse(signedIn));
  // The callback runs before SignIn returns, with failure as well as success. An empty
  // std::function would throw when called, hence the test.
  if (callback) callback(signedIn);
}

void GooglePlaySocialPlugin::SumbitScoreToLeaderboard(int score) {
  // The head is looked up at submission, so the score is filed under whichever character is
  // selected at that moment.
  const std::string head = EnumName(static_cast<CharacterNames>(DataStorage::LoadSelectedCharacter()));
  const bool kept = service_.ReportScore(settings_.leaderboardId, static_cast<int64_t>(score), head);
  Log::Info("Submitting score to leaderboard result: ", TrueFalse(kept));
}

void GooglePlaySocialPlugin::ShowLeaderboardUI() { service_.OpenView(LocalGameService::View::Leaderboard); }

void GooglePlaySocialPlugin::ShowAchievementsUI() { service_.OpenView(LocalGameService::View::Achievements); }

void GooglePlaySocialPlugin::IncrementAchievement(float /*amount*/) {
  Log::Warning("game service: IncrementAchievement names no achievement; nothing recorded");
}

void GooglePlaySocialPlugin::UnlockAchievement() {
  Log::Warning("game service: UnlockAchievement names no achievement; nothing recorded");
}

}  // namespace qm
