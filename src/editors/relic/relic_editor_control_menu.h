#pragma once

#include "engine/engine.h"

class KM_JSONManager;
class KM_SO_RelicData;
class KM_SO_RelicDatabase;
class KM_TitleEditorBase;

/// The window over the relic browser that creates a relic, changes its id, copies, deletes or opens it.
/// Each of these is written to the module at once.
class KM_RelicEditor_RelicEditorControlMenu final : public Component {
public:
    enum class State { CREATE = 0, EDIT = 1 };
    using RelicAction = std::function<void(KM_SO_RelicData*)>;

    static constexpr const char* kCaption = "Current Relic ID : ";

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(RelicAction OnEditRelicClick, Action onClose);
    void ShowRelicEditor_Edit(KM_SO_RelicData* relic);
    void ShowRelicEditor_Create();

    void PrepareConfirmChangeID();
    // These two say whether the module took the change.
    bool AddRelic();
    bool ChangeRelicID();
    void CloneRelic();
    void DeleteRelic();
    void EditRelic();
    void Confirm();

    State state = State::CREATE;
    KM_SO_RelicData* originalRelicData = nullptr;
    KM_SO_RelicDatabase* relicDatabase = nullptr;
    Ref<KM_JSONManager> jsonManager;  ///< Set by the controller: the scene's loader.
    Ref<KM_TitleEditorBase> titleEditorUI;
    RelicAction _OnEditRelicClick;
    Action _OnClose;
    std::string defaultRelicIconImageID = "Book_2";

private:
    void Close();
};
