/*
 * Plays the real game by lines of script and returns what it measured as JSON. Most trials follow
 * one path: a Guest opens a window if the trial draws, arrives in the world selection, enters
 * levels by number and plays them, while clocks and memory are read between the lines or around
 * the frames. StartUp goes another way: it runs the windowed game itself and watches its pictures
 * until one would take a tap. A window must be open before the frames of DrawEvery run, and a
 * reference to the guest's world is good only until the next restart.
 */
#include "benchmarks/game/trials.h"

#include <cstdio>

#include <unistd.h>

#include "app/windowed_game.h"
#include "backend/foundation/utility/blockade.h"
#include "benchmarks/game/frame_recorder.h"
#include "benchmarks/game/gauges.h"
#include "engine/application/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_system.h"
#include "engine/core/container.h"
#include "engine/core/files.h"
#include "engine/graphics/device/display.h"
#include "engine/graphics/stage.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "engine/net/http_client.h"
#include "game/match/cards/card_view.h"
#include "game/match/table/match_setup.h"
#include "game/model/blockade_type.h"
#include "game/model/match/match_model.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/object_path.h"
#include "tools/playtest/script.h"

namespace Orvane::Bench {
namespace {

constexpr char kTitle[] = "Solitaire benchmark";
// The running live event's notification greets each sitting in the lobby, over all else.
constexpr char kGreetingClose[] = "Notification/Panel/Close";
// The last line waits for the whole notification to go, not just its button, since it lies over
// what the next line may want to tap.
const std::vector<std::string> kClosingTheGreeting{fmt::format("wait {}", kGreetingClose),
                                                   fmt::format("tap {}", kGreetingClose), "wait-gone Notification"};
// Sixty levels, at ten to a city and two cities to a world, make three worlds. Enter takes a
// level's number apart with these, and FindStalls derives its stride from them.
constexpr int kLevelsInCity = 10;
constexpr int kCitiesInWorld = 2;
constexpr int kLevels = 60;

// A rich guest in the world selection, played by lines of script.
class Guest : public Object {
 public:
  // Without a folder the guest plays in a temporary one of its own. Prepare passes a folder, so
  // that the player outlasts the guest.
  explicit Guest(const std::filesystem::path& dataFolder = {})
      : play({.dataFolder = dataFolder.empty() ? temporary.Path() : dataFolder}, {1280, 720}) {}

  World& GetWorld() { return play.GetWorld(); }
  // The window is built inside the optional, so the returned reference names the new window after
  // a restart has closed the old one. Rest relies on this, as some of its lines restart the game.
  Window& OpenWindow() {
    window.emplace(GetWorld(), kTitle);
    GetWorld().Get<AudioSystem>().OpenDevice();
    return *window;
  }
  // The bench runs frames far faster than they would pass for a player, and a device hears their sound in real time,
  // so the sounds of many frames would pile up. This hears a frame's worth of sound with each frame instead.
  void HearFrameByFrame() {
    // SetOutput takes ownership, so the plain pointer is kept before the move. Restart clears it
    // when the world that owns the output goes.
    auto output = std::make_unique<AudioOutput>();
    hearing = output.get();
    GetWorld().Get<AudioSystem>().SetOutput(std::move(output));
  }

