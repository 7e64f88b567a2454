// The browser side of the web edition: WebGL 2 calls and the frame loop.
// The program's OpenGL 1.x state lives in C++ (web/*.cpp); this file only
// draws what it is handed.
mergeInto(LibraryManager.library, {
  $GW: {
    gl: null,
    meshProgram: null,
    glyphProgram: null,
    meshes: [],
    colourBuffer: null,
    glyphBuffer: null,
    atlas: null,
    meshVao: null,
    glyphVao: null,
    viewport: [0, 0, 0, 0],
    frameRequest: 0,
    running: false,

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
    var mesh = GW.compile(gl,
      '#version 300 es\n' +
      'layout(location = 0) in vec3 position;\n' +
      'layout(location = 1) in vec4 colour;\n' +
      'uniform mat4 clip;\n' +
      'out vec4 shade;\n' +
      'void main() { gl_Position = clip * vec4(position, 1.0); shade = colour; }\n',
      '#version 300 es\n' +
      'precision highp float;\n' +
      'in vec4 shade;\n' +
      'out vec4 fragment;\n' +
      'void main() { fragment = shade; }\n');
    var glyph = GW.compile(gl,
      '#version 300 es\n' +
      'layout(location = 0) in vec4 rect;\n' +
      'layout(location = 1) in vec2 atlasOrigin;\n' +
      'layout(location = 2) in float depth;\n' +
      'layout(location = 3) in vec4 colour;\n' +
      'uniform vec2 frameSize;\n' +
      'flat out vec4 glyphRect;\n' +
      'flat out vec2 glyphAtlas;\n' +
      'flat out float glyphDepth;\n' +
      'flat out vec4 glyphColour;\n' +
      'void main() {\n' +
      '  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));\n' +
      '  vec2 at = rect.xy + corner * rect.zw;\n' +
      '  gl_Position = vec4(at / frameSize * 2.0 - 1.0, 0.0, 1.0);\n' +
      '  glyphRect = rect; glyphAtlas = atlasOrigin; glyphDepth = depth; glyphColour = colour;\n' +
      '}\n',
      '#version 300 es\n' +
      'precision highp float;\n' +
      'uniform highp sampler2D atlas;\n' +
      'flat in vec4 glyphRect;\n' +
      'flat in vec2 glyphAtlas;\n' +
      'flat in float glyphDepth;\n' +
      'flat in vec4 glyphColour;\n' +
      'out vec4 fragment;\n' +
      'void main() {\n' +
      '  ivec2 p = ivec2(floor(gl_FragCoord.xy)) - ivec2(glyphRect.xy);\n' +
      '  if (p.x < 0 || p.y < 0 || p.x >= int(glyphRect.z) || p.y >= int(glyphRect.w)) discard;\n' +
      '  if (texelFetch(atlas, ivec2(glyphAtlas) + p, 0).r < 0.5) discard;\n' +
      '  fragment = glyphColour;\n' +
      '  gl_FragDepth = glyphDepth;\n' +
      '}\n');
    if (!mesh || !glyph) return 0;
    GW.gl = gl;
    GW.meshProgram = mesh;
    GW.meshClip = gl.getUniformLocation(mesh, 'clip');
    GW.glyphProgram = glyph;
    GW.glyphFrameSize = gl.getUniformLocation(glyph, 'frameSize');
    GW.glyphAtlasUnit = gl.getUniformLocation(glyph, 'atlas');
    GW.colourBuffer = gl.createBuffer();
    GW.glyphBuffer = gl.createBuffer();

    GW.glyphVao = gl.createVertexArray();
    gl.bindVertexArray(GW.glyphVao);
    gl.bindBuffer(gl.ARRAY_BUFFER, GW.glyphBuffer);
    var stride = 11 * 4;
    var sizes = [4, 2, 1, 4];
    var offset = 0;
    for (var i = 0; i < sizes.length; ++i) {
      gl.enableVertexAttribArray(i);
      gl.vertexAttribPointer(i, sizes[i], gl.FLOAT, false, stride, offset);
      gl.vertexAttribDivisor(i, 1);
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
  gw_mesh_create: function (positions, vertexCount) {
    var gl = GW.gl;
    if (!gl) return 0;
    var vao = gl.createVertexArray();
    gl.bindVertexArray(vao);
    var buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(positions >> 2, (positions >> 2) + vertexCount * 3), gl.STATIC_DRAW);
    gl.enableVertexAttribArray(0);
    gl.vertexAttribPointer(0, 3, gl.FLOAT, false, 0, 0);
    gl.bindBuffer(gl.ARRAY_BUFFER, GW.colourBuffer);
    gl.enableVertexAttribArray(1);
    gl.vertexAttribPointer(1, 4, gl.FLOAT, false, 0, 0);
    gl.bindVertexArray(null);
    GW.meshes.push({vao: vao, positions: buffer, parts: [], vertexCount: vertexCount});
    return GW.meshes.length;
  },

  gw_mesh_indices__deps: ['$GW'],
  gw_mesh_indices: function (mesh, slot, mode, indices, count) {
    var gl = GW.gl;
    var m = GW.meshes[mesh - 1];
    if (!gl || !m) return;
    var buffer = gl.createBuffer();
    gl.bindVertexArray(null);
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, buffer);
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, HEAPU32.subarray(indices >> 2, (indices >> 2) + count), gl.STATIC_DRAW);
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, null);
    m.parts[slot] = {mode: mode, buffer: buffer, count: count};
  },

  gw_mesh_delete__deps: ['$GW'],
  gw_mesh_delete: function (mesh) {
    var gl = GW.gl;
    var m = GW.meshes[mesh - 1];
    if (!gl || !m) return;
    gl.deleteVertexArray(m.vao);
    gl.deleteBuffer(m.positions);
    m.parts.forEach(function (part) { if (part) gl.deleteBuffer(part.buffer); });
    GW.meshes[mesh - 1] = null;
  },

  gw_mesh_draw__deps: ['$GW'],
  gw_mesh_draw: function (mesh, colours, vertexCount, clipMatrix) {
    var gl = GW.gl;
    var m = GW.meshes[mesh - 1];
    if (!gl || !m) return;
    gl.useProgram(GW.meshProgram);
    gl.uniformMatrix4fv(GW.meshClip, false, HEAPF32.subarray(clipMatrix >> 2, (clipMatrix >> 2) + 16));
    gl.bindBuffer(gl.ARRAY_BUFFER, GW.colourBuffer);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(colours >> 2, (colours >> 2) + vertexCount * 4), gl.STREAM_DRAW);
    gl.bindVertexArray(m.vao);
    for (var i = 0; i < m.parts.length; ++i) {
      var part = m.parts[i];
      if (!part) continue;
      gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, part.buffer);
      gl.drawElements(part.mode, part.count, gl.UNSIGNED_INT, 0);
    }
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
  gw_glyphs_draw: function (glyphs, count) {
    var gl = GW.gl;
    if (!gl || !GW.atlas || count <= 0) return;
    var canvas = Module['canvas'];
    // Glyphs are placed in window pixels, whatever the viewport.
    gl.viewport(0, 0, canvas.width, canvas.height);
    gl.useProgram(GW.glyphProgram);
    gl.uniform2f(GW.glyphFrameSize, canvas.width, canvas.height);
    gl.activeTexture(gl.TEXTURE0);
    gl.bindTexture(gl.TEXTURE_2D, GW.atlas);
    gl.uniform1i(GW.glyphAtlasUnit, 0);
    gl.bindBuffer(gl.ARRAY_BUFFER, GW.glyphBuffer);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(glyphs >> 2, (glyphs >> 2) + count * 11), gl.STREAM_DRAW);
    gl.bindVertexArray(GW.glyphVao);
    gl.drawArraysInstanced(gl.TRIANGLE_STRIP, 0, 4, count);
    gl.bindVertexArray(null);
    var v = GW.viewport;
    gl.viewport(v[0], v[1], v[2], v[3]);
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
