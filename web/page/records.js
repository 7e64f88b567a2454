// SPDX-License-Identifier: GPL-3.0-or-later
// The table of records: its columns (the lesson's, then those other panels
// offer), the rows the class adds, the table copied as text, and cleared
// once the class says so.

// titles: every column's heading, the lesson's first; more: how many of them
// other panels offer, which the printed worksheet's empty rows get too.
export function setUpRecords(titles, more) {
    const table = document.getElementById('record-table');
    const body = document.getElementById('records');
    const copyStatus = document.getElementById('copy-status');
    const clearButton = document.getElementById('clear-records');
    const clearAsk = document.getElementById('clear-ask');
    const listeners = [];
    for (const title of titles.slice(titles.length - more)) {
        const heading = document.createElement('th');
        heading.scope = 'col';
        heading.textContent = title;
        table.tHead.rows[0].appendChild(heading);
        for (const row of table.querySelectorAll('tbody.worksheet-only tr')) {
            row.appendChild(document.createElement('td'));
        }
    }

    function tableText() {
        const lines = [titles.join('\t')];
        for (const row of body.rows) {
            lines.push(Array.from(row.cells, (cell) => cell.textContent).join('\t'));
        }
        return lines.join('\n') + '\n';
    }

    // The clipboard's own call where the browser allows it; otherwise the
    // older copy of a selection.
    function copyTable() {
        const text = tableText();
        const done = () => { copyStatus.textContent = 'Tabela copiada.'; };
        const fallback = () => {
            const scratch = document.createElement('textarea');
            scratch.value = text;
            scratch.setAttribute('readonly', '');
            scratch.className = 'visually-hidden';
            document.body.appendChild(scratch);
            scratch.select();
            let copied = false;
            try {
                copied = document.execCommand('copy');
            } catch (error) {
                copied = false;
            }
            scratch.remove();
            copyStatus.textContent = copied ? 'Tabela copiada.'
                : 'Não foi possível copiar: selecione a tabela e copie com Ctrl+C (no Mac, Cmd+C).';
        };
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(text).then(done, fallback);
        } else {
            fallback();
        }
    }

    document.getElementById('copy-table').addEventListener('click', copyTable);

    function changed() {
        clearButton.disabled = body.rows.length === 0;
        for (const listener of listeners) {
            listener();
        }
    }

    function append(cells) {
        const row = document.createElement('tr');
        for (const text of cells) {
            const cell = document.createElement('td');
            cell.textContent = text;
            row.appendChild(cell);
        }
        body.appendChild(row);
    }

    // "Apagar registros" asks first; only "Apagar" clears.
    function ask(asking) {
        clearAsk.hidden = !asking;
        clearButton.setAttribute('aria-expanded', String(asking));
    }
    clearButton.addEventListener('click', () => {
        ask(true);
        document.getElementById('clear-no').focus();
    });
    document.getElementById('clear-yes').addEventListener('click', () => {
        body.replaceChildren();
        ask(false);
        copyStatus.textContent = 'Registros apagados.';
        clearButton.focus();
        changed();
    });
    document.getElementById('clear-no').addEventListener('click', () => {
        ask(false);
        clearButton.focus();
    });
    changed();

    return {
        // How many texts a row has.
        columns: titles.length,
        // A row: one text per column.
        add(cells) {
            append(cells);
            copyStatus.textContent = '';
            changed();
        },
        // Rows kept from before (the browser's storage), after those there are.
        restore(rows) {
            rows.forEach(append);
            changed();
        },
        // Every row's texts.
        rows() {
            return Array.from(body.rows, (row) => Array.from(row.cells, (cell) => cell.textContent));
        },
        // listener(): after every row added, restored or cleared.
        onChange(listener) {
            listeners.push(listener);
        },
    };
}
