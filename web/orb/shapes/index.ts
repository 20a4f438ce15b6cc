// The orb's forms: the named shapes and animations, the chart layouts, the positions a caller gives,
// and the geometry they share.
export { fitPositions, type PositionList, usablePositions } from "./customPositions";
export { DataVizLayout, fibonacciSphere } from "./dataVizLayout";
export { ANIMATION_NAMES, findAnimation, orbAnimations, type OrbAnimation } from "./orbAnimations";
export { generateShape, shapeGenerators, type ShapeGenerator } from "./shapeGenerators";
export { TAU, writeSpherical } from "./shapePieces";
