// Prints the colour roles of tonal-spot schemes as computed by @material/material-color-utilities.
//
// Usage: node reference_colors.mjs PACKAGE_DIR CASE...
// CASE is SEED:DARK:CONTRAST, e.g. ff3d5afe:1:0 (seed as hex ARGB, DARK 0 or 1, CONTRAST -1..1).
// Output: {"version": "<package version>", "schemes": [{"<role>": <argb>, ...}, ...]}, one
// scheme per case, with every DynamicColor that MaterialDynamicColors defines.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [packageDir, ...cases] = process.argv.slice(2);
if (!packageDir || cases.length === 0) {
    console.error('usage: node reference_colors.mjs PACKAGE_DIR SEED:DARK:CONTRAST...');
    process.exit(2);
}

const packageJson = JSON.parse(await readFile(join(packageDir, 'package.json'), 'utf8'));
const mcu = await import(pathToFileURL(join(packageDir, 'index.js')).href);
const { DynamicColor, Hct, MaterialDynamicColors, SchemeTonalSpot } = mcu;

// Every role the package knows, found rather than listed, so that a role we lack cannot hide.
const roles = Object.entries(MaterialDynamicColors).filter(([, value]) => value instanceof DynamicColor);

const schemes = cases.map((text) => {
    const match = /^([0-9a-fA-F]{8}):([01]):(-?[0-9.]+)$/.exec(text);
    if (!match) {
        throw new Error(`bad case ${text}`);
    }
    const scheme = new SchemeTonalSpot(
        Hct.fromInt(parseInt(match[1], 16)), match[2] === '1', Number(match[3]));
    return Object.fromEntries(roles.map(([name, role]) => [name, role.getArgb(scheme) >>> 0]));
});

process.stdout.write(JSON.stringify({ version: packageJson.version, schemes }));
