#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the web edition as one HTML file that opens from the file system.

    assemble.py [--esbuild PATH] IN_JS OUT_HTML [VERSION]

IN_JS is the program compiled by Emscripten into one JavaScript file with its
WebAssembly embedded; VERSION, the program's (CMake's project version), is
shown under the commands. The page template, its style and its script (all beside
this file) and IN_JS are inlined into OUT_HTML, which then needs nothing else:
no server, no network, no other file. The page's script is its ES modules
bundled by esbuild (PATH, by default the one on PATH) into one classic script.
"""

import html
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Where each part goes in the template.
STYLE_SLOT = "/*@style@*/"
MODULE_SLOT = "/*@module@*/"
SCRIPT_SLOT = "/*@script@*/"
# The lesson's markup goes where this line stands in the template.
LESSON_SLOT = "<!--@lesson@-->"
VERSION_SLOT = "<!--@version@-->"

# The lesson's parts, beside this file: the markup and its style (after the
# page's); its scripts are modules that the page's entry imports.
LESSON_MARKUP = "lesson.html"
LESSON_STYLES = ("lesson.css",)
# The modules' entry, and how it is bundled: run from this folder, esbuild
# writes each module's path from here into the bundle, so the page's bytes do
# not depend on where it is built.
ENTRY = "main.js"
BUNDLE_OPTIONS = ("--bundle", "--format=iife", "--charset=utf8", "--log-level=warning")

# The lesson's panels: each a fragment in parts, each part opened by a
# "<!--@part NAME@-->" line and put in where the markup has a
# "<!--@FRAGMENT:NAME@-->" line, in this order, so that a fragment may hold
# the slots of one listed after it; and each panel's style, after the lesson's.
FRAGMENTS = (
    # The city's sky and the second place.
    ("sky", "sky.html", ("sky.css",)),
    # The shadow through the day, the date control and the sundial sheet.
    ("shadow", "shadow.html", ("shadow.css",)),
    # The year's charts and their table.
    ("year", "year.html", ("year.css",)),
    # The horizon's panorama, beside the sky's plan (its slots are in sky.html).
    ("horizon", "horizon.html", ("horizon.css",)),
    # Eratóstenes' reckoning and the two schools' form.
    ("eratosthenes", "eratosthenes.html", ("eratosthenes.css",)),
    # The Moon seen from the city, its steps and the observation sheet.
    ("moon", "moon.html", ("moon.css",)),
)
PANEL_STYLES = tuple(style for _, _, styles in FRAGMENTS for style in styles)
PART = re.compile(r"^<!--@part ([a-z]+)@-->\n", re.MULTILINE)


def slot_pattern(fragment):
    return re.compile(r"^[ \t]*<!--@" + fragment + r":([a-z]+)@-->\n", re.MULTILINE)


# Inside a <script> element the HTML parser looks only for these two openings;
# written with a JavaScript escape they mean the same in a string, a template
# or a regular expression, and the element cannot end early.
SCRIPT_BREAKERS = re.compile(r"<(?=/script|!--)", re.IGNORECASE)
STYLE_BREAKER = re.compile(r"</style", re.IGNORECASE)


def read(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def inline_script(text):
    return SCRIPT_BREAKERS.sub(r"\\x3C", text)


def inline_style(text):
    if STYLE_BREAKER.search(text):
        raise ValueError("the style sheet must not contain </style")
    return text


def joined(names):
    return "\n".join(read(os.path.join(HERE, name)) for name in names)


def without_licence(text):
    """A fragment without its licence comment, which the page has already."""
    return re.sub(r"\A<!--[^>]*SPDX[^>]*-->\n", "", text)


def fragment_parts(name):
    pieces = PART.split(without_licence(read(os.path.join(HERE, name))))
    if pieces[0].strip():
        raise ValueError(f"{name} must begin with a part")
    return dict(zip(pieces[1::2], pieces[2::2]))


def with_fragment(text, fragment, name):
    parts = fragment_parts(name)
    slot = slot_pattern(fragment)
    slots = slot.findall(text)
    if sorted(slots) != sorted(parts):
        raise ValueError(f"the lesson's slots {slots} must be {name}'s parts {list(parts)}")
    return slot.sub(lambda match: parts[match.group(1)], text)


def lesson_markup():
    """lesson.html with every panel's parts, without its licence comment."""
    text = without_licence(read(os.path.join(HERE, LESSON_MARKUP)))
    for fragment, name, _ in FRAGMENTS:
        text = with_fragment(text, fragment, name)
    return text.rstrip("\n")


def bundle(esbuild):
    """The page's modules as one classic script."""
    result = subprocess.run([esbuild, ENTRY, *BUNDLE_OPTIONS], cwd=HERE, capture_output=True,
                            text=True, encoding="utf-8")
    if result.returncode != 0 or result.stderr:
        raise RuntimeError("esbuild could not bundle the page's modules:\n" + result.stderr)
    return result.stdout


def assemble(module_js, esbuild="esbuild", version=""):
    page = read(os.path.join(HERE, "page.html"))
    parts = {
        STYLE_SLOT: inline_style(joined(("page.css",) + LESSON_STYLES + PANEL_STYLES)),
        MODULE_SLOT: inline_script(module_js),
        SCRIPT_SLOT: inline_script(bundle(esbuild)),
        LESSON_SLOT: lesson_markup(),
        VERSION_SLOT: html.escape(version),
    }
    for slot, text in parts.items():
        if page.count(slot) != 1:
            raise ValueError(f"the template must hold {slot} exactly once")
    # One pass, so that nothing inlined is taken for a slot.
    pattern = re.compile("|".join(re.escape(slot) for slot in parts))
    return pattern.sub(lambda match: parts[match.group(0)], page)


def main(argv):
    args = argv[1:]
    esbuild = "esbuild"
    if len(args) >= 2 and args[0] == "--esbuild":
        esbuild, args = args[1], args[2:]
    if len(args) not in (2, 3):
        sys.stderr.write("usage: assemble.py [--esbuild PATH] IN_JS OUT_HTML [VERSION]\n")
        return 2
    page = assemble(read(args[0]), esbuild, args[2] if len(args) == 3 else "")
    temporary = args[1] + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="\n") as out:
        out.write(page)
    os.replace(temporary, args[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
