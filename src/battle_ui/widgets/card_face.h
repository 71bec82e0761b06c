#pragma once

#include "engine/engine.h"

class KM_SO_CardData;
class Sprite;

/// What is printed on a card, in the hand and in menus alike. Texts are in the current language.
namespace CardFace {

std::string Name(const KM_SO_CardData& card);
/// The rule text, with a squad's abilities and the card's way of leaving the hand in bold.
std::string Description(const KM_SO_CardData& card);
/// The same from a given rule text and discard behaviour (none when its id is empty). The card may be null.
std::string Description(const KM_SO_CardData* card, const std::string& rule, const std::string& discardLocalizationID);
/// The same from a rule text and the bold name of the discard behaviour, empty when there is none.
std::string Compose(const KM_SO_CardData* card, const std::string& rule, const std::string& discard);
/// Null for a squad, whose picture is its unit, filmed live.
Sprite* Icon(const KM_SO_CardData& card);

}  // namespace CardFace
