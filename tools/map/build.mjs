// Writes assets/Board/WorldMap.txt, the board's world map, from Natural Earth's countries at 1:50m (world-atlas).
//
// The map is cut in the Pacific: the United States lies at the west edge and the Philippines at the east edge, where a
// cell that travels between the two leaves the board and comes back in. Each country of the game is the union of the
// real countries that countries.json lists for it. The output is plain text with whole numbers, so that every run gives
// the same bytes and a change shows in a diff.

import earcut from "earcut";
import {readFileSync, writeFileSync, mkdirSync} from "node:fs";
import {createRequire} from "node:module";
import {dirname, join} from "node:path";
import {fileURLToPath} from "node:url";

const require = createRequire(import.meta.url);
const topojson = require("topojson-client");
const simplify = require("topojson-simplify");
// Points that change the shape by less than this area, in square degrees, are left out: about half a unit at the
// closest zoom.
const k_simplifyArea = 0.001;
const topology = simplify.simplify(simplify.presimplify(require("world-atlas/countries-50m.json")), k_simplifyArea);

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, "..", "..");
const gameCountries = JSON.parse(readFileSync(join(here, "countries.json"), "utf8"));

// The window on the world, in degrees, and the map units per degree of longitude. One unit is one pixel at the closest
// zoom, which is what the country boxes of the layout are measured in.
const k_west = -128;
const k_east = 128;
const k_north = 72;
const k_south = -15;
const k_unitsPerDegree = 30;
// Coordinates are written in quarters of a unit.
const k_subunits = 4;
// Parts of a game country farther than this from the rest of it (France's overseas departments, the Canaries) are
// drawn as other land, so that the country's outline and bounds stay where the player looks for it.
const k_clusterGap = 5 * k_unitsPerDegree;
// Islands smaller than this, in square units, are left out.
const k_minimumArea = 6;

const radians = Math.PI / 180;
const miller = (latitude) => 1.25 * Math.log(Math.tan(Math.PI / 4 + 0.4 * latitude * radians)) / radians;
const k_width = (k_east - k_west) * k_unitsPerDegree;
const k_height = Math.round((miller(k_north) - miller(k_south)) * k_unitsPerDegree);

function project([longitude, latitude]) {
    return [(longitude - k_west) * k_unitsPerDegree, (miller(k_north) - miller(latitude)) * k_unitsPerDegree];
}

// Sutherland and Hodgman against each edge of the window in turn.
function clipRing(ring) {
    const edges = [
        (p) => p[0] >= 0, (p) => p[0] <= k_width, (p) => p[1] >= 0, (p) => p[1] <= k_height,
    ];
    const crossings = [
        (a, b) => lerp(a, b, (0 - a[0]) / (b[0] - a[0])), (a, b) => lerp(a, b, (k_width - a[0]) / (b[0] - a[0])),
        (a, b) => lerp(a, b, (0 - a[1]) / (b[1] - a[1])), (a, b) => lerp(a, b, (k_height - a[1]) / (b[1] - a[1])),
    ];
    let points = ring;
    for (let e = 0; e < 4 && points.length > 0; ++e) {
        const inside = edges[e];
        const out = [];
        for (let i = 0; i < points.length; ++i) {
            const current = points[i];
            const previous = points[(i + points.length - 1) % points.length];
            if (inside(current)) {
                if (!inside(previous)) out.push(crossings[e](previous, current));
                out.push(current);
            } else if (inside(previous)) {
                out.push(crossings[e](previous, current));
            }
        }
        points = out;
    }
    return points;
}

// Natural Earth keeps Chukotka and some Aleutians in rings that cross the antimeridian. Their western half is moved
// east of it, beyond the east edge of the map, where the clip removes it.
function unwrap(ring) {
    const crosses = ring.some(([x]) => x > 170) && ring.some(([x]) => x < -170);
    return crosses ? ring.map(([x, y]) => [x < 0 ? x + 360 : x, y]) : ring;
}

function lerp(a, b, t) {
    return [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t];
}

function quantize(points) {
    const out = [];
    for (const p of points) {
        const q = [Math.round(p[0] * k_subunits), Math.round(p[1] * k_subunits)];
        const last = out[out.length - 1];
        if (!last || last[0] !== q[0] || last[1] !== q[1]) out.push(q);
    }
    while (out.length > 1 && out[0][0] === out[out.length - 1][0] && out[0][1] === out[out.length - 1][1]) out.pop();
    return out;
}

function area(ring) {
    let sum = 0;
    for (let i = 0; i < ring.length; ++i) {
        const a = ring[i];
        const b = ring[(i + 1) % ring.length];
        sum += a[0] * b[1] - b[0] * a[1];
    }
    return sum / 2 / (k_subunits * k_subunits);
}

// A polygon's rings in quarter units, clipped to the window; null when nothing worth drawing is left.
function preparePolygon(polygon) {
    const rings = [];
    for (let r = 0; r < polygon.length; ++r) {
        const ring = quantize(clipRing(unwrap(polygon[r].slice(0, -1)).map(project)));
        if (ring.length < 3 || Math.abs(area(ring)) < (r === 0 ? k_minimumArea : 1)) {
            if (r === 0) return null;
            continue;
        }
        rings.push(ring);
    }
    return rings;
}

function polygonsOf(geometry) {
    if (!geometry) return [];
    if (geometry.type === "Polygon") return [geometry.coordinates];
    if (geometry.type === "MultiPolygon") return geometry.coordinates;
    return [];
}

function bounds(rings) {
    const box = [Infinity, Infinity, -Infinity, -Infinity];
    for (const ring of rings) {
        for (const [x, y] of ring) {
            box[0] = Math.min(box[0], x);
            box[1] = Math.min(box[1], y);
            box[2] = Math.max(box[2], x);
            box[3] = Math.max(box[3], y);
        }
    }
    return box;
}

