// SPDX-License-Identifier: GPL-3.0-or-later
// The library's input functions for the page (glwebPage.functions, in
// glweb/context.js): a key, the pointer and the window's size, each handed
// to the GLUT callbacks the program registered.
// When the program ends (exit), the runtime throws its exit status through
// the caller; it is caught here, so that the page sees only onExit, and later
// calls do nothing. glwebToInt and glwebGuarded are also there for the
// post-js files linked after this one (they share the module's scope).

var GLWEB_INT_MIN = -2147483648;
var GLWEB_INT_MAX = 2147483647;

// A number as a C int: NaN is none, and anything beyond an int is held at its
// end rather than wrapped round (2^32 + 27 is no Esc).
function glwebToInt(value) {
  var number = Number(value);
  if (number !== number) return null;
  return Math.trunc(Math.min(Math.max(number, GLWEB_INT_MIN), GLWEB_INT_MAX));
}

// A call into the module that does nothing once the runtime has ended.
function glwebGuarded(call) {
  return function () {
    if (ABORT) return;
    try {
      call.apply(null, arguments);
    } catch (e) {
      if (!(e instanceof ExitStatus) && e !== 'unwind') throw e;
    }
  };
}

(function () {
  var functions = glwebPage.functions, entryPoints = glwebPage.entryPoints;
  // A key is a whole number; any other is no key at all.
  Module[functions.key] = glwebGuarded(function (code) {
    if (Number.isInteger(code) && code >= GLWEB_INT_MIN && code <= GLWEB_INT_MAX) {
      Module[entryPoints.key](code);
    }
  });
  Module[functions.pointer] = glwebGuarded(function (x, y) {
    x = glwebToInt(x);
    y = glwebToInt(y);
    if (x !== null && y !== null) Module[entryPoints.pointer](x, y);
  });
  Module[functions.reshape] = glwebGuarded(function (width, height) {
    width = glwebToInt(width);
    height = glwebToInt(height);
    if (width !== null && height !== null) Module[entryPoints.reshape](width, height);
  });
})();
