/*
 * Keeps enabled labels in the canvas stack's list and paints a label's text through its own text
 * block, laid out around the origin and then scaled to world units.
 */
#include "engine/text/world_label.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/text/text_block.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/painter.h"

REGISTER_TYPE(WorldLabel);

WorldLabel::WorldLabel() : m_Block(std::make_unique<TextBlock>()) {}

WorldLabel::~WorldLabel() = default;

void WorldLabel::Describe(Fields& fields) {
    fields("text", text)("height", height)("color", color)("outlineColor", outlineColor)("outlineWidth", outlineWidth);
    fields("billboard", billboard)("sortingOrder", sortingOrder);
    TextBlock::DescribeStyle(fields, style);
}

void WorldLabel::OnEnabled() {
    Service<CanvasStack>().worldLabels.push_back(this);
}

void WorldLabel::OnDisabled() {
    std::erase(Service<CanvasStack>().worldLabels, this);
}

void WorldLabel::Paint(Painter& painter) {
    TextStyle unshrunk = style;
    // With smallest and full size equal, the empty box cannot shrink the text.
    unshrunk.minSize = style.size;
    m_Block->Layout(text, unshrunk, Vec2(0));
    // At size 32 and height 0.5 this scales by 1/64.
    painter.toScreen = glm::scale(painter.toScreen, Vec3(height / style.size));
    m_Block->Paint(painter, Vec2(0), {color, outlineColor, outlineWidth});
}
