#pragma once

#include <map>
#include <set>

#include "content/images/image_database.h"

class Texture;

/// A named pack of content: the base game, an add-on that ships with it, or a folder in the player's "Mods".
class KM_SO_Module final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    void AddImagePortrait(Sprite* sprite);
    void AddImageBG(Sprite* sprite);
    void AddRelicIcon(Sprite* sprite);
    void AddCardIcon(Sprite* sprite);
    void AddHeadPartToModule(const KM_SO_ImageDatabase::HeadPartGroup& headPartGroup);

    /// A sprite's name is its id. Null when the module has no such picture.
    Sprite* GetImagePortrait(const std::string& id) const;
    Sprite* GetImageBG(const std::string& id) const;
    Sprite* GetRelicIcon(const std::string& id) const;
    Sprite* GetCardIcon(const std::string& id) const;
    const KM_SO_ImageDatabase::HeadPartGroup* GetHeadPart(const std::string& id) const;

    std::string modName;
    int dlcAppID = 0;

    /// The whole text of each content file; empty when the module has no such file.
    std::string scenarioAsset;
    std::string event_content_Asset;
    std::string event_title_Asset;
    std::string dialogAsset;
    std::string relic_data_Asset;
    std::string utility_data_Asset;
    std::string spell_data_Asset;
    std::string squad_data_Asset;

    std::shared_ptr<Texture> mod_cover_image;
    std::vector<Sprite*> imagePortraitList;
    std::vector<Sprite*> imageBGList;
    std::vector<Sprite*> relicIconList;
    std::vector<Sprite*> cardIconList;
    std::vector<KM_SO_ImageDatabase::HeadPartGroup> headPartList;
    std::vector<KM_SO_Module*> moduleDependencies;
    bool isEnabled = false;

    std::string mod_data;        ///< The text of a folder module's descriptor.
    std::string mod_folderPath;  ///< Empty for a built-in module.
    /// Of a folder module: the file in "json/" that each kind was read from, by its standard name.
    std::map<std::string, std::string> readFrom;
    /// The name a line gives the file of that standard name: as the descriptor lists it, so the modder opens it.
    std::string ListedName(const std::string& standardName) const {
        const auto listed = readFrom.find(standardName);
        return listed == readFrom.end() ? standardName : listed->second;
    }
    /// Of a folder module: the standard names of the kinds whose listed file is missing, or was written empty.
    std::set<std::string> lostFiles;
    /// Of a folder module: the links out of its folder that have been named, relative to the folder.
    mutable std::set<std::string> linksOut;
    std::string bakedFolder;  ///< Where the build puts a built-in module's files.
};
