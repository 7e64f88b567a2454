// SPDX-License-Identifier: GPL-3.0-or-later
#include "glweb/fixed_function.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace glweb {

namespace {

// OpenGL's matrix stacks, lights, material and raster position are kept and computed here on the
// CPU. Setters store their values, but a light's position and direction are moved into eye space
// at once, so the modelview matrix must be right before they are set. prepareLighting combines
// lights and material into products, and lightVertex adds these up for one vertex. rasterPos takes
// a point the whole way to window position and colour. Matrices are stored by columns: row r of
// column c is element c * 4 + r.
constexpr double degreesToRadians = pi / 180.0;
constexpr float noSpotCutoff = 180.0f;  // degrees
constexpr float maxSpotCutoff = 90.0f;  // degrees
constexpr float maxShininess = 128.0f;

float dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// As Mesa's shaders do: scale by the reciprocal square root; a zero vector
// stays zero.
Vec3 normalised(const Vec3& v) {
    const float lengthSquared = dot(v, v);
    // Without this test the scale would be infinite, and infinity times 0 would put NaN into every
    // component.
    if (lengthSquared == 0.0f) {
        return v;
    }
    const float scale = 1.0f / std::sqrt(lengthSquared);
    return {v[0] * scale, v[1] * scale, v[2] * scale};
}

// Multiplies colours channel by channel and drops alpha, since a lit vertex takes its alpha from
// the material's diffuse colour alone.
Vec3 times(const Vec4& a, const Vec4& b) { return {a[0] * b[0], a[1] * b[1], a[2] * b[2]}; }

// A NaN comes out as 0: the comparison inside std::max fails and its first argument is kept.
float clampUnit(float value) { return std::min(1.0f, std::max(0.0f, value)); }

// Reads four floats, so each parameter passed through here must point to at least four.
Vec4 fourFrom(const float* params) { return {params[0], params[1], params[2], params[3]}; }

}  // namespace

