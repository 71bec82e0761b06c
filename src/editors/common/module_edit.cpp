#include "editors/common/module_edit.h"

#include <set>

#include "content/editor_widgets/editor_forms.h"
#include "content/loading/json_manager.h"
#include "content/loading/module_checker.h"
#include "content/loading/module_numbers.h"
#include "content/loading/module_rules.h"
#include "content/loading/module_texts.h"
#include "content/modules/editor_utility.h"
#include "content/modules/module_files.h"
#include "core/shell/localizer.h"
#include "engine/data/strings.h"
#include "engine/platform/files.h"

namespace {
constexpr ModuleEdit::File kTextFile = &KM_SO_Module::dialogAsset;

/// A problem without the places of its items ("sector_data[]"), so that what was named before is known again once
/// the editor has moved it, as a deletion moves the items after it.
std::string Unplaced(const std::string& problem) {
    std::string unplaced;
    bool isIndex = false;
    for (const char c : problem) {
        if (c == '[') isIndex = true;
        if (c == ']') isIndex = false;
        if (!isIndex || c == '[' || !std::isdigit(static_cast<unsigned char>(c))) unplaced += c;
    }
    return unplaced;
}
/// The id of a lookup that found nothing ("names no spell card \"x\""), or empty.
std::string UnfoundId(const std::string& problem) {
    const size_t names = problem.find("names no ");
    const size_t open = names == std::string::npos ? names : problem.find('"', names);
    const size_t close = open == std::string::npos ? open : problem.find('"', open + 1);
    return close == std::string::npos ? "" : problem.substr(open + 1, close - open - 1);
}
/// Whether two places of entries hold the same, a missing one being the same as another missing one.
bool IsSame(const Json* one, const Json* other) {
    return one && other ? *one == *other : one == other;
}
/// Whether a line of the load names the value at `key` of an entry, or at a place within it.
bool NamesKey(const std::string& problem, const std::string& key) {
    const std::string quoted = "\"" + key;
    for (size_t at = problem.find(quoted); at != std::string::npos; at = problem.find(quoted, at + 1)) {
        const char next = at + quoted.size() < problem.size() ? problem[at + quoted.size()] : '\0';
        if (next == '"' || next == '[' || next == '.') return true;
    }
    return false;
}
}  // namespace

void ModuleEdit::KeepUnshown(File file, const std::string& id, Json& entry, const Json& written, const Json& shown,
                             const std::vector<std::string>& shownAsWritten) const {
    if (!written.IsObject() || !shown.IsObject() || !entry.IsObject()) return;
    const std::vector<std::string> problems =
        m_Target.loader ? m_Target.loader->EntryProblems(*m_Target.targetModule, file, id, written)
                        : std::vector<std::string>();
    std::set<std::string> keys;
    for (const Json* object : {&written, &shown})
        for (const auto& [key, value] : object->Members()) keys.insert(key);
    for (const std::string& key : keys) {
        const Json* was = written.Find(key);
        const Json* showed = shown.Find(key);
        if (IsSame(was, showed) || !IsSame(entry.Find(key), showed)) continue;
        if (was && (was->IsString() || was->IsArray()) && std::ranges::count(shownAsWritten, key) > 0) continue;
        // A required key left out is named by the reader, when it reads the entry.
        const KeyRule* rule = KeyRuleOf(file, "", key);
        const bool isNamed = (!was && rule && rule->isRequired) ||
                             std::ranges::any_of(problems, [&](const std::string& p) { return NamesKey(p, key); });
        if (!isNamed) continue;
        if (was) {
            entry.Set(key, *was);
        } else {
            entry.Remove(key);
        }
    }
}

Json& ModuleEdit::Data(File file) {
    const auto open = std::ranges::find(m_Documents, file, &Document::file);
    if (open != m_Documents.end()) return open->after.At("data");

    // Texts are written first, so that no entry on the disk ever names a text that is not there yet.
    std::string text;
    const Json content = Read(file, text);
    Document document{file, content, content, text};
    return (file == kTextFile ? m_Documents.emplace_front(document) : m_Documents.emplace_back(document))
        .after.At("data");
}

