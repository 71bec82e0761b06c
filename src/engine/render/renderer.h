#pragma once

#include "engine/render/batch_2d.h"
#include "engine/render/pixels.h"

#include <functional>

/// Draws the cameras and the interface over them. Reached through `Service<Renderer>()`.
class Renderer {
public:
    /// Fills the frame's batch with the interface. It runs only in frames that are drawn.
    std::function<void(Batch2D&)> drawOverlay;

    Renderer();
    ~Renderer();

    /// "Low" has no shadows; "High" has finer ones, and smooth edges even when drawing in software.
    static std::vector<std::string> QualityNames();
    void SetQuality(int level);
    int Quality() const { return m_Quality; }

    /// False without a GL context; drawing then does nothing.
    bool CanDraw() const;
    void DrawFrame();
    /// Draws the frame unless it would show exactly what the last one showed: only a picture of the interface with no
    /// world in it can be told apart so cheaply. True when it drew, and the window has a new picture to show.
    bool DrawFrameIfChanged();
    /// Draws the world as it is now and reads it back. Empty without a GL context.
    Pixels Screenshot();
    /// Waits until the frame is really drawn, for measuring.
    void Finish();
    /// Of the last frame drawn.
    int DrawCalls() const;

private:
    struct State;

    bool Draw(bool always);

    int m_Quality = 1;
    std::unique_ptr<State> m_State;
};
