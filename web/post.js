// SPDX-License-Identifier: GPL-3.0-or-later
// The page's entry points. When the program ends (Esc), the runtime throws
// its exit status through the caller; it is caught here, so that the page
// sees only onExit, and later calls do nothing.
(function () {
  function guarded(call) {
    return function () {
      if (ABORT) return;
      try {
        call.apply(null, arguments);
      } catch (e) {
        if (!(e instanceof ExitStatus) && e !== 'unwind') throw e;
      }
    };
  }
  Module['_giraceu_key'] = guarded(function (code) { _giraceu_input_key(code | 0); });
  Module['_giraceu_pointer'] = guarded(function (x, y) { _giraceu_input_pointer(x | 0, y | 0); });
  Module['_giraceu_reshape'] = guarded(function (width, height) {
    _giraceu_input_reshape(width | 0, height | 0);
  });
})();
