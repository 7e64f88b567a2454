// SPDX-License-Identifier: GPL-3.0-or-later
// The browser side of the web edition: WebGL 2 calls and the frame loop.
// The program's OpenGL 1.x state lives in C++ (web/*.cpp); this file only
// draws what it is handed.
mergeInto(LibraryManager.library, {
  $GW: {
    gl: null,
    meshProgram: null,
    glyphProgram: null,
    meshes: [],
    meshUniforms: null,
    sentUniforms: null,
    glyphBuffer: null,
    atlas: null,
    glyphVao: null,
    viewport: [0, 0, 0, 0],
    frameRequest: 0,
    running: false,
    frameDrawn: false,

    compile: function (gl, vertexSource, fragmentSource) {
      function stage(type, source) {
        var shader = gl.createShader(type);
        gl.shaderSource(shader, source);
        gl.compileShader(shader);
        return shader;
      }
      var program = gl.createProgram();
      gl.attachShader(program, stage(gl.VERTEX_SHADER, vertexSource));
      gl.attachShader(program, stage(gl.FRAGMENT_SHADER, fragmentSource));
      gl.linkProgram(program);
      return gl.getProgramParameter(program, gl.LINK_STATUS) ? program : null;
    },
  },

  gw_open__deps: ['$GW'],
  gw_open: function (width, height) {
    var canvas = Module['canvas'];
    if (!canvas) return 0;
    canvas.width = width;
    canvas.height = height;
    var gl = null;
    try {
      gl = canvas.getContext('webgl2', {
        alpha: false, depth: true, stencil: false, antialias: false,
        premultipliedAlpha: false, preserveDrawingBuffer: false,
      });
    } catch (e) {
      gl = null;
    }
    if (!gl) return 0;
    // Per-vertex lighting as OpenGL 1.x defines it and Mesa evaluates it:
    // emission and scene ambient, then per light ambient, diffuse and
    // specular (infinite viewer unless local), spotlight and attenuation.
    // FixedFunction::lightVertex (web/fixed_function.cpp) is the same sum in
    // C++, for the raster position; the two change together.
    var mesh = GW.compile(gl,
      '#version 300 es\n' +
      'const int maxLights = 8;\n' +
      'layout(location = 0) in vec3 position;\n' +
      'layout(location = 1) in vec3 normal;\n' +
      'uniform mat4 clip;\n' +
      'uniform mat4 modelview;\n' +
      'uniform mat3 normalMatrix;\n' +
      'uniform vec3 sceneColour;\n' +
      'uniform vec4 material;\n' +
      'uniform int lightCount;\n' +
      'uniform vec3 lightAmbient[maxLights];\n' +
      'uniform vec3 lightDiffuse[maxLights];\n' +
      'uniform vec3 lightSpecular[maxLights];\n' +
      'uniform vec3 lightPosition[maxLights];\n' +
      'uniform vec3 lightHalf[maxLights];\n' +
      'uniform vec3 lightSpotDirection[maxLights];\n' +
      'uniform vec4 lightSpot[maxLights];\n' +
      'uniform vec4 lightAttenuation[maxLights];\n' +
      'out vec4 shade;\n' +
      'vec3 normalised(vec3 v) { float l = dot(v, v); return l == 0.0 ? v : v * (1.0 / sqrt(l)); }\n' +
      'void main() {\n' +
      '  gl_Position = clip * vec4(position, 1.0);\n' +
      '  if (material.z == 0.0) { shade = vec4(1.0); return; }\n' +
      '  vec3 eye = (modelview * vec4(position, 1.0)).xyz;\n' +
      '  vec3 n = normalMatrix * normal;\n' +
      '  vec3 colour = sceneColour;\n' +
      '  for (int i = 0; i < maxLights; ++i) {\n' +
      '    if (i >= lightCount) break;\n' +
      '    vec3 toLight = lightPosition[i];\n' +
      '    vec3 halfVector = lightHalf[i];\n' +
      '    float attenuation = 1.0;\n' +
      '    if (lightSpot[i].z != 0.0) {\n' +
      '      vec3 offset = lightPosition[i] - eye;\n' +
      '      toLight = normalised(offset);\n' +
      '      if (lightAttenuation[i].x != 0.0) {\n' +
      '        float d = sqrt(dot(offset, offset));\n' +
      '        attenuation = 1.0 / (lightAttenuation[i].y + lightAttenuation[i].z * d + lightAttenuation[i].w * d * d);\n' +
      '      }\n' +
      '      if (lightSpot[i].w != 0.0) {\n' +
      '        float spotDot = -dot(toLight, lightSpotDirection[i]);\n' +
      '        float exponent = lightSpot[i].y;\n' +
      '        attenuation *= lightSpot[i].x < spotDot ? (exponent == 0.0 ? 1.0 : pow(abs(spotDot), exponent)) : 0.0;\n' +
      '      }\n' +
      '      halfVector = material.w != 0.0 ? normalised(toLight + normalised(-eye)) : normalised(toLight + vec3(0.0, 0.0, 1.0));\n' +
      '    }\n' +
      '    float nDotL = dot(n, toLight);\n' +
      '    float nDotH = max(dot(n, halfVector), 0.0);\n' +
      '    float specularFactor = 0.0;\n' +
      '    if (nDotL > 0.0) specularFactor = material.y == 0.0 ? 1.0 : (nDotH == 0.0 ? 0.0 : pow(nDotH, material.y));\n' +
      '    colour += attenuation * (lightAmbient[i] + max(nDotL, 0.0) * lightDiffuse[i] + specularFactor * lightSpecular[i]);\n' +
      '  }\n' +
      '  shade = vec4(clamp(colour, 0.0, 1.0), material.x);\n' +
      '}\n',
      '#version 300 es\n' +
      'precision highp float;\n' +
      'in vec4 shade;\n' +
      'out vec4 fragment;\n' +
      'void main() { fragment = shade; }\n');
    var glyph = GW.compile(gl,
      '#version 300 es\n' +
      'layout(location = 0) in vec2 corner;\n' +
      'layout(location = 1) in vec2 atlasCorner;\n' +
      'layout(location = 2) in float depth;\n' +
      'layout(location = 3) in vec4 colour;\n' +
      'uniform vec2 frameSize;\n' +
      'out vec2 atlasAt;\n' +
      'flat out vec4 glyphColour;\n' +
      'void main() {\n' +
      '  gl_Position = vec4(corner / frameSize * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);\n' +
      '  atlasAt = atlasCorner;\n' +
      '  glyphColour = colour;\n' +
      '}\n',
      '#version 300 es\n' +
      'precision highp float;\n' +
      'uniform highp sampler2D atlas;\n' +
      'in vec2 atlasAt;\n' +
      'flat in vec4 glyphColour;\n' +
      'out vec4 fragment;\n' +
      'void main() {\n' +
      '  if (texelFetch(atlas, ivec2(floor(atlasAt)), 0).r < 0.5) discard;\n' +
      '  fragment = glyphColour;\n' +
      '}\n');
    if (!mesh || !glyph) return 0;
    GW.gl = gl;
    GW.meshProgram = mesh;
    GW.meshUniforms = {};
    ['clip', 'modelview', 'normalMatrix', 'sceneColour', 'material', 'lightCount',
     'lightAmbient', 'lightDiffuse', 'lightSpecular', 'lightPosition', 'lightHalf',
     'lightSpotDirection', 'lightSpot', 'lightAttenuation'].forEach(function (name) {
      GW.meshUniforms[name] = gl.getUniformLocation(mesh, name);
    });
    GW.glyphProgram = glyph;
    GW.glyphFrameSize = gl.getUniformLocation(glyph, 'frameSize');
    GW.glyphAtlasUnit = gl.getUniformLocation(glyph, 'atlas');
    GW.glyphBuffer = gl.createBuffer();

    GW.glyphVao = gl.createVertexArray();
    gl.bindVertexArray(GW.glyphVao);
    gl.bindBuffer(gl.ARRAY_BUFFER, GW.glyphBuffer);
    var stride = 9 * 4;
    var sizes = [2, 2, 1, 4];
    var offset = 0;
    for (var i = 0; i < sizes.length; ++i) {
      gl.enableVertexAttribArray(i);
      gl.vertexAttribPointer(i, sizes[i], gl.FLOAT, false, stride, offset);
      offset += sizes[i] * 4;
    }
    gl.bindVertexArray(null);
    gl.depthFunc(gl.LESS);
    gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
    GW.viewport = [0, 0, width, height];
    gl.viewport(0, 0, width, height);
    return 1;
  },

  gw_resize__deps: ['$GW'],
  gw_resize: function (width, height) {
    var canvas = Module['canvas'];
    if (!canvas) return;
    canvas.width = width;
    canvas.height = height;
  },

  gw_clear__deps: ['$GW'],
  gw_clear: function (red, green, blue, alpha, colour, depth) {
    var gl = GW.gl;
    if (!gl) return;
    gl.clearColor(red, green, blue, alpha);
    gl.clear((colour ? gl.COLOR_BUFFER_BIT : 0) | (depth ? gl.DEPTH_BUFFER_BIT : 0));
  },

  gw_viewport__deps: ['$GW'],
  gw_viewport: function (x, y, width, height) {
    GW.viewport = [x, y, width, height];
    if (GW.gl) GW.gl.viewport(x, y, width, height);
  },

  gw_depth_test__deps: ['$GW'],
  gw_depth_test: function (on) {
    var gl = GW.gl;
    if (!gl) return;
    if (on) gl.enable(gl.DEPTH_TEST); else gl.disable(gl.DEPTH_TEST);
  },

  gw_mesh_create__deps: ['$GW'],
  gw_mesh_create: function (positions, normals, vertexCount, mode) {
    var gl = GW.gl;
    if (!gl) return 0;
    var vao = gl.createVertexArray();
    gl.bindVertexArray(vao);
    var buffers = [];
    [positions, normals].forEach(function (data, location) {
      var buffer = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
      gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(data >> 2, (data >> 2) + vertexCount * 3), gl.STATIC_DRAW);
      gl.enableVertexAttribArray(location);
      gl.vertexAttribPointer(location, 3, gl.FLOAT, false, 0, 0);
      buffers.push(buffer);
    });
    gl.bindVertexArray(null);
    GW.meshes.push({vao: vao, buffers: buffers, mode: mode, count: vertexCount});
    return GW.meshes.length;
  },

  gw_mesh_delete__deps: ['$GW'],
  gw_mesh_delete: function (mesh) {
    var gl = GW.gl;
    var m = GW.meshes[mesh - 1];
    if (!gl || !m) return;
    gl.deleteVertexArray(m.vao);
    m.buffers.forEach(function (buffer) { gl.deleteBuffer(buffer); });
    GW.meshes[mesh - 1] = null;
  },

  // Reads a ShaderLighting block (web/webgl_backend.h): its offsets, in floats.
  gw_mesh_draw__deps: ['$GW'],
  gw_mesh_draw: function (mesh, lighting) {
    var gl = GW.gl;
    var m = GW.meshes[mesh - 1];
    if (!gl || !m) return;
    var u = GW.meshUniforms;
    var base = lighting >> 2;
    function at(offset, count) { return HEAPF32.subarray(base + offset, base + offset + count); }
    gl.useProgram(GW.meshProgram);
    // Only what changed since the last draw is sent: most of a frame's
    // draws share their lights.
    var sent = GW.sentUniforms || (GW.sentUniforms = {});
    function send(name, offset, count, call) {
      var values = at(offset, count);
      var last = sent[name];
      if (last && last.length === count) {
        var same = true;
        for (var i = 0; i < count; ++i) if (last[i] !== values[i]) { same = false; break; }
        if (same) return;
      }
      sent[name] = new Float32Array(values);
      call(u[name], values);
    }
    send('clip', 0, 16, function (l, v) { gl.uniformMatrix4fv(l, false, v); });
    send('modelview', 16, 16, function (l, v) { gl.uniformMatrix4fv(l, false, v); });
    send('normalMatrix', 32, 9, function (l, v) { gl.uniformMatrix3fv(l, false, v); });
    send('sceneColour', 41, 3, function (l, v) { gl.uniform3fv(l, v); });
    send('material', 44, 4, function (l, v) { gl.uniform4fv(l, v); });
    send('lightCount', 48, 1, function (l, v) { gl.uniform1i(l, v[0]); });
    send('lightAmbient', 49, 24, function (l, v) { gl.uniform3fv(l, v); });
    send('lightDiffuse', 73, 24, function (l, v) { gl.uniform3fv(l, v); });
    send('lightSpecular', 97, 24, function (l, v) { gl.uniform3fv(l, v); });
    send('lightPosition', 121, 24, function (l, v) { gl.uniform3fv(l, v); });
    send('lightHalf', 145, 24, function (l, v) { gl.uniform3fv(l, v); });
    send('lightSpotDirection', 169, 24, function (l, v) { gl.uniform3fv(l, v); });
    send('lightSpot', 193, 32, function (l, v) { gl.uniform4fv(l, v); });
    send('lightAttenuation', 225, 32, function (l, v) { gl.uniform4fv(l, v); });
    gl.bindVertexArray(m.vao);
    if (m.count > 0) gl.drawArrays(m.mode, 0, m.count);
    gl.bindVertexArray(null);
  },

  gw_font_atlas__deps: ['$GW'],
  gw_font_atlas: function (pixels, width, height) {
    var gl = GW.gl;
    if (!gl) return;
    GW.atlas = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, GW.atlas);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.R8, width, height, 0, gl.RED, gl.UNSIGNED_BYTE,
                  HEAPU8.subarray(pixels, pixels + width * height));
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
  },

  gw_glyphs_draw__deps: ['$GW'],
  gw_glyphs_draw: function (corners, glyphCount) {
    var gl = GW.gl;
    if (!gl || !GW.atlas || glyphCount <= 0) return;
    var canvas = Module['canvas'];
    // Glyphs are placed in window pixels, whatever the viewport.
    gl.viewport(0, 0, canvas.width, canvas.height);
    gl.useProgram(GW.glyphProgram);
    gl.uniform2f(GW.glyphFrameSize, canvas.width, canvas.height);
    gl.activeTexture(gl.TEXTURE0);
    gl.bindTexture(gl.TEXTURE_2D, GW.atlas);
    gl.uniform1i(GW.glyphAtlasUnit, 0);
    gl.bindVertexArray(GW.glyphVao);
    gl.bindBuffer(gl.ARRAY_BUFFER, GW.glyphBuffer);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(corners >> 2, (corners >> 2) + glyphCount * 54), gl.STREAM_DRAW);
    gl.drawArrays(gl.TRIANGLES, 0, glyphCount * 6);
    gl.bindVertexArray(null);
    var v = GW.viewport;
    gl.viewport(v[0], v[1], v[2], v[3]);
  },

  gw_frame_drawn__deps: ['$GW'],
  gw_frame_drawn: function () {
    GW.frameDrawn = true;
  },

  gw_start_loop__deps: ['$GW'],
  gw_start_loop: function () {
    GW.running = true;
    function frame() {
      if (!GW.running) return;
      GW.frameRequest = requestAnimationFrame(frame);
      try {
        Module['_giraceu_frame']();
      } catch (e) {
        if (!(e instanceof ExitStatus) && e !== 'unwind') throw e;
      }
      // Told outside the program's own call, so that a listener may call in.
      if (GW.frameDrawn) {
        GW.frameDrawn = false;
        var canvas = Module['canvas'];
        if (canvas) {
          canvas.dispatchEvent(new CustomEvent('giraceu-frame', {bubbles: true, detail: Module}));
        }
      }
    }
    GW.frameRequest = requestAnimationFrame(frame);
  },

  gw_stop_loop__deps: ['$GW'],
  gw_stop_loop: function () {
    GW.running = false;
    if (GW.frameRequest) cancelAnimationFrame(GW.frameRequest);
    GW.frameRequest = 0;
  },
});
