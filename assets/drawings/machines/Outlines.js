.pragma library

// A steady stand-in for chance, from 0 to 1.
function scatter(index, salt) {
    return Math.abs(Math.sin(index * 127.1 + salt * 311.7) * 43758.5453) % 1
}

function wave(length) {
    return seed => Array.from({ length: 161 }, (_, step) => {
        const turn = step * 10 / length + seed * 2.4
        return [step * 10, 0.5 + 0.33 * Math.sin(turn) + 0.17 * Math.sin(turn * 2.3 + seed)]
    })
}

// One shape after another, each at a height of its own. A shape's points run from 0 to 1 both ways.
function row(width, lowest, shape) {
    return seed => {
        const points = []
        for (let index = 0, left = -scatter(seed, 9) * width; left < 1600; ++index, left += width) {
            const height = lowest + (1 - lowest) * scatter(index, seed)
            points.push(...shape.map(([x, y]) => [left + x * width, y * height]))
        }
        return points
    }
}

const arc = Array.from({ length: 13 }, (_, step) => [
    0.5 - 0.5 * Math.cos(step * Math.PI / 12), 0.35 + 0.65 * Math.sin(step * Math.PI / 12)])

// Each gives the points of a skyline 1600 wide, with heights from 0 to 1.
const skylines = {
    hills: wave(150),
    dunes: wave(230),
    waves: wave(26),
    peaks: row(330, 0.6, [[0, 0.2], [0.2, 0.58], [0.28, 0.52], [0.48, 1], [0.62, 0.68], [0.7, 0.72]]),
    pyramids: row(400, 0.6, [[0.02, 0], [0.5, 1], [0.98, 0]]),
    mesas: row(300, 0.5, [[0, 0], [0.2, 0.3], [0.25, 0.95], [0.3, 1], [0.62, 1], [0.66, 0.7], [0.75, 0.66], [0.8, 0.25]]),
    firs: row(84, 0.55, [[0, 0.1], [0.25, 0.4], [0.13, 0.4], [0.37, 0.7], [0.27, 0.7], [0.5, 1],
                         [0.73, 0.7], [0.63, 0.7], [0.87, 0.4], [0.75, 0.4]]),
    towers: row(100, 0.35, [[0.04, 0], [0.04, 0.94], [0.3, 0.94], [0.3, 1], [0.7, 1], [0.7, 0.94], [0.96, 0.94], [0.96, 0]]),
    walls: row(260, 0.7, [[0, 0.4], [0.1, 0.4], [0.1, 0.33], [0.2, 0.33], [0.2, 0.4], [0.3, 0.4], [0.3, 0.33], [0.4, 0.33],
                          [0.4, 0.66], [0.35, 0.66], [0.55, 1], [0.75, 0.66], [0.7, 0.66], [0.7, 0.33], [0.8, 0.33],
                          [0.8, 0.4], [0.9, 0.4], [0.9, 0.33], [1, 0.33]]),
    spikes: row(76, 0.25, [[0, 0.08], [0.3, 0.8], [0.5, 1], [0.72, 0.75]]),
    puffs: row(130, 0.55, arc),
    flat: () => [[0, 1], [1600, 1]]
}
