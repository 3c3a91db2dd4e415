#include "backend/foundation/utility/blockade.h"

#include <algorithm>

#include "engine/core/types/type.h"

namespace Orvane::Backend {

void BlockadeToken::Unblock() const {
  if (blockade) blockade->Unblock(*this);
}

ORVANE_TYPE(Blockade);
void Blockade::Describe(Type<Blockade>& type) { type.Implements<IBlockade>(); }

// What the callbacks keep alive may release tokens as it goes.
Blockade::~Blockade() { Expire(); }

Blockade::Token Blockade::Block(const Object* owner, const std::vector<Target>& targets) {
  if (!owner) return {};
  Token token;
  token.blockade = this;
  token.holder = &typeid(*owner);
  token.targets = std::make_shared<std::vector<Target>>();
  for (const Target& target : targets) {
    if (!target || std::ranges::find(*token.targets, target) != token.targets->end()) continue;
    token.targets->push_back(target);
    State& state = states[target];
    state.holders.push_back(token.holder);
    if (state.holders.size() == 1) state.onBlock.Run();
  }
  return token;
}

void Blockade::Unblock(Token token) {
  while (token) {
    State& state = states[token.targets->front()];
    token.targets->erase(token.targets->begin());
    const auto holder = std::ranges::find(state.holders, token.holder);
    if (holder == state.holders.end()) continue;
    state.holders.erase(holder);
    if (state.holders.empty()) state.onUnblock.Run();
  }
}

bool Blockade::IsBlocked(Target target) const {
  const auto found = states.find(target);
  return found != states.end() && !found->second.holders.empty();
}

std::vector<std::string> Blockade::HoldersOf(Target target) const {
  std::vector<std::string> names;
  if (!IsBlocked(target)) return names;
  for (const std::type_info* holder : states.at(target).holders) names.push_back(NameOf(*holder));
  return names;
}

void Blockade::OnBlock(Target target, Callback<> callback) { states[target].onBlock.Add(std::move(callback), false); }

void Blockade::RemoveOnBlock(Target target, const Callback<>& callback) { states[target].onBlock.Remove(callback); }

void Blockade::OnUnblock(Target target, Callback<> callback) {
  states[target].onUnblock.Add(std::move(callback), false);
}

void Blockade::RemoveOnUnblock(Target target, const Callback<>& callback) { states[target].onUnblock.Remove(callback); }

void Blockade::OnBlockOnce(Target target, Callback<> callback) {
  states[target].onBlock.Add(std::move(callback), true);
}

void Blockade::OnUnblockOnce(Target target, Callback<> callback) {
  states[target].onUnblock.Add(std::move(callback), true);
}

void Blockade::WhenNotBlocked(Target target, Callback<> callback) {
  if (IsBlocked(target)) {
    OnUnblockOnce(target, std::move(callback));
  } else {
    callback();
  }
}

void Blockade::Callbacks::Add(Callback<> callback, bool once) {
  std::erase_if(entries, [](const auto& entry) { return !entry->callback; });
  entries.push_back(std::make_shared<Entry>(std::move(callback), once));
}

void Blockade::Callbacks::Remove(const Callback<>& callback) {
  const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                 [&](const auto& entry) { return !entry->once && entry->callback == callback; });
  if (last != entries.rend()) entries.erase(std::next(last).base());
}

void Blockade::Callbacks::Run() {
  for (const auto& entry : std::vector(entries)) {
    if (!entry->once || std::erase(entries, entry) > 0) entry->callback();
  }
}

}  // namespace Orvane::Backend
