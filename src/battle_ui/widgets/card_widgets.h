#pragma once

#include "engine/engine.h"

class KM_ItemInventoryButton;
class KM_SO_CardData;
enum class KM_CardType;

/// Binds menu card widgets without regard to the kind of card.
namespace CardWidgets {

/// Shows the card, with its tooltip, in a widget of its kind. A squad widget borrows a unit preview unless it has one.
void Show(KM_ItemInventoryButton& widget, KM_SO_CardData& card, Action onClick = {});
/// Hands back the widget's unit preview, if it holds one.
void Release(KM_ItemInventoryButton& widget);
/// Lets the arrow keys walk along the row, and up to `above` if that is given.
void LinkRow(const std::vector<Ref<KM_ItemInventoryButton>>& row, Ref<KM_ItemInventoryButton> above = {});

}  // namespace CardWidgets

/// One widget, or one widget's template, for each kind of card.
struct CardWidgetSet {
    Ref<KM_ItemInventoryButton> squad, spell, utility;

    Ref<KM_ItemInventoryButton> For(KM_CardType kind) const;
    /// Shows the card in the widget of its kind, which it returns, and hides the other two.
    Ref<KM_ItemInventoryButton> ShowOnly(KM_SO_CardData& card, Action onClick = {}) const;
};

/// Widgets that are made on demand and then reused.
class CardWidgetPool {
public:
    /// A hidden copy of the template, or a new one; it is shown as the holder's last child.
    Ref<KM_ItemInventoryButton> Take(Ref<KM_ItemInventoryButton> prefab, Ref<SceneObject> holder);
    /// Hides every widget and hands back its unit preview.
    void HideAll();

private:
    struct Entry {
        Ref<KM_ItemInventoryButton> prefab;
        Ref<KM_ItemInventoryButton> widget;
    };
    std::vector<Entry> m_Entries;
};
