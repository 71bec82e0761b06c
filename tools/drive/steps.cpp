// The script steps that know nothing of the game's rules.

#include "drive/script.h"
#include "engine/data/strings.h"
#include "engine/data/templates.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"

namespace {

using Words = Script::Words;

// An unknown name throws std::invalid_argument and not a Stall, so a misspelt key in a script
// differs in type from an expectation that the game did not meet.
Key KeyNamed(const std::string& name) {
    if (const std::optional<Key> key = KeyFromName(name)) return *key;
    throw std::invalid_argument("there is no key \"" + name + "\"");
}

// Serves both "start" and "restart". Without a word the scene option is emptied, so a scene named
// by an earlier start does not carry over, and the step returns without awaiting any scene.
void Start(Script& script, const Words& words) {
    script.Game().options.scene = words.list.empty() ? "" : words[0];
    script.Game().Start();
    if (!words.list.empty()) script.Hands().AwaitScene(words[0]);
}

// Unlike Start, this does not wait for a scene, so a script that needs one must follow with its
// own "scene" or "see".
void StartBare(Script& script, const Words& words) {
    script.Game().options.bootScene = words[0];
    script.Game().Start();
}

// The optional second word is the path of the parent, which is awaited first; without it the
// template is instantiated with no parent.
void Open(Script& script, const Words& words) {
    Player& player = script.Hands();
    Instantiate(Templates::Get(words[0]), words.list.size() > 1 ? player.AwaitObject(words[1]) : nullptr);
    player.Step();
}

void Drag(Script& script, const Words& words) {
    // Looked up in a statement of its own because C++ leaves the order of arguments open; this way
    // the start is always found before the end.
    const Vec2 from = script.PointFor(words[0]);
    script.Hands().Drag(from, script.PointFor(words[1]));
}

void Hover(Script& script, const Words& words) {
    Input::Post(InputEvents::MouseMove{script.PointFor(words[0])});
    script.Hands().Step(2);
}

// Passes at once if the path matches nothing yet, so a script that means "came and went" needs a
// "see" before it. The optional second word replaces the default patience.
void AwaitGone(Script& script, const Words& words) {
    script.Hands().Await(
        words[0] + " to go", [&] { return !Player::Find(words[0]); }, words.Number(1, Player::kPatience));
}

// The object must turn up in every language; only the check of its text is skipped outside
// English.
void Expect(Script& script, const Words& words) {
    Player& player = script.Hands();
    player.AwaitObject(words[0]);
    // Scripts are written in English; in other languages they only walk the screens.
    if (!script.Options().language.empty() && script.Options().language != "en") return;
    // A part of the text is enough: an expected "12" is also met by an object that shows "112".
    const auto shows = [&](const Ref<SceneObject>& object) { return Contains(Player::TextOf(object), words[1]); };
    // One matching object suffices. FindAll runs again on each try, so objects created or
    // rewritten during the wait count too.
    if (player.WaitUntil([&] { return std::ranges::any_of(Player::FindAll(words[0]), shows); }, 10)) return;
    throw Stall(
        fmt::format("{} shows \"{}\", not \"{}\"", words[0], Player::TextOf(player.AwaitObject(words[0])), words[1]));
}

// Nothing is awaited beforehand, so a count of 0 can be asked for and holds as soon as no object
// matches. The matches are not filtered by IsActive as they are in AwaitShown.
void ExpectCount(Script& script, const Words& words) {
    const auto count = [&] { return Count(Player::FindAll(words[0])); };
    if (script.Hands().WaitUntil([&] { return count() == RoundToInt(words.Number(1)); })) return;
    throw Stall(fmt::format("there are {} of {}, not {}", count(), words[0], words[1]));
}

// Waits for the object to exist but not for it to become blocked: reachability is looked at once.
void ExpectBlocked(Script& script, const Words& words) {
    if (Player::ReachablePoint(script.Hands().AwaitObject(words[0]))) throw Stall(words[0] + " can be touched");
}

/// Every shown match of the path, so that a step can hold for a whole row such as the hand.
std::vector<Ref<SceneObject>> AwaitShown(Script& script, const std::string& path) {
    // Without this wait, a path that matches nothing yet would give an empty list, and the loops
    // of the callers would pass without checking anything.
    script.Hands().AwaitObject(path);
    std::vector<Ref<SceneObject>> shown = Player::FindAll(path);
    std::erase_if(shown, [](const Ref<SceneObject>& object) { return !object->IsActive(); });
    return shown;
}

// The first path stands for all its shown matches, the second for a single object. Screen
// rectangles are compared, so the two may sit under different parents.
void ExpectApart(Script& script, const Words& words) {
    const Rect other = UiRect::Of(*script.Hands().AwaitObject(words[1])).ScreenRect();
    for (const Ref<SceneObject>& object : AwaitShown(script, words[0])) {
        if (UiRect::Of(*object).ScreenRect().Overlaps(other))
            throw Stall(fmt::format("{} covers {}", object->Path(), words[1]));
    }
}

void ExpectOnScreen(Script& script, const Words& words) {
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    for (const Ref<SceneObject>& object : AwaitShown(script, words[0])) {
        const Rect rect = UiRect::Of(*object).ScreenRect();
        // Touching the edge is allowed: on a screen 1920 wide, a rectangle at x 1800 with width
        // 120 ends at 1920 and passes, while one at 1801 fails.
        if (rect.x < screen.x || rect.y < screen.y || rect.Max().x > screen.Max().x || rect.Max().y > screen.Max().y)
            throw Stall(fmt::format("{} runs off the screen", object->Path()));
    }
}

// Reads once, without waiting for the file to be written. With one word it is enough that the file
// can be read, even if it is empty.
void ExpectFile(Script& script, const Words& words) {
    const std::optional<std::string> text = Files::Read(script.Game().options.dataFolder + "/" + words[0]);
    if (!text || (words.list.size() > 1 && !Contains(*text, words[1])))
        throw Stall(words[0] + " is missing or lacks that text");
}

void Dump(Script& script, const Words& words) {
    Player& player = script.Hands();
    std::fputs(Player::Dump(words.list.empty() ? nullptr : player.AwaitObject(words[0])).c_str(), stdout);
}

}  // namespace

