// Runs the Khronos glTF validator over each file named on the command line and prints every
// error and warning it reports. Ends with status 1 when any file has one, 2 on a usage error.
//
// Usage: node validate.js FILE.glb ...
'use strict';

const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

const kSeverity = ['error', 'warning', 'info', 'hint'];

async function main(files) {
    if (files.length === 0) {
        console.error('usage: node validate.js FILE.glb ...');
        return 2;
    }
    let failed = false;
    for (const file of files) {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
            uri: path.basename(file),
            maxIssues: 0,
        });
        const issues = report.issues;
        const shown = issues.messages.filter((m) => m.severity <= 1);
        console.log(`${file}: ${issues.numErrors} errors, ${issues.numWarnings} warnings, ` +
                    `${issues.numInfos} infos, ${issues.numHints} hints; ` +
                    `${report.info ? report.info.totalVertexCount : '?'} vertices`);
        for (const m of issues.messages) {
            const line = `    ${kSeverity[m.severity]} ${m.code} ${m.pointer || ''}: ${m.message}`;
            (m.severity <= 1 ? console.error : console.log)(line);
        }
        failed = failed || shown.length > 0 || issues.numErrors > 0 || issues.numWarnings > 0;
    }
    return failed ? 1 : 0;
}

main(process.argv.slice(2)).then(
    (status) => process.exit(status),
    (error) => {
        console.error(`validate.js: ${error.message || error}`);
        process.exit(1);
    });
