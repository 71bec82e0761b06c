/*
 * Loads the game's content and has its terms looked up, so that missing ones surface. The walks
 * over templates and scenes ask Terms for what the labels name, and registered checks can ask for
 * more; Terms gathers the gaps, which are logged as errors and counted at the end.
 */
#include "drive/content.h"

#include "engine/data/templates.h"
#include "engine/data/terms.h"
#include "engine/platform/files.h"
#include "engine/ui/ui.h"
#include "engine/world/scenes.h"

namespace {

std::vector<ContentCheck>& Checks() {
    static std::vector<ContentCheck> checks;
    return checks;
}

void CheckTerms(const SceneObject& tree) {
    for (const Ref<Label>& label : tree.GetComponentsInChildren<Label>(true)) {
        // The text is dropped: asking alone puts an unknown term on the list that Terms::Missing
        // gives.
        if (!label->Term().empty()) Terms::Get(label->Term());
    }
}

/// Copies are made under a switched-off object: a window's hooks expect its scene around it.
int CheckTemplates() {
    const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
    shelf->SetActive(false);
    const std::vector<std::string> names = Templates::Names();
    for (const std::string& name : names) CheckTerms(*Instantiate(Templates::Get(name), shelf));
    Destroy(shelf);
    return Count(names);
}

int CheckScenes() {
    const std::vector<std::string> names = Scenes::Names();
    for (const std::string& name : names) {
        // For a scene named "Empty" this reads scenes/Empty.json in the asset folder, while Build
        // gets "scenes/Empty".
        const std::string source = "scenes/" + name;
        CheckTerms(*Templates::Build(Files::ReadAsset(Files::AssetFolder() + "/" + source + ".json"), source));
    }
    return Count(names);
}

Json CheckContent(const DriveOptions& options) {
    Playthrough game(options);
    game.options.scene = "Empty";
    game.Start().AwaitScene("Empty");

    Json figures = Json::Object({{"assets", Count(Assets::All<Asset>())},
                                 {"templates", CheckTemplates()},
                                 {"scenes", CheckScenes()},
                                 {"missing_terms", Json::Object({{Terms::kBaseLanguage, 0}})}});
    // Runs before the missing terms are read, since checks ask for terms too. Only the base
    // language's entry is replaced afterwards, so others that a check adds beside it stay.
    for (const ContentCheck check : Checks()) check(game.Hands(), figures);
    for (const std::string& term : Terms::Missing()) Log::Error("there is no term \"{}\"", term);
    figures.At("missing_terms").Set(Terms::kBaseLanguage, Count(Terms::Missing()));
    return figures;
}

}  // namespace

REGISTER_DRIVE_COMMAND("content", "Load every asset, template and scene, and resolve what they name", CheckContent);

bool AddContentCheck(ContentCheck check) {
    Checks().push_back(check);
    return true;
}
