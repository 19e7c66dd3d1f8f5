.pragma library

// A colour as the picture provider reads it in an image id: AARRGGBB in hex.
function colour(c) {
    const part = v => ("0" + Math.round(Math.max(0, Math.min(1, v)) * 255).toString(16)).slice(-2)
    return part(c.a) + part(c.r) + part(c.g) + part(c.b)
}
