// What the game reads from the server and from its own files, each by the code that reads it in the game. The first
// line of an input names what is read, and each further line is one JSON text of it:
//   call NAME    the reply of a function into the call of that class, as CallFunctionOperation fills it;
//   record NAME  an update of a player record from the database, through the mapper;
//   file NAME    the contents of a device's file, as LocalStorage loads it. Whatever it loads must save and load again
//                as the same, or the next start would find something else;
//   checked      the two copies of a file that must outlive a damaged disk, such as the reward claims or a pending
//                entry fee, as CheckedJsonFile reads them; "-" for a copy that is missing. A second reading, after the
//                first has mended or set aside what it found, must give the same;
//   session      a reply that signs the device in or renews its token, into the session one after the other. One
//                that cannot be read must leave the session as it was;
//   refused      the body of an answer with an error status, as the backend's clients read it.
// Data of the wrong kind may be refused with a DataError, as the game does; anything else is a finding.

#include <set>
#include <tuple>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/mapper/type_inspector.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/local/checked_json_file.h"
#include "backend/services/local/local_directory.h"
#include "backend/services/quests/quest_calls.h"
#include "backend/services/storage/persistent_object.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/core/types/serialization.h"
#include "engine/core/types/type.h"
#include "engine/core/types/type_info.h"
#include "game/features/gifts/gift_calls.h"
#include "game/features/live_events/live_event_data.h"
#include "game/features/retention_bonus/retention_bonus_service.h"
#include "game/features/tournaments/tournament_calls.h"
#include "game/features/tournaments/tournament_data.h"
#include "game/shell/advertising/rewarded_video_calls.h"
#include "game/shell/scores/score_calls.h"
#include "game/shell/social/social_calls.h"
#include "game/ui/store/timed_offers.h"
#include "game/ui/wheel/wheel_calls.h"
#include "sdk/cloud/session.h"
#include "tests/fuzz/target.h"

