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
  // The lesson's controls: a jump forward to a day of the orb's turn, and a
  // set view (0 from the side, 1 from above); each shows the model first.
  Module['_giraceu_jump_to_day'] = guarded(function (dayOfTurn) {
    dayOfTurn = toInt(dayOfTurn);
    if (dayOfTurn !== null) _giraceu_input_jump_to_day(dayOfTurn);
  });
  Module['_giraceu_set_view'] = guarded(function (view) {
    view = toInt(view);
    if (view !== null) _giraceu_input_set_view(view);
  });
  Module['_giraceu_show_model'] = guarded(function () {
    _giraceu_input_show_model();
  });
  // Where the frame draws the bodies, read only: null once the program has ended.
  Module['giraceuLabels'] = function () {
    if (ABORT) return null;
    return JSON.parse(UTF8ToString(_giraceu_labels_json()));
  };
  // The program's state, read only: null once the program has ended.
  Module['giraceuState'] = function () {
    if (ABORT) return null;
    return JSON.parse(UTF8ToString(_giraceu_state_json()));
  };
})();
