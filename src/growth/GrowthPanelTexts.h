#pragma once

// What the growth pages of the character detail write alike: levels padded to three places, and the gold lines.

class CustomButton;
class LevelDisplay;
class Text;

namespace GrowthPanelTexts {

/// Padded on the left to three places.
std::string Padded(int value);
/// "Lv ..." with the level padded, in the colour of a rise when `raised`.
std::string LevelText(int level, bool raised);
/// The level before and after a growth that raises the cap: the same level, the old and the new cap, and the
/// limit break icons of each.
void ApplyCapLevels(const Handle<LevelDisplay>& before, const Handle<LevelDisplay>& after, int nowLevel, int maxLevel,
                    int afterMaxLevel, int limitBreakLevel, int afterLimitBreakLevel);
/// The gold owned and needed, the need in red when it is short; the button is usable only with enough gold.
void ApplyGold(const Handle<Text>& haveText, const Handle<Text>& costText, const Handle<CustomButton>& decideButton,
               int64_t haveGold, int64_t needGold, bool buttonInteractable);

} // namespace GrowthPanelTexts
