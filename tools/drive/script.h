#pragma once

#include <string>
#include <vector>

#include "drive/command.h"

/// A file of steps, one to a line; docs/driver.md lists them.
class Script {
public:
    /// A step's words after its name.
    struct Words {
        std::vector<std::string> list;

        /// Throws when there are too few.
        const std::string& operator[](size_t index) const;
        float Number(size_t index) const;
        float Number(size_t index, float fallback) const { return index < list.size() ? Number(index) : fallback; }
    };
    using Step = void (*)(Script& script, const Words& words);
    static bool AddStep(const char* name, Step step);

    explicit Script(const DriveOptions& options);
    /// Throws at the first step that fails, naming its line.
    void Run(const std::string& file);

    Playthrough& Game() { return m_Game; }
    Player& Hands() { return m_Game.Hands(); }
    const DriveOptions& Options() const { return m_Options; }
    /// "0.5,0.25" is that fraction of the screen from the bottom left; anything else is the path of an object to touch.
    Vec2 PointFor(const std::string& word);
    /// Takes the picture if pictures are wanted, and in any case checks the texts on the screen.
    void Picture(const std::string& name);
    /// "screens", "overflows" and "missing_glyphs" so far.
    Json Figures() const;

private:
    DriveOptions m_Options;
    Playthrough m_Game;
    int m_Screens = 0;
    int m_Overflows = 0;
    int m_MissingGlyphs = 0;
};

#define REGISTER_SCRIPT_STEP(name, ...) \
    static const bool ENGINE_JOIN(kStep, __COUNTER__) = Script::AddStep(name, __VA_ARGS__)
