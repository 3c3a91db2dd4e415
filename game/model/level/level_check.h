// The rules that a level's content must keep for the level to be dealt and played as its designer meant. Each function
// throws DataError, naming the card at fault.
#pragma once

#include <string_view>

namespace Orvane::Solitaire {

class LevelLayout;
class MatchModifierConfig;
class ModRandomizerConfig;
class StockPileConfig;

void CheckModifierKey(std::string_view key);

// What can be told from one configuration alone.
void CheckTableConfig(const MatchModifierConfig& table);
void CheckStockConfig(const StockPileConfig& stock);

// Each randomised entry has a filter, and a card that it can go to. Either configuration may be null.
void CheckRandomEntries(const LevelLayout& layout, const MatchModifierConfig* table, const StockPileConfig* stock,
                        const ModRandomizerConfig& randomizer);

// All of that, and how the parts fit together; for whatever brings them together. Any pointer may be null, and without
// the randomiser's rules the randomised entries are taken on trust.
void CheckLevel(const LevelLayout& layout, const MatchModifierConfig* table, const StockPileConfig* stock,
                const ModRandomizerConfig* randomizer = nullptr);

}  // namespace Orvane::Solitaire
