#pragma once

// Whether the bases on the battlefield can be seen clear of the battle interface, now and in the views that the player
// can reach with their own pan, zoom and turns.

#include <map>
#include <string>
#include <vector>

#include "battle/map/map_fwd.h"
#include "engine/engine.h"

class KM_Building;
class Player;

namespace Clearance {

/// Something the interface draws over the field.
struct Cover {
    Rect rect;
    /// The two objects below the root canvas, which say which panel it belongs to: "Info/Clock".
    std::string panel;
};

/// Everything the interface draws as it is laid out now, walked as the painter walks it, but for the bars that follow
/// the field and the see-through shades from one edge of the screen to the other.
std::vector<Cover> InterfaceCovers();

struct Base {
    std::string name;  ///< "player base", "enemy base 2"
    Ref<KM_Building> building;
};

/// The bases of both sides in the open battle, the player's first.
std::vector<Base> Bases();
bool IsPlayers(const Base& base);

/// What keeps a base out of sight in one view; nothing when it is clear.
struct Verdict {
    /// "enemy base: bar under Info/Clock", "player base: base off screen", "player base: badge hidden".
    std::vector<std::string> faults;
    /// Covered or off-screen square pixels, to find the nearest miss.
    float overlap = 0;

    bool Clear() const { return faults.empty(); }
};

/// Whether the base, its bar and its badge lie on the screen, shown and under no cover.
Verdict Judge(const Base& base, const std::vector<Cover>& covers);

struct Pose {
    int turns = 0;  ///< Quarter turns from the view the battle opened with.
    int zoom = 0;   ///< The rig's zoom index.
    Vec3 pan{0};
};

/// Moves the view only as the player can: with the turn button, the rig's zoom distances and pans within its limits.
class Viewer {
public:
    explicit Viewer(Player& player);

    Pose Current() const;
    void Take(const Pose& pose);
    /// Lets the bars follow the view and the interface lay itself out.
    void Settle();
    /// Pan positions in a grid over the rig's limits.
    std::vector<Vec3> PanGrid() const;
    int Zooms() const;
    Player& Hands() const { return m_Player; }

private:
    Player& m_Player;
    Ref<KM_IsometricCamera> m_Rig;
    int m_Turns = 0;
};

struct Findings {
    /// The nearest miss of each base that no view shows clear.
    std::map<std::string, Verdict> misses;
    /// Where each of those came nearest.
    std::map<std::string, Pose> nearest;
    /// The first clear view of each base that was not clear to begin with.
    std::map<std::string, Pose> found;
};

/// Tries the views within reach for each base that is not clear now, and comes back to the view it began with.
Findings Search(Viewer& viewer, const std::vector<Base>& bases);

}  // namespace Clearance