// The disk is asked again: the modder may have changed the file by hand since the module was loaded.
Json ModuleEdit::Read(File file, std::string& read) {
    const KM_SO_Module& module = *m_Target.targetModule;
    const ModuleFile& kind = ModuleFile::For(file);
    // What a link out of the module's folder leads to is not the module's.
    const bool isOnDisk = m_Target.targetFolder == FolderTarget::MOD && Files::Exists(kind.PathIn(module)) &&
                          !IsLedOut(module, kind.PathIn(module));
    if (const std::optional<std::string> text = isOnDisk ? Files::Read(kind.PathIn(module)) : module.*file) {
        const std::optional<Json> content = Json::Parse(Trim(*text).empty() ? kind.emptyText : *text);
        read = *text;
        if (content && (*content)["data"].IsObject()) return *content;
    }
    m_Problem = fmt::format("NOT SAVED: {} cannot be read. Repair or remove it first.", NameOf(file));
    return *Json::Parse(kind.emptyText);
}

void ModuleEdit::SetText(const std::string& key, const std::string& text, const std::string& languageCode) {
    Texts().At(key).Set(languageCode.empty() ? KM_Localizer::CurrentLanguage().LangCode() : languageCode, text);
}

void ModuleEdit::CopyText(const std::string& from, const std::string& to) {
    if (!Texts().Has(from)) return Log::Info("Text Content Missing");
    Texts().Set(to, Texts()[from]);
}

void ModuleEdit::MoveText(const std::string& from, const std::string& to) {
    if (from == to || !Texts().Has(from)) return;
    Texts().Set(to, Texts()[from]);
    Texts().Remove(from);
}

bool ModuleEdit::Commit() {
    // A file that defines an id or an entry's key twice would be written back with one copy only, the other lost in
    // silence.
    for (const Document& document : m_Documents) {
        if (!m_Problem.empty() || document.after == document.before) continue;
        std::vector<std::string> repeated = RepeatedIds(document.file, document.text);
        std::ranges::move(RepeatedKeys(document.file, document.text), std::back_inserter(repeated));
        for (std::string& line : repeated) line = NameOf(document.file) + ", " + line;
        if (!repeated.empty()) m_Problem = "NOT SAVED: " + Join(repeated, "\n");
    }
    // A stand-in written back is named by the value that it replaced, before what follows from it.
    for (const Document& document : m_Documents) {
        if (!m_IsRefusingStandIns || !m_Problem.empty()) break;
        const std::vector<std::string> standIns =
            StandInsWrittenBack(document.file, document.before["data"], document.after["data"]);
        if (!standIns.empty()) m_Problem = "NOT SAVED: " + Join(standIns, "\n");
    }
    if (m_Problem.empty()) RefuseWhatTheLoadNames();
    if (m_Problem.empty()) Write();
    if (!m_Problem.empty()) {
        EditorForms::Tell(m_Problem);
        return false;
    }
    RefreshLoadedTexts();
    return true;
}