Mat4 identityMatrix() {
    return {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
            0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
}

// Gives a times b, so a vertex meets b first and a second. The result is built in a separate
// matrix, which allows the caller to assign it back to an operand.
Mat4 multiply(const Mat4& a, const Mat4& b) {
    Mat4 product{};
    for (int row = 0; row < 4; ++row) {
        // A row lies four elements apart in storage: row 1 of a is a[1], a[5], a[9] and a[13].
        const float a0 = a[row], a1 = a[4 + row], a2 = a[8 + row], a3 = a[12 + row];
        for (int column = 0; column < 4; ++column) {
            const float* bc = &b[column * 4];
            product[column * 4 + row] = a0 * bc[0] + a1 * bc[1] + a2 * bc[2] + a3 * bc[3];
        }
    }
    return product;
}

// Turns about a coordinate axis are built exactly, as Mesa builds them;
// other axes take the general formula.
Mat4 rotationMatrix(float angleDegrees, float x, float y, float z) {
    const float s = std::sin(static_cast<float>(angleDegrees * degreesToRadians));
    const float c = std::cos(static_cast<float>(angleDegrees * degreesToRadians));
    Mat4 m = identityMatrix();
    auto at = [&m](int row, int column) -> float& { return m[column * 4 + row]; };
    // Only the sign of the one non-zero component matters here, not its length. For 90 degrees
    // about +z, s is 1 and c about 0, so (1, 0, 0) turns to (0, 1, 0); about -z it turns to (0,
    // -1, 0).
    if (x == 0.0f && y == 0.0f && z != 0.0f) {
        at(0, 0) = c;
        at(1, 1) = c;
        at(0, 1) = z < 0.0f ? s : -s;
        at(1, 0) = z < 0.0f ? -s : s;
        return m;
    }
    if (x == 0.0f && z == 0.0f && y != 0.0f) {
        at(0, 0) = c;
        at(2, 2) = c;
        at(0, 2) = y < 0.0f ? -s : s;
        at(2, 0) = y < 0.0f ? s : -s;
        return m;
    }
    if (y == 0.0f && z == 0.0f && x != 0.0f) {
        at(1, 1) = c;
        at(2, 2) = c;
        at(1, 2) = x < 0.0f ? s : -s;
        at(2, 1) = x < 0.0f ? -s : s;
        return m;
    }
    const float length = std::sqrt(x * x + y * y + z * z);
    // The zero vector ends up here as well, and returning the identity avoids dividing by its
    // length.
    if (length <= 1.0e-4f) {
        return m;  // no axis: no turn
    }
    // The formula below needs an axis of length 1: (1, 1, 0) becomes about (0.707, 0.707, 0).
    x /= length;
    y /= length;
    z /= length;
    const float oneMinusC = 1.0f - c;
    // For that axis and 180 degrees, c is -1 and oneMinusC is 2. The first diagonal entry is then
    // 2 * 0.5 - 1 = 0 and the entry beside it 1, so x and y change places.
    at(0, 0) = oneMinusC * x * x + c;
    at(0, 1) = oneMinusC * x * y - z * s;
    at(0, 2) = oneMinusC * z * x + y * s;
    at(1, 0) = oneMinusC * x * y + z * s;
    at(1, 1) = oneMinusC * y * y + c;
    at(1, 2) = oneMinusC * y * z - x * s;
    at(2, 0) = oneMinusC * z * x - y * s;
    at(2, 1) = oneMinusC * y * z + x * s;
    at(2, 2) = oneMinusC * z * z + c;
    return m;
}

Vec4 transform(const Mat4& m, const Vec4& v) {
    Vec4 out{};
    for (int row = 0; row < 4; ++row) {
        // The last column is weighted by v[3]: a point with w = 1 is moved by the translation, a
        // direction with w = 0 is not.
        out[row] = m[row] * v[0] + m[4 + row] * v[1] + m[8 + row] * v[2] + m[12 + row] * v[3];
    }
    return out;
}

FixedFunction::FixedFunction() {
    // Filling every slot makes the top of each stack a valid matrix before anything has been
    // loaded.
    modelview_.fill(identityMatrix());
    projection_.fill(identityMatrix());
    // Light 0 alone starts white.
    lights_[0].diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    lights_[0].specular = {1.0f, 1.0f, 1.0f, 1.0f};
}

// The depth counts the matrices in use, so the top lies at depth - 1. That needs a depth of at
// least 1, which popMatrix keeps by never removing the last matrix.
Mat4& FixedFunction::top() {
    return modelviewSelected_ ? modelview_[modelviewDepth_ - 1] : projection_[projectionDepth_ - 1];
}

void FixedFunction::matrixMode(unsigned mode) {
    // Any other mode is ignored and the earlier selection stays in force.
    if (mode == GL_MODELVIEW || mode == GL_PROJECTION) {
        modelviewSelected_ = mode == GL_MODELVIEW;
    }
}

void FixedFunction::loadIdentity() { top() = identityMatrix(); }

// A push onto a full stack and a pop of the last matrix are errors that
// change nothing, as in OpenGL.
void FixedFunction::pushMatrix() {
    if (modelviewSelected_) {
        if (modelviewDepth_ < modelviewStackDepth) {
            // The new top begins as a copy, so later changes leave the saved matrix below
            // untouched, and a pop restores it just by lowering the depth.
            modelview_[modelviewDepth_] = modelview_[modelviewDepth_ - 1];
            ++modelviewDepth_;
        }
    } else if (projectionDepth_ < projectionStackDepth) {
        projection_[projectionDepth_] = projection_[projectionDepth_ - 1];
        ++projectionDepth_;
    }
}

void FixedFunction::popMatrix() {
    if (modelviewSelected_) {
        if (modelviewDepth_ > 1) {
            --modelviewDepth_;
        }
    } else if (projectionDepth_ > 1) {
        --projectionDepth_;
    }
}

// Multiplies on the right, so the transformation given last acts on a vertex first. The glweb:: is
// needed because this member hides the free function of the same name.
void FixedFunction::multiply(const Mat4& m) { top() = glweb::multiply(top(), m); }

void FixedFunction::rotate(float angle, float x, float y, float z) {
    // A turn by 0 is the identity, so skipping it saves the product and leaves the matrix bit for
    // bit as it was.
    if (angle != 0.0f) {
        multiply(rotationMatrix(angle, x, y, z));
    }
}

void FixedFunction::translate(float x, float y, float z) {
    Mat4& m = top();
    for (int row = 0; row < 4; ++row) {
        // Equals multiplying by a translation matrix, which alters the last column only. On a
        // matrix that scales by 2, translate(3, 0, 0) adds 6 to m[12]. Each row reads only its own
        // elements, so the update can be made in place.
        m[12 + row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
    }
}

void FixedFunction::setEnabled(unsigned cap, bool on) {
    if (cap == GL_LIGHTING) {
        lighting_ = on;
    } else if (cap >= GL_LIGHT0 && cap < GL_LIGHT0 + maxLights) {
        // The light names are consecutive numbers, so GL_LIGHT0 + 2 selects entry 2; the test
        // above keeps the index inside the array.
        lights_[cap - GL_LIGHT0].enabled = on;
    }
}

void FixedFunction::light(unsigned index, unsigned pname, const float* params) {
    // index is the OpenGL name of the light, counted from GL_LIGHT0 and not from 0.
    if (index < GL_LIGHT0 || index >= GL_LIGHT0 + maxLights) {
        return;
    }
    Light& l = lights_[index - GL_LIGHT0];
    switch (pname) {
        case GL_AMBIENT:
            l.ambient = fourFrom(params);
            break;
        case GL_DIFFUSE:
            l.diffuse = fourFrom(params);
            break;
        case GL_SPECULAR:
            l.specular = fourFrom(params);
            break;
        case GL_POSITION:
            // Fixed in eye space by the modelview matrix in force now.
            l.eyePosition = transform(modelview(), fourFrom(params));
            break;
        case GL_SPOT_DIRECTION: {
            // Only the upper 3x3 is applied, so the direction turns with the scene but is not
            // shifted. Its length is evened out later, in prepareLighting.
            const Mat4& m = modelview();
            for (int row = 0; row < 3; ++row) {
                l.eyeSpotDirection[row] =
                    params[0] * m[row] + params[1] * m[4 + row] + params[2] * m[8 + row];
            }
            break;
        }
        case GL_SPOT_CUTOFF:
            // A cone may be 0 to 90 degrees wide on each side of its axis, and exactly 180 means
            // no cone. Another value, such as 120, leaves the old cutoff in place.
            if ((params[0] >= 0.0f && params[0] <= maxSpotCutoff) || params[0] == noSpotCutoff) {
                l.spotCutoff = params[0];
                l.cosCutoff = std::cos(static_cast<float>(l.spotCutoff * degreesToRadians));
                // In float the cosine of 90 degrees can fall just below 0, and that of 180 is -1;
                // both are held at 0. The latter has no effect, because prepareLighting does not
                // treat such a light as a spot.
                if (l.cosCutoff < 0.0f) {
                    l.cosCutoff = 0.0f;
                }
            }
            break;
        default:
            break;
    }
}

void FixedFunction::lightModel(unsigned pname, const float* params) {
    if (pname == GL_LIGHT_MODEL_AMBIENT) {
        modelAmbient_ = fourFrom(params);
    } else if (pname == GL_LIGHT_MODEL_LOCAL_VIEWER) {
        localViewer_ = params[0] != 0.0f;
    }
}

void FixedFunction::material(unsigned face, unsigned pname, const float* params) {
    // Two-sided lighting is never on, so only the front face is ever seen.
    if (face != GL_FRONT && face != GL_FRONT_AND_BACK) {
        return;
    }
    switch (pname) {
        case GL_AMBIENT:
            material_.ambient = fourFrom(params);
            break;
        case GL_DIFFUSE:
            material_.diffuse = fourFrom(params);
            break;
        case GL_AMBIENT_AND_DIFFUSE:
            material_.ambient = fourFrom(params);
            material_.diffuse = fourFrom(params);
            break;
        case GL_SPECULAR:
            material_.specular = fourFrom(params);
            break;
        case GL_EMISSION:
            material_.emission = fourFrom(params);
            break;
        case GL_SHININESS:
            // An exponent outside 0 to maxShininess is ignored and the former one stays.
            if (params[0] >= 0.0f && params[0] <= maxShininess) {
                material_.shininess = params[0];
            }
            break;
        default:
            break;
    }
}

// Works out everything that is the same for all vertices, so that lightVertex need not repeat it.
// The result is a snapshot: after a change of light, material or light model it has to be prepared
// again.
PreparedLighting FixedFunction::prepareLighting() const {
    PreparedLighting prepared;
    const Vec3 sceneAmbient = times(modelAmbient_, material_.ambient);
    for (int i = 0; i < 3; ++i) {
        prepared.sceneColour[i] = material_.emission[i] + sceneAmbient[i];
    }
    prepared.alpha = clampUnit(material_.diffuse[3]);
    prepared.shininess = material_.shininess;
    for (const Light& l : lights_) {
        if (!l.enabled) {
            continue;
        }
        // Enabled lights are packed without gaps: if only lights 0 and 2 are on, they take entries
        // 0 and 1 and count becomes 2.
        PreparedLight& p = prepared.lights[prepared.count++];
        p.ambient = times(l.ambient, material_.ambient);
        p.diffuse = times(l.diffuse, material_.diffuse);
        p.specular = times(l.specular, material_.specular);
        // A w of 0 marks a light infinitely far away, whose stored position is only a direction.
        p.positional = l.eyePosition[3] != 0.0f;
        // A cone needs a place to open from, so a directional light is never a spot, whatever its
        // cutoff.
        p.spot = p.positional && l.spotCutoff != noSpotCutoff;
        p.spotDirection = normalised(l.eyeSpotDirection);
        p.cosCutoff = l.cosCutoff;
        if (p.positional) {
            p.position = {l.eyePosition[0], l.eyePosition[1], l.eyePosition[2]};
            // The half vector of a light with a place differs from vertex to vertex, so
            // lightVertex computes it and this value is not used.
            p.halfVector = {0.0f, 0.0f, 0.0f};
        } else {
            p.position = normalised({l.eyePosition[0], l.eyePosition[1], l.eyePosition[2]});
            // The viewer at infinity looks along -Z.
            p.halfVector = normalised({p.position[0], p.position[1], p.position[2] + 1.0f});
        }
    }
    return prepared;
}

std::array<float, 9> FixedFunction::normalMatrix() const {
    const Mat4& m = modelview();
    // The program only turns and moves, so the upper 3x3 keeps angles: its
    // inverse transpose is itself over the square of its scale.
    const float scale = m[0] * m[0] + m[4] * m[4] + m[8] * m[8];
    // With a uniform scale of 2, the sum of squares is 4 and a diagonal entry becomes 2 / 4 = 0.5,
    // as the inverse transpose requires. A zero first row gives a zero matrix instead of a
    // division by zero.
    const float inverse = scale == 0.0f ? 0.0f : 1.0f / scale;
    return {m[0] * inverse, m[1] * inverse, m[2] * inverse, m[4] * inverse, m[5] * inverse,
            m[6] * inverse, m[8] * inverse, m[9] * inverse, m[10] * inverse};
}

// Position and normal are expected in eye space. The normal is used at the length it has, so a
// longer one gives a brighter diffuse part.
Vec4 FixedFunction::lightVertex(const PreparedLighting& lighting, const Vec3& eyePosition,
                                const Vec3& n) const {
    Vec3 colour = lighting.sceneColour;
    for (int i = 0; i < lighting.count; ++i) {
        const PreparedLight& l = lighting.lights[i];
        // For a directional light the prepared vectors hold for every vertex; the branch below
        // replaces both when the light has a place.
        Vec3 toLight = l.position;
        Vec3 half = l.halfVector;
        // Inside a spotlight's cone the light is whole (its exponent is
        // never set), outside it none; no light is attenuated with distance.
        float cone = 1.0f;
        if (l.positional) {
            toLight = normalised({l.position[0] - eyePosition[0], l.position[1] - eyePosition[1],
                                  l.position[2] - eyePosition[2]});
            // toLight points from the vertex to the light and spotDirection away from it, hence
            // the minus. With a cutoff of 60 degrees cosCutoff is 0.5: a vertex 45 degrees off the
            // axis gives 0.707 and is lit, one at 75 degrees gives 0.259 and is not. The edge
            // itself counts as outside.
            if (l.spot && !(l.cosCutoff < -dot(toLight, l.spotDirection))) {
                cone = 0.0f;
            }
            if (localViewer_) {
                // The eye is the origin of eye space, so the negated position points from the
                // vertex to the viewer.
                const Vec3 toEye = normalised({-eyePosition[0], -eyePosition[1], -eyePosition[2]});
                half = normalised(
                    {toLight[0] + toEye[0], toLight[1] + toEye[1], toLight[2] + toEye[2]});
            } else {
                // Without a local viewer the direction to the eye is taken as (0, 0, 1) for every
                // vertex.
                half = normalised({toLight[0], toLight[1], toLight[2] + 1.0f});
            }
        }
        const float nDotL = dot(n, toLight);
        const float nDotH = dot(n, half);
        const float diffuseFactor = std::max(nDotL, 0.0f);
        // A surface turned away from the light gets no highlight, even where nDotH is positive.
        // With a shininess of 0 pow returns 1 for any base, so this test is then all that keeps
        // the highlight off.
        const float specularFactor =
            nDotL > 0.0f ? std::pow(std::max(nDotH, 0.0f), lighting.shininess) : 0.0f;
        for (int c = 0; c < 3; ++c) {
            // The cone factor covers the ambient part too, so outside its cone a spotlight adds
            // nothing at all.
            colour[c] += cone * (l.ambient[c] + diffuseFactor * l.diffuse[c] +
                                 specularFactor * l.specular[c]);
        }
    }
    // Clamped only after the sum, so contributions of 0.8 and 0.7 reach 1.5 before they are cut to
    // 1.
    return {clampUnit(colour[0]), clampUnit(colour[1]), clampUnit(colour[2]), lighting.alpha};
}

void FixedFunction::viewport(int x, int y, int width, int height) {
    // A negative size leaves the former viewport in place.
    if (width < 0 || height < 0) {
        return;
    }
    viewport_ = {x, y, width, height};
}

void FixedFunction::rasterPos(float x, float y, float z) {
    const Vec4 object{x, y, z, 1.0f};
    const Vec4 clip = transform(glweb::multiply(projection(), modelview()), object);
    const float w = clip[3];
    // Tested before the division by w. With a negative w no number lies between -w and w, so
    // points behind the eye are rejected here.
    const bool inside = -w <= clip[0] && clip[0] <= w && -w <= clip[1] && clip[1] <= w &&
                        -w <= clip[2] && clip[2] <= w;
    // For a rejected point only this flag changes; window position and colour keep their old
    // values, so the flag must be looked at before they are used.
    raster_.valid = inside;
    if (!inside) {
        return;
    }
    const float reciprocal = 1.0f / w;
    const float halfWidth = static_cast<float>(viewport_.width) / 2.0f;
    const float halfHeight = static_cast<float>(viewport_.height) / 2.0f;
    const float framebufferHeight = static_cast<float>(framebufferHeight_);
    // In a viewport 800 wide at x = 0, a clip x of half w lands at 0.5 * 400 + 400 = 600.
    raster_.window[0] = clip[0] * reciprocal * halfWidth + (viewport_.x + halfWidth);
    // Mesa maps y with the window's top row first, then flips it back.
    const float yFromTop =
        clip[1] * reciprocal * -halfHeight + (framebufferHeight - (viewport_.y + halfHeight));
    // With a viewport and framebuffer both 600 high, a clip y of half w gives 150 from the top and
    // so 450 from the bottom. The detour changes nothing but the rounding.
    raster_.window[1] = framebufferHeight - yFromTop;
    // Maps depth from the range -1 to 1 onto 0 to 1.
    raster_.window[2] = clip[2] * reciprocal * 0.5f + 0.5f;
    raster_.window[3] = w;

    if (!lighting_) {
        // With lighting off the current colour is taken over as it stands now; a later colour
        // change does not reach this raster position.
        raster_.colour = currentColour_;
        return;
    }
    const Vec4 eye = transform(modelview(), object);
    const std::array<float, 9> nm = normalMatrix();
    const Vec3& cn = currentNormal_;
    const Vec3 normal{nm[0] * cn[0] + nm[3] * cn[1] + nm[6] * cn[2],
                      nm[1] * cn[0] + nm[4] * cn[1] + nm[7] * cn[2],
                      nm[2] * cn[0] + nm[5] * cn[1] + nm[8] * cn[2]};
    // Lit once, like a single vertex, with the lights, material and normal in force at this call.
    // Changing them afterwards does not alter the stored colour.
    raster_.colour = lightVertex(prepareLighting(), {eye[0], eye[1], eye[2]}, normal);
}

}  // namespace glweb
