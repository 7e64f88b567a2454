// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the fixed-function pipeline that glweb keeps on the
// CPU: the matrix stacks, the lights and the material, the raster position.
// Plain C++ with no WebGL, following OpenGL 1.5's formulas in 32-bit floats
// as Mesa evaluates them, so that frames match the desktop's.
#pragma once

#include <array>

namespace glweb {

// The circle's ratio, for the library's angles in radians.
constexpr double pi = 3.14159265358979323846;

using Vec3 = std::array<float, 3>;
using Vec4 = std::array<float, 4>;
// Column-major, as OpenGL stores matrices: element (row r, column c) is m[c * 4 + r].
using Mat4 = std::array<float, 16>;

constexpr int maxLights = 8;
constexpr int modelviewStackDepth = 32;   // as Mesa
constexpr int projectionStackDepth = 32;  // as Mesa 22 (OpenGL asks for at least 2)

Mat4 identityMatrix();
Mat4 multiply(const Mat4& a, const Mat4& b);  // a * b
Mat4 rotationMatrix(float angleDegrees, float x, float y, float z);
Vec4 transform(const Mat4& m, const Vec4& v);

struct Light {
    Vec4 ambient{0.0f, 0.0f, 0.0f, 1.0f};
    Vec4 diffuse{0.0f, 0.0f, 0.0f, 1.0f};
    Vec4 specular{0.0f, 0.0f, 0.0f, 1.0f};
    Vec4 eyePosition{0.0f, 0.0f, 1.0f, 0.0f};
    Vec3 eyeSpotDirection{0.0f, 0.0f, -1.0f};
    float spotCutoff = 180.0f;  // degrees; 180 is no spotlight
    float cosCutoff = -1.0f;
    bool enabled = false;
};

struct Material {
    Vec4 ambient{0.2f, 0.2f, 0.2f, 1.0f};
    Vec4 diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    Vec4 specular{0.0f, 0.0f, 0.0f, 1.0f};
    Vec4 emission{0.0f, 0.0f, 0.0f, 1.0f};
    float shininess = 0.0f;
};

struct RasterPosition {
    Vec4 window{0.0f, 0.0f, 0.0f, 1.0f};  // x, y from the bottom-left corner, depth 0 to 1
    Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    bool valid = true;
};

struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One light's terms and the scene colour, prepared once per draw call: the
// products of light and material colours, as Mesa hands them to its shader.
struct PreparedLight {
    Vec3 ambient;
    Vec3 diffuse;
    Vec3 specular;
    Vec3 position;       // eye space; for a directional light, normalised
    Vec3 halfVector;     // directional lights only
    Vec3 spotDirection;  // normalised
    float cosCutoff;
    bool positional;
    bool spot;
};

struct PreparedLighting {
    Vec3 sceneColour;
    float alpha;
    float shininess;
    int count = 0;
    std::array<PreparedLight, maxLights> lights;
};

class FixedFunction {
  public:
    FixedFunction();

    // Matrices.
    void matrixMode(unsigned mode);
    void loadIdentity();
    void pushMatrix();
    void popMatrix();
    void multiply(const Mat4& m);
    void rotate(float angle, float x, float y, float z);
    void translate(float x, float y, float z);
    const Mat4& modelview() const { return modelview_[modelviewDepth_ - 1]; }
    const Mat4& projection() const { return projection_[projectionDepth_ - 1]; }
    int modelviewDepth() const { return modelviewDepth_; }
    int projectionDepth() const { return projectionDepth_; }

    // Lighting.
    void setEnabled(unsigned cap, bool on);
    void light(unsigned light, unsigned pname, const float* params);
    void lightModel(unsigned pname, const float* params);
    void material(unsigned face, unsigned pname, const float* params);
    bool lighting() const { return lighting_; }
    bool localViewer() const { return localViewer_; }

    // Lighting under the current modelview matrix: the terms of every draw
    // (which glweb/shaders/mesh.vert sums per vertex), and the same
    // sum here for one point, the raster position.
    PreparedLighting prepareLighting() const;
    // The normal matrix: the inverse transpose of the modelview's upper 3x3.
    std::array<float, 9> normalMatrix() const;
    Vec4 lightVertex(const PreparedLighting& lighting, const Vec3& eyePosition,
                     const Vec3& eyeNormal) const;

    // The raster position and the viewport.
    void viewport(int x, int y, int width, int height);
    void setFramebufferHeight(int height) { framebufferHeight_ = height; }
    void rasterPos(float x, float y, float z);
    RasterPosition& raster() { return raster_; }

  private:
    Mat4& top();

    std::array<Mat4, modelviewStackDepth> modelview_;
    std::array<Mat4, projectionStackDepth> projection_;
    int modelviewDepth_ = 1;
    int projectionDepth_ = 1;
    bool modelviewSelected_ = true;

    std::array<Light, maxLights> lights_;
    Material material_;
    Vec4 modelAmbient_{0.2f, 0.2f, 0.2f, 1.0f};
    bool localViewer_ = false;
    bool lighting_ = false;
    Vec3 currentNormal_{0.0f, 0.0f, 1.0f};
    Vec4 currentColour_{1.0f, 1.0f, 1.0f, 1.0f};

    Viewport viewport_;
    int framebufferHeight_ = 0;
    RasterPosition raster_;
};

}  // namespace glweb
