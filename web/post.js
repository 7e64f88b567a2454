// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition's entry points for the page, linked after glweb/post.js,
// whose glwebToInt and glwebGuarded they use: the lesson's commands and the
// read-only views of the program's state.
(function () {
  // A jump forward to a day of the orb's turn, and a set view (0 from the
  // side, 1 from above); each shows the model first.
  Module['_giraceu_jump_to_day'] = glwebGuarded(function (dayOfTurn) {
    dayOfTurn = glwebToInt(dayOfTurn);
    if (dayOfTurn !== null) _giraceu_input_jump_to_day(dayOfTurn);
  });
  Module['_giraceu_set_view'] = glwebGuarded(function (view) {
    view = glwebToInt(view);
    if (view !== null) _giraceu_input_set_view(view);
  });
  Module['_giraceu_show_model'] = glwebGuarded(function () {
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
