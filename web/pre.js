// The web edition writes nothing to the console.
if (!Module['print']) Module['print'] = function () {};
if (!Module['printErr']) Module['printErr'] = function () {};
