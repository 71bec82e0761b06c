/*
 * Compares save versions with two limits held in an asset, and separately migrates the stored
 * language name when a KM_VersionHandler is created.
 */
#include "core/save/version_control.h"

#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "engine/application.h"

REGISTER_TYPE(KM_SO_VersionControl);

void KM_SO_VersionControl::Describe(Fields& fields) {
    fields("lastStableGamedataVersion", lastStableGamedataVersion);
    fields("lastStableGlobalDataVersion", lastStableGlobalDataVersion);
}

bool KM_SO_VersionControl::CheckGamedataVersion(const std::string& savedataVersionNumber) const {
    return KM_SaveDataManager::CompareVersion(savedataVersionNumber, lastStableGamedataVersion);
}

bool KM_SO_VersionControl::CheckGlobalDataVersion(const std::string& savedataVersionNumber) const {
    return KM_SaveDataManager::CompareVersion(savedataVersionNumber, lastStableGlobalDataVersion);
}

/// Brings stored settings up to date after an update, and records the running version.
class KM_VersionHandler final : public Component {
public:
    void OnCreated() override {
        // Has to be read before SetGameVersion below replaces it. A store without a version gives
        // "0", which also passes this test.
        const bool knewOneChinese = GameData::GameVersion() < "1.0.2";
        if (knewOneChinese && GameData::Settings::GameSystemLanguage() == "Chinese")
            GameData::Settings::SetGameSystemLanguage("ChineseSimplified");
        // Written on every start, so the migration above sees the version that ran before this
        // one.
        GameData::SetGameVersion(Application::Options().version);
    }
};
REGISTER_TYPE(KM_VersionHandler);
