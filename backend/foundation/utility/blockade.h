// Keeps targets, such as the player's input, blocked for as long as any token holds them.
//
//   inputToken = blockade->Block(this, BlockadeType::Input);
//   ...
//   inputToken.Unblock();
//
// Callbacks run on each change between free and blocked, and their exceptions reach whoever caused it. Main thread
// only.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/callback.h"

namespace Orvane::Backend {

class IBlockade;

// A value of any enumeration, or an object by its address. A null object is no target.
class BlockadeTarget {
 public:
  template <class E>
  requires std::is_enum_v<E> BlockadeTarget(E value) : kind(typeid(E)), value(static_cast<std::intptr_t>(value)) {}
  BlockadeTarget(const Object* object) : kind(typeid(Object)), value(reinterpret_cast<std::intptr_t>(object)) {}

  explicit operator bool() const { return value != 0 || kind != typeid(Object); }
  auto operator<=>(const BlockadeTarget&) const = default;

 private:
  std::type_index kind;
  std::intptr_t value;
};

// Not a scope guard: dropping a token unblocks nothing. Copies stand for the same hold.
class BlockadeToken {
 public:
  // True until it is released.
  explicit operator bool() const { return targets && !targets->empty(); }
  // Does nothing when the token is empty or released, or its blockade is gone.
  void Unblock() const;

 private:
  friend class Blockade;
  Handle<IBlockade> blockade;
  const std::type_info* holder = nullptr;
  std::shared_ptr<std::vector<BlockadeTarget>> targets;
};

class IBlockade {
 public:
  using Target = BlockadeTarget;
  using Token = BlockadeToken;

  virtual ~IBlockade() = default;

  // The token is empty when there is no owner or no target.
  [[nodiscard]] Token Block(const Object* owner, Target target) { return Block(owner, std::vector{target}); }
  [[nodiscard]] virtual Token Block(const Object* owner, const std::vector<Target>& targets) = 0;
  virtual void Unblock(Token token) = 0;
  virtual bool IsBlocked(Target target) const = 0;

  // A callback added twice runs twice; removal takes the last equal one.
  virtual void OnBlock(Target target, Callback<> callback) = 0;
  virtual void RemoveOnBlock(Target target, const Callback<>& callback) = 0;
  virtual void OnUnblock(Target target, Callback<> callback) = 0;
  virtual void RemoveOnUnblock(Target target, const Callback<>& callback) = 0;
  virtual void OnBlockOnce(Target target, Callback<> callback) = 0;
  virtual void OnUnblockOnce(Target target, Callback<> callback) = 0;
  // At once when the target is free.
  virtual void WhenNotBlocked(Target target, Callback<> callback) = 0;
};

class Blockade final : public Object, public IBlockade {
 public:
  static void Describe(Type<Blockade>& type);

  ~Blockade() override;

  using IBlockade::Block;
  [[nodiscard]] Token Block(const Object* owner, const std::vector<Target>& targets) override;
  void Unblock(Token token) override;
  bool IsBlocked(Target target) const override;

  void OnBlock(Target target, Callback<> callback) override;
  void RemoveOnBlock(Target target, const Callback<>& callback) override;
  void OnUnblock(Target target, Callback<> callback) override;
  void RemoveOnUnblock(Target target, const Callback<>& callback) override;
  void OnBlockOnce(Target target, Callback<> callback) override;
  void OnUnblockOnce(Target target, Callback<> callback) override;
  void WhenNotBlocked(Target target, Callback<> callback) override;

  // The class of each token's owner, for finding out why a game is stuck.
  std::vector<std::string> HoldersOf(Target target) const;

 private:
  // Like an Event, but with entries that run only once, even when a nested run gets to them first.
  class Callbacks {
   public:
    void Add(Callback<> callback, bool once);
    void Remove(const Callback<>& callback);
    void Run();

   private:
    struct Entry {
      Callback<> callback;
      bool once;
    };
    std::vector<std::shared_ptr<Entry>> entries;
  };

  struct State {
    // One for each token.
    std::vector<const std::type_info*> holders;
    Callbacks onBlock;
    Callbacks onUnblock;
  };

  // Never erased, so callbacks outlast any number of blocks.
  std::map<Target, State> states;
};

}  // namespace Orvane::Backend