// What the load would name in an entry that this edit changed is refused in the words of its line, so that nothing
// is called saved that the game reads otherwise. What it named before the edit is kept as it was, but for a text left
// without its English.
void ModuleEdit::RefuseWhatTheLoadNames() {
    const Ref<KM_JSONManager> loader = m_Target.loader;
    const KM_SO_Module& module = *m_Target.targetModule;
    // What the entries name is looked up among the texts and passages as this edit would write them.
    const auto events = std::ranges::find(m_Documents, &KM_SO_Module::event_content_Asset, &Document::file);
    const Json* passages = events == m_Documents.end() ? nullptr : &events->after;
    auto& groups = KM_Localizer::textContentNodeGroupList();
    const bool isTextEdited = !m_Documents.empty() && m_Documents.front().file == kTextFile;
    if (isTextEdited) groups.push_back({module.modName, m_Documents.front().after});
    // The game looks ids up among what it read: one that this edit gives, as a rename does, is there once written.
    std::set<std::string> given;
    for (const Document& document : m_Documents) {
        const FileRules& rules = RulesOf(document.file);
        for (const char* key : rules.entryLists)
            for (const auto& [id, entry] : document.after["data"][key].Members()) given.insert(id);
        if (rules.entryLists.empty())
            for (const auto& [id, entry] : document.after["data"].Members()) given.insert(id);
    }
    std::vector<std::string> named;
    for (const Document& document : m_Documents) {
        if (document.after == document.before) continue;
        const FileRules& rules = RulesOf(document.file);
        const bool isTexts = document.file == kTextFile;
        std::vector<std::pair<const Json*, const Json*>> lists;
        for (const char* key : rules.entryLists)
            lists.emplace_back(&document.before["data"][key], &document.after["data"][key]);
        if (rules.entryLists.empty()) lists.emplace_back(&document.before["data"], &document.after["data"]);
        for (const auto& [before, after] : lists) {
            for (const auto& [id, entry] : after->Members()) {
                const Json* was = before->Find(id);
                if (was && *was == entry) continue;
                const auto problemsOf = [&](const Json& written) {
                    std::vector<std::string> problems;
                    if (loader) problems = loader->EntryProblems(module, document.file, id, written, passages);
                    if (isTexts) std::ranges::move(TextProblems(written), std::back_inserter(problems));
                    return problems;
                };
                std::vector<std::string> old = was ? problemsOf(*was) : std::vector<std::string>();
                for (std::string& problem : old) problem = Unplaced(problem);
                // A text that lacked its English and still lacks it would be called saved while it shows empty.
                const bool isStillWithoutEnglish =
                    isTexts && was && (*was)["en"].AsString().empty() && entry["en"].AsString().empty();
                for (const std::string& problem : problemsOf(entry)) {
                    const bool isOnEnglish =
                        problem.starts_with("has no English") || problem.starts_with("\"en\" is empty");
                    // The forms write a text they show empty as empty, as a card's text is until it is written.
                    const bool isRefused =
                        isOnEnglish ? isStillWithoutEnglish : std::ranges::count(old, Unplaced(problem)) == 0;
                    if (isRefused && !given.contains(UnfoundId(problem)))
                        named.push_back(fmt::format("{}, {}: {}", NameOf(document.file), id, problem));
                }
            }
        }
    }
    if (isTextEdited) groups.pop_back();
    if (!named.empty()) m_Problem = "NOT SAVED: " + Join(named, "\n");
}

void ModuleEdit::Write() {
    KM_SO_Module& module = *m_Target.targetModule;
    std::vector<const Document*> written;
    for (const Document& document : m_Documents) {
        if (document.after == document.before) continue;
        if (m_Target.targetFolder == FolderTarget::BASE) {
            KM_EditorUtility::SaveTextFile_Base(module.*document.file, document.after.Dump());
        } else if (ModuleFile::For(document.file).Save(module, document.after)) {
            // Saved into the file the module's descriptor names, listed there if need be, which is what loads.
            written.push_back(&document);
        } else {
            // Those written before are taken back, so that no half of a save stays on the disk.
            for (const Document* undone : written) ModuleFile::For(undone->file).Save(module, undone->before);
            m_Problem = fmt::format("NOT SAVED: {} could not be written.", NameOf(document.file));
            return;
        }
    }
}

void ModuleEdit::RefreshLoadedTexts() {
    if (m_Documents.empty() || m_Documents.front().file != kTextFile) return;
    const std::string& name = m_Target.targetModule->modName;
    auto& groups = KM_Localizer::textContentNodeGroupList();
    std::erase_if(groups, [&](const KM_Localizer::TextContentGroup& group) { return group.moduleName == name; });
    groups.push_back({name, m_Documents.front().after});
    KM_Localizer::PopulateTextContentPool();
}

std::string ModuleEdit::NameOf(File file) const {
    const std::string path = ModuleFile::For(file).PathIn(*m_Target.targetModule);
    return path.substr(path.rfind('/') + 1);
}