  void Do(std::string_view line) {
    // Caught here because a restart has to renew the window, the sound and the frame callback as
    // well, and those belong to the guest, not to the playthrough.
    if (line == "restart") return Restart();
    Playtest::RunLine(play, Playtest::ScriptLine(line));
  }
  // With a team of the tournament, unless it is only to be asked for.
  void Arrive(bool choosing = true) {
    // Written before anything is waited for: a new player would start in the tutorial, and the
    // wait for the world selection would not be met.
    Do(R"(set-data ~/PlayerData/l {"w": 0, "c": 0, "l": 0})");
    Do("wait-scene WorldSelection");
    Do("wait-gone Splash");
    for (const std::string& line : kClosingTheGreeting) Do(line);
    if (choosing) {
      Do("tap Team/Panel/Teams/Hearts");
      Do("wait-gone Team/Panel");
    }
    Do("set-data ~/PlayerData/c 10000000");
    Do("seconds 1");
  }
  void Enter(int level) {
    // Level 59 is in city 5, which is city 1 of world 2, and is level 9 there, so the line is
    // "enter-level 2 1 9".
    const int city = level / kLevelsInCity;
    Do(fmt::format("enter-level {} {} {}", city / kCitiesInWorld, city % kCitiesInWorld, level % kLevelsInCity));
  }
  // As in the real game, these frames do not wait for the server.
  void DoFreely(std::string_view line, Callback<> runFrame) {
    // The script runs its frames through this callback, so swapping it lets a trial time exactly
    // the frames of one line. Both the callback and the lockstep are put back for the lines that
    // follow.
    const Callback<> usual = std::exchange(play.runFrame, runFrame);
    GetWorld().Get<HttpClient>().SetLockstep(false);
    Do(line);
    GetWorld().Get<HttpClient>().SetLockstep(true);
    play.runFrame = usual;
  }

  // Skipping pictures gets through the game quickly, and still loads what they show.
  void DrawEvery(int frames) {
    // With 100, frames 0, 100, 200 and so on go through the window and the 99 between them are
    // bare steps. The window is dereferenced unchecked, so OpenWindow must come first. The
    // callback looks up the window and the output afresh on each frame, and so keeps working after
    // a restart has replaced them.
    play.runFrame = [this, frames] {
      GetWorld().GetClock().Frame() % frames == 0 ? void(window->RunFrame(World::kFrameSeconds)) : GetWorld().Step();
      if (hearing) hearing->Mix(frameOfSound);
    };
  }
  void Quit() { play.Quit(); }
  // The window belongs to the world that a restart replaces, so it opens again on the new one.
  void Restart() {
    const bool shown = window.has_value();
    // Forgotten before the old world goes, since that world owns the output it points to.
    const bool heard = std::exchange(hearing, nullptr) != nullptr;
    // Emptied for the time of the restart, so that no frame run during it reaches for the closed
    // window. It returns only after the new window and output are in place.
    const Callback<> usual = std::exchange(play.runFrame, {});
    window.reset();
    play.Restart();
    if (shown) OpenWindow();
    if (heard) HearFrameByFrame();
    play.runFrame = usual;
  }

 private:
  // Declared before play, which is initialised from its path and is destroyed before it. The
  // window comes after play for the same reason: it must be gone before the world it shows.
  TemporaryFolder temporary;
  Playtest::Playthrough play;
  std::optional<Window> window;
  // Owned by the world's sound.
  AudioOutput* hearing = nullptr;
  // The frames are rounded before they are multiplied by the channels, so the buffer holds a whole
  // number of them. Nothing reads the buffer: mixing into it is what moves the sound on.
  std::vector<float> frameOfSound = std::vector<float>(
      AudioClip::kChannels * static_cast<std::size_t>(std::lround(World::kFrameSeconds * AudioClip::kFramesPerSecond)));
};

// Going backwards keeps the tips for new levels away.
int LevelInTurn(int turn) { return kLevels - 1 - turn % kLevels; }

// A path that matches nothing, or more than one object, counts as not tappable, since a tap there
// would have no single target.
bool CanTap(World& world, std::string_view path) {
  const std::vector<SceneObject*> found = Playtest::ObjectsAt(world, path);
  return found.size() == 1 && Playtest::AimAt(*found.front()).obstacle.empty();
}

bool InputBlocked(World& world) {
  return world.RootContainer().Resolve<Backend::IBlockade>()->IsBlocked(Solitaire::BlockadeType::Input);
}

// The tutorial's cards lie still, and the one to play first takes a tap.
class TutorialTable {
 public:
  // Asked once for each picture. The cards are still when their points equal those kept from an
  // earlier call, so the first call that sees cards returns false. Points seen as A, B, B give
  // true at the third. If a card is covered or none is shown, the exchange is skipped and the
  // older points stay. One covered card among those shown is enough for a false.
  bool TakesATap(World& world) {
    const Handle<Solitaire::MatchSetup> setup = world.SceneRoot().GetComponentInChildren<Solitaire::MatchSetup>();
    if (!setup || !setup->Model() || InputBlocked(world)) return false;
    std::vector<Vec2> places;
    bool reachable = true;
    for (const Solitaire::CardModel* card : setup->Model()->ShownCards()) {
      const Playtest::Aim aim = Playtest::AimAt(setup->LookupTable().At(*card).Owner());
      places.push_back(aim.point);
      reachable = reachable && aim.obstacle.empty();
    }
    return reachable && !places.empty() && std::exchange(lastPlaces, places) == places;
  }

