/*
 * Animates scenery in the user interface: one component keeps a rectangle covering its parent, the
 * other runs a fixed set of sparks that are started afresh when they burn out instead of being
 * destroyed.
 */
#include "engine/engine.h"
#include "engine/ui/ui.h"

/// Scales its rectangle until it fills its parent, so that the pieces of a painting stay together on any screen.
class CoverParent final : public UiComponent {
public:
    void OnLateFrame() override {
        // The larger ratio wins. For a parent of 1920 by 1080 and a rectangle of 1600 by 1200 the
        // ratios are 1.2 and 0.9; 1.2 covers both directions, while 0.9 would leave gaps at the
        // sides.
        const Vec2 ratio = UiRect::Of(*Object()->Parent()).Size() / GetRect().Size();
        const Vec3 scale(std::max(ratio.x, ratio.y));
        if (Object()->LocalScale() != scale) Object()->SetLocalScale(scale);
    }
};
REGISTER_TYPE(CoverParent);

/// Sparks that rise through its rectangle on the wind, flicker and go out.
class RisingEmbers final : public UiComponent {
public:
    void Describe(Fields& fields) override {
        fields.Required("ember", m_Ember);
        fields("count", m_Count)("wind", m_Wind);
    }

    void OnCreated() override {
        for (int i = 0; i < m_Count; ++i) {
            Spark& spark = m_Sparks.emplace_back();
            spark.image = Instantiate(m_Ember, Object());
            Kindle(spark);
            // Replaces the zero age set by Kindle, so that the sparks do not all fade in together
            // at the start.
            spark.age = Random::Cosmetic().Range(0.f, spark.life);
        }
    }

    void OnFrame() override {
        for (Spark& spark : m_Sparks) {
            spark.age += Time::RealDelta();
            if (spark.age >= spark.life) Kindle(spark);
            const float phase = spark.origin.x + spark.age;
            const Vec2 sway(kSway * std::sin(phase * 1.3f), 0);
            const float flicker = 0.8f + 0.2f * std::sin(phase * 9);
            spark.image->GetRect().SetAnchoredPosition(spark.origin + spark.velocity * spark.age + sway);
            // The sine is 0 at both ends of a life and 1 halfway, so the jump to a new origin is
            // not seen.
            spark.image->GetComponent<UiGroup>()->alpha = flicker * std::sin(glm::pi<float>() * spark.age / spark.life);
        }
    }

private:
    static constexpr float kSway = 22;

    struct Spark {
        Ref<Image> image;
        Vec2 origin{0};
        Vec2 velocity{0};
        float age = 0;
        float life = 1;
    };

    void Kindle(Spark& spark) const {
        RandomGenerator& random = Random::Cosmetic();
        const Vec2 half = GetRect().Size() / 2.f;
        // Size and speed share this factor, so larger sparks also move faster and seem closer.
        const float nearness = random.Range(0.45f, 1.3f);
        spark.origin.x = random.Range(-half.x, half.x);
        // With a height of 600 this gives -300 to -100, the lowest third.
        spark.origin.y = random.Range(-half.y, -half.y / 3);
        spark.velocity = m_Wind * nearness;
        spark.age = 0;
        spark.life = random.Range(4.f, 9.f);
        spark.image->Object()->SetLocalScale(Vec3(nearness));
    }

    Ref<Image> m_Ember;
    int m_Count = 40;
    Vec2 m_Wind{20, 70};
    std::vector<Spark> m_Sparks;
};
REGISTER_TYPE(RisingEmbers);