namespace Orvane::Fuzz {
namespace {

using Solitaire::LiveEventCache;
using Solitaire::RetentionBonusCache;
using Solitaire::TimedOfferState;
using Solitaire::TournamentCache;

// The first members and the refusal, or nothing.
std::string Attempt(const std::function<void()>& read) {
  try {
    read();
    return "";
  } catch (const DataError& error) {
    const auto& path = error.Path();
    return fmt::format("{} {} {:.10}", path.empty() ? "" : path.front(), path.size(),
                       Split(error.Problem(), '\'').front());
  }
}

// What the game does with a reply once it is read, where that is more than keeping its members.
void UseReply(Backend::AsyncCall<>& call) {
  if (const auto* gift = dynamic_cast<Solitaire::ConsumeGift*>(&call)) {
    static_cast<void>(gift->Consumed());
  } else if (const auto* lucky = dynamic_cast<Solitaire::LuckyWheelValues*>(&call)) {
    static_cast<void>(lucky->FirstRewards());
    static_cast<void>(lucky->SecondRewards());
  } else if (const auto* bonus = dynamic_cast<Solitaire::FetchRetentionBonus*>(&call)) {
    RetentionBonusCache cache;
    cache.Update(bonus->LastUpdateTime(), bonus->Rewards());
    static_cast<void>(cache.GetRewards());
  } else if (const auto* details = dynamic_cast<Solitaire::EnrollInTournament*>(&call)) {
    TournamentCache().Update(*details);
  } else if (const auto* teams = dynamic_cast<Solitaire::GetTournamentTeams*>(&call)) {
    TournamentCache().Update(*teams);
  } else if (const auto* users = dynamic_cast<Solitaire::GetTournamentUsers*>(&call)) {
    TournamentCache().Update(*users);
  }
}

// The same for a file, as the services do at their start.
void UseFile(LiveEventCache& cache) {
  for (const Solitaire::LiveEventData& event : cache.events) static_cast<void>(event.CreatePointcut());
}
void UseFile(TimedOfferState& state) {
  for (const auto type : {Solitaire::TimedOfferType::TimedOffer, Solitaire::TimedOfferType::Wild3ItemStore}) {
    if (const auto* offer = state.GetOffer(type)) static_cast<void>(offer->Data());
  }
}
template <class T>
void UseFile(T&) {}

// The different refusals of the lines, in order.
using Outcome = std::set<std::string>;

template <class T>
Outcome LoadFile(const std::vector<std::string>& texts) {
  T value{};
  Outcome outcome;
  for (const std::string& text : texts) {
    // As LocalStorage loads: on a scratch value first, so that a fault leaves nothing behind.
    outcome.insert(Attempt([&] {
      T scratch{};
      PopulateFromText(scratch, text);
      PopulateFromText(value, text);
    }));
  }
  UseFile(value);
  const std::string saved = ToJsonText(value);
  T loaded{};
  PopulateFromText(loaded, saved);
  Require(ToJsonText(loaded) == saved, "what is saved loads as the same file");
  return outcome;
}

constexpr const char* kChecked = "Checked.json";

Outcome ReadChecked(Backend::LocalDirectory& folder, const std::vector<std::string>& texts) {
  for (const char* suffix : {"", ".copy", ".corrupt", ".copy.corrupt"}) {
    std::filesystem::remove(folder.GetAbsolutePath(std::string(kChecked) + suffix));
  }
  for (std::size_t copy = 0; copy < std::min<std::size_t>(texts.size(), 2); ++copy) {
    if (texts[copy] != "-") folder.WriteAllText(copy == 0 ? "Checked.json" : "Checked.json.copy", texts[copy]);
  }
  Backend::CheckedJsonFile file(folder, kChecked);
  const auto accept = [](const Json& record) {
    if (!record.contains("user")) throw std::runtime_error("It belongs to nobody.");
  };
  const std::optional<Json> first = file.Read(accept);
  Require(file.Read(accept) == first, "a checked file reads the same again");
  return {first ? "whole" : "none", folder.Exists("Checked.json.corrupt") ? "set aside" : ""};
}

Outcome ReadSessions(const std::vector<std::string>& texts) {
  Sdk::Session session;
  Outcome outcome;
  for (const std::string& text : texts) {
    const auto before = std::tuple(session.refreshToken, session.idToken, session.renewalTime, session.user->id);
    const bool read = session.Update(text, 1798416000);
    if (!read) {
      Require(std::tuple(session.refreshToken, session.idToken, session.renewalTime, session.user->id) == before,
              "a reply that cannot be read changes nothing");
    }
    outcome.insert(read ? "read" : "unread");
  }
  return outcome;
}

Outcome ReadRefusals(const std::vector<std::string>& texts) {
  Outcome outcome;
  for (const std::string& text : texts) {
    const Sdk::BackendReply reply = Sdk::BackendReply::Refused(400, text);
    Require(!reply.Succeeded(), "an error status is a failure");
    outcome.insert(reply.errorCode.empty() ? "status" : "code");
  }
  return outcome;
}

// A class is known by name once it is registered or used; these are used only when the game calls them.
template <class... Calls>
void Register() {
  (static_cast<void>(TypeOf<Calls>()), ...);
}

class ReplyTarget : public Target {
 public:
  ReplyTarget() {
    namespace Social = Backend::Service::Social;
    Register<Social::SocialRewardedVideoInitializeCall, Backend::QuestCompletion, Backend::QuestList,
             Backend::UpdateQuests, Solitaire::StarCount, Solitaire::UnlockClassicMode,
             Solitaire::GetActiveSocialFriendsCall, Solitaire::CollectSocialFriendsBonusCall,
             Solitaire::SaveSocialIdentityCall>();
    for (const TypeInfo* type : TypeInfo::Concrete(typeid(Backend::AsyncCall<>))) calls.emplace(type->Name(), type);
    for (const TypeInfo* type : TypeInfo::Concrete(typeid(Backend::IPersistentObject))) {
      records.emplace(type->Name(), type);
    }
    files = {{"LiveEventCache", LoadFile<LiveEventCache>},
             {"TimedOfferState", LoadFile<TimedOfferState>},
             {"RetentionBonusCache", LoadFile<RetentionBonusCache>},
             {"TournamentCache", LoadFile<TournamentCache>}};
    if (calls.empty() || records.empty()) throw std::logic_error("the game's calls and records are not linked in");
  }

