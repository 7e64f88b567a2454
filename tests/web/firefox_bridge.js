// SPDX-License-Identifier: GPL-3.0-or-later
// Drives Firefox over WebDriver BiDi for the Python tests (tests/web/browser.py):
// one JSON command a line on stdin, one JSON answer a line on stdout, in order.
'use strict';

const readline = require('readline');
const puppeteer = require('puppeteer-core');

let browser = null;
let page = null;
const consoleMessages = [];
const requests = [];

// Runs a script body as WebDriver's "execute script" does, without eval in the
// page (its content security policy forbids it): the body is the expression.
function callExpression(body, args) {
    return `(function () {\n${body}\n}).apply(null, ${JSON.stringify(args)})`;
}

function asyncExpression(body, args) {
    return `new Promise((done) => { (function () {\n${body}\n}).apply(null, ` +
           `${JSON.stringify(args)}.concat([done])); })`;
}

async function withModifiers(held, action) {
    for (const key of held) {
        await page.keyboard.down(key);
    }
    await action();
    for (const key of held.slice().reverse()) {
        await page.keyboard.up(key);
    }
}

const operations = {
    async launch({executable, width, height, profile, prefs}) {
        browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath: executable,
            headless: false,
            userDataDir: profile,
            // With no window manager the window never gains the system's
            // focus; in test mode the page acts as focused all the same.
            extraPrefsFirefox: Object.assign({'focusmanager.testmode': true}, prefs),
            defaultViewport: {width, height},
            args: ['-foreground', `--width=${width + 40}`, `--height=${height + 200}`],
        });
        const pages = await browser.pages();
        page = pages.length > 0 ? pages[0] : await browser.newPage();
        page.on('console', (m) => consoleMessages.push(`${m.type()}: ${m.text()}`));
        page.on('pageerror', (e) => consoleMessages.push(`error: ${e.message}`));
        page.on('request', (r) => requests.push(r.url()));
        await page.setViewport({width, height});
        await page.bringToFront();
    },
    async goto({url}) {
        await page.goto(url, {waitUntil: 'load'});
    },
    async run({body, args}) {
        return page.evaluate(callExpression(body, args));
    },
    async runAsync({body, args}) {
        return page.evaluate(asyncExpression(body, args));
    },
    async console() {
        return consoleMessages.splice(0, consoleMessages.length);
    },
    async requests() {
        return requests.splice(0, requests.length);
    },
    async viewport({width, height}) {
        await page.setViewport({width, height});
        await page.bringToFront();
    },
    async key({key, held}) {
        await withModifiers(held, () => page.keyboard.press(key));
    },
    async mouse({kind, x, y}) {
        await page.mouse.move(x, y);
        if (kind === 'down') {
            await page.mouse.down({button: 'left'});
        } else if (kind === 'up') {
            await page.mouse.up({button: 'left'});
        }
    },
    async touch({kind, x, y}) {
        if (kind === 'touchStart') {
            await page.touchscreen.touchStart(x, y);
        } else if (kind === 'touchMove') {
            await page.touchscreen.touchMove(x, y);
        } else {
            await page.touchscreen.touchEnd();
        }
    },
    async screenshot() {
        return page.screenshot({encoding: 'base64', type: 'png'});
    },
    // The page printed to PDF (BiDi's browsingContext.print), as base64.
    async print({width, height}) {
        const margin = '1cm';
        const data = await page.pdf({width: `${width}cm`, height: `${height}cm`,
                                     printBackground: false,
                                     margin: {top: margin, right: margin, bottom: margin,
                                              left: margin}});
        return Buffer.from(data).toString('base64');
    },
    async close() {
        if (browser !== null) {
            await browser.close();
            browser = null;
        }
    },
};

let queue = Promise.resolve();
const lines = readline.createInterface({input: process.stdin});
lines.on('line', (line) => {
    queue = queue.then(async () => {
        const {id, op, args} = JSON.parse(line);
        let answer;
        try {
            const value = await operations[op](args);
            answer = {id, value: value === undefined ? null : value};
        } catch (error) {
            answer = {id, error: String(error && error.stack ? error.stack : error)};
        }
        process.stdout.write(JSON.stringify(answer) + '\n');
    });
});
lines.on('close', () => {
    queue.then(() => operations.close()).then(() => process.exit(0));
});