 private:
  std::vector<Vec2> lastPlaces;
};

}  // namespace

Figures Prepare(const std::filesystem::path& dataFolder) {
  Guest guest(dataFolder);
  guest.Arrive();
  std::vector<std::size_t> shapes(kLevels);
  for (int turn = 0; turn < kLevels; ++turn) {
    guest.Enter(LevelInTurn(turn));
    // Stored by level, not by turn, so that the position of the largest count is the level's
    // number itself. Levels are entered but not played. Of two equal counts the lower level wins.
    shapes[LevelInTurn(turn)] = guest.GetWorld().Get<Stage>().Arrange().size();
  }
  guest.Quit();
  return {{"busiestLevel", std::ranges::max_element(shapes) - shapes.begin()}};
}

Figures StartUp(const std::filesystem::path& dataFolder) {
  constexpr double kPatience = 30;
  const TemporaryFolder newPlayer;
  Solitaire::WindowedGame game({.dataFolder = dataFolder.empty() ? newPlayer.Path() : dataFolder}, kTitle);
  World& world = game.GetWorld();
  // Starts as a JSON null, on which contains is false, and becomes an object with the first
  // emplace.
  Figures figures;
  TutorialTable tutorial;
  game.GetWindow().pictureShown += [&] {
    // Runs for each picture shown, but emplace leaves a key that exists alone, so the first
    // reading stays. The same holds for "tableAt" below.
    figures.emplace("firstPictureAt", Milliseconds());
    const bool atTable =
        dataFolder.empty() ? tutorial.TakesATap(world)
                           : !InputBlocked(world) && (CanTap(world, "Carousel/Play") || CanTap(world, kGreetingClose));
    if (atTable) figures.emplace("tableAt", Milliseconds());
  };
  // Checked as the game steps rather than when a picture is shown, so that patience also runs out
  // if no picture comes. The missing "tableAt" then turns into the exception after Run.
  world.On(Phase::Input, [&] {
    if (figures.contains("tableAt") || world.GetClock().RealTime() > kPatience) world.Get<Application>().Quit();
  });
  game.Run();
  if (!figures.contains("tableAt")) {
    throw std::runtime_error(dataFolder.empty() ? "the tutorial never takes a tap" : "the world selection never does");
  }
  return figures;
}

namespace {

// As the memory trial plays: each frame heard as it passes, and a picture drawn in every hundred frames.
void ArriveToPlayOn(Guest& guest) {
  constexpr int kFramesPerPicture = 100;
  guest.OpenWindow();
  guest.HearFrameByFrame();
  guest.DrawEvery(kFramesPerPicture);
  // Comes last because its lines already run frames, and these are to be heard and thinned out
  // like those of the levels.
  guest.Arrive();
}

}  // namespace

Figures PlayOn() {
  constexpr int kTurns = 100;
  Guest guest;
  ArriveToPlayOn(guest);
  std::vector<double> resident;
  for (int turn = 0; turn < kTurns; ++turn) {
    // Turns 0 to 59 play levels 59 down to 0, and turns 60 to 99 play 59 down to 20 again, so
    // memory that a repeated level adds can be seen.
    guest.Enter(LevelInTurn(turn));
    guest.Do("play-level 10");
    // Read ten moves in, with the table still in play. The level is then finished and its results
    // left to run for five seconds before the next one is entered.
    resident.push_back(ResidentMebibytes());
    guest.Do("play-level");
    guest.Do("seconds 5");
  }
  return {{"resident", resident}, {"code", ResidentCodeMebibytes()}};
}

// What is held in each level at the moment that the memory trial measures.
Figures ListTextures(int turns) {
  constexpr int kFramesPerPicture = 100;
  Guest guest;
  // The same steps as in ArriveToPlayOn, which keeps the window to itself. Here the window is
  // needed for the listing of its textures.
  Window& window = guest.OpenWindow();
  guest.HearFrameByFrame();
  guest.DrawEvery(kFramesPerPicture);
  guest.Arrive();
  Figures figures{{"levels", Figures::array()}};
  std::int64_t loadedAt = 0;
  // Each scene that loads overwrites the frame, so "framesIn" counts from the latest one: loaded
  // at frame 1,200 and measured at 1,500, it gives 300.
  guest.GetWorld().sceneLoaded += {&guest, [&](const std::string&) { loadedAt = guest.GetWorld().GetClock().Frame(); }};
  for (int turn = 0; turn < turns; ++turn) {
    guest.Enter(LevelInTurn(turn));
    guest.Do("play-level 10");
    // Points into the array, and the next turn's emplace_back may move its elements, so it must
    // not be kept beyond this turn.
    Figures& level =
        figures["levels"].emplace_back(Figures{{"resident", ResidentMebibytes()},
                                               {"framesIn", guest.GetWorld().GetClock().Frame() - loadedAt},
                                               {"textures", Figures::array()},
                                               {"glyphPages", Figures::array()}});
    // Each texture becomes a row without keys, so the order of the values is part of the format.
    // An empty shownAgo is written as -1, which no count of pictures can be.
    for (const SpriteTextures::Held& held : window.GetDisplay().Sprites().Listing()) {
      level["textures"].push_back(
          {held.name, held.size.x, held.size.y, held.asked, held.used, held.shownAgo ? *held.shownAgo : -1});
    }
    for (const GlyphAtlas::Page& page : guest.GetWorld().Get<GlyphAtlas>().Pages()) {
      level["glyphPages"].push_back({page.height, page.slots.size()});
    }
    guest.Do("play-level");
    guest.Do("seconds 5");
  }
  return figures;
}

void Hold(int turns) {
  Guest guest;
  ArriveToPlayOn(guest);
  for (int turn = 0; turn < turns; ++turn) {
    guest.Enter(LevelInTurn(turn));
    guest.Do("play-level 10");
    // Leaves the last level unfinished, at the point where PlayOn takes its reading for that turn.
    // With no turns at all the process holds in the world selection.
    if (turn + 1 == turns) break;
    guest.Do("play-level");
    guest.Do("seconds 5");
  }
  std::fputs("holding\n", stderr);
  // pause returns whenever a signal has been handled, hence the loop. The guest is not destroyed,
  // so its memory stays as it was.
  for (;;) pause();
}

Figures TimeUpdates(int level) {
  Guest guest;
  guest.Arrive();
  guest.Enter(level);
  World& world = guest.GetWorld();
  DrawList list;
  std::vector<double> times;
  // Replaces the frames of this one line, so neither the arrival nor the entry into the level is
  // among the times. A time covers the step and the painting of its draw list together.
  guest.DoFreely("play-level", [&] {
    times.push_back(MillisecondsTaken([&] {
      world.Step();
      world.Get<Stage>().Paint(list);
    }));
  });
  return {{"times", times}};
}

Figures TimeFrames(int level, const std::filesystem::path& recording) {
  constexpr int kFramesPerRecord = 15;
  Guest guest;
  Window& window = guest.OpenWindow();
  guest.DrawEvery(10);
  guest.Arrive();
  guest.Enter(level);
  std::vector<double> times;
  std::vector<DrawList> samples;
  guest.DoFreely("play-level", [&] {
    const double start = Milliseconds();
    // A frame that drew nothing has no time to give and is left out, so the samples below count
    // drawn frames only.
    if (!window.RunFrame(World::kFrameSeconds)) return;
    times.push_back(Milliseconds() - start);
    // Painted after the time has been taken, so sampling is not measured. It happens at drawn
    // frames 15, 30, 45 and so on.
    if (times.size() % kFramesPerRecord == 0) guest.GetWorld().Get<Stage>().Paint(samples.emplace_back());
  });
  // The samples wait in memory until play is over, so that recording them cannot slow a timed
  // frame.
  FrameRecorder recorder(recording);
  for (const DrawList& list : samples) recorder.Add(list);
  recorder.Save();
  return {{"times", times}};
}

Figures FindStalls() {
  Guest guest;
  Window& window = guest.OpenWindow();
  guest.DrawEvery(4);
  guest.Arrive();
  int frames = 0;
  std::vector<double> stalls;
  const auto watchedFrame = [&] {
    ++frames;
    const double time = MillisecondsTaken([&] { window.RunFrame(World::kFrameSeconds); });
    if (time <= kLongestFrame) return;
    window.Invalidate();
    // Draws the same moment again with no time passing, which shows what the picture costs by
    // itself. With a limit of 16 ms, a frame of 40 ms that redraws in 10 is a stall, as 10 is
    // within 12. One of 30 that redraws in 20 is not, as only 10 were lost, but one of 40 that
    // redraws in 20 is, as 20 were. The redraw is not counted in frames.
    const double drawing = MillisecondsTaken([&] { window.RunFrame(0); });
    // A picture that is slow in itself has stalled only if its first showing lost a whole frame more.
    if (drawing <= kLongestFrame * 0.75 || time - drawing > kLongestFrame) stalls.push_back(time);
  };
  // A stride of 21 gives levels 59, 38 and 17: one in each world, and each at a different place in
  // its city.
  for (int level = kLevels - 1; level >= 0; level -= kCitiesInWorld * kLevelsInCity + 1) {
    guest.Enter(level);
    guest.DoFreely("play-level", watchedFrame);
    guest.DoFreely("seconds 5", watchedFrame);
  }
  return {{"frames", frames}, {"stalls", stalls}};
}

namespace {

// The player's record that the lobby looks at as it opens, changed, and the lobby opened again.
std::vector<std::string> ArrivingWith(std::string_view record, std::vector<std::string> then, bool greeted = true) {
  // The change goes in before the restart because the lobby looks at the record as it opens.
  // "restart" must be a line by itself, as Guest::Do compares the whole line.
  std::vector<std::string> lines{fmt::format("set-data ~/PlayerData/{}", record), "restart",
                                 "wait-scene WorldSelection", "wait-gone Splash"};
  if (greeted) lines.insert(lines.end(), kClosingTheGreeting.begin(), kClosingTheGreeting.end());
  lines.insert(lines.end(), then.begin(), then.end());
  return lines;
}

}  // namespace

const std::vector<RestingPlace>& RestingPlaces() {
  // Rest takes a place by its position in this list, and recognises "tutorial" and "tournament
  // teams" by name, so renaming either changes how its guest arrives. A place without lines is
  // where the arrival itself ends.
  static const std::vector<RestingPlace> places{
      {"tutorial", {"wait-scene FTUE", "wait-gone Splash"}},
      {"world selection", {}},
      {"settings", {"tap SettingsButton", "wait SettingsMenu/*/Panel"}},
      {"friends", {"tap Corner/Friends", "wait FriendsPopup"}},
      {"hub, events", {"tap Hub/Button", "wait Popup/Panel"}},
      {"track", {"tap Carousel/Play", "wait-scene World", "wait-gone Splash"}},
      {"level", {"enter-level 0 0 7", "play-level 1"}},
      {"pause", {"enter-level 0 0 7", "play-level 1", "tap PauseButton", "wait Menu/Panel/GiveUp"}},
      {"results", {"enter-level 0 0 0", "play-level", "seconds 3"}},
      {"classic game", {"classic-open klondike", "classic-deal 3", "classic-moves 4"}},
      {"store", {"tap TopBar/Coins/Add", "wait Primary/Popup/Panel/Packs/Pack1/Buy"}},
      {"gift code", {"tap SettingsButton", "tap Switches/GiftCode", "wait Panel/Enter/Code"}},
      {"hub counting down",
       {R"(set-data ~/InboxData/i/tournament-bonus {"k": "tournament-bonus", "a": "bonus#screens/hub/inbox/tournament_bonus", "t": 1800000600, "i": [{"n": "coins", "q": 2500}]})",
        "wait Hub/Button/Badge", "tap Hub/Button", "wait Popup/Panel/List/*/Wait/Time"}},
      {"tournament teams", {}},
      // With no reward in it, the hub opens on its events.
      {"hub, rewards", {"tap Hub/Button", "wait Popup/Panel/Tabs/Rewards", "tap Popup/Panel/Tabs/Rewards"}},
      {"video offer", {"tap Corner/Videos", "wait VideoPopup/Panel/Offer/Watch"}},
      {"pick'em", {"give-reward pickem 1", "wait Visible/Panel/Board/*/Slots/A1/*/Back"}},
      // Offered on arrival in the lobby to a player with so many stars.
      {"daily wheel", ArrivingWith("se 3", {"wait DailyWheel/*/Spin"})},
      {"returning bonus", ArrivingWith("se 6", {"wait Page/Panel/Days/D0/Quantity"})},
      // From a few levels on.
      {"quest log",
       ArrivingWith(R"(m {"w": 0, "c": 0, "l": 3})", {"tap Quests/Corner/Button", "wait Quests/First/Prize"})},
      // After the restart the offer is what shows.
      {"timed offer", ArrivingWith("se 12", {"wait Timed/Popup/Panel/Offer/Buy"}, false)},
      {"cat jar",
       ArrivingWith(R"(m {"w": 0, "c": 0, "l": 2})", {"tap CatJar/Side/*/Jar", "wait Game/Panel/Jars/JarBlue/Body"})},
      // The first win of a level with a prize on the track.
      {"lucky wheel", ArrivingWith(R"(m {"w": 0, "c": 0, "l": 4})",
                                   {"enter-level 0 0 5", "tap KeyAndLock/*/Okay", "play-level", "wait Onward/Collect",
                                    "tap Buttons/Onward", "wait Lucky/*/Spin"})},
      {"prize cards", ArrivingWith(R"(m {"w": 0, "c": 0, "l": 1})",
                                   {"enter-level 0 0 2", "tap WildCard/*/Okay", "play-level", "wait Onward/Collect",
                                    "tap Buttons/Onward", "wait Cards/Middle/Back"})},
      {"tournament standings",
       {"tap Tournament/Corner/Indicator", "wait Status/Panel/Both/Players/List/Viewport/Content"}},
  };
  return places;
}

Figures Rest(int place) {
  constexpr double kUntouched = 5000;
  constexpr double kWatch = 5000;
  // at throws for a number outside the list, before any game is started.
  const RestingPlace& resting = RestingPlaces().at(place);
  Guest guest;
  Window& window = guest.OpenWindow();
  guest.DrawEvery(10);
  // A new player starts in the lesson.
  if (resting.name != "tutorial") guest.Arrive(resting.name != "tournament teams");
  for (const std::string& line : resting.lines) guest.Do(line);
  World& world = guest.GetWorld();
  world.Get<HttpClient>().SetLockstep(false);

  int pictures = 0;
  // Subscribed after the lines have run, since a restart among them replaces the window along with
  // its listeners.
  window.pictureShown += [&] { ++pictures; };
  Figures figures;
  // The closure is kept in a variable because the coroutine reaches its captures through it, so it
  // must live until Run returns.
  const auto watch = [&]() -> Routine {
    const double untouched = Milliseconds();
    while (Milliseconds() < untouched + kUntouched) co_yield NextFrame();
    // Drops the pictures shown while the place settled, so that the count covers the watched span
    // alone.
    pictures = 0;
    int steps = 0;
    const double start = Milliseconds(), used = ProcessorMilliseconds();
    for (; Milliseconds() < start + kWatch; ++steps) co_yield NextFrame();
    figures["pictures"] = pictures;
    figures["steps"] = steps;
    // Divided by the time that really passed, as the last frame may run past the span: 250 ms of
    // processor time in 5,000 ms gives 0.05.
    figures["shareOfCore"] = (ProcessorMilliseconds() - used) / (Milliseconds() - start);
    figures["resident"] = ResidentMebibytes();
    world.Get<Application>().Quit();
  };
  world.Routines().Start(guest, watch());
  window.Run();
  return figures;
}

}  // namespace Orvane::Bench
