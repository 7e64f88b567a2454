// SPDX-License-Identifier: GPL-3.0-or-later
// The table of records: its columns (the lesson's, then those other panels
// offer), the rows the class adds, and the table copied as text.

// titles: every column's heading, the lesson's first; more: how many of them
// other panels offer, which the printed worksheet's empty rows get too.
export function setUpRecords(titles, more) {
    const table = document.getElementById('record-table');
    const body = document.getElementById('records');
    const copyStatus = document.getElementById('copy-status');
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

    return {
        // A row: one text per column.
        add(cells) {
            const row = document.createElement('tr');
            for (const text of cells) {
                const cell = document.createElement('td');
                cell.textContent = text;
                row.appendChild(cell);
            }
            body.appendChild(row);
            copyStatus.textContent = '';
        },
    };
}
