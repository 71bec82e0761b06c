/*
 * Splits the wanted frames into jobs and plays each with random touches, keys and text. A job owns
 * one Playthrough and starts it again whenever the monkey quits the game, until its share of
 * frames is used up. The jobs' figures are then summed. All randomness derives from the seed, the
 * job's index and the frames already played, so a job can be repeated alone.
 */
#include "drive/command.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"

namespace {

constexpr int kFramesPerJob = 50000;

/// Touches and types at random. It has a generator of its own, so that it does not disturb the game's.
class Monkey {
public:
    Monkey(Player& player, int seed) : m_Player(player), m_Chance(seed) {}

    // The roll is a percentage: 55 tap a control, 10 tap anywhere, 17 drag, 4 press Escape, 6
    // press some key, 4 type and 4 wait.
    void Act() {
        const int roll = m_Chance.Range(0, 100);
        if (roll < 55) {
            m_Player.TapAt(AnyControl());
        } else if (roll < 65) {
            m_Player.TapAt(AnyPoint());
        } else if (roll < 82) {
            // An odd roll drags from a control, an even one from the quarter of the screen next to
            // y = 0.
            const Vec2 from = roll % 2 ? AnyControl() : AnyPoint() * Vec2(1, 0.25f);
            m_Player.Drag(from, AnyPoint());
        } else if (roll < 86) {
            m_Player.PressKey(Key::Escape);
        } else if (roll < 92) {
            m_Player.PressKey(static_cast<Key>(m_Chance.Range(0, static_cast<int>(Key::Other))));
        } else if (roll < 96) {
            m_Player.Type(AnyText());
        } else {
            m_Player.Wait(2);
        }
        m_Player.Step(m_Chance.Range(0, 12));
    }

private:
    Vec2 AnyPoint() { return Vec2{m_Chance.Value(), m_Chance.Value()} * Screen::Size(); }

    // Falls back to a random point when no control can be reached, so the caller has a place to
    // touch in any case.
    Vec2 AnyControl() {
        std::vector<Ref<Selectable>> controls = World::FindComponents<Selectable>();
        m_Chance.Shuffle(controls);
        for (const Ref<Selectable>& control : controls) {
            if (const std::optional<Vec2> point = Player::ReachablePoint(control->Object())) return *point;
        }
        return AnyPoint();
    }

    std::string AnyText() {
        static constexpr const char* kTexts[] = {"a", "ember", "7",    "-1",  "2147483648", "../x",
                                                 "_", " ",     "\\\"", "<b>", "Жук",        "骨"};
        return kTexts[m_Chance.Range(0, static_cast<int>(std::size(kTexts)))];
    }

    Player& m_Player;
    RandomGenerator m_Chance;
};

Json RunMonkey(const DriveOptions& options) {
    // Rounds up: 120000 frames make 3 jobs, and the last plays the remaining 20000.
    const int jobs = (options.frames + kFramesPerJob - 1) / kFramesPerJob;
    return SumFigures(RunJobs("monkey", jobs, options.jobs, [&](int index) {
        DriveOptions own = options;
        own.seed += index;
        Playthrough game(own);
        int64_t frames = 0;
        const int wanted = std::min(kFramesPerJob, options.frames - index * kFramesPerJob);
        // When it finds the way out, the game is started again.
        while (frames < wanted) {
            // The frames already played go into the seed, so a restarted game does not get the
            // same touches again.
            Monkey monkey(game.Start(), own.seed + static_cast<int>(frames));
            while (frames + Time::FrameCount() < wanted && !Application::IsQuitting()) monkey.Act();
            frames += Time::FrameCount();
        }
        // These values repeat the job alone: its share fits in one job, whose index 0 leaves the
        // seed as printed.
        if (Log::ErrorCount() > 0) Log::Warning("repeat with: monkey --frames {} --seed {}", wanted, own.seed);
        return Json::Object({{"frames", frames}});
    }));
}

}  // namespace

REGISTER_DRIVE_COMMAND("monkey", "Touch and type at random", RunMonkey);
