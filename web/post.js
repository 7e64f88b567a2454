// SPDX-License-Identifier: GPL-3.0-or-later
// The page's entry points. When the program ends (Esc), the runtime throws
// its exit status through the caller; it is caught here, so that the page
// sees only onExit, and later calls do nothing.
(function () {
  var INT_MIN = -2147483648;
  var INT_MAX = 2147483647;

  // A number as the program's int: NaN is none, and anything beyond an int is
  // held at its end rather than wrapped round (2^32 + 27 is no Esc).
  function toInt(value) {
    var number = Number(value);
    if (number !== number) return null;
    return Math.trunc(Math.min(Math.max(number, INT_MIN), INT_MAX));
  }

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
  // A key is a whole number; any other is no key at all.
  Module['_giraceu_key'] = guarded(function (code) {
    if (Number.isInteger(code) && code >= INT_MIN && code <= INT_MAX) _giraceu_input_key(code);
  });
  Module['_giraceu_pointer'] = guarded(function (x, y) {
    x = toInt(x);
    y = toInt(y);
    if (x !== null && y !== null) _giraceu_input_pointer(x, y);
  });
  Module['_giraceu_reshape'] = guarded(function (width, height) {
    width = toInt(width);
    height = toInt(height);
    if (width !== null && height !== null) _giraceu_input_reshape(width, height);
  });
  // The program's state, read only: null once the program has ended.
  Module['giraceuState'] = function () {
    if (ABORT) return null;
    return JSON.parse(UTF8ToString(_giraceu_state_json()));
  };
})();
