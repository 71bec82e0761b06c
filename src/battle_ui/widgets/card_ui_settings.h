#pragma once

#include "engine/engine.h"

class Sprite;

/// The sprites that all card widgets share.
class KM_SO_CardUISettings final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Null for a tier outside 1 to 4.
    Sprite* RarityIcon(int tier) const;
    /// The trim that is laid over the frame of the card's kind.
    Sprite* Frame(int cardLevel) const { return cardLevel > 1 ? m_LeveledUpFrame : m_NotLeveledUpFrame; }

    Sprite* NotLeveledUpFrame() const { return m_NotLeveledUpFrame; }
    Sprite* LeveledUpFrame() const { return m_LeveledUpFrame; }
    Sprite* RarityIcon1() const { return m_RarityIcon1; }
    Sprite* RarityIcon2() const { return m_RarityIcon2; }
    Sprite* RarityIcon3() const { return m_RarityIcon3; }
    Sprite* RarityIcon4() const { return m_RarityIcon4; }
    Sprite* SoldOut() const { return m_SoldOut; }
    Sprite* MaxUpgrade() const { return m_MaxUpgrade; }
    Sprite* Silence() const { return m_Silence; }
    Sprite* NoMana() const { return m_NoMana; }

private:
    Sprite* m_NotLeveledUpFrame = nullptr;
    Sprite* m_LeveledUpFrame = nullptr;
    Sprite* m_RarityIcon1 = nullptr;
    Sprite* m_RarityIcon2 = nullptr;
    Sprite* m_RarityIcon3 = nullptr;
    Sprite* m_RarityIcon4 = nullptr;
    Sprite* m_SoldOut = nullptr;
    Sprite* m_MaxUpgrade = nullptr;
    Sprite* m_Silence = nullptr;
    Sprite* m_NoMana = nullptr;
};