  std::vector<std::string> Seeds() const override {
    const std::string reward = R"({"n":"coins","q":100})";
    const std::string event =
        R"({"s":1798416000,"e":1798459200,"w":1,"t":"Orvane.Solitaire.PostLevelResultsContainerInitializer",)"
        R"("n":"GetLevelRewardMultiplier","r":"int32","m":"MultiplyIntegerReturnValueBy","p":[2],)"
        R"("l":"notification#screens/events/double_coins/notification","i":""})";
    const std::string details = R"("i":1,"st":1798416000,"et":1801440000,"r":[)" + reward + R"(],"s":true,"e":"")";
    std::vector<std::string> seeds = {
        "call DailyBonusWheelAvailable\n{\"a\":true}",
        "call DailyBonusWheelValues\n{\"r\":[" + reward + R"(,{"n":"pickem","q":1}]})",
        "call DailyBonusWheelCollect\n{\"c\":true}",
        "call LuckyWheelValues\n{\"r\":[[" + reward + R"(],[{"n":"freeplay","q":1}]]})",
        "call GetPrizeCardsValues\n{\"r\":[[" + reward + "],[" + reward + "],[]]}",
        "call PickemGame\n{\"i\":[" + reward + R"(,{"n":"blocker","q":1}],"p":2})",
        "call GetCatJarMinigameValues\n{\"e\":[{\"r\":[" + reward + R"(],"c":100,"s":0}]})",
        "call RedeemCode\n{\"s\":false,\"e\":\"This code does not exist.\"}",
        R"(call ConsumeGift
{"s":true,"e":"","r":{"r":"coins","q":2500,"s":"The team","m":"Hello","t":1798419600}}
{"s":true,"e":""})",
        "call FetchRetentionBonus\n{\"l\":1,\"s\":2,\"a\":true,\"r\":[" + reward + "," + reward + "]}",
        "call CollectRetentionBonus\n{\"r\":" + reward + "}",
        "call EnrollInTournament\n{" + details + "}",
        "call GetTournamentDetails\n{" + details + "}",
        "call JoinTournamentTeam\n{\"s\":false,\"e\":\"There is no such team.\"}",
        R"(call GetTournamentTeams
{"t":{"Clubs":{"n":"Clubs","p":"team_clubs#art/tournament/team_clubs"},"a1":{"n":"Ann","p":""}},"s":true,"e":""})",
        R"(call GetTournamentUsers
{"u":{"rival-1-Clubs-0":{"t":"Clubs","n":"Mo","p":""},"a1":{"t":"","n":"Ann","p":""}},"s":true,"e":""})",
        R"(call GetTournamentScores
{"v":[{"i":"Clubs","s":40},{"i":"a1","s":7}],"u":[{"i":"b2","t":"Clubs","s":7}],"p":1,"m":4,"s":true,"e":""})",
        "call UpdateTournament\n{\"s\":true,\"e\":\"\"}",
        "call CompleteTournament\n{\"p\":12,\"r\":" + reward + R"(,"b":{"n":"coins","q":1500},"s":true,"e":""})",
        "call GetLiveEventsCall\n{\"e\":[" + event + "],\"t\":1798416000}\n{\"t\":1798416001}",
        R"(call GetHotOffer
{"o":{"id":201,"i":[{"s":"offer_hot","t":1}],"a":""}})",
        "call SocialRewardedVideoInitializeCall\n{\"m\":5,\"r\":50,\"l\":1798419600}",
        "call QuestCompletion\n{\"c\":true,\"r\":[" + reward +
            R"(],"n":{"o":[{"ct":7,"cst":0,"g":3}],"r":[],"e":1798502400}})",
        "record PeriodicBonusData\n{\"t\":1798416000}\n{\"l\":{\"g\":3,\"p\":1}}",
        "record GiftData\n{\"g\":[{\"r\":\"coins\",\"q\":5,\"s\":\"\",\"m\":\"\",\"t\":0}]}\n{\"g\":null}",
        "record TournamentData\n{\"i\":1,\"t\":\"Clubs\",\"s\":7}\n{\"i\":0}",
        "record RewardedAdsData\n{\"ar\":5}",
        "record InboxData\n{}",
    };
    // Each file as the game writes it, from the replies above.
    LiveEventCache events;
    events.Update("1.0", "a1", 1798416000, {FromJson<Solitaire::LiveEventData>(ParseJson(event))});
    seeds.push_back("file LiveEventCache\n" + ToJsonText(events));
    RetentionBonusCache bonus;
    bonus.Update(1, {Backend::Reward{}, Backend::Reward{}});
    seeds.push_back("file RetentionBonusCache\n" + ToJsonText(bonus));
    TournamentCache tournament;
    tournament.id = 1;
    tournament.endTime = 1801440000;
    seeds.push_back("file TournamentCache\n" + ToJsonText(tournament));
    seeds.push_back("file TimedOfferState\n" + ToJsonText(TimedOfferState{}));

    // The reward claims' file as the game writes it, whole, with a copy lost, and with a copy damaged.
    TemporaryFolder scratch;
    Backend::LocalDirectory written(scratch.Path());
    Backend::CheckedJsonFile(written, kChecked)
        .Write(
            {{"user", "a1"},
             {"claims", {{{"id", "0123456789abcdef01234567"}, {"kind", "quest"}, {"function", "quests/complete/2"}}}}});
    const std::string checked = written.ReadAllText(kChecked);
    seeds.push_back("checked\n" + checked + "\n" + checked);
    seeds.push_back("checked\n-\n" + checked);
    seeds.push_back("checked\n" + checked.substr(0, checked.size() / 2) + "\n" + checked);
    seeds.push_back(R"(checked
{"user":"a1","fee":{"id":"0123456789abcdef01234567","cost":500}}
-)");
    seeds.push_back(R"(session
{"idToken":"t1","expiresIn":3600,"refreshToken":"r1","user":{"uid":"a1","anonymous":true,"displayName":"","providers":[]}}
{"idToken":"t2","expiresIn":3600}
{"user":{"uid":"a1","anonymous":false,"displayName":"Ann","providers":[{"provider":"social","id":"ann"}]}}
{"idToken":"t3","expiresIn":"soon","user":{"uid":"a1","anonymous":false,"displayName":"","providers":[]}}
[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]])");
    seeds.push_back(R"(refused
{"error":{"code":"invalid-token","message":"The ID token is missing, unknown or expired."}}
{"error":{"code":"too-many-requests","message":""}}
{"error":{"message":"No code."}}
<html>Bad gateway</html>
{"error":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})");
    // Deeper than the game reads, yet within an input's length.
    const std::string deep = std::string(5'000, '[') + std::string(5'000, ']');
    seeds.push_back("session\n{\"user\":" + deep + "}");
    seeds.push_back("refused\n{\"error\":{\"code\":" + deep + ",\"message\":\"No.\"}}");
    return seeds;
  }

  std::vector<std::string> Dictionary() const override {
    std::vector<std::string> words = Split(
        "call |record |file "
        "|checked|session|refused|idToken|expiresIn|refreshToken|uid|anonymous|displayName|providers|provider|error|"
        "code|message|-|check|user|claims|id|kind|function|s|e|r|n|q|t|i|p|a|c|l|m|w|o|g|u|v|st|et|coins|freeplay|"
        "pickem|"
        "blocker|Clubs|int32|"
        "Orvane.Solitaire.|GetLevelRewardMultiplier|MultiplyIntegerReturnValueBy|#|-1|2147483648|1e400|null|[]|{}",
        '|');
    for (const auto* names : {&calls, &records}) {
      for (const auto& [name, type] : *names) words.push_back(name);
    }
    for (const auto& [name, load] : files) words.push_back(name);
    return words;
  }

  std::string Run(const std::string& input) override {
    std::vector<std::string> lines = Split(input, '\n');
    if (lines.empty()) return "";
    std::string_view head = lines.front();
    const std::string kind(head.substr(0, head.find(' ')));
    const std::string name(head.substr(std::min(head.size(), kind.size() + 1)));
    lines.erase(lines.begin());

    const auto summary = [&](const Outcome& outcome) {
      return kind + " " + name + "\n" + fmt::to_string(fmt::join(outcome, "\n"));
    };
    if (kind == "checked") return summary(ReadChecked(folder, lines));
    if (kind == "session") return summary(ReadSessions(lines));
    if (kind == "refused") return summary(ReadRefusals(lines));
    if (kind == "file") {
      const auto found = files.find(name);
      return found == files.end() ? "no file" : summary(found->second(lines));
    }
    const auto& known = kind == "call" ? calls : records;
    const auto found = known.find(name);
    if (found == known.end()) return "no " + kind;
    const TypeInfo& type = *found->second;
    Outcome outcome;
    if (kind == "call") {
      // As CallFunctionOperation fills it: every reply into the same call.
      const auto call = type.Create<Backend::AsyncCall<>>();
      const Instance instance = InstanceOfObject(*call);
      for (const std::string& text : lines) {
        outcome.insert(Attempt([&] {
          // What PopulateFromText does with a value of the call's own class; null leaves it alone.
          const Json reply = ParseJson(text);
          ReadContext context;
          if (!reply.is_null()) ReadMembers(instance, reply, context);
        }));
      }
      UseReply(*call);
    } else {
      const auto record = type.Create<Backend::IPersistentObject>();
      const Instance instance = InstanceOfObject(dynamic_cast<Object&>(*record));
      for (const std::string& text : lines) {
        outcome.insert(Attempt([&] { mapper.CreateTypeInspector(type).WriteInto(instance, ParseJson(text)); }));
      }
      Json saved;
      mapper.CreateTypeInspector(type).ReadInto(saved, instance);
    }
    return summary(outcome);
  }

 private:
  std::map<std::string, const TypeInfo*> calls;
  std::map<std::string, const TypeInfo*> records;
  std::map<std::string, Outcome (*)(const std::vector<std::string>&)> files;
  Backend::TypeInspectorFactory mapper;
  TemporaryFolder temporary;
  Backend::LocalDirectory folder{temporary.Path()};
};

}  // namespace

std::unique_ptr<Target> MakeReplyTarget() { return std::make_unique<ReplyTarget>(); }

}  // namespace Orvane::Fuzz
