#pragma once

#include <deque>

#include "content/modules/module.h"
#include "engine/data/json.h"

class KM_JSONManager;

/// Built-in modules can be opened, but are never written.
enum class FolderTarget { BASE = 0, MOD = 1 };

/// What the open editor works on: `Service<EditedModule>()`.
struct EditedModule {
    KM_SO_Module* targetModule = nullptr;
    /// What read it, and says what the load would name of an entry.
    Ref<KM_JSONManager> loader;
    FolderTarget targetFolder = FolderTarget::MOD;
};

/// One change to the files of the edited module. Nothing happens before `Commit`, so it also serves for reading.
class ModuleEdit {
public:
    using File = std::string KM_SO_Module::*;

    /// The "data" object of a content file, such as `&KM_SO_Module::relic_data_Asset`; empty when there is no file.
    /// The reference lasts as long as this edit.
    Json& Data(File file);
    Json& Texts() { return Data(&KM_SO_Module::dialogAsset); }

    /// In the current language, unless one is given.
    void SetText(const std::string& key, const std::string& text, const std::string& languageCode = {});
    /// These two take all languages, and do nothing when there is no such text.
    void CopyText(const std::string& from, const std::string& to);
    void MoveText(const std::string& from, const std::string& to);

    /// For editors that fill their forms from what the game read: a number of the file that the game names would
    /// otherwise be written back as its stand-in, in silence. The commit then refuses, in the words of the log.
    void RefuseStandIns() { m_IsRefusingStandIns = true; }
    /// For editors whose forms cannot show every value as the file holds it (a picker, a toggle, a list): `written` is
    /// the entry `id` as the file held it when the forms were filled, `shown` what the forms wrote then. Each key of
    /// `entry` that the load names in `written`, that the forms showed otherwise and that the modder left alone is
    /// put back as it was written, or left out again, rather than replaced in silence by a form's first choice.
    /// `shownAsWritten` are the keys whose fields show a text or a list as the file holds it, in red, and refuse it
    /// until it is mended: what the modder picks there is taken.
    void KeepUnshown(File file, const std::string& id, Json& entry, const Json& written, const Json& shown,
                     const std::vector<std::string>& shownAsWritten = {}) const;
    /// Writes every file that was changed, or none, and refreshes the loaded texts. A failure is shown to the modder.
    [[nodiscard]] bool Commit();
    /// Why the commit failed.
    const std::string& Problem() const { return m_Problem; }
    /// The name of the file that is written for that kind, as the load names it.
    std::string NameOf(File file) const;

private:
    struct Document {
        File file;
        Json before;
        Json after;
        std::string text;  ///< As read, for what the parse hides.
    };

    Json Read(File file, std::string& text);
    void RefuseWhatTheLoadNames();
    void Write();
    void RefreshLoadedTexts();

    EditedModule m_Target = Service<EditedModule>();
    std::deque<Document> m_Documents;
    std::string m_Problem;
    bool m_IsRefusingStandIns = false;
};
