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
    /// Draws the frame unless it would show exactly what the last one showed, and where the screen shows the interface
    /// with no world in it, only the parts that changed. True when it drew, and the window has a new picture to show.
    bool DrawFrameIfChanged();
    /// Draws the world as it is now and reads it back; with `onlyChanges`, only where it changed since the last frame
    /// drawn, as a window's frames are. Empty without a GL context.
    Pixels Screenshot(bool onlyChanges = false);
    /// Waits until the frame is really drawn, for measuring.
    void Finish();
    /// Of the last frame drawn.
    int DrawCalls() const;
    /// Of the last frame drawn: the parts of the screen drawn anew, apart from one another.
    const std::vector<Rect>& Redrawn() const;

private:
    struct State;

    enum class Drawing { Whole, Changes, ChangesUnlessStill };
    /// Draws the screen, then shows it in the window where the window scales it.
    bool Draw(Drawing drawing);
    bool DrawScreen(Drawing drawing);

    int m_Quality = 1;
    std::unique_ptr<State> m_State;
};
