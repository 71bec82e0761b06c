#pragma once

#include "engine/engine.h"

class Image;
class Label;
class Selectable;

/// Names the parts of one card's picture, in the hand and in menus alike.
class KM_CardComponents final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> MainPanel() const { return m_MainPanel; }
    Ref<Image> CardFrame() const { return m_CardFrame; }
    Ref<SceneObject> Highlighter() const { return m_Highlighter; }
    Ref<Image> CardIcon() const { return m_CardIcon; }
    Ref<Label> DescText() const { return m_DescText; }
    Ref<Label> NameText() const { return m_NameText; }
    Ref<Image> CardRarity() const { return m_CardRarity; }
    Ref<Image> CardType() const { return m_CardType; }
    Ref<Label> CostText() const { return m_CostText; }
    Ref<Image> DisabledImage() const { return m_DisabledImage; }
    Ref<Selectable> SelectableComp() const { return m_SelectableComp; }

private:
    Ref<SceneObject> m_MainPanel;  ///< The visible card, which moves apart from the widget's place in a layout.
    Ref<Image> m_CardFrame;
    Ref<SceneObject> m_Highlighter;
    Ref<Image> m_CardIcon;
    Ref<Label> m_DescText;
    Ref<Label> m_NameText;
    Ref<Image> m_CardRarity;
    Ref<Image> m_CardType;
    Ref<Label> m_CostText;
    Ref<Image> m_DisabledImage;
    Ref<Selectable> m_SelectableComp;
};
