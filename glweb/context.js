// SPDX-License-Identifier: GPL-3.0-or-later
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
var glwebContext = (function () {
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
