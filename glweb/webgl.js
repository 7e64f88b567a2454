// SPDX-License-Identifier: GPL-3.0-or-later
// The browser side of glweb: WebGL 2 calls and the frame loop.
// The program's OpenGL 1.x state lives in C++ (glweb/*.cpp); this file only
// draws what it is handed, and tells the page what glwebPage
// (glweb/context.js) says it tells.
mergeInto(LibraryManager.library, {
  $GW: {
    gl: null,
    meshProgram: null,
    glyphProgram: null,
    // The two programs while the browser still builds them.
    building: null,
    parallel: null,
    meshes: [],
    // The uniform buffer of the mesh shader's Draw block, and its size.
    drawBuffer: null,
    drawBytes: 0,
    glyphBuffer: null,
    glyphAttributes: [],
    glyphFrameSize: null,
    atlas: null,
    glyphVao: null,
    viewport: [0, 0, 0, 0],
    // The frame is drawn into a framebuffer of our own, the drawing buffer's
    // size, and copied to the canvas when shown. Where the browser can set the
    // clip origin it is drawn upside down, rows from the top as Mesa keeps a
    // window's, and copied flipped: the desktop's rounding of window
    // coordinates (and so which of two coplanar faces wins a pixel) and its
    // edge rule then hold here too.
    flipped: false,
    frame: null,
    frameColour: null,
    frameDepth: null,
    frameSize: [0, 0],
    drawing: false,
    frameRequest: 0,
    running: false,
    frameDrawn: false,
    failed: false,
    // Vertices of shapes drawn since the page's last flush, and how many may
    // come before a glyph draw without one: a scene of some 10 MiB of lines,
    // where the finest wire detail draws 372 thousand a frame (36 MiB).
    unflushedVertices: 0,
    glyphSceneVertices: 100000,
    // Vertices of shapes one scene takes before the page flushes, where the
    // engine runs WebGL in a GPU process of its own (Chromium, Firefox); 0:
    // no such flush. At the finest wire detail a frame's 372 thousand filled
    // llvmpipe's scene to its cap (36 MiB), the scene's memory went back to
    // the system when drawn, and the engine's GL thread took it again page by
    // page every frame: some 7,000 page faults a frame in Firefox and 9,500 in
    // Chromium, 600 and 3,200 with this budget. Not in WebKitGTK, whose web
    // process died sooner with flushes this frequent: the glyph rule
    // (gw_glyphs_draw) is its own.
    sceneVertices: 0,
    sceneBudget: 12288,

    // Whether WebGL runs in the page's own process, as in WebKitGTK (and
    // Safari), whose user agent names AppleWebKit and neither Chrome nor
    // Firefox.
    inPageProcess: function () {
      var agent = typeof navigator === 'undefined' ? '' : navigator.userAgent;
      return /AppleWebKit/.test(agent) && !/Chrome|Chromium|Firefox|Edg/.test(agent);
    },

    // Where WebGL runs in a GPU process (Chromium, Firefox), the frame is
    // copied into the canvas by drawing one triangle over it that fetches each
    // pixel from the frame (from its row mirrored where the frame is drawn
    // upside down), rather than by blitFramebuffer, which cost those engines
    // some 3 ms a frame more here; the same bytes either way. Until the browser has built this program,
    // and in WebKitGTK (no texture sampled beside the frame's scenes: see
    // gw_glyphs_draw), the blit.
    copyProgram: null,
    copyBuilt: false,
    copyVao: null,
    frameIsTexture: false,
    depthTest: false,
    copySources: [
      '#version 300 es\n' +
      'void main() {\n' +
      '  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));\n' +
      '  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);\n' +
      '}\n',
      '#version 300 es\n' +
      'precision highp float;\n' +
      'uniform highp sampler2D frame;\n' +
      'out vec4 colour;\n' +
      'void main() {\n' +
      '  ivec2 size = textureSize(frame, 0);\n' +
      '  ivec2 at = ivec2(gl_FragCoord.xy);\n' +
      '  colour = texelFetch(frame, ivec2(at.x, FLIPPED ? size.y - 1 - at.y : at.y), 0);\n' +
      '}\n',
    ],

    // After the clip origin is known: the frame is copied flipped where it is
    // drawn upside down.
    startCopyProgram: function (gl) {
      var fragment = GW.copySources[1].replace('#version 300 es\n',
          '#version 300 es\n#define FLIPPED ' + (GW.flipped ? 'true' : 'false') + '\n');
      GW.copyProgram = glwebPage.context.program(gl, GW.copySources[0], fragment, []).program;
      GW.copyVao = gl.createVertexArray();
    },

    // Whether the copy program can be used now, without waiting for it.
    copyReady: function (gl) {
      if (!GW.copyBuilt) {
        if (GW.parallel && !gl.getProgramParameter(GW.copyProgram, GW.parallel.COMPLETION_STATUS_KHR)) {
          return false;
        }
        GW.copyBuilt = true;
        if (!gl.getProgramParameter(GW.copyProgram, gl.LINK_STATUS)) GW.copyProgram = null;
      }
      return GW.copyProgram !== null;
    },

    openContext: function (canvas, width, height) {
      canvas.width = width;
      canvas.height = height;
      return glwebPage.context(canvas);
    },

    // Built (or already being built) by the context's attempt, inputs bound
    // by name in the order given.
    startProgram: function (gl, vertexSource, fragmentSource, attributes) {
      return glwebPage.context.program(gl, vertexSource, fragmentSource,
                                       attributes.map(function (attribute) { return attribute.name; }));
    },

    programsBuilt: function () {
      var gl = GW.gl;
      var ext = GW.parallel;
      return !ext || GW.building.every(function (built) {
        return gl.getProgramParameter(built.program, ext.COMPLETION_STATUS_KHR);
      });
    },

    // What went wrong in a program that did not link: its shaders' logs and its own.
    buildLogs: function (gl, built) {
      if (gl.getProgramParameter(built.program, gl.LINK_STATUS)) return [];
      var logs = built.shaders.filter(function (shader) {
        return !gl.getShaderParameter(shader, gl.COMPILE_STATUS);
      }).map(function (shader) { return gl.getShaderInfoLog(shader); });
      logs.push(gl.getProgramInfoLog(built.program));
      return logs.filter(function (log) { return log; });
    },

    // The mesh program's uniform block must be the C++ block, byte for byte.
    bindDrawBlock: function (gl, program, bytes) {
      var index = gl.getUniformBlockIndex(program, 'Draw');
      if (index === gl.INVALID_INDEX) return ['the mesh shader has no Draw block'];
      var size = gl.getActiveUniformBlockParameter(program, index, gl.UNIFORM_BLOCK_DATA_SIZE);
      if (size !== bytes) return ['the Draw block holds ' + size + ' bytes, the program sends ' + bytes];
      gl.uniformBlockBinding(program, index, 0);
      GW.drawBuffer = gl.createBuffer();
      gl.bindBuffer(gl.UNIFORM_BUFFER, GW.drawBuffer);
      gl.bufferData(gl.UNIFORM_BUFFER, bytes, gl.DYNAMIC_DRAW);
      gl.bindBufferBase(gl.UNIFORM_BUFFER, 0, GW.drawBuffer);
      return [];
    },

    // Once both programs are built: either ready to draw, or a failed start.
    finishPrograms: function () {
      var gl = GW.gl;
      var mesh = GW.building[0], glyph = GW.building[1];
      GW.building = null;
      // A context lost meanwhile answers nothing; it is no failed start, and
      // the page ends the program (draws on a lost context do nothing).
      if (gl.isContextLost()) return true;
      var logs = GW.buildLogs(gl, mesh).concat(GW.buildLogs(gl, glyph));
      if (logs.length === 0) logs = GW.bindDrawBlock(gl, mesh.program, GW.drawBytes);
      if (logs.length > 0) {
        logs.forEach(function (log) { console.error(log); });
        GW.fail('program');
        return false;
      }
      GW.meshProgram = mesh.program;
      GW.glyphProgram = glyph.program;
      GW.glyphFrameSize = gl.getUniformLocation(glyph.program, 'frameSize');
      return true;
    },

    makeGlyphVertexArray: function (gl) {
      GW.glyphBuffer = gl.createBuffer();
      GW.glyphVao = gl.createVertexArray();
      gl.bindVertexArray(GW.glyphVao);
      gl.bindBuffer(gl.ARRAY_BUFFER, GW.glyphBuffer);
      GW.glyphAttributes.forEach(function (a, index) {
        gl.enableVertexAttribArray(index);
        gl.vertexAttribPointer(index, a.floats, gl.FLOAT, false, a.stride, a.offset);
      });
      gl.bindVertexArray(null);
    },

    // The program cannot run: nothing is drawn from here on, and the canvas
    // tells the page why, as it tells of a lost context: with an event
    // (glwebPage.events.startFailure) whose detail is the reason.
    fail: function (reason) {
      GW.failed = true;
      GW.gl = null;
      GW.running = false;
      if (GW.frameRequest) cancelAnimationFrame(GW.frameRequest);
      GW.frameRequest = 0;
      var canvas = Module['canvas'];
      if (canvas) canvas.dispatchEvent(new CustomEvent(glwebPage.events.startFailure, {detail: reason}));
    },

    // A viewport in the program's terms, rows counted from the bottom, set
    // in the frame (upside down where flipped).
    setViewport: function (gl, x, y, width, height) {
      gl.viewport(x, GW.flipped ? GW.frameSize[1] - y - height : y, width, height);
    },

    applyViewport: function (gl) {
      var v = GW.viewport;
      GW.setViewport(gl, v[0], v[1], v[2], v[3]);
    },

    // Binds the frame to draw into, sized as the drawing buffer (which the
    // browser may make smaller than the canvas).
    target: function (gl) {
      var width = gl.drawingBufferWidth, height = gl.drawingBufferHeight;
      if (GW.frameSize[0] !== width || GW.frameSize[1] !== height) {
        if (!GW.frame) {
          // A texture where the copy program may read it, else a renderbuffer.
          GW.frameIsTexture = GW.copyProgram !== null;
          GW.frame = gl.createFramebuffer();
          GW.frameColour = GW.frameIsTexture ? gl.createTexture() : gl.createRenderbuffer();
          GW.frameDepth = gl.createRenderbuffer();
        }
        GW.frameSize = [width, height];
        var texture = GW.frameIsTexture;
        if (texture) {
          gl.bindTexture(gl.TEXTURE_2D, GW.frameColour);
          gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA8, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
        } else {
          gl.bindRenderbuffer(gl.RENDERBUFFER, GW.frameColour);
          gl.renderbufferStorage(gl.RENDERBUFFER, gl.RGBA8, width, height);
        }
        gl.bindRenderbuffer(gl.RENDERBUFFER, GW.frameDepth);
        gl.renderbufferStorage(gl.RENDERBUFFER, gl.DEPTH_COMPONENT24, width, height);
        gl.bindRenderbuffer(gl.RENDERBUFFER, null);
        gl.bindFramebuffer(gl.FRAMEBUFFER, GW.frame);
        if (texture) {
          gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, GW.frameColour, 0);
        } else {
          gl.framebufferRenderbuffer(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.RENDERBUFFER, GW.frameColour);
        }
        gl.framebufferRenderbuffer(gl.FRAMEBUFFER, gl.DEPTH_ATTACHMENT, gl.RENDERBUFFER, GW.frameDepth);
        GW.drawing = false;
      }
      if (!GW.drawing) {
        gl.bindFramebuffer(gl.FRAMEBUFFER, GW.frame);
        GW.applyViewport(gl);
        GW.drawing = true;
      }
    },

    // Whether the programs are there to draw with, finishing them once built.
    ready: function () {
      if (GW.building && GW.programsBuilt()) GW.finishPrograms();
      return GW.gl !== null && GW.building === null;
    },
  },

  gw_failed__deps: ['$GW'],
  gw_failed: function () {
    return GW.failed ? 1 : 0;
  },

  gw_glyph_attribute__deps: ['$GW'],
  gw_glyph_attribute: function (name, floats, offset, stride) {
    GW.glyphAttributes.push({name: UTF8ToString(name), floats: floats, offset: offset, stride: stride});
  },

  gw_open__deps: ['$GW'],
  gw_open: function (width, height, meshVertex, meshFragment, glyphVertex, glyphFragment, drawBytes) {
    var canvas = Module['canvas'];
    var gl = canvas ? GW.openContext(canvas, width, height) : null;
    if (!gl) {
      GW.fail('webgl2');
      return 0;
    }
    GW.gl = gl;
    GW.drawBytes = drawBytes;
    GW.sceneVertices = GW.inPageProcess() ? 0 : GW.sceneBudget;
    // A context lost before the program took it makes no objects (WebKit
    // answers null, then throws when one is used): nothing is built or drawn,
    // and the page ends the program, as on any loss.
    if (gl.isContextLost()) return 1;
    // Asked for before any shader is given to build: an extension's first
    // answer waits for the browser to carry out every command sent before it.
    GW.parallel = gl.getExtension('KHR_parallel_shader_compile');
    var clipControl = gl.getExtension('EXT_clip_control');
    GW.building = [
      GW.startProgram(gl, UTF8ToString(meshVertex), UTF8ToString(meshFragment), []),
      GW.startProgram(gl, UTF8ToString(glyphVertex), UTF8ToString(glyphFragment), GW.glyphAttributes),
    ];
    GW.makeGlyphVertexArray(gl);
    if (clipControl) {
      clipControl.clipControlEXT(clipControl.UPPER_LEFT_EXT, clipControl.NEGATIVE_ONE_TO_ONE_EXT);
      GW.flipped = true;
    }
    if (!GW.inPageProcess()) GW.startCopyProgram(gl);
    // Read by the tests: whether the frames round as the desktop's window does.
    Module[glwebPage.functions.drawsAsWindow] = function () { return GW.flipped; };
    gl.depthFunc(gl.LESS);
    gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
    GW.viewport = [0, 0, width, height];
    // Where the browser builds programs in the background, the first frame
    // waits for them instead of the page.
    if (!GW.parallel && !GW.finishPrograms()) return 0;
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
    GW.target(gl);
    gl.clearColor(red, green, blue, alpha);
    gl.clear((colour ? gl.COLOR_BUFFER_BIT : 0) | (depth ? gl.DEPTH_BUFFER_BIT : 0));
  },

  gw_viewport__deps: ['$GW'],
  gw_viewport: function (x, y, width, height) {
    GW.viewport = [x, y, width, height];
    if (GW.gl && GW.drawing) GW.applyViewport(GW.gl);
  },

  gw_depth_test__deps: ['$GW'],
  gw_depth_test: function (on) {
    var gl = GW.gl;
    if (!gl) return;
    GW.depthTest = !!on;
    if (on) gl.enable(gl.DEPTH_TEST); else gl.disable(gl.DEPTH_TEST);
  },

  gw_mesh_create__deps: ['$GW'],
  gw_mesh_create: function (positions, normals, vertexCount, indices, indexCount, mode) {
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
    var indexBuffer = gl.createBuffer();
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, indexBuffer);
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, HEAPU32.subarray(indices >> 2, (indices >> 2) + indexCount),
                  gl.STATIC_DRAW);
    buffers.push(indexBuffer);
    gl.bindVertexArray(null);
    GW.meshes.push({vao: vao, buffers: buffers, mode: mode, count: indexCount});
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

  gw_mesh_draw__deps: ['$GW'],
  gw_mesh_draw: function (mesh, uniforms, changedFrom, changedBytes) {
    var gl = GW.gl;
    var m = GW.meshes[mesh - 1];
    if (!gl || !m || !GW.meshProgram) return;
    GW.target(gl);
    gl.useProgram(GW.meshProgram);
    if (changedBytes > 0) {
      gl.bindBuffer(gl.UNIFORM_BUFFER, GW.drawBuffer);
      gl.bufferSubData(gl.UNIFORM_BUFFER, changedFrom, HEAPU8, uniforms + changedFrom, changedBytes);
    }
    gl.bindVertexArray(m.vao);
    var budget = GW.sceneVertices;
    if (budget > 0) {
      // In parts of whole segments and triangles, each part within the
      // scene's budget: the same primitives in the same order, the same pixels.
      var from = 0;
      while (from < m.count) {
        var room = budget - GW.unflushedVertices;
        if (room < 6) {
          gl.flush();
          GW.unflushedVertices = 0;
          room = budget;
        }
        var part = Math.min(m.count - from, room - room % 6);
        gl.drawElements(m.mode, part, gl.UNSIGNED_INT, from * 4);
        from += part;
        GW.unflushedVertices += part;
      }
    } else {
      if (m.count > 0) gl.drawElements(m.mode, m.count, gl.UNSIGNED_INT, 0);
      GW.unflushedVertices += m.count;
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
  gw_glyphs_draw: function (vertices, vertexCount) {
    var gl = GW.gl;
    if (!gl || !GW.glyphProgram || !GW.atlas || vertexCount <= 0) return;
    var canvas = Module['canvas'];
    // The glyphs are the only draws that sample a texture. In Mesa's
    // llvmpipe (the renderer under every engine here) a scene lists the
    // textures it samples in its own memory, and WebKitGTK's compositor
    // thread reads those lists in every context's scenes, unlocked, each time
    // it shows a frame; a list in a scene that also held tens of MiB of wire
    // lines was freed (and the memory given back) under it, and the web
    // process died at the finest wire detail. So after many vertices the
    // glyphs begin a scene of their own; a flush changes no pixel.
    if (GW.unflushedVertices > GW.glyphSceneVertices) {
      gl.flush();
      GW.unflushedVertices = 0;
    }
    GW.target(gl);
    // Glyphs are placed in window pixels, whatever the viewport.
    GW.setViewport(gl, 0, 0, canvas.width, canvas.height);
    gl.useProgram(GW.glyphProgram);
    gl.uniform2f(GW.glyphFrameSize, canvas.width, canvas.height);
    gl.activeTexture(gl.TEXTURE0);
    gl.bindTexture(gl.TEXTURE_2D, GW.atlas);
    gl.bindVertexArray(GW.glyphVao);
    gl.bindBuffer(gl.ARRAY_BUFFER, GW.glyphBuffer);
    var stride = GW.glyphAttributes[0].stride;
    gl.bufferData(gl.ARRAY_BUFFER, HEAPU8, gl.STREAM_DRAW, vertices, vertexCount * stride);
    gl.drawArrays(gl.TRIANGLES, 0, vertexCount);
    gl.bindVertexArray(null);
    GW.applyViewport(gl);
  },

  // Leaves the canvas's own drawing buffer bound, so that it can be read.
  gw_present__deps: ['$GW'],
  gw_present: function () {
    var gl = GW.gl;
    if (!gl || !GW.drawing) return;
    GW.drawing = false;
    var width = GW.frameSize[0], height = GW.frameSize[1];
    if (GW.frameIsTexture && GW.copyProgram !== null && GW.copyReady(gl)) {
      gl.bindFramebuffer(gl.FRAMEBUFFER, null);
      gl.viewport(0, 0, width, height);
      if (GW.depthTest) gl.disable(gl.DEPTH_TEST);
      gl.useProgram(GW.copyProgram);
      gl.activeTexture(gl.TEXTURE0);
      gl.bindTexture(gl.TEXTURE_2D, GW.frameColour);
      gl.bindVertexArray(GW.copyVao);
      gl.drawArrays(gl.TRIANGLES, 0, 3);
      gl.bindVertexArray(null);
      if (GW.depthTest) gl.enable(gl.DEPTH_TEST);
      return;
    }
    gl.bindFramebuffer(gl.READ_FRAMEBUFFER, GW.frame);
    gl.bindFramebuffer(gl.DRAW_FRAMEBUFFER, null);
    gl.blitFramebuffer(0, 0, width, height, 0, GW.flipped ? height : 0, width, GW.flipped ? 0 : height,
                       gl.COLOR_BUFFER_BIT, gl.NEAREST);
    gl.bindFramebuffer(gl.FRAMEBUFFER, null);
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
      if (!GW.ready()) return;
      try {
        Module[glwebPage.entryPoints.frame]();
      } catch (e) {
        if (!(e instanceof ExitStatus) && e !== 'unwind') throw e;
      }
      // Told outside the program's own call, so that a listener may call in.
      if (GW.frameDrawn) {
        GW.frameDrawn = false;
        var canvas = Module['canvas'];
        if (canvas) {
          canvas.dispatchEvent(new CustomEvent(glwebPage.events.frame, {bubbles: true, detail: Module}));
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
