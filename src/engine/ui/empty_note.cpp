/*
 * Looks through the holder's children in every late frame, and switches the note only when the
 * answer has changed.
 */
#include "engine/ui/empty_note.h"

#include <algorithm>

REGISTER_TYPE(EmptyNote);

void EmptyNote::Describe(Fields& fields) {
    fields.Required("note", note)("kept", kept);
}

bool EmptyNote::IsEmpty() const {
    for (const SceneObject* child : Object()->ChildList()) {
        // Asks for the child's own switch, so hiding the whole list does not make it count as
        // empty.
        if (!child->IsActiveSelf() || child == note.Get()) continue;
        if (std::ranges::none_of(kept, [&](const Ref<SceneObject>& k) { return k.Get() == child; })) return false;
    }
    return true;
}

void EmptyNote::OnLateFrame() {
    const bool empty = IsEmpty();
    if (note->IsActiveSelf() != empty) note->SetActive(empty);
}
