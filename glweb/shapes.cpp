// SPDX-License-Identifier: GPL-3.0-or-later
// glweb's freeglut round shapes: the same vertices, normals and
// primitives as freeglut 3.4 makes them, kept on the GPU per shape and lit
// per vertex by the vertex shader with the fixed-function terms in force.
#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "glweb/context.h"
#include "glweb/webgl_backend.h"

namespace glweb {

namespace {

constexpr unsigned restartIndex = 0xFFFFFFFFu;
constexpr int glLines = 0x0001;
constexpr int glLineStrip = 0x0003;
constexpr int glTriangles = 0x0004;
constexpr int glTriangleStrip = 0x0005;
// freeglut indexes with 16-bit integers, which wrap past this many vertices.
constexpr int indexRange = 65536;
// Beyond this many vertices a shape is not drawn at all.
constexpr std::int64_t maxVertices = std::int64_t{1} << 22;
constexpr std::size_t cacheSize = 32;  // shapes kept on the GPU at once

using Kind = ShapeKind;

struct Part {
    int mode;
    std::vector<unsigned> indices;
};

// A shape's vertices and primitives while it is built, before the GPU takes them.
struct Shape {
    ShapeKey key;
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<Part> parts;
};

// sin and cos around a circle (or half of one), as freeglut tabulates them:
// n + 1 entries, the last closing the loop; a negative n runs backwards.
void circleTable(std::vector<float>& sint, std::vector<float>& cost, int n, bool halfCircle) {
    const int size = std::abs(n);
    const float angle = static_cast<float>(halfCircle ? 1 : 2) * static_cast<float>(pi) /
                        static_cast<float>(n == 0 ? 1 : n);
    sint.assign(size + 1, 0.0f);
    cost.assign(size + 1, 0.0f);
    sint[0] = 0.0f;
    cost[0] = 1.0f;
    for (int i = 1; i < size; ++i) {
        sint[i] = static_cast<float>(std::sin(static_cast<float>(angle * static_cast<float>(i))));
        cost[i] = static_cast<float>(std::cos(static_cast<float>(angle * static_cast<float>(i))));
    }
    if (halfCircle) {
        sint[size] = 0.0f;
        cost[size] = -1.0f;
    } else {
        sint[size] = sint[0];
        cost[size] = cost[0];
    }
}

void addVertex(Shape& shape, float x, float y, float z, float nx, float ny, float nz) {
    shape.positions.insert(shape.positions.end(), {x, y, z});
    shape.normals.insert(shape.normals.end(), {nx, ny, nz});
}

unsigned wrapped(std::int64_t index) { return static_cast<unsigned>(index % indexRange); }

void addIndex(Part& part, std::int64_t index) { part.indices.push_back(wrapped(index)); }

void endPrimitive(Part& part) { part.indices.push_back(restartIndex); }

void buildSphere(Shape& shape, bool wire) {
    const int slices = shape.key.slices, stacks = shape.key.stacks;
    const float radius = shape.key.first;
    const std::int64_t vertexCount = static_cast<std::int64_t>(slices) * (stacks - 1) + 2;
    std::vector<float> sint1, cost1, sint2, cost2;
    circleTable(sint1, cost1, -slices, false);
    circleTable(sint2, cost2, stacks, true);

    addVertex(shape, 0.0f, 0.0f, radius, 0.0f, 0.0f, 1.0f);
    for (int i = 1; i < stacks; ++i) {
        for (int j = 0; j < slices; ++j) {
            const float x = cost1[j] * sint2[i];
            const float y = sint1[j] * sint2[i];
            const float z = cost2[i];
            addVertex(shape, x * radius, y * radius, z * radius, x, y, z);
        }
    }
    addVertex(shape, 0.0f, 0.0f, -radius, 0.0f, 0.0f, -1.0f);

    if (wire) {
        // Slices as line strips from pole to pole, then stacks as loops.
        Part meridians{glLineStrip, {}};
        for (int i = 0; i < slices; ++i) {
            addIndex(meridians, 0);
            for (int j = 0; j < stacks - 1; ++j) {
                addIndex(meridians, 1 + i + static_cast<std::int64_t>(j) * slices);
            }
            addIndex(meridians, vertexCount - 1);
            endPrimitive(meridians);
        }
        // A loop drawn as a strip back to its first vertex: the same segments,
        // and WebGL implementations without native loops need not convert it.
        Part parallels{glLineStrip, {}};
        for (int i = 0; i < stacks - 1; ++i) {
            const std::int64_t first = 1 + static_cast<std::int64_t>(i) * slices;
            for (int j = 0; j < slices; ++j) {
                addIndex(parallels, first + j);
            }
            addIndex(parallels, first);
            endPrimitive(parallels);
        }
        shape.parts.push_back(std::move(meridians));
        shape.parts.push_back(std::move(parallels));
        return;
    }

    // One triangle strip per stack.
    Part strips{glTriangleStrip, {}};
    for (int j = 0; j < slices; ++j) {
        addIndex(strips, j + 1);
        addIndex(strips, 0);
    }
    addIndex(strips, 1);
    addIndex(strips, 0);
    endPrimitive(strips);
    for (int i = 0; i < stacks - 2; ++i) {
        const std::int64_t offset = 1 + static_cast<std::int64_t>(i) * slices;
        for (int j = 0; j < slices; ++j) {
            addIndex(strips, offset + j + slices);
            addIndex(strips, offset + j);
        }
        addIndex(strips, offset + slices);
        addIndex(strips, offset);
        endPrimitive(strips);
    }
    const std::int64_t offset = 1 + static_cast<std::int64_t>(stacks - 2) * slices;
    for (int j = 0; j < slices; ++j) {
        addIndex(strips, vertexCount - 1);
        addIndex(strips, offset + j);
    }
    addIndex(strips, vertexCount - 1);
    addIndex(strips, offset);
    endPrimitive(strips);
    shape.parts.push_back(std::move(strips));
}

void buildCone(Shape& shape) {
    const int slices = shape.key.slices, stacks = shape.key.stacks;
    const float base = shape.key.first, height = shape.key.second;
    float z = 0.0f;
    float r = base;
    const float zStep = height / static_cast<float>(stacks > 0 ? stacks : 1);
    const float rStep = base / static_cast<float>(stacks > 0 ? stacks : 1);
    const float slant = height * height + base * base;
    const float cosn = static_cast<float>(height / std::sqrt(static_cast<double>(slant)));
    const float sinn = static_cast<float>(base / std::sqrt(static_cast<double>(slant)));
    std::vector<float> sint, cost;
    circleTable(sint, cost, -slices, false);

    // The base, with normals facing down, then the side, stack by stack.
    addVertex(shape, 0.0f, 0.0f, z, 0.0f, 0.0f, -1.0f);
    for (int j = 0; j < slices; ++j) {
        addVertex(shape, cost[j] * r, sint[j] * r, z, 0.0f, 0.0f, -1.0f);
    }
    for (int i = 0; i < stacks + 1; ++i) {
        for (int j = 0; j < slices; ++j) {
            addVertex(shape, cost[j] * r, sint[j] * r, z, cost[j] * cosn, sint[j] * cosn, sinn);
        }
        z += zStep;
        r -= rStep;
    }

    Part strips{glTriangleStrip, {}};
    for (int j = 0; j < slices; ++j) {
        addIndex(strips, 0);
        addIndex(strips, j + 1);
    }
    addIndex(strips, 0);
    addIndex(strips, 1);
    endPrimitive(strips);
    for (int i = 0; i < stacks; ++i) {
        const std::int64_t offset = 1 + static_cast<std::int64_t>(i + 1) * slices;
        for (int j = 0; j < slices; ++j) {
            addIndex(strips, offset + j);
            addIndex(strips, offset + j + slices);
        }
        addIndex(strips, offset);
        addIndex(strips, offset + slices);
        endPrimitive(strips);
    }
    shape.parts.push_back(std::move(strips));
}

// Strips become lists of their segments and triangles, each triangle in the
// strip's winding: the same pixels, in one draw call and without primitive
// restart, which software WebGL handles slowly.
Part asList(const Part& strips) {
    Part list{strips.mode == glTriangleStrip ? glTriangles : glLines, {}};
    std::size_t start = 0;
    while (start < strips.indices.size()) {
        std::size_t end = start;
        while (end < strips.indices.size() && strips.indices[end] != restartIndex) {
            ++end;
        }
        const unsigned* v = &strips.indices[start];
        const std::size_t count = end - start;
        if (strips.mode == glTriangleStrip) {
            for (std::size_t i = 0; i + 2 < count; ++i) {
                const bool odd = (i % 2) != 0;
                list.indices.insert(list.indices.end(),
                                    {v[odd ? i + 1 : i], v[odd ? i : i + 1], v[i + 2]});
            }
        } else {
            for (std::size_t i = 0; i + 1 < count; ++i) {
                list.indices.insert(list.indices.end(), {v[i], v[i + 1]});
            }
        }
        start = end + 1;
    }
    return list;
}

// The shape's vertices as they are, and its lists of segments or triangles
// as indices into them: the renderer then shades each vertex about once
// instead of once for every segment or triangle that meets there. The GPU
// keeps the shape from here on.
int upload(const Shape& shape) {
    int mode = 0;
    std::vector<unsigned> indices;
    for (const Part& part : shape.parts) {
        const Part list = asList(part);
        mode = list.mode;
        indices.insert(indices.end(), list.indices.begin(), list.indices.end());
    }
    return gw_mesh_create(shape.positions.data(), shape.normals.data(),
                          static_cast<int>(shape.positions.size() / 3), indices.data(),
                          static_cast<int>(indices.size()), mode);
}

CachedShape& findShape(const ShapeKey& key) {
    std::vector<CachedShape>& shapes = context().shapes;
    for (CachedShape& shape : shapes) {
        if (shape.key == key) {
            return shape;
        }
    }
    if (shapes.size() >= cacheSize) {
        auto oldest = shapes.begin();
        for (auto it = shapes.begin(); it != shapes.end(); ++it) {
            if (it->lastUse < oldest->lastUse) {
                oldest = it;
            }
        }
        gw_mesh_delete(oldest->mesh);
        shapes.erase(oldest);
    }
    Shape shape{key, {}, {}, {}};
    if (key.kind == Kind::solidCone) {
        buildCone(shape);
    } else {
        buildSphere(shape, key.kind == Kind::wireSphere);
    }
    shapes.push_back({key, upload(shape), 0});
    return shapes.back();
}

void draw(CachedShape& shape) {
    auto& c = context();
    shape.lastUse = ++c.shapeUses;
    c.flushGlyphs();
    const DrawUniforms block = drawUniforms(c.pipeline);
    const ChangedSpan span = changedSpan(c.sentUniforms, block, c.uniformsSent);
    c.sentUniforms = block;
    c.uniformsSent = true;
    gw_mesh_draw(shape.mesh, &c.sentUniforms, span.from, span.bytes);
}

bool drawable(std::int64_t slices, std::int64_t stacks, std::int64_t minStacks,
              std::int64_t extraStacks) {
    return slices > 0 && stacks >= minStacks && slices * (stacks + extraStacks) <= maxVertices;
}

}  // namespace

}  // namespace glweb

using namespace glweb;

extern "C" {

void glutSolidSphere(double radius, GLint slices, GLint stacks) {
    if (drawable(slices, stacks, 2, 0)) {
        draw(findShape({Kind::solidSphere, static_cast<float>(radius), 0.0f, slices, stacks}));
    }
}

void glutWireSphere(double radius, GLint slices, GLint stacks) {
    if (drawable(slices, stacks, 2, 0)) {
        draw(findShape({Kind::wireSphere, static_cast<float>(radius), 0.0f, slices, stacks}));
    }
}

void glutSolidCone(double base, double height, GLint slices, GLint stacks) {
    if (drawable(slices, stacks, 1, 2)) {
        draw(findShape({Kind::solidCone, static_cast<float>(base), static_cast<float>(height),
                        slices, stacks}));
    }
}

}  // extern "C"