function gap(a, b) {
    const dx = Math.max(0, a[0] - b[2], b[0] - a[2]);
    const dy = Math.max(0, a[1] - b[3], b[1] - a[3]);
    return Math.hypot(dx, dy) / k_subunits;
}

// Splits a country's polygons into the cluster around its largest part and the far-off rest.
function cluster(polygons) {
    if (polygons.length === 0) return {near: [], far: []};
    const sized = polygons.map((rings) => ({rings, box: bounds([rings[0]]), size: Math.abs(area(rings[0]))}));
    sized.sort((a, b) => b.size - a.size);
    const near = [sized.shift()];
    let box = near[0].box;
    let grown = true;
    while (grown) {
        grown = false;
        for (let i = 0; i < sized.length; ++i) {
            if (gap(box, sized[i].box) <= k_clusterGap) {
                const [part] = sized.splice(i, 1);
                near.push(part);
                box = [Math.min(box[0], part.box[0]), Math.min(box[1], part.box[1]), Math.max(box[2], part.box[2]),
                    Math.max(box[3], part.box[3])];
                grown = true;
                --i;
            }
        }
    }
    return {near: near.map((p) => p.rings), far: sized.map((p) => p.rings)};
}

function triangulate(rings) {
    const flat = [];
    const holes = [];
    for (const ring of rings) {
        if (flat.length > 0) holes.push(flat.length / 2);
        for (const [x, y] of ring) flat.push(x, y);
    }
    const indices = earcut(flat, holes);
    const out = [];
    for (const i of indices) out.push(flat[2 * i], flat[2 * i + 1]);
    return out;
}

// The runs of a line that lie inside the window.
function clipLine(line) {
    const runs = [];
    let run = [];
    for (const p of line.map(project)) {
        if (p[0] >= 0 && p[0] <= k_width && p[1] >= 0 && p[1] <= k_height) {
            run.push(p);
        } else {
            if (run.length > 1) runs.push(run);
            run = [];
        }
    }
    if (run.length > 1) runs.push(run);
    return runs.map((r) => {
        const out = [];
        for (const p of r) {
            const q = [Math.round(p[0] * k_subunits), Math.round(p[1] * k_subunits)];
            const last = out[out.length - 1];
            if (!last || last[0] !== q[0] || last[1] !== q[1]) out.push(q);
        }
        return out;
    }).filter((r) => r.length > 1);
}

const geometries = topology.objects.countries.geometries;
const byName = new Map(geometries.map((g) => [g.properties.name, g]));
const claimed = new Set();
const lines = [];
lines.push("# The board's world map, written by tools/map/build from Natural Earth (world-atlas " +
    require("world-atlas/package.json").version + ", countries-50m). Do not edit.");
lines.push(`# Coordinates in 1/${k_subunits} map units, x to the right and y down from the top-left corner; in a record,`);
lines.push("# each point after the first is written as its step from the point before.");
lines.push(`map ${k_width} ${k_height} ${k_subunits}`);

const otherLand = [];
const countryRecords = [];
for (const [game, members] of Object.entries(gameCountries)) {
    const parts = members.map((name) => {
        const geometry = byName.get(name);
        if (!geometry) throw new Error(`countries.json: "${name}" (for "${game}") is not a country of world-atlas`);
        if (claimed.has(name)) throw new Error(`countries.json: "${name}" is listed twice`);
        claimed.add(name);
        return geometry;
    });
    const merged = topojson.merge(topology, parts);
    const polygons = polygonsOf(merged).map(preparePolygon).filter((p) => p && p.length > 0);
    const {near, far} = cluster(polygons);
    if (near.length === 0) throw new Error(`"${game}" has no land inside the map`);
    otherLand.push(...far);
    countryRecords.push({game, polygons: near});
}

const rest = geometries.filter((g) => !claimed.has(g.properties.name) && g.properties.name !== "Antarctica");
otherLand.push(...polygonsOf(topojson.merge(topology, rest)).map(preparePolygon).filter((p) => p && p.length > 0));

const numbers = (values) => values.join(" ");
// Each point but the first of a record as its step from the one before, which keeps the file small.
const steps = (values) => values.map((v, i) => (i < 2 ? v : v - values[i - 2])).join(" ");
const flatten = (ring) => ring.flatMap((p) => p);

const landTriangles = otherLand.flatMap(triangulate);
lines.push(`land ${landTriangles.length / 6} ${steps(landTriangles)}`);
for (const {game, polygons} of countryRecords) {
    const box = bounds(polygons.map((rings) => rings[0]));
    lines.push(`country "${game}" ${numbers(box)}`);
    const fill = polygons.flatMap(triangulate);
    lines.push(`fill ${fill.length / 6} ${steps(fill)}`);
    for (const rings of polygons) {
        for (const ring of rings) lines.push(`ring ${ring.length} ${steps(flatten(ring))}`);
    }
}

const meshes = [
    ["border", topojson.mesh(topology, topology.objects.countries, (a, b) => a !== b)],
    ["coast", topojson.mesh(topology, topology.objects.countries, (a, b) => a === b)],
];
for (const [kind, mesh] of meshes) {
    for (const line of mesh.coordinates) {
        for (const run of clipLine(line)) lines.push(`${kind} ${run.length} ${steps(flatten(run))}`);
    }
}

const outFolder = join(root, "assets", "Board");
mkdirSync(outFolder, {recursive: true});
writeFileSync(join(outFolder, "WorldMap.txt"), lines.join("\n") + "\n");
