#pragma once

#include "engine/engine.h"

class Label;

namespace Kesh::Qyv::LevelEditor {

/// Confirms a save or a load for half a second, as a level editor window.
class KM_MapNotificationUI final : public Component {
public:
    static constexpr float kShownSeconds = 0.5f;

    void Describe(Fields& fields) override;
    /// Shown in capitals.
    void ShowNotification(std::string notif);
    Routine DoShowNotification(std::string notif);

private:
    Ref<SceneObject> m_NotificationWindow;
    Ref<Label> m_NotifText;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_MapNotificationUI;
