// The shapes a reply can ask the orb for: built-in names and their synonyms, and fetched shapes
// kept in a cache.
export { readCachedShape, writeCachedShape } from "./shapeCache";
export { fetchShapePositions } from "./shapeFetch";
export { builtInShape, shapeSynonyms } from "./shapeSynonyms";
export { singularize } from "./singularize";