REGISTER_SCRIPT_STEP("start", Start);
REGISTER_SCRIPT_STEP("restart", Start);
REGISTER_SCRIPT_STEP("bare", StartBare);
REGISTER_SCRIPT_STEP("cheats", [](Script& s, const Words&) { s.Game().options.cheats = true; });
// For scripts that type the English names of cards: the next start speaks English whatever the system's language.
REGISTER_SCRIPT_STEP("english", [](Script& s, const Words&) { s.Game().options.locale = "en"; });
REGISTER_SCRIPT_STEP("open", Open);
REGISTER_SCRIPT_STEP("tap", [](Script& s, const Words& w) { s.Hands().TapAt(s.PointFor(w[0])); });
// With "move" and "release" this splits a drag into parts, so a script can check the screen while
// the button is still down.
REGISTER_SCRIPT_STEP("press", [](Script& s, const Words& w) { s.Hands().Press(s.PointFor(w[0])); });
REGISTER_SCRIPT_STEP("move", [](Script& s, const Words& w) { s.Hands().MoveTo(s.PointFor(w[0])); });
REGISTER_SCRIPT_STEP("release", [](Script& s, const Words&) { s.Hands().Release(); });
REGISTER_SCRIPT_STEP("drag", Drag);
REGISTER_SCRIPT_STEP("hover", Hover);
REGISTER_SCRIPT_STEP("key", [](Script& s, const Words& w) { s.Hands().PressKey(KeyNamed(w[0])); });
// The key stays down over the following steps until "let" names the same key.
REGISTER_SCRIPT_STEP("hold", [](Script& s, const Words& w) { s.Hands().HoldKey(KeyNamed(w[0]), true); });
REGISTER_SCRIPT_STEP("let", [](Script& s, const Words& w) { s.Hands().HoldKey(KeyNamed(w[0]), false); });
REGISTER_SCRIPT_STEP("rtap", [](Script& s, const Words& w) { s.Hands().RightTapAt(s.PointFor(w[0])); });
REGISTER_SCRIPT_STEP("type", [](Script& s, const Words& w) { s.Hands().Type(w[0]); });
REGISTER_SCRIPT_STEP("fill", [](Script& s, const Words& w) { s.Hands().Fill(w[0], w[1]); });
REGISTER_SCRIPT_STEP("wait", [](Script& s, const Words& w) { s.Hands().Wait(w.Number(0)); });
REGISTER_SCRIPT_STEP("see",
                     [](Script& s, const Words& w) { s.Hands().AwaitObject(w[0], w.Number(1, Player::kPatience)); });
REGISTER_SCRIPT_STEP("gone", AwaitGone);
REGISTER_SCRIPT_STEP("scene",
                     [](Script& s, const Words& w) { s.Hands().AwaitScene(w[0], w.Number(1, Player::kPatience)); });
REGISTER_SCRIPT_STEP("expect", Expect);
REGISTER_SCRIPT_STEP("count", ExpectCount);
REGISTER_SCRIPT_STEP("blocked", ExpectBlocked);
REGISTER_SCRIPT_STEP("file", ExpectFile);
REGISTER_SCRIPT_STEP("apart", ExpectApart);
REGISTER_SCRIPT_STEP("onscreen", ExpectOnScreen);
REGISTER_SCRIPT_STEP("picture", [](Script& s, const Words& w) { s.Picture(w[0]); });
REGISTER_SCRIPT_STEP("dump", Dump);
