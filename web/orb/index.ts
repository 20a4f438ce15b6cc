// The orb feature as other folders see it: the component, its vocabulary of forms and the chart layouts.
export { ParticleOrb, ANIMATION_NAMES } from "./ParticleOrb";
export { defaultParticleCount, type DeviceTraits } from "./defaultParticleCount";
export type { AmplitudeSource, OrbColour, ParticleOrbProps } from "./orbProps";
export { shapeGenerators, generateShape, type ShapeGenerator, orbAnimations, type OrbAnimation, DataVizLayout, fibonacciSphere } from "./shapes";
export { seededRandom, type RandomSource } from "./randomSource";
export { OrbTestPage } from "./OrbTestPage";
