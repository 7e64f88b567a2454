// SPDX-License-Identifier: GPL-3.0-or-later
// glweb writes nothing to the console.
if (!Module['print']) Module['print'] = function () {};
if (!Module['printErr']) Module['printErr'] = function () {};
