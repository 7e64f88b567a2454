// SPDX-License-Identifier: GPL-3.0-or-later
// glweb and the page: all that either may use of the other, stated once in
// glwebPage, from which the page and glweb's own scripts take the names.
// This file stands before the module, in the page's own scope. Besides
// glwebPage, glweb puts one global there, glwebShaders: the shaders' texts
// (glweb_shaders in glweb/CMakeLists.txt). The page hands the module's
// factory the canvas to draw on (the option canvas). A program's own
// post-js files, linked after glweb/post.js in the module's scope, may use
// its glwebToInt(value) and glwebGuarded(call).
var glwebPage = {
  // Events on the canvas.
  events: {
    // After a pass of the loop that drew a frame; it bubbles, and its detail
    // is the module.
    frame: 'glweb-frame',
    // The program cannot run: detail 'webgl2' (no context) or 'program' (a
    // shader did not build).
    startFailure: 'glweb-start-failure',
  },
  // The module's functions for the page, to call any number of times:
  // numbers beyond a C int are held at its ends, and once the program has
  // ended they do nothing.
  functions: {
    key: 'glwebKey',  // (code): a key, 1 to 255; any other code is none
    pointer: 'glwebPointer',  // (x, y): the pointer, window pixels from the top left
    reshape: 'glwebReshape',  // (width, height): the canvas's new size, pixels
    // (): whether the frames round as the desktop's window does (for tests)
    drawsAsWindow: 'glwebDrawsAsWindow',
  },
  // The module's exports that glweb's own scripts call (the build reads them
  // from here to export them).
  entryPoints: {
    frame: '_glweb_frame',
    key: '_glweb_input_key',
    pointer: '_glweb_input_pointer',
    reshape: '_glweb_input_reshape',
  },
  // (canvas): the canvas's one attempt at a context (below), which the page
  // makes as soon as the canvas exists.
  context: null,
};

// The program's WebGL 2 context, one attempt per canvas: the program takes
// what that attempt gave, a context or none. A page may make the attempt as
// soon as the canvas exists, before it is first painted, while the browser's
// GPU process is idle: behind the painting of the page, every answer the
// browser gives the program (the context, an extension, whether a shader
// built) waits for that painting, and the page is blocked meanwhile. So the
// same attempt also switches on the extensions the program asks for and
// builds its shaders (glwebShaders, put before the module with them), and
// asks how the build went while the answer is quick; the program later takes
// those programs, built from the same texts with the same inputs, as its own.
glwebPage.context = (function () {
  var attempts = new WeakMap();
  // For each context, its programs by what they were built from.
  var programs = new WeakMap();

  // A vertex shader's inputs that declare no location, in order: the ones
  // the program binds by name, first to last.
  function unplacedInputs(vertexSource) {
    var names = [];
    var declaration = /^\s*in\s+\w+\s+(\w+)\s*;/gm;
    var found;
    while ((found = declaration.exec(vertexSource)) !== null) names.push(found[1]);
    return names;
  }

  // Compiles and links without asking how it went, so that the browser can
  // build several programs at once; inputs are bound by name first.
  function program(gl, vertexSource, fragmentSource, inputs) {
    var built = programs.get(gl);
    if (!built) {
      built = new Map();
      programs.set(gl, built);
    }
    var key = JSON.stringify([vertexSource, fragmentSource, inputs]);
    if (!built.has(key)) {
      var linked = gl.createProgram();
      var shaders = [[gl.VERTEX_SHADER, vertexSource], [gl.FRAGMENT_SHADER, fragmentSource]].map(
          function (stage) {
            var shader = gl.createShader(stage[0]);
            gl.shaderSource(shader, stage[1]);
            gl.compileShader(shader);
            gl.attachShader(linked, shader);
            return shader;
          });
      inputs.forEach(function (name, index) { gl.bindAttribLocation(linked, index, name); });
      gl.linkProgram(linked);
      built.set(key, {program: linked, shaders: shaders});
    }
    return built.get(key);
  }

  function open(canvas) {
    if (attempts.has(canvas)) return attempts.get(canvas);
    var gl = null;
    try {
      gl = canvas.getContext('webgl2', {
        alpha: false, depth: false, stencil: false, antialias: false,
        premultipliedAlpha: false, preserveDrawingBuffer: false,
      });
    } catch (e) {
      gl = null;
    }
    attempts.set(canvas, gl);
    if (gl && !gl.isContextLost()) {
      gl.getExtension('KHR_parallel_shader_compile');
      gl.getExtension('EXT_clip_control');
      if (typeof glwebShaders !== 'undefined') {
        glwebShaders.map(function (sources) {
          return program(gl, sources[0], sources[1], unplacedInputs(sources[0]));
        }).forEach(function (built) {
          // The browser keeps these answers, and those the program asks later.
          gl.getProgramParameter(built.program, gl.LINK_STATUS);
          gl.getProgramParameter(built.program, gl.ACTIVE_UNIFORM_BLOCKS);
        });
      }
    }
    return gl;
  }

  open.program = program;
  return open;
})();
