// SPDX-License-Identifier: GPL-3.0-or-later
// The class's setup kept across a reload or a closed tab: the choices
// (choices.js, with the way the horizon's student faces), the model's date, projector mode and the table of records,
// in the page's link (the setup code after its "#") and in the browser's
// storage under the page's own key, with the measurements typed in
// Eratóstenes' form in the storage only. On opening, what the storage kept
// comes back, and the link's fields over it; the date waits until the model
// shows, since the introduction's first key starts the model afresh.
// "Copiar link desta aula" copies the link; another computer's copy of the
// page takes the setup code in a field. What reads nothing leaves the defaults
// (setup_code.js); a browser that keeps nothing leaves the page working,
// with a line that says so.
import {setText} from './dom.js';
import {CITIES} from './seasons.js';
import {TYPED} from './choices.js';
import {latitudeText} from './latitude.js';
import {STORAGE_KEY, readSetupCode, readStored, readStoredMeasurements, setupCode, storedText}
    from './setup_code.js';

// The running model's date is written at most this often, in milliseconds.
const DATE_WRITE_MS = 2000;
const REFUSED = 'Este navegador não guarda a aula nesta página (numa janela anônima, por ' +
    'exemplo): ao recarregar, ela volta ao começo. Use “Copiar link desta aula” para levá-la.';

// The browser's storage, or null where it refuses it.
function openStorage() {
    try {
        const storage = window.localStorage;
        const probe = STORAGE_KEY + '.probe';
        storage.setItem(probe, '1');
        storage.removeItem(probe);
        return storage;
    } catch (error) {
        return null;
    }
}


// records: the table (records.js); projection: projector mode (projection.js);
// measurements: a form's texts kept as typed, or null: {fields, texts(),
// restore(texts), onChange(listener)} (Eratóstenes' two schools').
export function setUpPersistence(program, choices, projection, records, measurements = null) {
    const cities = CITIES.map((city) => city.name);
    const codeNow = document.getElementById('setup-code-now');
    const form = document.getElementById('setup-form');
    const codeInput = document.getElementById('setup-code');
    const codeNote = document.getElementById('setup-code-note');
    const storageNote = document.getElementById('storage-note');
    const linkStatus = document.getElementById('link-status');

    let storage = openStorage();
    // The last latitude typed, kept while another place is compared.
    let typedLatitude = null;
    // The model's place in the orb's turn: the one to go to once the model
    // shows, or null; the one last seen in the model.
    let pendingDay = null;
    let day = null;
    let modelShown = false;
    let dateTimer = null;
    // Nothing is written while the kept setup is being put back.
    let restoring = true;

    function refused() {
        storage = null;
        setText(storageNote, REFUSED);
        storageNote.hidden = false;
    }

    function currentSetup() {
        return {
            city: choices.city.name,
            compared: choices.comparedChoice,
            latitude: typedLatitude,
            dayOfTurn: pendingDay !== null ? pendingDay : day,
            projection: projection.get(),
            facing: choices.facingChosen,
        };
    }

    function save() {
        if (dateTimer !== null) {
            clearTimeout(dateTimer);
            dateTimer = null;
        }
        if (restoring) {
            return;
        }
        const setup = currentSetup();
        const code = setupCode(setup);
        setText(codeNow, code);
        if (location.hash !== '#' + code) {
            try {
                history.replaceState(history.state, '', '#' + code);
            } catch (error) {
                // A page whose link cannot change keeps the storage alone.
            }
        }
        if (storage !== null) {
            try {
                storage.setItem(STORAGE_KEY, storedText(setup, records.rows(),
                    measurements === null ? null : measurements.texts()));
            } catch (error) {
                refused();
            }
        }
    }

    function goToDay(state, target) {
        if (state.dayOfTurn !== target) {
            program.jumpToDay(target);
        }
        day = target;
    }

    // Each field read, over what the page has; returns whether any was.
    function apply(setup) {
        if (setup.city !== undefined) {
            choices.chooseCity(setup.city);
        }
        if (setup.latitude !== undefined) {
            const compared = choices.comparedChoice;
            typedLatitude = setup.latitude;
            choices.typeLatitude(latitudeText(setup.latitude));
            choices.chooseCompared(compared);
        }
        if (setup.compared !== undefined) {
            choices.chooseCompared(setup.compared);
        }
        if (setup.projection !== undefined) {
            projection.set(setup.projection);
        }
        // After the city, which brings its own hemisphere's.
        if (setup.facing !== undefined) {
            choices.chooseFacing(setup.facing);
        }
        if (setup.dayOfTurn !== undefined) {
            const state = program.lastState;
            if (modelShown && state !== null && state.page === 'model') {
                goToDay(state, setup.dayOfTurn);
            } else {
                pendingDay = setup.dayOfTurn;
            }
        }
        return Object.keys(setup).length > 0;
    }

    program.on('ready', () => {
        modelShown = false;
    });
    program.on('frame', (state) => {
        if (state.page !== 'model') {
            return;
        }
        modelShown = true;
        if (pendingDay !== null) {
            const target = pendingDay;
            pendingDay = null;
            goToDay(state, target);
            save();
        } else if (state.dayOfTurn !== day) {
            day = state.dayOfTurn;
            if (dateTimer === null) {
                dateTimer = setTimeout(save, DATE_WRITE_MS);
            }
        }
    });
    choices.onChange(() => {
        if (choices.comparedChoice === TYPED && choices.comparedPlace !== null) {
            typedLatitude = choices.comparedPlace.latitude;
        }
        save();
    });
    records.onChange(save);
    projection.onChange(save);
    if (measurements !== null) {
        measurements.onChange(save);
    }
    window.addEventListener('pagehide', save);
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') {
            save();
        }
    });
    // A link edited in the address bar.
    window.addEventListener('hashchange', () => {
        if (location.hash !== '#' + setupCode(currentSetup())) {
            apply(readSetupCode(location.hash, cities));
            save();
        }
    });

    form.addEventListener('submit', (event) => {
        event.preventDefault();
        const read = readSetupCode(codeInput.value, cities);
        if (apply(read)) {
            codeInput.removeAttribute('aria-invalid');
            codeInput.value = '';
            setText(codeNote, 'Código usado.');
            save();
        } else {
            codeInput.setAttribute('aria-invalid', 'true');
            setText(codeNote, 'Não foi possível ler esse código. Cole o código inteiro, como ' +
                'aparece em “Código desta aula” no outro computador.');
        }
    });

    document.getElementById('copy-link').addEventListener('click', () => {
        save();
        const link = location.href;
        const done = () => setText(linkStatus, 'Link copiado.');
        const failed = () => setText(linkStatus, 'Não foi possível copiar: copie o endereço da ' +
            'página na barra do navegador.');
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(link).then(done, failed);
        } else {
            failed();
        }
    });

    // What was kept, then the link's fields over it.
    let kept = {setup: {}, records: []};
    let keptMeasurements = {};
    if (storage === null) {
        refused();
    } else {
        try {
            const text = storage.getItem(STORAGE_KEY);
            kept = readStored(text, cities, records.columns);
            if (measurements !== null) {
                keptMeasurements = readStoredMeasurements(text, measurements.fields);
            }
        } catch (error) {
            refused();
        }
    }
    records.restore(kept.records);
    apply(Object.assign({}, kept.setup, readSetupCode(location.hash, cities)));
    if (measurements !== null) {
        measurements.restore(keptMeasurements);
    }
    restoring = false;
    save();
}
