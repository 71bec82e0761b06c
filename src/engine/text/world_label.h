#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/text/text_style.h"

class Painter;
class TextBlock;

/// Text at a point of the world, seen through the main camera and drawn over the scene. It never wraps; `style.align`
/// says which point of the text lies at the object's position.
class WorldLabel final : public Component {
public:
    std::string text;
    TextStyle style{.bold = true};
    /// The font size in world units. `style.size` and `outlineWidth` only matter relative to each other.
    float height = 0.5f;
    Color color{1, 1, 1, 1};
    Color outlineColor{0.09f, 0.07f, 0.12f, 1};
    float outlineWidth = 3;
    bool billboard = true;
    /// Among world labels and world canvases, higher is drawn later.
    int sortingOrder = 0;

    WorldLabel();
    ~WorldLabel() override;

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    void SetAlpha(float alpha) { color.a = alpha; }

    void Paint(Painter& painter);
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::unique_ptr<TextBlock> m_Block;
};
