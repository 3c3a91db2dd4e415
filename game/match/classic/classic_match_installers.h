// One installer for each classic game. It sits beside the Context of the game's template, so every match has a model,
// a deal, card views and an action queue of its own, and they go with it.
#pragma once

#include "engine/core/asset.h"
#include "engine/core/container.h"
#include "engine/scene/component.h"
#include "game/model/classic/classic_rules.h"

namespace Orvane::Solitaire::Klondike {

// Declared in this namespace, so that the handle below means the classic card and not
// Orvane::Solitaire::CardView.
class CardView;

// Fixes the shared part of the setup and leaves one step, the rules, to each game.
class ClassicMatchInstaller : public Component, public IInstaller {
 public:
  static void Describe(Type<ClassicMatchInstaller>& type);

  // Final, so that no game can drop or reorder the shared bindings.
  void InstallBindings(Container& container) final;

 private:
  // Called at the end of InstallBindings(). It is const: an installer only passes its settings on.
  virtual void InstallRules(Container& container) const = 0;

  Handle<CardView> cardViewTemplate;
};

class KlondikeMatchInstaller final : public ClassicMatchInstaller, public IContentCheck {
 public:
  static void Describe(Type<KlondikeMatchInstaller>& type);
  void CheckContent() const override;

 private:
  void InstallRules(Container& container) const override { InstallKlondikeRules(container, drawCount, allowRestock); }

  // Holds unless content sets the field; CheckContent() demands at least 1. The value is read when
  // the bindings are installed, so a later change does not reach rules already installed.
  int drawCount = 3;
  bool allowRestock = true;
};

class SpiderMatchInstaller final : public ClassicMatchInstaller, public IContentCheck {
 public:
  static void Describe(Type<SpiderMatchInstaller>& type);
  void CheckContent() const override;

 private:
  void InstallRules(Container& container) const override { InstallSpiderRules(container, suitCount); }

  // Must be 1, 2 or 4, as CheckContent() demands.
  int suitCount = 4;
};

// This game and those below have no settings, hence no Describe() or content check of their own.
class YukonMatchInstaller final : public ClassicMatchInstaller {
  void InstallRules(Container& container) const override { InstallYukonRules(container); }
};

class FreeCellMatchInstaller final : public ClassicMatchInstaller {
  void InstallRules(Container& container) const override { InstallFreeCellRules(container); }
};

class PyramidMatchInstaller final : public ClassicMatchInstaller {
  void InstallRules(Container& container) const override { InstallPyramidRules(container); }
};

class GolfMatchInstaller final : public ClassicMatchInstaller {
  void InstallRules(Container& container) const override { InstallGolfRules(container); }
};

class ClockMatchInstaller final : public ClassicMatchInstaller {
  void InstallRules(Container& container) const override { InstallClockRules(container); }
};

}  // namespace Orvane::Solitaire::Klondike
