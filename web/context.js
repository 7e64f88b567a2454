// SPDX-License-Identifier: GPL-3.0-or-later
// The program's WebGL 2 context, one attempt per canvas: the program takes
// what that attempt gave, a context or none. A page may make the attempt as
// soon as the canvas exists, before it is first painted: the browser then
// makes the context while its GPU process is idle rather than behind the
// painting of the page, where the wait blocks the page for longer. The
// extensions the program asks for are switched on in the same attempt, for
// the same reason: each is a wait on the browser.
var giraceuContext = (function () {
  var attempts = new WeakMap();
  return function (canvas) {
    if (!attempts.has(canvas)) {
      var gl = null;
      try {
        gl = canvas.getContext('webgl2', {
          alpha: false, depth: false, stencil: false, antialias: false,
          premultipliedAlpha: false, preserveDrawingBuffer: false,
        });
      } catch (e) {
        gl = null;
      }
      if (gl && !gl.isContextLost()) {
        gl.getExtension('KHR_parallel_shader_compile');
        gl.getExtension('EXT_clip_control');
      }
      attempts.set(canvas, gl);
    }
    return attempts.get(canvas);
  };
})();
