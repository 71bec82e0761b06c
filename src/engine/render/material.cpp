/*
 * Stores shader parameters in one map per kind and sums them up, so that a change to them can be
 * noticed. Material adds the shader's name and settings, and one shared set of globals serves all
 * materials. The getters see just this object's own values; it is GpuProgram, a friend that reads
 * the maps directly, that falls back to the globals.
 */
#include "engine/render/material.h"

REGISTER_TYPE(Material);

namespace {

struct GlobalParameters : ShaderParameters {};

template <class T>
T ValueOr(const std::map<std::string, T>& values, const std::string& name, T fallback) {
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

void ShaderParameters::SetVectorArray(const std::string& name, std::span<const Vec4> values) {
    const int count = static_cast<int>(values.size());
    // A new texture each time, not a write into the old one: copies of these parameters share the
    // old table and keep its values. An empty array still gets a texture one texel wide.
    auto table = std::make_shared<Texture>(std::max(count, 1), 1, TextureFormat::Float);
    table->Upload(0, 0, count, 1, values.data());
    m_Arrays[name] = std::move(table);
}

void ShaderParameters::SetFloatArray(const std::string& name, std::span<const float> values) {
    // Each float fills all four components of its entry.
    SetVectorArray(name, std::vector<Vec4>(values.begin(), values.end()));
}

float ShaderParameters::GetFloat(const std::string& name) const {
    return ValueOr(m_Floats, name, 0.0f);
}

Vec4 ShaderParameters::GetVector(const std::string& name) const {
    return ValueOr(m_Vectors, name, Vec4(0));
}

Color ShaderParameters::GetColor(const std::string& name) const {
    return ValueOr(m_Colors, name, Color{1, 1, 1, 1});
}

Texture* ShaderParameters::GetTexture(const std::string& name) const {
    return ValueOr<Texture*>(m_Textures, name, nullptr);
}

void ShaderParameters::MarkTexturesShown() const {
    for (const auto& [name, texture] : m_Textures) {
        if (texture) {
            texture->MarkShown();
        }
    }
}

void ShaderParameters::AddTo(Signature& signature) const {
    const auto addAll = [&signature](const auto& values, const auto& addValue) {
        // The count marks where one map ends and the next begins. Maps are sorted by name, so the
        // order in which values were set does not matter.
        signature.Add(values.size());
        for (const auto& [name, value] : values) {
            signature.Add(name);
            addValue(value);
        }
    };
    const auto addPlain = [&signature](const auto& value) { signature.Add(value); };
    const auto addTexture = [&signature](const Texture* texture) {
        signature.Add(texture);
        // The pointer stays the same when a texture is repainted, so its revision is added as
        // well.
        signature.Add(texture ? texture->Revision() : 0);
    };
    addAll(m_Floats, addPlain);
    addAll(m_Vectors, addPlain);
    addAll(m_Colors, addPlain);
    addAll(m_Textures, addTexture);
    addAll(m_Arrays, [&](const std::shared_ptr<Texture>& table) { addTexture(table.get()); });
}

void Material::AddTo(Signature& signature) const {
    ShaderParameters::AddTo(signature);
    signature.Add(std::string_view(shader));
    signature.Add(blend);
    signature.Add(twoSided);
}

ShaderParameters& Material::Globals() {
    return Service<GlobalParameters>();
}

void Material::Describe(Fields& fields) {
    fields("shader", shader)("blend", blend)("twoSided", twoSided);
    fields("floats", m_Floats)("vectors", m_Vectors)("colors", m_Colors)("textures", m_Textures);
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    // Assigns the parameters alone, not the Asset part, so each further member of Material needs
    // its own line here. Textures are copied as pointers, and arrays stay shared.
    static_cast<ShaderParameters&>(*copy) = *this;
    copy->shader = shader;
    copy->blend = blend;
    copy->twoSided = twoSided;
    return copy;
}
