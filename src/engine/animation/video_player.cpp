/*
 * Shows a film by instantiating the clip's picture under the player's object and having an
 * Animator run it in real time, with the sound as a one-shot. Play stops the previous film before
 * it checks the clip, so a rejected clip leaves nothing playing.
 */
#include "engine/animation/video_player.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"

REGISTER_TYPE(VideoClip);
REGISTER_TYPE(VideoPlayer);

void VideoClip::Describe(Fields& fields) {
    fields("picture", picture)("animation", animation)("sound", sound);
}

void VideoPlayer::Describe(Fields& fields) {
    fields("clip", clip)("audioSource", audioSource);
}

void VideoPlayer::Prepare() {
    m_Prepared = clip && clip->picture && clip->animation && !clip->animation->clips.empty();
    if (m_Prepared || m_Rejected == clip) return;
    // Null counts as a rejected clip too: the optional starts out empty, which differs from null,
    // so a missing clip is reported once and not on every call.
    m_Rejected = clip;
    onError.Invoke(clip ? "The clip " + clip->Name() + " needs a picture and an animation"
                        : "There is no clip to play");
}

void VideoPlayer::Play() {
    Stop();
    Prepare();
    if (!m_Prepared) return;
    m_Playing = true;
    m_Picture = Instantiate(clip->picture, Object());
    const Ref<Animator> animator = m_Picture->GetOrAddComponent<Animator>();
    animator->realTime = true;
    animator->SetController(clip->animation);
    animator->onFinished.Add(this, [this](const std::string&) { m_Playing = false; });
    if (audioSource) audioSource->PlayOneShot(clip->sound);
}

void VideoPlayer::Stop() {
    m_Playing = false;
    // Hides the old picture at once, whenever its destruction takes effect.
    if (m_Picture) m_Picture->SetActive(false);
    Destroy(m_Picture);
}
