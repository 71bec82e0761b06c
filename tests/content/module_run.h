#pragma once

#include <fmt/format.h>

#include <map>
#include <span>

#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/platform/files.h"
#include "support/game_test.h"

/// One mistake of a module, what the docs lead its writer to expect, and the parts that its one warning must hold.
struct ModuleSlip {
    const char* mistake;
    const char* expected;            ///< What the docs say the game does with it, besides naming it.
    std::vector<const char*> parts;  ///< Module, file, entry and key, each somewhere in the line.
    const char* wrong;               ///< The key and what is wrong with it, as the line words them.
};

/// `base` with `from` made `to`.
inline std::string With(const char* base, const std::string& from, const std::string& to) {
    const std::string text = base;
    EXPECT_TRUE(Contains(text, from)) << from;
    return ReplaceAll(text, from, to);
}
/// The entries as one object of a content file, each on a line of its own.
inline std::string Entries(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<std::string> members;
    for (const auto& [id, entry] : entries) members.push_back("\n\"" + id + "\": " + entry);
    return "{" + Join(members, ",") + "\n}";
}

/// A passage titled by `title` that tells its story and ends; `extra` holds the keys under test.
inline std::string PassageOf(const std::string& title, const std::string& dialog, const std::string& extra) {
    return R"({"title":{"key":")" + title + R"(","type":"mod"},"dialog":{"key":")" + dialog + R"(","type":"mod"})" +
           (extra.empty() ? "" : "," + extra) + "}";
}
/// A descriptor that lists each kind of file under its standard name.
inline std::string DescriptorOf(const std::string& name) {
    return R"({"data":{"mod_name":")" + name +
           R"(","mandatory_files":{"content":["event_content"],)"
           R"("scenario":["scenario_base"],"title":["event_title"],"dialog":["text_content"],)"
           R"("relic_data":["relic_data"],"utility_data":["utility_data"],)"
           R"("spell_data":["spell_data"],"squad_data":["squad_data"]}}})";
}

/// The title screen of a profile past the guided run, from which modules of the data folder are played.
class ModuleRun : public GameTest {
protected:
    ModuleRun() { options.scene = "KM_Title"; }

    /// Past the guided run, so that the title screen offers the modules.
    void SkipTheGuide() {
        Hands().AwaitObject("MainMenuUI");
        GameData::Lables::SetNoviciateLable(GameData::Lables::TUTORIAL_OVER);
        GameData::Tutorial::SetWhereToGoTutorial(1);
        KM_SaveDataManager::SaveGlobalData(KM_SaveDataContainer::Instance()->globalData);
    }

    /// After a launch: both modules turned on in the picker, and a new run started with them.
    void StartARunWithBothModules() {
        Restart();
        Hands().Tap("Buttons/Mods");
        Hands().Tap("ModulePickerUI/Box[0]");
        Hands().Tap("ModulePickerUI/Box[1]");
        Hands().Tap("ModulePickerUI/Load");
        Hands().Tap("CommanderSelectionUI/Start");
        Hands().AwaitScene("KM_WorldMap");
        Log::TakeWarnings();
    }

    std::string Folder(const char* module) const { return options.dataFolder + "/Mods/" + module + "/"; }
    /// Writes one file of the module in the folder `module`.
    void Put(const char* module, const std::string& file, const std::string& text) const {
        Files::Write(Folder(module) + file, text);
    }

    /// Every file of the data folder outside `Mods` and its bytes, but for the log, the lock, the services' records and
    /// the stored run, which starting one writes; the rest of the preferences must stay as they were.
    std::map<std::string, std::string> HoldingsOutsideMods() const {
        std::map<std::string, std::string> holdings;
        for (const std::string& file : Files::ListTree(options.dataFolder, "")) {
            if (file == "log.txt" || file == "lock" || file.starts_with("Mods/") || file.starts_with("Services/") ||
                file == "preferences.previous.json")
                continue;
            holdings[file] = Files::Read(options.dataFolder + "/" + file).value_or("");
        }
        if (holdings.contains("preferences.json")) {
            Json preferences = *Json::Parse(holdings["preferences.json"]);
            preferences.Set("saveData_1", Json(std::string("the run")));
            holdings["preferences.json"] = preferences.Dump();
        }
        return holdings;
    }

    /// Fails with one row for each mistake that the log does not name by exactly one line, and with each line that
    /// names no mistake.
    void ExpectEachSlipNamedOnce(std::span<const ModuleSlip> slips) const {
        std::vector<std::string> warnings;
        for (const std::string& line : Split(*Files::Read(options.dataFolder + "/log.txt"), '\n'))
            if (line.starts_with("warning: ")) warnings.push_back(line);

        std::vector<bool> claimed(warnings.size());
        std::string unnamed;
        for (const ModuleSlip& slip : slips) {
            std::vector<std::string> lines;
            for (size_t i = 0; i < warnings.size(); ++i) {
                // The module begins the line; the key and what is wrong with it stand in it together.
                const bool isItsLine = warnings[i].starts_with(fmt::format("warning: module {}, ", slip.parts[0]));
                if (isItsLine && Contains(warnings[i], slip.wrong) &&
                    std::ranges::all_of(slip.parts, [&](const char* part) { return Contains(warnings[i], part); })) {
                    lines.push_back(warnings[i]);
                    claimed[i] = true;
                }
            }
            if (lines.size() != 1)
                unnamed += fmt::format("\n| {} | {} | {} | {} |", Join({slip.parts.begin(), slip.parts.end()}, ", "),
                                       slip.mistake, slip.expected, lines.empty() ? "silent" : Join(lines, " / "));
        }
        if (!unnamed.empty())
            ADD_FAILURE()
                << "mistakes not named by exactly one line:\n| module, file, entry, key | mistake | what the docs "
                   "lead one to expect | what the log says |"
                << unnamed;
        std::string others;
        for (size_t i = 0; i < warnings.size(); ++i)
            if (!claimed[i]) others += "\n" + warnings[i];
        if (!others.empty()) ADD_FAILURE() << "warnings of no mistake:" << others;
    }
};
