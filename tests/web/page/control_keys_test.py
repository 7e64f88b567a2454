# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys in the page's own controls, typed as a person types them: the
latitude field and the city list take every key while they have the focus,
the teacher's summary and the buttons Enter and Space; once the focus is back
on the frame (a click, a tap, Tab away), the keys are the model's again."""

from .lesson_test import LessonTestCase, stopped_model
from .support import SHIFT, needs_touch

FIELD = "#free-latitude-input"
SUBMIT = "#free-latitude button[type='submit']"

# What the page does with a key that reaches it, and where the focus stands.
READ_FOCUS = "return document.activeElement && document.activeElement.id;"

# A screen keyboard's key presses, dispatched on the focused element as a
# phone's browser reports them: the key unknown (code 229), or a letter while
# a word is being composed. Whether each kept its default (the page must not
# cancel it).
SCREEN_KEYBOARD = """
const target = document.activeElement;
return [{key: 'Unidentified', keyCode: 229},
        {key: 'p', isComposing: true},
        {key: 'Process', keyCode: 229}].map((init) => target.dispatchEvent(
    new KeyboardEvent('keydown', Object.assign({bubbles: true, cancelable: true}, init))));
"""


class ControlKeysTestCase(LessonTestCase):
    def setUp(self):
        super().setUp()
        stopped_model(self.session)
        self.start = self.session.state()

    def assertModelUntouched(self):
        """The program still runs and its state is the stopped model's."""
        s = self.session
        s.settle()
        self.assertFalse(s.note_shown("#ended"), "the program runs on")
        self.assertEqual(s.state(), self.start)

    def assertKeysReachTheModel(self):
        """P, pressed now, hides the precession orb (and P again shows it)."""
        s = self.session
        s.key("p")
        self.assertEqual(s.wait_state({"showPrecessionOrb": 0})["showPrecessionOrb"], 0,
                         "P reaches the model")
        s.key("p")
        self.assertEqual(s.wait_state({"showPrecessionOrb": 1})["showPrecessionOrb"], 1)

    def readout(self, name):
        return self.session.run("return document.querySelector("
                                "'[data-readout=\"' + arguments[0] + '\"]').textContent;", name)


class FieldKeysTest(ControlKeysTestCase):
    def test_typed_latitudes_and_enter(self):
        s = self.session
        # (typed, the place Enter compares, or None for a latitude refused).
        for text, place in (("-30,5", "30,5° S"), ("−15,78", "15,8° S"), ("15.5", "15,5° N"),
                            ("gfketlopb", None)):
            with self.subTest(text=text):
                s.type_into(FIELD, text)
                self.assertEqual(s.field_value(FIELD), text)
                self.assertModelUntouched()
                s.key("\r")
                s.settle()
                invalid = s.run("return document.querySelector(arguments[0])"
                                ".getAttribute('aria-invalid');", FIELD)
                if place is None:
                    self.assertEqual(invalid, "true", "Enter submits, and the field is refused")
                else:
                    self.assertIsNone(invalid)
                    self.assertEqual(self.readout("second-place"), place, "Enter submits")
                self.assertEqual(s.run(READ_FOCUS), FIELD[1:])
                self.assertModelUntouched()

    def test_editing_keys_esc_and_tab(self):
        s = self.session
        s.type_into(FIELD, "-30,5")
        # (key, the field's text after it).
        for key, text in (("Home", "-30,5"), ("Delete", "30,5"), ("End", "30,5"),
                          ("\b", "30,"), ("ArrowLeft", "30,"), ("\b", "3,"),
                          ("ArrowRight", "3,"), ("5", "3,5")):
            with self.subTest(key=key):
                if len(key) == 1:
                    s.key(key)
                else:
                    s.named_key(key)
                self.assertEqual(s.field_value(FIELD), text)
        self.assertModelUntouched()
        # Esc may clear the field, as some platforms do, but never ends the program.
        s.key("\x1b")
        self.assertIn(s.field_value(FIELD), ("3,5", ""))
        self.assertModelUntouched()
        # Tab moves to the field's button, which leaves the model every key but
        # Enter and Space; Shift+Tab comes back to the field, which takes them all.
        s.key("\t")
        self.assertEqual(s.run("return document.activeElement === document.querySelector("
                               "arguments[0]);", SUBMIT), True)
        self.assertKeysReachTheModel()
        s.key("\t", SHIFT)
        self.assertEqual(s.run(READ_FOCUS), FIELD[1:])
        s.key("p")
        self.assertModelUntouched()
        # A click on the frame gives the keys back to the model.
        s.click("#frame")
        self.assertKeysReachTheModel()

    def test_a_screen_keyboards_keys_are_left_to_the_field(self):
        s = self.session
        s.click(FIELD)
        self.assertEqual(s.run(SCREEN_KEYBOARD), [True, True, True], "none is cancelled")
        self.assertModelUntouched()

    @needs_touch
    def test_a_tap_on_the_frame_gives_the_keys_back_to_the_model(self):
        s = self.session
        s.type_into(FIELD, "p")
        s.touch_enabled(True)
        point = s.frame_point(10, 10)
        s.touch("touchStart", [point])
        s.touch("touchEnd", [])
        s.touch_enabled(False)
        self.assertEqual(s.run(READ_FOCUS), "frame")
        self.assertKeysReachTheModel()


class ListAndSummaryKeysTest(ControlKeysTestCase):
    def test_the_city_lists_type_ahead_and_space(self):
        s = self.session
        # The label gives the list the focus without opening it.
        s.click("label[for='city']")
        self.assertEqual(s.run(READ_FOCUS), "city")
        s.key("p")
        self.assertEqual(s.field_value("#city"), "Palmas", "type-ahead chooses Palmas")
        self.assertModelUntouched()
        s.key(" ")
        self.assertModelUntouched()
        # Esc closes the list if Space opened it, and never ends the program.
        s.key("\x1b")
        self.assertModelUntouched()
        s.click("#frame")
        self.assertKeysReachTheModel()

    def test_enter_and_space_open_and_close_the_teachers_notes(self):
        s = self.session
        # Tab from the setup code's field, past its button, reaches the summary.
        s.click("label[for='setup-code']")
        s.key("\t")
        s.key("\t")
        self.assertTrue(s.run("return document.activeElement === "
                              "document.querySelector('#teacher summary');"))
        opened = "return document.getElementById('teacher').open;"
        for key, is_open in (("\r", True), ("\r", False), (" ", True), (" ", False)):
            with self.subTest(key=repr(key), open=is_open):
                s.key(key)
                s.settle()
                self.assertEqual(s.run(opened), is_open)
                self.assertModelUntouched()
        # Other keys on the summary are the model's, as on a button.
        self.assertKeysReachTheModel()
        s.click("#frame")
        self.assertKeysReachTheModel()
