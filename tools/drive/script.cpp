/*
 * Runs text scripts that drive the game, one step to a line, and adds up what their pictures show.
 * Steps register themselves by name from other files, and Script::Run finds them by the first word
 * of a line. The "script" command runs one file, while "screens" gives each file in tests/play a
 * Script of its own and sums the figures. An included file runs in the same Script, so the game
 * and the counters carry on through it.
 */
#include "drive/script.h"

#include <iomanip>
#include <sstream>

#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/data/terms.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/text/text_layout.h"
#include "engine/ui/ui.h"

namespace {

// The map is built on the first call. Steps are registered by statics in several files, whose
// order is not fixed, so a plain global might not exist yet when the first one arrives.
std::map<std::string, Script::Step>& Steps() {
    static std::map<std::string, Script::Step> steps;
    return steps;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // A # starts a comment only where a word would begin: a "b c" # d gives the words a and b c,
    // while a#b stays one word. Blank and comment lines give no words.
    for (std::string word; stream >> std::ws && stream.peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

Json RunScript(const DriveOptions& options) {
    Script script(options);
    script.Run(options.target);
    return script.Figures();
}

Json TakeScreens(const DriveOptions& options) {
    if (options.target.empty()) throw std::invalid_argument("screens needs a folder for the pictures");
    const std::string folder = "tests/play/";
    std::vector<std::string> scripts = Files::ListFiles(folder);
    if (scripts.empty()) throw std::runtime_error("no scripts in " + folder + ": run this from the project's folder");
    // The command's target is the picture folder, so each job moves it to pictures and puts its
    // script in target. All jobs share that folder, so picture names should differ between
    // scripts.
    return SumFigures(RunJobs("screens", Count(scripts), options.jobs, [&](int index) {
        DriveOptions one = options;
        one.pictures = options.target;
        one.target = folder + scripts[index];
        return RunScript(one);
    }));
}

}  // namespace

REGISTER_DRIVE_COMMAND("script", "Run a script", RunScript);
REGISTER_DRIVE_COMMAND("screens", "Take the pictures of every script in tests/play", TakeScreens);

const std::string& Script::Words::operator[](size_t index) const {
    if (index >= list.size()) throw std::invalid_argument("the step needs more words");
    return list[index];
}

float Script::Words::Number(size_t index) const {
    // The checked operator[] goes first, so a missing word is reported as missing and list[index]
    // below is in range.
    if (const std::optional<float> number = ParseFloat((*this)[index])) return *number;
    throw std::invalid_argument("\"" + list[index] + "\" is not a number");
}

bool Script::AddStep(const char* name, Step step) {
    // A name that is already taken keeps its first step, and the result is false.
    return Steps().emplace(name, step).second;
}

Script::Script(const DriveOptions& options) : m_Options(options), m_Game(options, !options.pictures.empty()) {}

void Script::Run(const std::string& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw std::runtime_error("cannot read the script \"" + file + "\"");
    int number = 0;
    for (const std::string& line : Split(*text, '\n')) {
        // Counted before empty lines are skipped, so the number matches the file. Each include
        // adds its own place, as in "a:3: b:7: ...".
        const std::string place = fmt::format("{}:{}: ", file, ++number);
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty()) continue;
        try {
            if (words[0] == "include") {
                // The path is relative to the including file: "common" in tests/play/a becomes
                // tests/play/common. Without a slash, npos + 1 wraps to 0 and the folder part is
                // empty.
                Run(file.substr(0, file.rfind('/') + 1) + words.at(1));
            } else if (Steps().contains(words[0])) {
                Steps()[words[0]](*this, {{words.begin() + 1, words.end()}});
            } else {
                throw std::invalid_argument("there is no step \"" + words[0] + "\"");
            }
        } catch (const Stall& stall) {
            // A stall is thrown on as a Stall, so its type survives nested includes, and the
            // picture shows the screen on which the script got stuck.
            if (!m_Options.pictures.empty()) Hands().SavePicture(m_Options.pictures + "/stalled.png");
            throw Stall(place + stall.what());
        } catch (const std::exception& error) {
            throw std::runtime_error(place + error.what());
        }
    }
}

Vec2 Script::PointFor(const std::string& word) {
    Player& player = Hands();
    const std::vector<std::string> parts = Split(word, ',');
    // Both parts have to be numbers, or the whole word is taken as a path. On a 1920 by 1080
    // screen, "0.5,0.25" gives (960, 270).
    if (parts.size() != 2 || !ParseFloat(parts[0]) || !ParseFloat(parts[1])) return player.AwaitReachable(word);
    return Vec2(*ParseFloat(parts[0]), *ParseFloat(parts[1])) * Screen::Size();
}

void Script::Picture(const std::string& name) {
    if (m_Options.pictures.empty()) {
        // Without pictures the game still moves on a step before its texts are checked.
        Hands().Step();
    } else {
        Hands().SavePicture(m_Options.pictures + "/" + name + ".png");
    }
    ++m_Screens;
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
        if (!label->IsLive()) continue;
        if (label->Overflows())
            Log::Warning("{}: \"{}\" overflows {}", name, label->Text().substr(0, 80), label->Path());
        // Cut off or not, no text may be drawn outside its box.
        if (!label->mayOverflow && !LiesInBox(label->Layout(), label->GetRect().Size()))
            Log::Error("{}: \"{}\" is drawn outside {}", name, label->Text().substr(0, 80), label->Path());
        // Totals run over all pictures, so a label that overflows in two of them is counted in
        // both.
        m_Overflows += label->Overflows();
        m_MissingGlyphs += label->MissingGlyphs();
    }
    // Missing terms are only logged; they do not appear in Figures().
    for (const std::string& term : Terms::Missing()) Log::Error("{}: there is no term \"{}\"", name, term);
}

Json Script::Figures() const {
    return Json::Object({{"screens", m_Screens}, {"overflows", m_Overflows}, {"missing_glyphs", m_MissingGlyphs}});
}
