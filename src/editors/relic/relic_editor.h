#pragma once

#include "editors/common/editor_scene.h"

class KM_InGameRelicEditorUI;
class KM_RelicEditor_RelicEditorControlMenu;
class KM_SO_RelicData;
class KM_SO_RelicDatabase;

/// The relic editor: lists a module's relics, and opens one on the detail page.
class KM_InGameRelicEditor final : public EditorScene {
public:
    enum class State { PICKING_MODULE = 0, BROWSING_RELIC = 1, DETAIL_RELIC = 2 };

    void Describe(Fields& fields) override;

    void ChangeState(State state);
    /// A fresh browser in place of any earlier one, so that it lists what was just saved.
    void ShowRelicBrowser();
    void ShowRelic(KM_SO_RelicData* relic);
    void FinishEditRelic();
    void _Back() override;

    State prevState = State::PICKING_MODULE;
    State currState = State::PICKING_MODULE;

protected:
    void Init() override;
    void PickModule() override { ChangeState(State::PICKING_MODULE); }
    void BrowseContent() override { ChangeState(State::BROWSING_RELIC); }
    Contents EditedContents() const override { return {.relics = true}; }

private:
    Ref<KM_InGameRelicEditorUI> inGameRelicEditorUI;
    Ref<KM_RelicEditor_RelicEditorControlMenu> relicEditorControlMenu;
    KM_SO_RelicDatabase* relicDatabase = nullptr;
};
