/*
 * Builds one linked shader program from a vertex and a fragment file, then feeds it parameters for
 * each draw. The constructor expands includes, puts the defines in front, links, and records
 * uniforms for later. Apply walks that record and looks each name up in the material before the
 * globals. Its glUniform calls reach whichever program is current, so this one must be in use
 * first.
 */
#include "engine/platform/files.h"
#include "engine/render/gpu.h"
#include "engine/render/material.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <sstream>

namespace {

/// The file that declares what every shader knows of the frame.
constexpr std::string_view kFrameFile = "frame.glsl";

/// The file's text with each `#include "name"` line replaced by that file. `readsTime` is set when any of them but
/// the frame's own declarations mentions the clock.
std::string ReadSource(const std::string& file, bool& readsTime) {
    constexpr std::string_view kInclude = "#include \"";
    const std::optional<std::string> text = Files::Read(Files::AssetFolder() + "/shaders/" + file);
    if (!text) {
        throw std::runtime_error(fmt::format("Cannot read the shader {}", file));
    }
    std::string source = "#line 1\n";
    std::istringstream lines(*text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(kInclude)) {
            const std::string included = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
            line = fmt::format("{}#line {}", ReadSource(included, readsTime), number + 1);
        } else if (file != kFrameFile && line.find("uTime") != std::string::npos) {
            readsTime = true;
        }
        source += line + '\n';
    }
    return source;
}

std::string Preamble(const std::string& defines) {
    std::string preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    std::istringstream names(defines);
    for (std::string define; names >> define;) {
        // `SIZE=4 BAKE` becomes `#define SIZE 4` and `#define BAKE`. Entries are split at
        // whitespace, so a value cannot contain any.
        std::ranges::replace(define, '=', ' ');
        preamble += fmt::format("#define {}\n", define);
    }
    return preamble;
}

/// Returns the compiler's complaint, if it has one.
std::string AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof(message), nullptr, message);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it while it is attached, so it goes with the
    // program.
    glDeleteShader(shader);
    return message;
}

template <class Values>
const typename Values::mapped_type* Find(const std::string& name, const Values& first, const Values& second) {
    for (const Values* values : {&first, &second}) {
        if (const auto found = values->find(name); found != values->end()) {
            return &found->second;
        }
    }
    return nullptr;
}

}  // namespace

GpuProgram::GpuProgram(const std::string& vertexFile, const std::string& fragmentFile, const std::string& defines) {
    // Both files are read before the program is created, so a missing file throws with no GL
    // object to release.
    const std::string vertexSource = Preamble(defines) + ReadSource(vertexFile, m_ReadsTime);
    const std::string fragmentSource = Preamble(defines) + ReadSource(fragmentFile, m_ReadsTime);
    m_Id = glCreateProgram();
    std::string complaints = AttachShader(m_Id, GL_VERTEX_SHADER, vertexSource);
    complaints += AttachShader(m_Id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_Id);
    GLint linked = 0;
    glGetProgramiv(m_Id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[1024] = {};
        glGetProgramInfoLog(m_Id, sizeof(message), nullptr, message);
        // A constructor that throws gets no destructor call, so the program is released here,
        // after its log is read.
        glDeleteProgram(m_Id);
        throw std::runtime_error(
            fmt::format("The shader {} does not compile: {}{}", fragmentFile, complaints, message));
    }

    Use();
    GLint count = 0;
    glGetProgramiv(m_Id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Id, index, sizeof(name), nullptr, &size, &type, name);
        // Shadow samplers get their fixed unit once and stay out of `m_Uniforms`, so Apply leaves
        // them alone. Uniforms inside blocks have no location and are left out too.
        if (type == GL_SAMPLER_2D_SHADOW) {
            glUniform1i(Location(name), kShadowMapUnit);
        } else if (Location(name) >= 0) {
            m_Uniforms.push_back({name, Location(name), type});
        }
    }
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(m_Id);
}

void GpuProgram::Apply(const ShaderParameters& material, const ShaderParameters& globals) const {
    int unit = kFirstFreeUnit;
    // Defaults are written as well, because a program keeps its uniform values between draws and
    // would otherwise show the last material's.
    for (const auto& [name, location, type] : m_Uniforms) {
        if (type == GL_FLOAT) {
            const float* value = Find(name, material.m_Floats, globals.m_Floats);
            glUniform1f(location, value ? *value : 0);
        } else if (type == GL_FLOAT_VEC4) {
            const Color* color = Find(name, material.m_Colors, globals.m_Colors);
            const Vec4* vector = Find(name, material.m_Vectors, globals.m_Vectors);
            // A colour beats a vector of the same name, even a global colour over the material's
            // own vector.
            const Vec4 value = color ? Vec4(color->r, color->g, color->b, color->a) : vector ? *vector : Vec4(1);
            glUniform4fv(location, 1, glm::value_ptr(value));
        } else if (type == GL_SAMPLER_2D) {
            const auto* array = Find(name, material.m_Arrays, globals.m_Arrays);
            Texture* const* picture = Find(name, material.m_Textures, globals.m_Textures);
            // A material texture set to null gives white, not the global texture of that name.
            Texture& texture = array ? **array : picture && *picture ? **picture : Service<GpuDevice>().White();
            texture.Gpu().Bind(unit);
            glUniform1i(location, unit++);
        }
    }
}
