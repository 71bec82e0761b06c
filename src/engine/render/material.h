#pragma once

#include "engine/render/signature.h"
#include "engine/render/texture.h"

#include <map>

/// Values for a shader's uniforms, by name. Those that a shader does not declare are passed over.
class ShaderParameters {
public:
    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    void SetVector(const std::string& name, const Vec4& value) { m_Vectors[name] = value; }
    void SetColor(const std::string& name, const Color& value) { m_Colors[name] = value; }
    void SetTexture(const std::string& name, Texture* texture) { m_Textures[name] = texture; }
    /// Arrays travel as one-row float textures: declare `uniform highp sampler2D Name;` and read `Entry(Name, i)`.
    void SetVectorArray(const std::string& name, std::span<const Vec4> values);
    /// The values are the entries' x.
    void SetFloatArray(const std::string& name, std::span<const float> values);

    /// What was never set reads as zero, white or none.
    float GetFloat(const std::string& name) const;
    Vec4 GetVector(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    Texture* GetTexture(const std::string& name) const;

    /// For the renderer.
    void MarkTexturesShown() const;
    /// For the renderer: sums up every value, with the textures' texels too.
    void AddTo(Signature& signature) const;

protected:
    friend class GpuProgram;

    std::map<std::string, float> m_Floats;
    std::map<std::string, Vec4> m_Vectors;
    std::map<std::string, Color> m_Colors;
    std::map<std::string, Texture*> m_Textures;
    std::map<std::string, std::shared_ptr<Texture>> m_Arrays;
};

enum class BlendMode { Opaque, Alpha, Additive };

/// How a mesh is painted. The standard shaders, "lit" and "unlit", take "_Color" and "_MainTex".
class Material final : public Asset, public ShaderParameters {
public:
    /// The name of a `.frag` file in `assets/shaders`.
    std::string shader = "lit";
    BlendMode blend = BlendMode::Opaque;
    bool twoSided = false;

    /// Parameters that every material has unless it sets its own.
    static ShaderParameters& Globals();

    /// For the renderer: the parameters with the shader and its settings.
    void AddTo(Signature& signature) const;

    void Describe(Fields& fields) override;
    std::unique_ptr<Material> Copy() const;
};
