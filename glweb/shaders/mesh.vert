#version 300 es
// SPDX-License-Identifier: GPL-3.0-or-later
// Per-vertex lighting as OpenGL 1.x defines it and Mesa evaluates it:
// emission and scene ambient, then per light ambient, diffuse and specular
// (infinite viewer unless local) within a spotlight's cone.
// FixedFunction::lightVertex (glweb/fixed_function.cpp) is the same sum in C++,
// for the raster position; the two change together.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;

// DrawUniforms in glweb/webgl_backend.h, byte for byte.
struct Light {
    vec4 ambient;  // light's colour times the material's
    vec4 diffuse;
    vec4 specular;
    vec4 position;       // eye space; directions normalised
    vec4 halfVector;     // directional lights
    vec4 spotDirection;  // normalised
    vec4 spot;           // cos cut-off, positional, spotlight
};
layout(std140) uniform Draw {
    mat4 clip;
    mat4 modelview;
    mat3 normalMatrix;
    vec4 scene;     // emission plus scene ambient, then the count of lights
    vec4 material;  // alpha, shininess, lighting on, local viewer
    Light lights[8];
};

out vec4 shade;

vec3 normalised(vec3 v) {
    float l = dot(v, v);
    return l == 0.0 ? v : v * (1.0 / sqrt(l));
}

void main() {
    gl_Position = clip * vec4(position, 1.0);
    if (material.z == 0.0) {
        shade = vec4(1.0);
        return;
    }
    vec3 eye = (modelview * vec4(position, 1.0)).xyz;
    vec3 n = normalMatrix * normal;
    vec3 colour = scene.rgb;
    int count = int(scene.w);
    for (int i = 0; i < 8; ++i) {
        if (i >= count) break;
        Light l = lights[i];
        vec3 toLight = l.position.xyz;
        vec3 halfVector = l.halfVector.xyz;
        float cone = 1.0;
        if (l.spot.y != 0.0) {
            toLight = normalised(l.position.xyz - eye);
            if (l.spot.z != 0.0) {
                cone = l.spot.x < -dot(toLight, l.spotDirection.xyz) ? 1.0 : 0.0;
            }
            halfVector = material.w != 0.0 ? normalised(toLight + normalised(-eye))
                                           : normalised(toLight + vec3(0.0, 0.0, 1.0));
        }
        float nDotL = dot(n, toLight);
        float nDotH = max(dot(n, halfVector), 0.0);
        float specularFactor = 0.0;
        if (nDotL > 0.0) {
            specularFactor = material.y == 0.0 ? 1.0 : (nDotH == 0.0 ? 0.0 : pow(nDotH, material.y));
        }
        colour += cone * (l.ambient.rgb + max(nDotL, 0.0) * l.diffuse.rgb + specularFactor * l.specular.rgb);
    }
    shade = vec4(clamp(colour, 0.0, 1.0), material.x);
}
