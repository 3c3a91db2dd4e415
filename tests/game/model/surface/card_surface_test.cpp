/*
 * Drives a dealt card's modifiers against a view that keeps a text diary, and checks which
 * overlays they make, where they are layered and what they are told. Modifiers ask DiaryView for
 * pictures, bombs and locks, and each overlay writes its calls into the one diary that the view
 * owns. A test reads the diary after each stage, which also empties it, so the order of the lines
 * is part of what is checked.
 */
#include <deque>

#include <fmt/format.h>

#include "tests/game/model/level_fixture.h"

namespace Orvane::Solitaire {
namespace {

// Writes down what it and its overlays are told to show.
class DiaryView : public BlankCardView {
 public:
  using BlankCardView::BlankCardView;

  // A picture with a rank is named after it, as "Nine"; other pictures are all "picture". The cast
  // picks one of Overlay's two overlay bases for the handle.
  Handle<ICardOverlay> AddPicture(const CardPicture& picture) override {
    const auto* rank = std::get_if<RankPicture>(&picture);
    return static_cast<IBombOverlay*>(Add(rank ? EnumName(rank->card.rank) : "picture"));
  }
  Handle<IBombOverlay> AddBomb(BombLook) override { return Add("bomb"); }
  Handle<ILockOverlay> AddLock(LockLook) override { return Add("lock"); }

  std::vector<std::string> Read() { return std::exchange(diary, {}); }

  struct Overlay : Object, IBombOverlay, ILockOverlay {
    Overlay(std::vector<std::string>& diary, std::string name) : diary(diary), name(std::move(name)) {}
    void Write(const std::string& what) { diary.push_back(name + " " + what); }

    void SetSortingOrder(int order) override { Write(fmt::format("at {}", order)); }
    void Remove() override { Write("removed"); }
    void SetProgress(int left, int max) override { Write(fmt::format("{}/{}", left, max)); }
    void Explode() override { Write("explodes"); }
    void Spawn() override {}
    void SetPlaysToClear(int plays) override { Write(std::to_string(plays)); }
    void SetHitWithWild(bool) override {}
    void OnShow() override {}
    void OnIntro() override {}

    std::vector<std::string>& diary;
    std::string name;
  };
  // A deque leaves its elements in place as it grows, so overlays handed out earlier stay valid.
  std::deque<Overlay> overlays;

 private:
  Overlay* Add(std::string name) { return &overlays.emplace_back(diary, std::move(name)); }

  std::vector<std::string> diary;
};

using CardSurfaceTest = LevelTest;

TEST_F(CardSurfaceTest, OverlaysAreLayeredAndFollowTheRules) {
  Deal({{9, {Mod("Bomb", 2), Mod("Frost")}}}, {4, 2, 2, 2});
  DiaryView view(Card(0));
  AttachView(view, events);
  EXPECT_THAT(view.Read(), ElementsAre("lock 1", "bomb 2/2"));
  // From the base order of 30 the lock ends 7 higher, the bomb 10, the rank 2 and the other
  // picture 1.
  for (BaseCardModifier* mod : Card(0).Modifiers()) {
    mod->Apply(view);
    mod->SetSortingOrder(30);
  }
  EXPECT_THAT(view.Read(), ElementsAre("lock at 37", "bomb at 40", "Nine at 32", "picture at 31"));

  Touch(0);
  Draw(2);
  EXPECT_THAT(view.Read(), ElementsAre("lock 0", "bomb 1/2", "bomb 0/2", "bomb explodes"));
}

TEST_F(CardSurfaceTest, RemovalBearsRepetitionAndOverlaysThatAreGone) {
  Deal({{9, {Mod("Bomb", 2), Mod("Keyless Lock", 2)}}}, {4});
  DiaryView view(Card(0));
  AttachView(view, events);
  view.Read();
  // Destroys the overlay made last, the picture, so the diary below has no line from it.
  view.overlays.pop_back();
  // Walks a copy, because removing a modifier changes the card's own list. The second removal must
  // write nothing.
  for (BaseCardModifier* mod : std::vector(Card(0).Modifiers())) {
    Card(0).RemoveModifier(*mod);
    Card(0).RemoveModifier(*mod);
  }
  EXPECT_THAT(view.Read(), ElementsAre("bomb removed", "lock 0", "Nine removed"));
}

}  // namespace
}  // namespace Orvane::Solitaire
